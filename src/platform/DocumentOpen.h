#pragma once

#include <QString>

namespace DocumentOpen {
// Opens a document with the program that the desktop associates with it; the outcome is
// not reported.
void open(const QString& path);
}  // namespace DocumentOpen
