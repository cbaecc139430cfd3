// readDataStr, fed the lines of a configuration one by one; then the model's saved text read
// into a fresh model must give that model again, and each line of its Launch text must be one
// console command.
#include <QDir>
#include <QSet>

#include "FuzzSupport.h"
#include "config/ConfigFixture.h"
#include "config/ConfigModel.h"
#include "config/ReadControls.h"
#include "config/ReadDataStr.h"
#include "core/RunCommand.h"
#include "platform/FileBatch.h"
#include "platform/LauncherError.h"
#include "platform/Paths.h"

namespace {

QString savedText(const ConfigModel& model, const AppContext& context) {
    QString text, unused, modDir;
    readControls(CallingSub::Save, model, context, text, unused, modDir);
    return text;
}

void apply(const QStringList& lines, ConfigModel& model, const AppContext& context) {
    // A line that cannot be applied (a name of one double quote) ends the load, as in Open.
    const auto each = [&] {
        for (const QString& line : lines) readDataStr(line, model, context);
    };
    tryStep(each, ErrorNumber::InvalidArgument);
}

// Every line of a Launch text is one command, and sets one of the launcher's settings.
void checkOneCommandEach(const QString& text) {
    static const QSet<QString> keys = [] {
        QSet<QString> all;
        for (const Setting& s : Catalogue::settings())
            all << (s.launchKey.isEmpty() ? s.key : s.launchKey);
        return all;
    }();
    if (text.isEmpty()) return;
    Fuzz::check(text.startsWith(QStringLiteral("\r\n")), "a Launch text without its first break",
                text);
    for (const QString& line : text.mid(2).split(QStringLiteral("\r\n"))) {
        Fuzz::check(!ConsoleText::holdsBreak(line), "a Launch line holds more than one command",
                    line);
        Fuzz::check(keys.contains(line.section(u' ', 0, 0)), "a Launch line sets no setting", line);
    }
}

// The Launch text of the model, checked line by line; the chosen files are looked for under
// their own names in a folder that holds none, so that no other file is read. A name that
// holds a command break is refused before any copy; the first copy of the build then fails.
void checkLaunchText(ConfigModel& model, Fuzz::Context& c) {
    const QString modDir = c.path(QStringLiteral("mod"));
    QDir().mkpath(modDir);
    const QString nowhere = c.path(QStringLiteral("nowhere"));
    const bool bots = model.isChecked(Control::chkUseBotCFG);
    const bool chat = model.isChecked(Control::chkExternalChat);
    const QString first = bots ? model.botCfgFile : chat ? model.chatFile : model.mapCycFile;
    for (QString* chosen : {&model.botCfgFile, &model.chatFile, &model.mapCycFile})
        if (!chosen->isEmpty()) *chosen = Paths::joinPath(nowhere, Paths::fileNameOf(*chosen));

    QString configText, serverText, dir = modDir;
    FileBatch copies;  // never committed
    try {
        readControls(CallingSub::Launch, model, c.context, configText, serverText, dir, &copies);
        Fuzz::check(!bots && !chat && model.mapCycFile.isEmpty(), "a missing chosen file copied");
    } catch (const LauncherError& error) {
        Fuzz::check(!ConsoleText::holdsBreak(Paths::fileNameOf(first)) ||
                        error.number == ErrorNumber::BadFileName,
                    "a chosen file's name with a command break was not refused", first);
    }
    checkOneCommandEach(configText);
    checkOneCommandEach(serverText);

    // Without chosen files the build runs to its end.
    model.setChecked(Control::chkUseBotCFG, false);
    model.setChecked(Control::chkExternalChat, false);
    model.mapCycFile.clear();
    configText.clear();
    serverText.clear();
    readControls(CallingSub::Launch, model, c.context, configText, serverText, dir, &copies);
    Fuzz::check(!serverText.isEmpty(), "a Launch text without its server part");
    checkOneCommandEach(configText);
    checkOneCommandEach(serverText);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    c.prompts.reset();
    ConfigModel read(c.prompts);
    read.setStartValues();
    apply(Fuzz::lines(Fuzz::bytes(data, size)), read, c.context);
    Fuzz::check(!(read.isChecked(Control::chkFragLimit) && read.isChecked(Control::chkTimeLimit)),
                "both limits checked");

    // The text that Save writes is normalised once (number text, the external file paths);
    // from then on a save and a load change nothing.
    const QString first = savedText(read, c.context);
    ConfigModel once(c.prompts);
    once.setStartValues();
    apply(first.split(QStringLiteral("\r\n")), once, c.context);
    const QString second = savedText(once, c.context);
    ConfigModel twice(c.prompts);
    twice.setStartValues();
    apply(second.split(QStringLiteral("\r\n")), twice, c.context);
    const auto a = snapshot(once), b = snapshot(twice);
    Fuzz::check(a == b, "a saved configuration reads back differently",
                differences(a, b).join(u'\n'));

    checkLaunchText(read, c);
    return 0;
}
