#pragma once

struct AppContext;
class ConfigModel;

// The main window's commands on configurations and the wizard's file choosers. Each command
// reports its own failures; none throws.
class ConfigCommands {
public:
    ConfigCommands(AppContext& context, ConfigModel& model);

    void newConfig();
    void saveConfig();
    void openConfig();
    void selectBotFile();
    void selectChatFile();
    void chooseMapCycle();

private:
    AppContext& m_context;
    ConfigModel& m_model;
};
