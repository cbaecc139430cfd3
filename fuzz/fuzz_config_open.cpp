// Open Configuration on any file, Save Configuration of what it read, and the round trip of a
// saved file through Open and Save again.
#include "FuzzSupport.h"
#include "config/ConfigCommands.h"
#include "config/ConfigFixture.h"
#include "config/ConfigModel.h"
#include "core/FileType.h"
#include "platform/TextFile.h"

namespace {

void open(Fuzz::Context& c, ConfigModel& model, const QString& path) {
    c.prompts.reset(path);
    ConfigCommands(c.context, model).openConfig();
    // Any bytes in a readable file are a configuration that loads, but for a name of one
    // double quote: that line ends the load with error 5 (Save never writes one).
    bool loneQuote = false;
    TextFile::forEachLine(path, [&](const QString& line) {
        loneQuote = line == u"name \"" || line == u"name  \"";
        return !loneQuote;
    });
    if (loneQuote) {
        Fuzz::check(c.prompts.errorText().contains(QStringLiteral("Error Number:  5\r\n")),
                    "a name of one quote did not end the load", c.prompts.errorText());
        return;
    }
    Fuzz::check(!c.prompts.errorShown(), "Open Configuration failed", c.prompts.errorText());
    Fuzz::check(model.configName() == QStringLiteral("input") ||
                    model.configName().startsWith(QStringLiteral("saved")),
                "the caption does not name the file", model.configName());
}

QByteArray save(Fuzz::Context& c, ConfigModel& model, const QString& name) {
    c.prompts.reset(c.path(name));
    ConfigCommands(c.context, model).saveConfig();
    Fuzz::check(!c.prompts.errorShown(), "Save Configuration failed", c.prompts.errorText());
    const QByteArray bytes = c.readFile(name);
    // The header, the empty line, the setting lines, and the end of the last one.
    Fuzz::check(
        bytes.startsWith(TextFile::encode(FileType::ConfigHeader + QStringLiteral("\r\n\r\n"))) &&
            bytes.endsWith("\r\n"),
        "the saved file is no configuration");
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    const QString input = c.writeFile(QStringLiteral("input"), Fuzz::bytes(data, size));
    ConfigModel read(c.prompts);
    read.setStartValues();
    open(c, read, input);
    save(c, read, QStringLiteral("saved1"));

    // A file that Save wrote: opened into a fresh model and saved again, it gives the same
    // model and the same bytes.
    ConfigModel once(c.prompts);
    once.setStartValues();
    open(c, once, c.path(QStringLiteral("saved1")));
    const QByteArray second = save(c, once, QStringLiteral("saved2"));
    ConfigModel twice(c.prompts);
    twice.setStartValues();
    open(c, twice, c.path(QStringLiteral("saved2")));
    const QByteArray third = save(c, twice, QStringLiteral("saved3"));
    const auto a = snapshot(once), b = snapshot(twice);
    Fuzz::check(a == b, "a saved configuration reads back differently",
                differences(a, b).join(u'\n'));
    Fuzz::check(second == third, "a saved configuration saves differently");
    return 0;
}
