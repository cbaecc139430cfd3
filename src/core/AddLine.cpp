/*
 * Appends setting lines to a text under construction. The line break comes before each line, so a
 * text begun empty starts with CR LF.
 */
#include "core/AddLine.h"

#include "core/NumberText.h"

void addLine(QString& text, const QString& key) {
    text += QStringLiteral("\r\n");
    text += key;
}

void addLine(QString& text, const QString& key, double number) {
    addLine(text, key);
    text += u' ';
    text += NumberText::of(number);
}

void addLine(QString& text, const QString& key, const QString& value) {
    if (value.isEmpty()) return addLine(text, key);
    double number = 0;
    // The text "007" for key "k" thus becomes "k  7": separating blank, sign position, digits.
    if (NumberText::readsAsNumber(value, &number)) return addLine(text, key, number);
    addLine(text, key);
    text += u' ';
    text += value;
}
