#include "launch/GameLaunch.h"

#include <QFileInfo>

#include "config/ConfigModel.h"
#include "config/ReadControls.h"
#include "core/AppContext.h"
#include "core/RunCommand.h"
#include "platform/FileBatch.h"
#include "platform/LauncherError.h"
#include "platform/Paths.h"
#include "platform/ProcessStart.h"
#include "platform/TextFile.h"

namespace {
const QString CrLf = QStringLiteral("\r\n");
const QString GameProgram = QStringLiteral("HL.exe");
const QString FixedArguments = QStringLiteral(" -console -game talvik +sv_lan 1 +connect ");
const QString MapArgument = QStringLiteral(" +map ");
const QString MaxPlayersArgument = QStringLiteral(" +maxplayers ");

QStringList words(const QString& piece) { return piece.split(u' ', Qt::SkipEmptyParts); }

// The game's command line, split at the blanks of its fixed pieces, so that the map and the
// player count stay single arguments. An empty map or player count stands for no argument at
// all, as it did when the command line was one text; an empty argument would reach the game
// as a quoted "".
QStringList gameArguments(const QString& map, const QString& maxPlayers) {
    QStringList arguments = words(FixedArguments);
    arguments << GameLaunch::LoopbackHost << words(MapArgument);
    if (!map.isEmpty()) arguments << map;
    arguments << words(MaxPlayersArgument);
    if (!maxPlayers.isEmpty()) arguments << maxPlayers;
    return arguments;
}

// The lines of "autoexec.cfg" outside the launcher's block, a line at a time.
struct AutoexecKeeper {
    QString kept;
    bool inside = false;
    void take(const QString& line) {
        if (!inside && line != GameLaunch::StartMarker)
            kept += line + CrLf;
        else if (line == GameLaunch::StartMarker)
            inside = true;
        else if (line == GameLaunch::EndMarker)
            inside = false;
    }
};
}  // namespace

const QString GameLaunch::LoopbackHost = QStringLiteral("127.0.0.1");
const QString GameLaunch::StartMarker = QStringLiteral("// TVZ");
const QString GameLaunch::EndMarker = QStringLiteral("// END TVZ");
const QString GameLaunch::DefaultMap = QStringLiteral("boot_camp.bsp");

GameLaunch::GameLaunch(AppContext& context, ConfigModel& model)
    : m_context(context), m_model(model) {}

QString GameLaunch::autoexecWithBlock(const QString& autoexecText, const QString& serverText) {
    return autoexecText + CrLf + StartMarker + CrLf + serverText + CrLf + EndMarker + CrLf;
}

QString GameLaunch::getMap(const QString& mapCyc) const {
    if (mapCyc.isEmpty()) return DefaultMap;
    QString map;
    TextFile::forEachLine(m_context.drives.resolve(mapCyc), [&](const QString& line) {
        map = line;
        return line.isEmpty();
    });
    return map;
}

void GameLaunch::autoexecsetup(QString& modDir, FileBatch& files) const {
    rereadModDir(m_context, modDir);
    const QString path = Paths::findCaseBlind(modDir, QStringLiteral("config.cfg"));
    QString text;
    TextFile::forEachLine(path, [&](const QString& line) {
        text += line + CrLf;
        return true;
    });
    text += QStringLiteral("exec autoexec.cfg") + CrLf;
    files.stage(path, TextFile::encode(text + CrLf));
}

bool GameLaunch::run() {
    return runCommand(m_context, [this] {
        QString modDir = m_context.modDir(true);
        const QString gameDir = m_context.gameDir(true);
        // A setting that holds no folder names none: joined with a file name it would point
        // into the root folder.
        if (modDir.isEmpty() || gameDir.isEmpty()) throw LauncherError(ErrorNumber::PathNotFound);

        // Every file is staged first and replaced only once all of them are ready, so a
        // failure anywhere leaves the modification folder as it was.
        FileBatch files;
        QString configText, serverText;
        readControls(CallingSub::Launch, m_model, m_context, configText, serverText, modDir,
                     &files);
        files.stage(Paths::findCaseBlind(modDir, QStringLiteral("talvik.cfg")),
                    TextFile::encode(configText + CrLf));

        const QString autoexec = Paths::findCaseBlind(modDir, QStringLiteral("autoexec.cfg"));
        AutoexecKeeper keeper;
        const auto keepLines = [&] {
            TextFile::forEachLine(autoexec, [&](const QString& line) {
                keeper.take(line);
                return true;
            });
        };
        if (!tryStep(keepLines, ErrorNumber::FileNotFound)) keeper.kept.clear();
        files.stage(autoexec, TextFile::encode(autoexecWithBlock(keeper.kept, serverText)));

        const QString map = getMap(m_model.mapCycFile);
        autoexecsetup(modDir, files);
        files.commit();

        const QString program = Paths::findCaseBlind(gameDir, GameProgram);
        if (!QFileInfo(program).isFile()) throw LauncherError(ErrorNumber::FileNotFound);
        // The same text as the block's "maxplayers" line: the game runs it as console text.
        const QString maxPlayers = ConsoleText::oneCommand(m_model.text(Control::txtMaxPlayer));
        // A game that cannot be started is reported, not passed over as a launch.
        if (!ProcessStart::startDetached(program, gameArguments(map, maxPlayers), gameDir))
            throw LauncherError(ErrorNumber::PathFileAccess);
    });
}
