// Hostile files through each Open command and as the chosen bot collection and chat file of a
// launch: 100 MiB of CR bytes (as many empty lines) and 1 GiB without a single line break. For
// each: the time to the first box, the time of the whole command and its peak memory above the
// idle program. Run by hand; prints the figures.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

#include "appearance/ColourPick.h"
#include "botlab/BotLab.h"
#include "botlab/BotTable.h"
#include "chatlab/ChatLab.h"
#include "config/ConfigCommands.h"
#include "config/ConfigModel.h"
#include "core/AppContext.h"
#include "core/SettingsKeys.h"
#include "launch/GameLaunch.h"
#include "mapcentre/MapCentre.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

namespace {

// Answers the file dialog with the big file and every box with its default; records each box
// with the time it was shown.
class BenchPrompts : public Prompts {
public:
    QString path;
    QStringList boxes;
    QElapsedTimer clock;
    PromptAnswer message(const QString& title, const QString& text, PromptIcon,
                         PromptButtons buttons, PromptAnswer defaultAnswer) override {
        QString box = title;
        if (title == QStringLiteral("Oops"))
            box += u' ' + text.section(QStringLiteral("Error Number: "), 1).section(u'\r', 0, 0);
        boxes << QStringLiteral("%1 at %2 ms").arg(box).arg(clock.elapsed());
        return buttons == PromptButtons::Ok ? PromptAnswer::Ok : defaultAnswer;
    }
    std::optional<QString> input(const QString&, const QString&, const QString& preset) override {
        return preset;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return path; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return path; }
};

// A field of /proc/self/status in KiB.
long statusKib(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ')[0].toLong();
    return -1;
}

// Sets the peak back to what the program holds now (Linux 4.0 and later).
bool resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void writeFile(const QString& path, const QByteArray& block, int count) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    for (int i = 0; i < count; ++i)
        if (file.write(block) != block.size()) qFatal("cannot write %s", qPrintable(path));
}

void measure(const char* name, BenchPrompts& prompts, const std::function<void()>& command,
             const std::function<QString()>& outcome = {}) {
    resetPeak();
    const long idle = statusKib("VmRSS:");
    prompts.boxes.clear();
    prompts.clock.start();
    command();
    const double ms = prompts.clock.nsecsElapsed() / 1e6;
    const long peak = statusKib("VmHWM:");
    QStringList shown = prompts.boxes;
    if (outcome) shown << outcome();
    std::printf("  %-28s %7.0f ms  peak above idle %6.1f MiB  %s\n", name, ms,
                (peak - idle) / 1024.0, qPrintable(shown.join(QStringLiteral(", "))));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString gameDir = dir.filePath("game");
    const QString modDir = dir.filePath("game/talvik");
    QDir().mkpath(modDir);
    SettingsStore settings = SettingsStore::atFile(dir.filePath("settings.ini"));
    settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, gameDir);
    settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
    BenchPrompts prompts;
    AppContext context(settings, prompts, DriveTable({{QChar(u'c'), dir.path()}}), dir.path());

    // A fake game that exits at once.
    writeFile(gameDir + "/HL.exe", "#!/bin/sh\nexit 0\n", 1);
    QFile::setPermissions(gameDir + "/HL.exe",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeFile(modDir + "/config.cfg", "name Player\r\n", 1);

    ConfigModel model(prompts);
    model.setStartValues();
    ConfigCommands commands(context, model);
    BotTable bots;
    ColourPick pick;
    BotLab botLab(context, bots, pick);
    ChatLab chatLab(context);
    MapCentre mapCentre(context);
    GameLaunch launch(context, model);

    std::printf("%s\n",
                resetPeak() ? "peak reset per command" : "peak NOT resettable: figures cumulative");
    const struct {
        const char* title;
        QByteArray block;
        int blocks;
    } files[] = {
        {"100 MiB of CR bytes", QByteArray(1024 * 1024, '\r'), 100},
        {"1 GiB without a line break", QByteArray(1024 * 1024, 'a'), 1024},
    };
    for (const auto& f : files) {
        const QString big = dir.filePath("big.cfg");
        writeFile(big, f.block, f.blocks);
        prompts.path = big;
        std::printf("%s\n", f.title);
        measure("Open Configuration", prompts, [&] { commands.openConfig(); });
        measure("Open Bot Collection", prompts, [&] { botLab.openBotCollection(); });
        measure("Open Chat File", prompts, [&] { chatLab.openChatFile(); });
        measure("Open Map Cycle", prompts, [&] { mapCentre.openCycle(); });

        // Each external file alone: both would be copied to the same name.
        for (const bool asBots : {true, false}) {
            model.setChecked(Control::chkUseBotCFG, asBots);
            model.botCfgFile = big;
            model.setChecked(Control::chkExternalChat, !asBots);
            model.chatFile = big;
            bool started = false;
            const auto outcome = [&] {
                const double copied = QFileInfo(modDir + "/big.cfg").size() / (1024.0 * 1024.0);
                return QStringLiteral("copy %1 MiB, game %2")
                    .arg(copied, 0, 'f', 1)
                    .arg(started ? "started" : "NOT started");
            };
            measure(
                asBots ? "launch, as the bot collection" : "launch, as the chat file", prompts,
                [&] { started = launch.run(); }, outcome);
        }
        QFile::remove(modDir + "/big.cfg");
    }
    return 0;
}
