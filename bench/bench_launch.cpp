// Times one launch (51-bot collection, chat file and map cycle chosen; a fake game that exits
// at once) and a Save followed by an Open of a configuration. Run by hand; prints the figures.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "config/ConfigCommands.h"
#include "config/ConfigModel.h"
#include "core/AppContext.h"
#include "core/SettingsKeys.h"
#include "launch/GameLaunch.h"
#include "platform/ProcessStart.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

namespace {

// Answers every file dialog with one path; any other box is a failure of the run.
class BenchPrompts : public Prompts {
public:
    // Stays null until main() sets it for the save and open rounds, so a file dialog during the
    // launches would get an empty path, not a cancel.
    QString path;
    // Counted in message() only; a count above zero makes main() return 1 even when the launches
    // all succeed.
    int boxes = 0;
    PromptAnswer message(const QString& title, const QString& text, PromptIcon, PromptButtons,
                         PromptAnswer) override {
        ++boxes;
        std::fprintf(stderr, "unexpected box %s: %s\n", qPrintable(title), qPrintable(text));
        return PromptAnswer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString& preset) override {
        return preset;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return path; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return path; }
};

// Creates the parent folders first, because QFile does not make missing folders when it opens a
// file for writing. A file that cannot be opened ends the program through qFatal, before any
// timing starts.
void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

struct Figures {
    double median, mean, min;
};

// Runs body() the given number of times and keeps one elapsed time per run in milliseconds:
// 2,500,000 ns / 1e6 is 2.5. runs must be at least 1, since the figures index into the list and
// divide by its size.
template <typename F>
Figures timeIt(int runs, F&& body) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        body();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    // Sorting puts the minimum at the front and the median in the middle. With an even count the
    // upper of the two middle values is taken: 200 runs give ms[100], the 101st smallest.
    std::sort(ms.begin(), ms.end());
    double sum = 0;
    for (double v : ms) sum += v;
    return {ms[ms.size() / 2], sum / ms.size(), ms.front()};
}

void print(const char* what, int runs, const Figures& f) {
    std::printf("%-34s runs %4d  median %7.3f ms  mean %7.3f ms  min %7.3f ms\n", what, runs,
                f.median, f.mean, f.min);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString gameDir = dir.filePath("game");
    const QString modDir = dir.filePath("game/talvik");
    const QString programDir = dir.filePath("program");
    QDir().mkpath(modDir);

    SettingsStore settings = SettingsStore::atFile(dir.filePath("settings.ini"));
    settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, gameDir);
    settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
    BenchPrompts prompts;
    AppContext context(settings, prompts, DriveTable({{QChar(u'c'), dir.path()}}), programDir);

    // The fake game exits at once: the figure is the launcher's work and the process start.
    write(gameDir + "/HL.exe", "#!/bin/sh\nexit 0\n");
    // setPermissions replaces the whole set, so read and write are named again beside execute. The
    // shell has to read the script, and the system starts it only with the execute bit.
    QFile::setPermissions(gameDir + "/HL.exe",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    write(modDir + "/config.cfg", "name Player\r\nsensitivity 3\r\n");
    write(modDir + "/autoexec.cfg", "bind x jump\r\n");

    QByteArray bots = "# TVZ Bot Collection\r\n\r\n";
    const char* models[] = {"barney", "gina", "gordon", "helmet", "robo", "zombie"};
    // The models repeat after 6 bots and both numbers stay within 0 to 220. The last bot, i = 50,
    // becomes bot51 "Bot Number 51" gordon 200 129, from 50 % 6 = 2, 200 % 221 and 350 % 221.
    for (int i = 0; i < 51; ++i)
        bots += QStringLiteral("bot%1 \"Bot Number %1\" %2 %3 %4\r\n")
                    .arg(i + 1)
                    .arg(models[i % 6])
                    .arg(i * 4 % 221)
                    .arg(i * 7 % 221)
                    .toLatin1();
    write(programDir + "/BotConfigs/fiftyone.cfg", bots);
    QByteArray chat = "# TVZ ChatFile\r\n\r\n*kill\r\n";
    for (int i = 0; i < 20; ++i) chat += "Got you " + QByteArray::number(i) + "!\r\n";
    chat += "*death\r\n";
    for (int i = 0; i < 20; ++i) chat += "Next time " + QByteArray::number(i) + ".\r\n";
    write(programDir + "/BotChatConfigs/chat.cfg", chat);
    QByteArray cycle = "\r\n";
    for (const char* map : {"crossfire.bsp", "bounce.bsp", "stalkyard.bsp", "datacore.bsp",
                            "snark_pit.bsp", "boot_camp.bsp", "lambda_bunker.bsp"})
        cycle += QByteArray(map) + "\r\n";
    write(programDir + "/MapCycs/cycle.txt", cycle);

    ConfigModel model(prompts);
    model.setStartValues();
    model.setChecked(Control::chkUseBotCFG, true);
    model.botCfgFile = programDir + "/BotConfigs/fiftyone.cfg";
    model.setChecked(Control::chkExternalChat, true);
    model.chatFile = programDir + "/BotChatConfigs/chat.cfg";
    model.mapCycFile = programDir + "/MapCycs/cycle.txt";
    model.setText(Control::txtPlayName, "Bench");
    model.playerModel = "gordon";

    GameLaunch launch(context, model);
    const int launches = 200;
    int started = 0;
    // One GameLaunch and one model serve all 200 runs; the lambda also adds up the launches that
    // report success, for the check at the end.
    const Figures launchFigures = timeIt(launches, [&] { started += launch.run() ? 1 : 0; });

    // The process start alone, to tell the launcher's file work from the system's share.
    const Figures startFigures = timeIt(
        launches, [&] { ProcessStart::startDetached(gameDir + "/HL.exe", {"-console"}, gameDir); });

    ConfigCommands commands(context, model);
    // Both file dialogs answer this one path, so in a round the open is offered the file that the
    // save before it was given.
    prompts.path = programDir + "/LoadConfigs/bench.cfg";
    QDir().mkpath(programDir + "/LoadConfigs");
    const int rounds = 1000;
    const Figures saveOpen = timeIt(rounds, [&] {
        commands.saveConfig();
        commands.openConfig();
    });

    std::printf("Talvik launcher benchmark (51 bots, chat file, 7-map cycle)\n");
    print("launch (files + game start)", launches, launchFigures);
    print("game start alone", launches, startFigures);
    print("save + open configuration", rounds, saveOpen);
    std::printf("games started %d of %d; unexpected boxes %d\n", started, launches, prompts.boxes);
    // The exit status tells only whether the runs worked: 199 starts of 200, or a single message
    // box, gives 1, while slow figures still give 0.
    return started == launches && prompts.boxes == 0 ? 0 : 1;
}
