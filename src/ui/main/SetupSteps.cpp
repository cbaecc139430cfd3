#include "ui/main/SetupSteps.h"

#include <QDir>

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
    for (const char* folder : {"BotChatConfigs", "BotConfigs", "LoadConfigs", "MapCycs"}) {
        if (!program.mkdir(QString::fromLatin1(folder))) return done;
        ++done;
    }
    // Checked and all or nothing: a copy that fails leaves no half-written file behind.
    const auto copy = [](const QString& source, const QString& target) {
        return tryStep([&] { TextFile::copyFile(source, target); });
    };
    // No path is built on an empty folder: it would name the root folder.
    if (modDir.isEmpty()) return done;
    if (!copy(Paths::findCaseBlind(modDir, QStringLiteral("bots.cfg")),
              joinPath(joinPath(programDir, QStringLiteral("BotConfigs")),
                       QStringLiteral("bots.cfg"))))
        return done;
    ++done;
    if (!copy(Paths::findCaseBlind(modDir, QStringLiteral("botchat.cfg")),
              joinPath(joinPath(programDir, QStringLiteral("BotChatConfigs")),
                       QStringLiteral("botchat.cfg"))))
        return done;
    return ++done;
}

}  // namespace SetupSteps
