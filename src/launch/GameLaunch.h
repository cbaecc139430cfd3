#pragma once

struct AppContext;
class ConfigModel;

// "Run the Talvik!": writes the modification's start-up files and starts the game.
class GameLaunch {
public:
    GameLaunch(AppContext& context, ConfigModel& model);
    // Reports its own failures; returns whether the game was started.
    bool run();

private:
    AppContext& m_context;
    ConfigModel& m_model;
};
