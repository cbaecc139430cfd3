#pragma once

#include <QString>
#include <QStringList>

struct AppContext;
class ConfigModel;
class FileBatch;

// "Run the Talvik!": writes the modification's start-up files and starts the game.
class GameLaunch {
public:
    GameLaunch(AppContext& context, ConfigModel& model);
    // Reports its own failures; returns whether the game was started.
    bool run();

    // The game connects to the server that it runs itself.
    static const QString LoopbackHost;
    static const QString StartMarker, EndMarker;
    static const QString DefaultMap;

    // The lines of an "autoexec.cfg" outside the launcher's block, each followed by CR LF.
    static QString readautoexec(const QStringList& lines);
    // The new "autoexec.cfg": the kept text, an empty line and a fresh block.
    static QString autoexecWithBlock(const QString& autoexecText, const QString& serverText);
    // The start map: the first non-empty line of the map cycle, "boot_camp.bsp" without one.
    QString getMap(const QString& mapCyc) const;
    // Stages "config.cfg" of the modification folder with "exec autoexec.cfg" appended.
    void autoexecsetup(QString& modDir, FileBatch& files) const;

    // The game's command line as one text, and the arguments that the game is started with:
    // the same pieces, split at the blanks of the fixed pieces, so that the map and the
    // player count stay single arguments.
    static QString gameCommandLine(const QString& map, const QString& maxPlayers);
    static QStringList gameArguments(const QString& map, const QString& maxPlayers);

private:
    AppContext& m_context;
    ConfigModel& m_model;
};
