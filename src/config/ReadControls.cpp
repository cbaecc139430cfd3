#include "config/ReadControls.h"

#include <QFileInfo>
#include <utility>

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

double flag(const ConfigModel& model, const char* control) {
    return model.isChecked(QString::fromLatin1(control)) ? 1 : 0;
}

double numberOf(const QString& text) { return NumberText::numericValue(text); }

void flagLine(QString& text, const ConfigModel& model, const char* control) {
    addLine(text, model.tag(QString::fromLatin1(control)), flag(model, control));
}

void numberLine(QString& text, const ConfigModel& model, const char* control) {
    const QString name = QString::fromLatin1(control);
    addLine(text, model.tag(name), numberOf(model.text(name)));
}

// A text that begins with a blank: the reader of a saved configuration takes the first blank
// after the key's separator for a number's sign position, so Save writes one in front of it.
QString savedValue(const QString& value, bool save) {
    if (save && value.startsWith(u' ') && !NumberText::readsAsNumber(value)) return u' ' + value;
    return value;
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
    QString& c = configText;

    // The bot part.
    if (model.isChecked(QStringLiteral("chkConstant")))
        addLine(c, model.tag(QStringLiteral("chkConstant")),
                numberOf(model.text(QStringLiteral("txtNumBots"))));
    for (const char* box : {"chkFOV", "chkWay", "chkHear", "chkPain", "chkSpeedup", "chkAI"})
        flagLine(c, model, box);
    for (const char* box : {"txtBotAcc", "txtBotRunSpd", "txtFOV", "txtPhyUpdSpd"})
        numberLine(c, model, box);
    // The physics limits matter only while the update speed adjusts itself.
    if (numberOf(model.text(QStringLiteral("txtPhyUpdSpd"))) == 0) {
        addLine(c, Catalogue::MsecMinKey, numberOf(model.msecMin));
        addLine(c, Catalogue::MsecMaxKey, numberOf(model.msecMax));
    }
    numberLine(c, model, "txtThinkSpd");
    flagLine(c, model, "chkOnlyCrow");
    const QString botChat = model.tag(QStringLiteral("chkBotChat"));
    if (model.isChecked(QStringLiteral("chkBotChat"))) {
        addLine(c, botChat, 1.0);
        addLine(c, Catalogue::ChatFreqKilledKey, savedValue(model.chatFreqKilled, save));
        addLine(c, Catalogue::ChatFreqDiedKey, savedValue(model.chatFreqDied, save));
    } else {
        addLine(c, botChat, 0.0);
    }
    for (const char* box : {"chkTripMine", "chkGaussJump", "chkReaction", "chkAngle"})
        flagLine(c, model, box);
    for (const QString& box : Catalogue::weaponBoxes()) {
        const QString priority = model.text(box);
        if (!priority.isEmpty()) addLine(c, model.tag(box), savedValue(priority, save));
    }

    // The external bot collection and chat file.
    const QString botKey = model.tag(QStringLiteral("chkUseBotCFG"));
    const QString chatKey = model.tag(QStringLiteral("chkExternalChat"));
    const bool useBotFile = model.isChecked(QStringLiteral("chkUseBotCFG"));
    const bool useChatFile = model.isChecked(QStringLiteral("chkExternalChat"));
    if (save) {
        addLine(c, botKey,
                useBotFile ? model.botCfgFile
                           : Paths::joinPath(context.programPath(QStringLiteral("BotConfigs")),
                                             QStringLiteral("bots.cfg")));
        addLine(c, chatKey,
                useChatFile ? model.chatFile
                            : Paths::joinPath(context.programPath(QStringLiteral("BotChatConfigs")),
                                              QStringLiteral("botchat.cfg")));
    } else if (launch) {
        addLine(c, botKey,
                useBotFile ? copyExternalFile(model.botCfgFile, context, modDir)
                           : QStringLiteral("bots.cfg"));
        addLine(c, chatKey,
                useChatFile ? copyExternalFile(model.chatFile, context, modDir)
                            : QStringLiteral("botchat.cfg"));
    }
    flagLine(c, model, "chkLoadSettingsEveryMap");
    if (!save && !launch) return;

    // The server and player part.
    QString& s = save ? configText : serverText;
    if (model.isChecked(QStringLiteral("optDeath")))
        addLine(s, model.tag(QStringLiteral("optDeath")), 1.0);
    for (const char* box :
         {"chkFallDam", "chkWeapStay", "chkForceRes", "chkFootsteps", "chkAutoCross", "chkFlash"})
        flagLine(s, model, box);
    const QString maxPlayers = model.text(QStringLiteral("txtMaxPlayer"));
    if (save)
        addLine(s, model.tag(QStringLiteral("txtMaxPlayer")), numberOf(maxPlayers));
    else
        addLine(s, model.tag(QStringLiteral("txtMaxPlayer")), maxPlayers);
    for (const auto& [check, box] :
         {std::pair{"chkFragLimit", "txtFragLimit"}, std::pair{"chkTimeLimit", "txtTimeLimit"}}) {
        const QString checkName = QString::fromLatin1(check);
        addLine(s, model.tag(checkName),
                model.isChecked(checkName) ? numberOf(model.text(QString::fromLatin1(box))) : 0.0);
    }
    const QString name = model.text(QStringLiteral("txtPlayName"));
    if (!name.isEmpty())
        addLine(s, model.tag(QStringLiteral("txtPlayName")),
                save ? QStringLiteral(" \"") + name + u'"' : name);
    if (!model.playerModel.isEmpty())
        addLine(s, Catalogue::ModelKey,
                save ? QStringLiteral(" ") + model.playerModel : model.playerModel);
    if (!model.topColor.isEmpty())
        addLine(s, Catalogue::TopColorKey, savedValue(model.topColor, save));
    if (!model.bottomColor.isEmpty())
        addLine(s, Catalogue::BottomColorKey, savedValue(model.bottomColor, save));
    if (!model.mapCycFile.isEmpty()) {
        if (save) {
            addLine(s, Catalogue::MapCycKey, model.mapCycFile);
        } else {
            const QString mapCycle = QStringLiteral("mapcycle.txt");
            copyIntoModDir(context.drives.resolve(model.mapCycFile),
                           Paths::findCaseBlind(modDir, mapCycle));
            addLine(s, Catalogue::MapCycleFileKey, mapCycle);
        }
    }
}
