// One "Run the Talvik!" on folders that the caller made, for bench/killed_launches.sh, which
// kills it at a random moment. Usage: bench_onelaunch SETTINGS.INI GAMEDIR MODDIR BOTS CHAT
// Stores the two folders in the settings file (a write of its own), launches with the bot
// collection and chat file chosen, and exits 0 when the game was started.
#include <QCoreApplication>
#include <cstdio>

#include "config/ConfigModel.h"
#include "core/AppContext.h"
#include "core/SettingsKeys.h"
#include "launch/GameLaunch.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

namespace {

// An error box is the only box a launch shows: it goes to standard error.
class BenchPrompts : public Prompts {
public:
    PromptAnswer message(const QString& title, const QString& text, PromptIcon, PromptButtons,
                         PromptAnswer) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return PromptAnswer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString& preset) override {
        return preset;
    }
    std::optional<QString> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialogRequest&) override { return std::nullopt; }
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: %s SETTINGS.INI GAMEDIR MODDIR BOTS CHAT\n", argv[0]);
        return 2;
    }
    SettingsStore settings = SettingsStore::atFile(args[1]);
    settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, args[2]);
    settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, args[3]);
    BenchPrompts prompts;
    AppContext context(settings, prompts, DriveTable({{QChar(u'c'), QStringLiteral("/")}}),
                       args[2]);
    ConfigModel model(prompts);
    model.setStartValues();
    model.setChecked(Control::chkUseBotCFG, true);
    model.botCfgFile = args[4];
    model.setChecked(Control::chkExternalChat, true);
    model.chatFile = args[5];
    GameLaunch launch(context, model);
    return launch.run() ? 0 : 1;
}
