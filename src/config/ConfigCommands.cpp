#include "config/ConfigCommands.h"

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "config/ReadControls.h"
#include "config/ReadDataStr.h"
#include "core/AppContext.h"
#include "core/DefaultFiles.h"
#include "core/FileType.h"
#include "core/MissingFile.h"
#include "core/RunCommand.h"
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

// Save, open and both external file choosers share this request, so a change of filter or folder
// here reaches all four.
FileDialogRequest ConfigCommands::configDialog() const {
    return FileDialogRequest{ConfigFilter, m_context.programDir, QString()};
}

void ConfigCommands::newConfig() {
    ConfigModel& m = m_model;
    m.setConfigName(QStringLiteral("blank.cfg"));
    // Row by row, in the order of the lines: each change runs its control's rule.
    for (const Setting& s : Catalogue::settings()) {
        if (s.blank == Blank::Kept) continue;
        if (s.holder != Control::None) {
            if (Catalogue::control(s.holder).kind == ControlKind::TextBox)
                m.setText(s.holder, QString());
            else
                m.setChecked(s.holder, false);
        }
        if (s.source != Control::None && s.blank == Blank::Emptied) {
            m.setText(s.source, QString());
            m.setEnabled(s.source, false);
        }
        if (s.variable) (m.*s.variable).clear();
    }
}

void ConfigCommands::saveConfig() {
    runCommand(m_context, [this] {
        const QString path = m_context.prompts.saveFileOrCancel(configDialog());
        QString configText = FileType::ConfigHeader + QStringLiteral("\r\n");
        QString unused, modDir;
        readControls(CallingSub::Save, m_model, m_context, configText, unused, modDir);
        // Written whole: a failed write leaves an earlier file of that name as it was.
        TextFile::writeText(path, configText + QStringLiteral("\r\n"));
        m_model.setConfigName(Paths::fileNameOf(path));
    });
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
    runCommand(m_context, [this] {
        MissingFile::retryOpen(m_context.prompts, [this] {
            return tryOpen(m_context.prompts.openFileOrCancel(configDialog()));
        });
    });
}

void ConfigCommands::selectBotFile() {
    runCommand(m_context,
               [this] { m_model.botCfgFile = m_context.prompts.openFileOrCancel(configDialog()); });
}

void ConfigCommands::selectChatFile() {
    runCommand(m_context,
               [this] { m_model.chatFile = m_context.prompts.openFileOrCancel(configDialog()); });
}

void ConfigCommands::chooseMapCycle() {
    runCommand(m_context, [this] {
        const QString modDir = m_context.modDir(false);
        // Without a modification folder there is nowhere to copy the cycle to.
        if (modDir.isEmpty()) throw LauncherError(ErrorNumber::PathNotFound);
        const QString path = m_context.prompts.openFileOrCancel(
            {MapCycleFilter, m_context.programPath(DefaultFiles::MapCycs), QString()});
        copyMapCycle(path, m_context, modDir);
        m_model.mapCycFile = path;
    });
}
