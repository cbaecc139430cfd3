#pragma once

#include <QString>

class SettingsStore;

// The first-run setup's steps that need no window.
namespace SetupSteps {

inline const QString GameFile = QStringLiteral("hl.exe");
inline const QString ModFile = QStringLiteral("Talvik.cfg");

// Whether `folder` holds a file named exactly `name` (letter case counts, unlike everywhere
// else in the launcher). A folder that cannot be listed holds nothing.
bool holdsFile(const QString& folder, const QString& name);

// Stores the two folders and the done mark.
void writeReg(SettingsStore& settings, const QString& gameDir, const QString& modDir);

// Makes the launcher's folders in `programDir` and copies the modification's bot list and chat
// file into them. Stops silently at the first step that fails; returns how many steps were done.
int genBat(const QString& programDir, const QString& modDir);

}  // namespace SetupSteps
