#pragma once

#include <QString>

namespace NumberText {

// The number as the launcher writes it: a sign position (blank or "-"), then the digits with
// "." as decimal point, no grouping, no trailing zeros and no "0" before the point.
QString of(double value);

// Whether `text`, apart from blanks around it, is a plain decimal number (optional sign,
// digits with at most one point before or among them, optional exponent); its value goes to
// `value`.
bool readsAsNumber(const QString& text, double* value = nullptr);

// The number that a typed text begins with: blanks, tabs and line feeds are ignored wherever
// they stand; then a sign, digits, a point and an exponent (E or D), or &H / &O whole numbers;
// 0 when the text begins with no number.
double numericValue(const QString& text);

}  // namespace NumberText
