#pragma once

#include <QString>
#include <functional>

class Prompts;

// What the Open commands say when the chosen file does not exist, before they show their
// dialog again.
namespace MissingFile {
inline const QString Title = QStringLiteral("File Does Not Exist");
inline const QString Text =
    QStringLiteral("This file does not exist.  Please enter another filename.");
void tell(Prompts& prompts);
// Runs the attempts of an Open command until one is done. An attempt answers false to be run
// again (the player answered No to a question); a file that does not exist is told and the
// attempt runs again. Every other failure goes on to the caller.
void retryOpen(Prompts& prompts, const std::function<bool()>& attempt);
}  // namespace MissingFile
