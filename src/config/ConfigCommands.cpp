#include "config/ConfigCommands.h"

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "config/ReadControls.h"
#include "config/ReadDataStr.h"
#include "core/AppContext.h"
#include "core/FileType.h"
#include "core/MissingFile.h"
#include "platform/LauncherError.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"

const QString ConfigCommands::ConfigFilter = QStringLiteral("Talvik Config Files (*.cfg)|*.cfg");
const QString ConfigCommands::MapCycleFilter = QStringLiteral("Map Cycle Files (*.txt)|*.txt");
const QString ConfigCommands::NotConfigTitle = QStringLiteral("Not a TVZ Config");
const QString ConfigCommands::NotConfigText = QStringLiteral(
    "This file is not a Talvik Launcher Config File. \r\n"
    "If this is a bot collection, such as the one that comes with the Talvik, or "
    "one made with a previous version of the launcher, you may continue.  If it is "
    "not, the program may crash.\r\n"
    "Do you wish to continue?");

ConfigCommands::ConfigCommands(AppContext& context, ConfigModel& model)
    : m_context(context), m_model(model) {}

FileDialogRequest ConfigCommands::configDialog() const {
    return FileDialogRequest{ConfigFilter, m_context.programDir, QString()};
}

void ConfigCommands::newConfig() {
    ConfigModel& m = m_model;
    m.setConfigName(QStringLiteral("blank.cfg"));
    for (Control box : {Control::chkConstant, Control::chkFOV, Control::chkWay, Control::chkHear,
                        Control::chkPain, Control::chkSpeedup, Control::chkAI})
        m.setChecked(box, false);
    for (Control box :
         {Control::txtBotAcc, Control::txtBotRunSpd, Control::txtFOV, Control::txtPhyUpdSpd})
        m.setText(box, QString());
    m.msecMin.clear();
    m.msecMax.clear();
    m.setText(Control::txtThinkSpd, QString());
    m.setChecked(Control::chkOnlyCrow, false);
    m.setChecked(Control::chkBotChat, false);
    m.chatFreqKilled.clear();
    m.chatFreqDied.clear();
    for (Control box :
         {Control::chkTripMine, Control::chkReaction, Control::chkGaussJump, Control::chkAngle})
        m.setChecked(box, false);
    for (Control box : Catalogue::weaponBoxes()) m.setText(box, QString());
    m.setChecked(Control::chkUseBotCFG, false);
    m.botCfgFile.clear();
    m.setChecked(Control::chkExternalChat, false);
    m.chatFile.clear();
    m.setChecked(Control::chkLoadSettingsEveryMap, false);
    for (Control box : {Control::chkFallDam, Control::chkWeapStay, Control::chkForceRes,
                        Control::chkFootsteps, Control::chkAutoCross, Control::chkFlash})
        m.setChecked(box, false);
    m.setText(Control::txtMaxPlayer, QString());
    m.setChecked(Control::chkFragLimit, false);
    m.setText(Control::txtFragLimit, QString());
    m.setEnabled(Control::txtFragLimit, false);
    m.setChecked(Control::chkTimeLimit, false);
    m.setText(Control::txtTimeLimit, QString());
    m.setEnabled(Control::txtTimeLimit, false);
    m.setText(Control::txtPlayName, QString());
    m.playerModel.clear();
    m.topColor.clear();
    m.bottomColor.clear();
}

void ConfigCommands::saveConfig() {
    try {
        const QString path = m_context.prompts.saveFileOrCancel(configDialog());
        m_configText = FileType::ConfigHeader + QStringLiteral("\r\n");
        QString unused, modDir;
        readControls(QStringLiteral("Save"), m_model, m_context, m_configText, unused, modDir);
        // Written whole: a failed write leaves an earlier file of that name as it was.
        TextFile::writeText(path, m_configText + QStringLiteral("\r\n"));
        m_model.setConfigName(Paths::fileNameOf(path));
    } catch (const LauncherError& error) {
        m_context.reportError(error);
    }
}

bool ConfigCommands::tryOpen(const QString& path) {
    if (getFileType(path) != FileType::Config &&
        m_context.prompts.message(NotConfigTitle, NotConfigText, PromptIcon::Exclamation,
                                  PromptButtons::YesNo, PromptAnswer::Yes) != PromptAnswer::Yes)
        return false;
    // Nothing is blanked first: the file changes only what its lines name.
    TextFile::forEachLine(
        path,
        [this](const QString& line) {
            readDataStr(line, m_model, m_context);
            return true;
        },
        [this](const QString& start) {
            // A line this long that names no setting is read past, as any unknown key is. A
            // check box and the game type only compare their value with "1", or not at all,
            // so the line's start sets them as the whole line would. Any other setting would
            // hold a value that no box or path can, which fails the load like a line that
            // cannot be applied.
            const qsizetype blank = start.indexOf(u' ');
            const Setting* s = blank < 0 ? nullptr : Catalogue::setting(start.left(blank));
            if (!s) return true;
            if (s->reading != Reading::Check && s->reading != Reading::Option)
                throw LauncherError(ErrorNumber::OutOfStringSpace);
            readDataStr(start, m_model, m_context);
            return true;
        });
    m_model.setConfigName(Paths::fileNameOf(path));
    return true;
}

void ConfigCommands::openConfig() {
    try {
        MissingFile::retryOpen(m_context.prompts, [this] {
            return tryOpen(m_context.prompts.openFileOrCancel(configDialog()));
        });
    } catch (const LauncherError& error) {
        m_context.reportError(error);
    }
}

void ConfigCommands::selectBotFile() {
    try {
        m_model.botCfgFile = m_context.prompts.openFileOrCancel(configDialog());
    } catch (const LauncherError& error) {
        m_context.reportError(error);
    }
}

void ConfigCommands::selectChatFile() {
    try {
        m_model.chatFile = m_context.prompts.openFileOrCancel(configDialog());
    } catch (const LauncherError& error) {
        m_context.reportError(error);
    }
}

void ConfigCommands::chooseMapCycle() {
    try {
        const QString modDir = m_context.modDir(false);
        // Without a modification folder there is nowhere to copy the cycle to.
        if (modDir.isEmpty()) throw LauncherError(ErrorNumber::PathNotFound);
        const QString path = m_context.prompts.openFileOrCancel(
            {MapCycleFilter, m_context.programPath(QStringLiteral("MapCycs")), QString()});
        copyIntoModDir(m_context.drives.resolve(path),
                       Paths::findCaseBlind(modDir, QStringLiteral("mapcycle.txt")));
        m_model.mapCycFile = path;
    } catch (const LauncherError& error) {
        m_context.reportError(error);
    }
}
