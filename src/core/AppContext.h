#pragma once

#include <QString>

#include "core/ReportError.h"
#include "core/WindowList.h"
#include "platform/DriveTable.h"

class Prompts;
class SettingsStore;
struct LauncherError;

// The services and program-wide places that every part of the launcher shares. Made once at
// start-up and handed to every window.
struct AppContext {
    SettingsStore& settings;
    Prompts& prompts;
    DriveTable drives;
    // ProgramDir: the parent of the player's folders and the start of the file dialogs (tests
    // use a temporary folder).
    QString programDir;
    // The folder of the help text; the program's own folder unless the launcher is installed.
    QString helpDir;
    QString errorReportPage = DefaultErrorReportPage;
    WindowList windows;

    AppContext(SettingsStore& settings, Prompts& prompts, DriveTable drives, QString programDir);

    // The game folder and the modification folder from the settings store, as paths of this
    // machine. With `withDefault` an absent value gives the built-in default folder.
    QString gameDir(bool withDefault) const;
    QString modDir(bool withDefault) const;
    // A folder of ProgramDir, e.g. "BotConfigs".
    QString programPath(const QString& name) const;

    void reportError(const LauncherError& error);
};
