// The numeric value of a typed text, and the number text that addLine writes for a value.
#include <cmath>
#include <cstring>

#include "FuzzSupport.h"
#include "core/AddLine.h"
#include "core/NumberText.h"

namespace {

void checkText(const QString& value) {
    const double numeric = NumberText::numericValue(value);
    Fuzz::check(std::isfinite(numeric), "numericValue is not finite", value);

    QString line;
    addLine(line, QStringLiteral("key"), value);
    double number = 0;
    if (value.isEmpty()) {
        Fuzz::check(line == u"\r\nkey", "an empty value is not the key alone", line);
    } else if (NumberText::readsAsNumber(value, &number)) {
        // A text that reads as a number is that number to every reader.
        Fuzz::check(number == numeric, "readsAsNumber and numericValue disagree", value);
        const QString numberText = NumberText::of(number);
        Fuzz::check(line == QStringLiteral("\r\nkey ") + numberText, "addLine of a number text",
                    line);
        Fuzz::check(numberText.front() == u' ' || numberText.front() == u'-',
                    "the number text has no sign position", numberText);
        // What the launcher writes reads back as a number that it writes the same way.
        double again = 0;
        Fuzz::check(NumberText::readsAsNumber(numberText, &again),
                    "a number text does not read as a number", numberText);
        Fuzz::check(NumberText::of(again) == numberText, "a number text is not stable",
                    numberText + QStringLiteral(" -> ") + NumberText::of(again));
        Fuzz::check(NumberText::numericValue(numberText) == again,
                    "the numeric value of a number text differs", numberText);
    } else {
        Fuzz::check(line == QStringLiteral("\r\nkey ") + value, "addLine changed a text", line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // As read from a file (Latin-1) and as typed into a box (any character).
    checkText(Fuzz::text(data, size));
    checkText(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (size == sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        QString line;
        addLine(line, QStringLiteral("key"), value);
        const QString numberText = line.mid(6);  // after CR LF, the key and its blank
        double again = 0;
        Fuzz::check(NumberText::readsAsNumber(numberText, &again),
                    "a number's text does not read as a number", numberText);
        Fuzz::check(NumberText::of(again) == numberText, "a number's text is not stable",
                    numberText);
    }
    return 0;
}
