// readDataStr, fed the lines of a configuration one by one; then the model's saved text read
// into a fresh model must give that model again.
#include "FuzzSupport.h"
#include "config/ConfigFixture.h"
#include "config/ConfigModel.h"
#include "config/ReadControls.h"
#include "config/ReadDataStr.h"

namespace {

QString savedText(const ConfigModel& model, const AppContext& context) {
    QString text, unused, modDir;
    readControls(QStringLiteral("Save"), model, context, text, unused, modDir);
    return text;
}

void apply(const QStringList& lines, ConfigModel& model, const AppContext& context) {
    for (const QString& line : lines) readDataStr(line, model, context);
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
    return 0;
}
