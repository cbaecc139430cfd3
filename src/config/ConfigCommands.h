#pragma once

#include <QString>

#include "platform/Prompts.h"

struct AppContext;
class ConfigModel;

// The main window's commands on configurations and the wizard's file choosers. Each command
// reports its own failures; none throws.
class ConfigCommands {
public:
    ConfigCommands(AppContext& context, ConfigModel& model);

    // Blanks the model, setting by setting (it does not restore the design defaults).
    void newConfig();
    // Asks for a path and writes the configuration there.
    void saveConfig();
    // Asks for a path and merges the file's settings into the model.
    void openConfig();
    // The external bot collection and chat file: the path is only stored.
    void selectBotFile();
    void selectChatFile();
    // Copies the chosen map cycle into the modification folder as "mapcycle.txt".
    void chooseMapCycle();

    static const QString ConfigFilter;
    static const QString MapCycleFilter;
    static const QString NotConfigTitle, NotConfigText;

private:
    FileDialogRequest configDialog() const;
    // One attempt at opening: false when the player is to be asked for another file.
    bool tryOpen(const QString& path);

    AppContext& m_context;
    ConfigModel& m_model;
};
