#pragma once

#include <QString>

class QLineEdit;

// Makes `box` a one-line box. Whatever enters it (typed, pasted, dropped, or set through the
// accessibility interface) is cut at its first CR or LF, keeping the text on both sides of the
// cursor, and characters of `refused` never enter. A line break in a box would become a line of
// its own in the file the box is saved to.
void keepOneLine(QLineEdit* box, const QString& refused = {});
