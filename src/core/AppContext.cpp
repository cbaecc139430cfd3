/*
 * Builds the shared context and answers its folder questions: a stored game or modification folder
 * is read afresh from the settings at each call, then turned into a path by the drive table.
 */
#include "core/AppContext.h"

#include "core/SettingsKeys.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

// helpDir copies the member programDir, since the parameter has been moved from by then; this
// needs programDir declared before helpDir.
AppContext::AppContext(SettingsStore& settingsStore, Prompts& dialogs, DriveTable driveTable,
                       QString folder)
    : settings(settingsStore),
      prompts(dialogs),
      drives(std::move(driveTable)),
      programDir(std::move(folder)),
      helpDir(programDir) {}

QString AppContext::gameDir(bool withDefault) const {
    return drives.resolve(settings.read(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation,
                                        withDefault ? SettingsKeys::DefaultGameDir : QString()));
}

QString AppContext::modDir(bool withDefault) const {
    return drives.resolve(settings.read(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation,
                                        withDefault ? SettingsKeys::DefaultModDir : QString()));
}

QString AppContext::programPath(const QString& name) const {
    return Paths::joinPath(programDir, name);
}

void AppContext::reportError(const LauncherError& error) {
    ::reportError(prompts, error, errorReportPage);
}
