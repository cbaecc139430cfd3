// A 100 MB file of CR bytes (as many empty lines) through each Open command: the time of the
// command and its peak memory above the idle program. Run by hand; prints the figures.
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
#include "mapcentre/MapCentre.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

namespace {

// Answers the file dialog with the big file and every box with its default; counts the boxes.
class BenchPrompts : public Prompts {
public:
    QString path;
    QStringList boxes;
    PromptAnswer message(const QString& title, const QString&, PromptIcon, PromptButtons buttons,
                         PromptAnswer defaultAnswer) override {
        boxes << title;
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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString big = dir.filePath("big.cfg");
    {
        QFile file(big);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(big));
        const QByteArray block(1024 * 1024, '\r');
        for (int i = 0; i < 100; ++i) file.write(block);
    }
    SettingsStore settings = SettingsStore::atFile(dir.filePath("settings.ini"));
    BenchPrompts prompts;
    prompts.path = big;
    AppContext context(settings, prompts, DriveTable({{QChar(u'c'), dir.path()}}), dir.path());
    ConfigModel model(prompts);
    model.setStartValues();
    ConfigCommands commands(context, model);
    BotTable bots;
    ColourPick pick;
    BotLab botLab(context, bots, pick);
    ChatLab chatLab(context);
    MapCentre mapCentre(context);

    const std::pair<const char*, std::function<void()>> opens[] = {
        {"Open Configuration", [&] { commands.openConfig(); }},
        {"Open Bot Collection", [&] { botLab.openBotCollection(); }},
        {"Open Chat File", [&] { chatLab.openChatFile(); }},
        {"Open Map Cycle", [&] { mapCentre.openCycle(); }},
    };
    std::printf("100 MiB of CR bytes, %s\n",
                resetPeak() ? "peak reset per command" : "peak NOT resettable: figures cumulative");
    for (const auto& [name, open] : opens) {
        resetPeak();
        const long idle = statusKib("VmRSS:");
        prompts.boxes.clear();
        QElapsedTimer timer;
        timer.start();
        open();
        const double ms = timer.nsecsElapsed() / 1e6;
        const long peak = statusKib("VmHWM:");
        std::printf("%-20s %7.0f ms  peak above idle %6.1f MiB  boxes: %s\n", name, ms,
                    (peak - idle) / 1024.0, qPrintable(prompts.boxes.join(QStringLiteral(", "))));
    }
    return 0;
}
