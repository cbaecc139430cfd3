#include "core/NumberText.h"

#include <QtMath>
#include <cmath>

namespace NumberText {

QString of(double value) {
    // NaN and the infinities have no digits to write and come out as " 0".
    if (!std::isfinite(value)) value = 0;
    const QChar sign = value < 0 ? u'-' : u' ';
    const double magnitude = std::fabs(value);
    QString digits;
    // Below 1e15 a whole number fits a qint64 and is written without an exponent: 1200 gives "
    // 1200", -3 gives "-3".
    if (magnitude < 1e15 && magnitude == std::floor(magnitude)) {
        digits = QString::number(static_cast<qint64>(magnitude));
    } else {
        digits = QString::number(magnitude, 'g', 15).toUpper();
        // Rounded up to 15 digits, the largest doubles would read back as infinity.
        if (std::isinf(digits.toDouble())) digits = QString::number(magnitude, 'g', 17).toUpper();
        // So -0.25 comes out as "-.25", and 0.5 as " .5".
        if (digits.startsWith(QStringLiteral("0."))) digits.remove(0, 1);
    }
    return sign + digits;
}

// Reads sign, digits, point and exponent from `s` at `pos`. Returns the length of the number
// read (0 when there is none).
static qsizetype scanDecimal(const QString& s, qsizetype pos, bool allowD) {
    qsizetype i = pos;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) ++i, ++digits;
    }
    // A sign or a point alone is no number; "5." and ".5" are.
    if (digits == 0) return 0;
    if (i < s.size()) {
        const QChar e = s[i].toUpper();
        if (e == u'E' || (allowD && e == u'D')) {
            qsizetype j = i + 1;
            if (j < s.size() && (s[j] == u'+' || s[j] == u'-')) ++j;
            qsizetype expDigits = 0;
            while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) ++j, ++expDigits;
            // An exponent letter without digits after it stays outside the number: "5e" has length
            // 1.
            if (expDigits > 0) i = j;
        }
    }
    return i - pos;
}

static double toDouble(QString number) {
    for (QChar& c : number)
        if (c == u'd' || c == u'D') c = u'E';
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

bool readsAsNumber(const QString& text, double* value) {
    qsizetype start = 0, end = text.size();
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    const QString core = text.mid(start, end - start);
    if (core.isEmpty()) return false;
    const qsizetype length = scanDecimal(core, 0, false);
    // Text left over after the number disqualifies it: "12 maps" scans 2 of 7 characters.
    if (length != core.size()) return false;
    // A number beyond the range of a double stays the text it is: as number text it would
    // come out as 0.
    if (std::isinf(core.toDouble())) return false;
    if (value) *value = toDouble(core);
    return true;
}

double numericValue(const QString& text) {
    QString s;
    s.reserve(text.size());
    // Blanks inside the number vanish too, so "1 2" reads as 12.
    for (QChar c : text)
        if (c != u' ' && c != u'\t' && c != u'\n') s += c;
    if (s.size() >= 2 && s[0] == u'&') {
        const QChar radixLetter = s[1].toUpper();
        const int radix = radixLetter == u'H' ? 16 : radixLetter == u'O' ? 8 : 0;
        if (radix != 0) {
            qsizetype i = 2;
            // With at most 16 digits even a hexadecimal value fits 64 bits. The first character
            // that is no digit of the radix ends the number: "&HFFG" gives 255.
            while (i < s.size() && i < 2 + 16) {
                bool ok = false;
                QString(s[i]).toInt(&ok, radix);
                if (!ok) break;
                ++i;
            }
            bool ok = false;
            const qulonglong v = s.mid(2, i - 2).toULongLong(&ok, radix);
            // A prefix without digits, such as "&H", fails to convert and gives 0.
            return ok ? static_cast<double>(v) : 0.0;
        }
    }
    const qsizetype length = scanDecimal(s, 0, true);
    return length == 0 ? 0.0 : toDouble(s.left(length));
}

}  // namespace NumberText
