#pragma once

#include <QString>
#include <QStringList>

namespace ProcessStart {

// Starts `program` with `arguments` in `workingDirectory` without a shell and without waiting.
// A Windows program (a file that begins with "MZ") runs through wine on other systems.
// Returns whether the process started. When wine is needed and missing, one line on standard
// error says so.
bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingDirectory);

// The program and arguments that startDetached would hand to the system.
QStringList commandFor(const QString& program, const QStringList& arguments);

}  // namespace ProcessStart
