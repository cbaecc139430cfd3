#pragma once

#include <QString>

class Prompts;

// What the Open commands say when the chosen file does not exist, before they show their
// dialog again.
namespace MissingFile {
inline const QString Title = QStringLiteral("File Does Not Exist");
inline const QString Text =
    QStringLiteral("This file does not exist.  Please enter another filename.");
void tell(Prompts& prompts);
}  // namespace MissingFile
