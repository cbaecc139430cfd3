/*
 * Holds the names under which settings are stored, so that the code reading and writing them
 * shares one spelling. Changing a section or key string cuts the program off from values already
 * stored under the old one.
 */
#pragma once

#include <QString>

// The application, sections and keys of the per-user settings store, and the built-in folders.
namespace SettingsKeys {
inline const QString AppTitle = QStringLiteral("Talvik Launcher");

inline const QString Misc = QStringLiteral("Misc");
inline const QString SetupDone = QStringLiteral("Setup Done");

inline const QString FileLocs = QStringLiteral("FileLocs");
// Read by AppContext::gameDir; the key after it serves AppContext::modDir.
inline const QString HalfLifeLocation = QStringLiteral("Half-Life Location");
inline const QString TalvikLocation = QStringLiteral("Talvik Location");

inline const QString Settings = QStringLiteral("Settings");
inline const QString MainLeft = QStringLiteral("MainLeft");
inline const QString MainTop = QStringLiteral("MainTop");
inline const QString MainWidth = QStringLiteral("MainWidth");
inline const QString MainHeight = QStringLiteral("MainHeight");

// Both defaults are drive-letter paths, which AppContext resolves through its drive table like
// stored ones.
inline const QString DefaultGameDir = QStringLiteral("c:\\sierra\\half-life");
inline const QString DefaultModDir = QStringLiteral("c:\\sierra\\half-life\\talvik");
}  // namespace SettingsKeys
