#include "config/ReadControls.h"

#include <QFileInfo>

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "core/AddLine.h"
#include "core/AppContext.h"
#include "core/NumberText.h"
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

// The copy of a chosen external file: its name in the modification folder is the file name
// part of its path.
QString copyExternalFile(const QString& chosenPath, const AppContext& context, QString& modDir) {
    rereadModDir(context, modDir);
    const QString source = context.drives.resolve(chosenPath);
    const QString fileName = Paths::fileNameOf(chosenPath);
    copyIntoModDir(source, Paths::findCaseBlind(modDir, fileName));
    return fileName;
}

}  // namespace

void rereadModDir(const AppContext& context, QString& modDir) {
    const QString stored = context.modDir(false);
    if (!stored.isEmpty()) modDir = stored;
}

void copyIntoModDir(const QString& source, const QString& target) {
    // Read first: a missing source fails before the target is touched.
    const QStringList lines = TextFile::readLines(source);
    const QFileInfo from(source), to(target);
    if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return;
    QString out;
    for (const QString& line : lines) out += line + QStringLiteral("\r\n");
    out += QStringLiteral("\r\n");
    TextFile::writeText(target, out);
}

void readControls(const QString& callingSub, const ConfigModel& model, const AppContext& context,
                  QString& configText, QString& serverText, QString& modDir) {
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
                addLine(text, key, source);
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
                    addLine(text, key, launch ? copyExternalFile(source, context, modDir) : source);
                break;
            case ValueForm::MapCycle:
                copyIntoModDir(context.drives.resolve(source),
                               Paths::findCaseBlind(modDir, s.fileName));
                addLine(text, key, s.fileName);
                break;
        }
    }
}
