#include "ui/main/SetupSteps.h"

#include <QDir>

#include "core/DefaultFiles.h"
#include "core/RunCommand.h"
#include "core/SettingsKeys.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"

namespace SetupSteps {

bool holdsFile(const QString& folder, const QString& name) {
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files)
        if (file == name) return true;
    return false;
}

void writeReg(SettingsStore& settings, const QString& gameDir, const QString& modDir) {
    settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, gameDir);
    settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
    settings.write(SettingsKeys::Misc, SettingsKeys::SetupDone, QStringLiteral("1"));
}

int genBat(const QString& programDir, const QString& modDir) {
    using Paths::joinPath;
    int done = 0;
    if (!QDir::setCurrent(programDir)) return done;
    ++done;
    // An existing folder counts as a failure, so a second set-up copies nothing over the
    // player's files.
    const QDir program(programDir);
    for (QLatin1String folder : {DefaultFiles::BotChatConfigs, DefaultFiles::BotConfigs,
                                 DefaultFiles::LoadConfigs, DefaultFiles::MapCycs}) {
        if (!program.mkdir(folder)) return done;
        ++done;
    }
    // No path is built on an empty folder: it would name the root folder.
    if (modDir.isEmpty()) return done;
    struct Default {
        QString folder, file;
    };
    for (const Default& d : {Default{DefaultFiles::BotConfigs, DefaultFiles::Bots},
                             Default{DefaultFiles::BotChatConfigs, DefaultFiles::BotChat}}) {
        // Checked and all or nothing: a copy that fails leaves no half-written file behind.
        const auto copy = [&] {
            TextFile::copyFile(Paths::findCaseBlind(modDir, d.file),
                               joinPath(joinPath(programDir, d.folder), d.file));
        };
        if (!tryStep(copy)) return done;
        ++done;
    }
    return done;
}

}  // namespace SetupSteps
