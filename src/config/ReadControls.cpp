#include "config/ReadControls.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "core/AddLine.h"
#include "core/AppContext.h"
#include "core/NumberText.h"
#include "platform/FileBatch.h"
#include "platform/LauncherError.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

double numberOf(const QString& text) { return NumberText::numericValue(text); }

// The text that a setting's value is made from: its variable's, or its text box's.
QString sourceText(const Setting& s, const ConfigModel& model) {
    return s.variable ? model.*s.variable : model.text(s.textSource());
}

bool isWritten(const Setting& s, const ConfigModel& model) {
    switch (s.written) {
        case Written::Always:
            return true;
        case Written::IfChecked:
            return model.isChecked(s.condition);
        case Written::IfNotEmpty:
            return !sourceText(s, model).isEmpty();
        case Written::IfZero:
            return numberOf(model.text(s.condition)) == 0;
    }
    return false;
}

// A text that begins with a blank: the reader of a saved configuration takes the first blank
// after the key's separator for a number's sign position, so Save writes one in front of it.
// Paths are read as they stand and keep theirs.
QString savedValue(const Setting& s, const QString& value, bool save) {
    if (save && !s.isPath() && value.startsWith(u' ') && !NumberText::readsAsNumber(value))
        return u' ' + value;
    return value;
}

// The copy that lands in the modification folder: every line of `source` followed by CR LF,
// then one more CR LF. A source that is its own target is left as it is. Staged in `copies`
// when given, otherwise written at once; either way all or nothing. `checkLine` sees each line
// and may throw to refuse the copy, also of a source that is its own target.
using LineCheck = std::function<void(const QString& line)>;
void copyIntoModDir(const QString& source, const QString& target, FileBatch* copies,
                    const LineCheck& checkLine = {}) {
    const QFileInfo from(source), to(target);
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) {
        // Its own target stays whole; it must still be a file that can be read.
        if (!checkLine) {
            const auto stop = [](const QString&) { return false; };
            TextFile::forEachLine(source, stop, stop);
            return;
        }
        TextFile::forEachLine(source, [&](const QString& line) {
            checkLine(line);
            return true;
        });
        return;
    }
    FileBatch single;
    FileBatch& batch = copies ? *copies : single;
    batch.begin(target);
    if (checkLine) {
        // Line by line, each line checked; a line too long to hold fails the copy.
        TextFile::forEachLine(source, [&](const QString& line) {
            checkLine(line);
            batch.append(TextFile::encode(line));
            batch.append(QByteArrayLiteral("\r\n"));
            return true;
        });
    } else {
        // A block at a time: the copy never holds a line whole, however long it is.
        TextFile::forEachLineEndedBlock(source,
                                        [&](const QByteArray& bytes) { batch.append(bytes); });
    }
    batch.append(QByteArrayLiteral("\r\n"));
    batch.finish();
    if (!copies) single.commit();
}

// The copy of a chosen external file: its name in the modification folder is the file name
// part of its path.
QString copyExternalFile(const QString& chosenPath, const AppContext& context, QString& modDir,
                         FileBatch* copies) {
    const QString fileName = Paths::fileNameOf(chosenPath);
    // The name is written into the line, and no command break may reach it.
    ConsoleText::refuseBreak(fileName);
    rereadModDir(context, modDir);
    const QString source = context.drives.resolve(chosenPath);
    copyIntoModDir(source, Paths::findCaseBlind(modDir, fileName), copies);
    return fileName;
}

}  // namespace

void rereadModDir(const AppContext& context, QString& modDir) {
    const QString stored = context.modDir(false);
    if (!stored.isEmpty()) modDir = stored;
}

void copyMapCycle(const QString& chosenPath, const AppContext& context, const QString& modDir,
                  FileBatch* copies) {
    ConsoleText::refuseBreak(Paths::fileNameOf(chosenPath));
    copyIntoModDir(
        context.drives.resolve(chosenPath),
        Paths::findCaseBlind(modDir, Catalogue::setting(&ConfigModel::mapCycFile).fileName), copies,
        ConsoleText::refuseBreak);
}

void readControls(CallingSub callingSub, const ConfigModel& model, const AppContext& context,
                  QString& configText, QString& serverText, QString& modDir, FileBatch* copies) {
    const bool save = callingSub == CallingSub::Save;
    const bool launch = callingSub == CallingSub::Launch;
    for (const Setting& s : Catalogue::settings()) {
        if (!isWritten(s, model)) continue;
        QString& text = launch && s.part == Part::Server ? serverText : configText;
        const QString& key = launch && !s.launchKey.isEmpty() ? s.launchKey : s.key;
        const QString source = sourceText(s, model);
        switch (launch ? s.launch : s.save) {
            case ValueForm::Flag:
                addLine(text, key, model.isChecked(s.holder) ? 1.0 : 0.0);
                break;
            case ValueForm::Number:
                addLine(text, key, numberOf(source));
                break;
            case ValueForm::Text:
                addLine(text, key,
                        launch ? ConsoleText::oneCommand(source) : savedValue(s, source, save));
                break;
            case ValueForm::CheckedNumber:
                addLine(text, key, model.isChecked(s.holder) ? numberOf(source) : 0.0);
                break;
            case ValueForm::Quoted:
                addLine(text, key, QStringLiteral(" \"") + source + u'"');
                break;
            case ValueForm::Spaced:
                addLine(text, key, QStringLiteral(" ") + source);
                break;
            case ValueForm::ChosenFile:
                if (!model.isChecked(s.holder))
                    addLine(text, key, launch ? s.fileName : s.defaultPath(context));
                else
                    addLine(text, key,
                            launch ? copyExternalFile(source, context, modDir, copies) : source);
                break;
            case ValueForm::MapCycle:
                copyMapCycle(source, context, modDir, copies);
                addLine(text, key, s.fileName);
                break;
        }
    }
}

namespace ConsoleText {

bool holdsBreak(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return CommandBreaks.contains(c); });
}

QString oneCommand(const QString& text) {
    if (!holdsBreak(text)) return text;
    QString kept;
    for (QChar c : text)
        if (!CommandBreaks.contains(c)) kept += c;
    return kept;
}

void refuseBreak(const QString& text) {
    if (holdsBreak(text)) throw LauncherError(ErrorNumber::BadFileName);
}

bool launchesAsText(Control box) {
    return std::any_of(
        Catalogue::settings().cbegin(), Catalogue::settings().cend(), [box](const Setting& s) {
            return !s.variable && s.textSource() == box && s.launch == ValueForm::Text;
        });
}

}  // namespace ConsoleText
