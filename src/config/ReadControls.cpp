#include "config/ReadControls.h"

#include <QFileInfo>

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "core/AddLine.h"
#include "core/AppContext.h"
#include "core/NumberText.h"
#include "platform/FileBatch.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace {

const QString Save = QStringLiteral("Save");
const QString Launch = QStringLiteral("Launch");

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

// The copy of a chosen external file: its name in the modification folder is the file name
// part of its path.
QString copyExternalFile(const QString& chosenPath, const AppContext& context, QString& modDir,
                         FileBatch* copies) {
    rereadModDir(context, modDir);
    const QString source = context.drives.resolve(chosenPath);
    const QString fileName = Paths::fileNameOf(chosenPath);
    copyIntoModDir(source, Paths::findCaseBlind(modDir, fileName), copies);
    return fileName;
}

}  // namespace

void rereadModDir(const AppContext& context, QString& modDir) {
    const QString stored = context.modDir(false);
    if (!stored.isEmpty()) modDir = stored;
}

void copyIntoModDir(const QString& source, const QString& target, FileBatch* copies) {
    const QFileInfo from(source), to(target);
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) {
        // Its own target stays whole; it must still be a file that can be read.
        const auto stop = [](const QString&) { return false; };
        TextFile::forEachLine(source, stop, stop);
        return;
    }
    FileBatch single;
    FileBatch& batch = copies ? *copies : single;
    batch.begin(target);
    // A block at a time: the copy never holds a line whole, however long it is.
    TextFile::forEachLineEndedBlock(source, [&](const QByteArray& bytes) { batch.append(bytes); });
    batch.append(QByteArrayLiteral("\r\n"));
    batch.finish();
    if (!copies) single.commit();
}

void readControls(const QString& callingSub, const ConfigModel& model, const AppContext& context,
                  QString& configText, QString& serverText, QString& modDir, FileBatch* copies) {
    const bool save = callingSub == Save;
    const bool launch = callingSub == Launch;
    for (const Setting& s : Catalogue::settings()) {
        if ((s.modes == Modes::SaveAndLaunch && !save && !launch) || !isWritten(s, model)) continue;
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
                addLine(text, key, savedValue(s, source, save));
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
                copyIntoModDir(context.drives.resolve(source),
                               Paths::findCaseBlind(modDir, s.fileName), copies);
                addLine(text, key, s.fileName);
                break;
        }
    }
}
