#pragma once

#include <QString>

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

    // The new "autoexec.cfg": the kept text, an empty line and a fresh block.
    static QString autoexecWithBlock(const QString& autoexecText, const QString& serverText);
    // The start map: the first non-empty line of the map cycle, "boot_camp.bsp" without one.
    QString getMap(const QString& mapCyc) const;
    // Stages "config.cfg" of the modification folder with "exec autoexec.cfg" appended.
    void autoexecsetup(QString& modDir, FileBatch& files) const;

private:
    AppContext& m_context;
    ConfigModel& m_model;
};
