// Open Configuration on any file, Save Configuration of what it read, and Open of the saved
// file: the model of the first reading, but for what the file format cannot keep. Then the
// round trip of a saved file through Open and Save again changes nothing.
#include "FuzzSupport.h"
#include "config/ConfigCommands.h"
#include "config/ConfigFixture.h"
#include "config/ConfigModel.h"
#include "core/FileType.h"
#include "core/NumberText.h"
#include "platform/TextFile.h"

namespace {

using Snapshot = QMap<QString, QString>;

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

QString textKey(Control control) { return Catalogue::control(control).name + ".text"; }
QString checkedKey(Control control) { return Catalogue::control(control).name + ".checked"; }
QString variableKey(ModelVariable variable) {
    for (const auto& [name, v] : modelVariables())
        if (v == variable) return name;
    Fuzz::fail("a variable without a snapshot name");
}

// What the reader gets back of a value that Save wrote: a text that reads as a number comes
// back as its number text; every value but a path loses the sign position's blank.
QString readBack(const QString& value, bool path) {
    double number = 0;
    if (!NumberText::readsAsNumber(value, &number)) return value;
    const QString text = NumberText::of(number);
    return path || !text.startsWith(u' ') ? text : text.mid(1);
}

// The model that Open of the saved file gives in a fresh model, by the rules of the format:
// each setting's line is what Save writes for the saved model, applied to the start values.
Snapshot expectedFromSaved(const Snapshot& saved, const Snapshot& start,
                           const AppContext& context) {
    Snapshot expected = start;
    for (const Setting& s : Catalogue::settings()) {
        const QString source =
            s.variable ? saved[variableKey(s.variable)] : saved[textKey(s.textSource())];
        bool written = true;
        switch (s.written) {
            case Written::Always:
                break;
            case Written::IfChecked:
                written = saved[checkedKey(s.condition)] == u"1";
                break;
            case Written::IfNotEmpty:
                written = !source.isEmpty();
                break;
            case Written::IfZero:
                written = NumberText::numericValue(saved[textKey(s.condition)]) == 0;
                break;
        }
        if (!written) continue;
        const bool checked = s.holder != Control::None && saved[checkedKey(s.holder)] == u"1";
        QString back;
        switch (s.save) {
            case ValueForm::Flag:
                back = checked ? QStringLiteral("1") : QStringLiteral("0");
                break;
            case ValueForm::Number:
                back = readBack(NumberText::of(NumberText::numericValue(source)), false);
                break;
            case ValueForm::CheckedNumber:
                back =
                    readBack(NumberText::of(checked ? NumberText::numericValue(source) : 0), false);
                break;
            case ValueForm::Text:
            case ValueForm::Spaced:
                back = readBack(source, s.isPath());
                break;
            case ValueForm::Quoted:
                back = source;
                break;
            case ValueForm::ChosenFile:
                back = readBack(checked ? source : s.defaultPath(context), true);
                break;
            case ValueForm::MapCycle:
                Fuzz::fail("Save writes no copy");
        }
        const double number = NumberText::numericValue(back);
        switch (s.reading) {
            case Reading::Check:
                expected[checkedKey(s.holder)] = back == u"1" ? "1" : "0";
                break;
            case Reading::Text:
            case Reading::Name:
                expected[textKey(s.holder)] = back;
                break;
            case Reading::Variable:
                expected[variableKey(s.variable)] = back;
                break;
            case Reading::Count:
            case Reading::Limit:
                // A count or limit of no more than 0 comes back unchecked, its text not
                // kept; the other limit stays unchecked either way.
                if (number > 0) {
                    expected[checkedKey(s.holder)] = "1";
                    expected[textKey(s.source)] = back;
                }
                break;
            case Reading::ChosenFile:
                // The unchecked box saves the default path, which opens checked; a checked
                // box without a file opens unchecked with the default path.
                expected[checkedKey(s.holder)] = back.isEmpty() ? "0" : "1";
                expected[variableKey(s.variable)] = back.isEmpty() ? s.defaultPath(context) : back;
                break;
            case Reading::Option:
                expected[checkedKey(s.holder)] = "1";
                break;
            case Reading::MapCycle:
                if (!back.isEmpty()) expected[variableKey(s.variable)] = back;
                break;
        }
    }
    return expected;
}

// The enabled states are no part of the file: the controls' rules set them from the boxes.
Snapshot withoutEnabledStates(Snapshot s) {
    s.removeIf([](const auto& entry) { return entry.key().endsWith(QStringLiteral(".enabled")); });
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    const QString input = c.writeFile(QStringLiteral("input"), Fuzz::bytes(data, size));
    ConfigModel read(c.prompts);
    read.setStartValues();
    const Snapshot start = snapshot(read);
    open(c, read, input);
    save(c, read, QStringLiteral("saved1"));

    // The first reading against the reading of what Save wrote of it. What differs is what the
    // format does not keep, and the expectation says each: a number box, a physics limit and
    // a text that reads as a number come back as number text (an empty number box as 0); a
    // setting that Save writes no line for (an empty weapon box, name, model or colour, the
    // chat frequencies with "Bots Chat?" unchecked, the physics limits with a physics speed
    // other than 0, the bot count with its box unchecked, the text of an unchecked limit)
    // comes back with the start value of the fresh model; a bot count or limit of no more
    // than 0 comes back unchecked; the external file boxes come back as the reader takes the
    // path that Save wrote for them. A path that reads as a number (a hand-written "MapCyc 5")
    // is written as number text, as every text that reads as one, and its reader keeps the
    // sign position: it comes back as " 5". The dialogs give only full paths, which never
    // read as numbers.
    ConfigModel once(c.prompts);
    once.setStartValues();
    open(c, once, c.path(QStringLiteral("saved1")));
    const Snapshot expected =
        withoutEnabledStates(expectedFromSaved(snapshot(read), start, c.context));
    const Snapshot fromSaved = withoutEnabledStates(snapshot(once));
    Fuzz::check(expected == fromSaved, "the saved file reads back otherwise than the format says",
                differences(expected, fromSaved).join(u'\n'));

    // From then on a save and a load change nothing: the same model and the same bytes.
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
