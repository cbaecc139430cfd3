#pragma once

#include <QString>

// Appends one line to a text being built: CR LF, the key and, unless the value is empty, one
// blank and the value. A number, or a text that reads as one, is written as number text.
void addLine(QString& text, const QString& key);
void addLine(QString& text, const QString& key, double number);
void addLine(QString& text, const QString& key, const QString& value);
