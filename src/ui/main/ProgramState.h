#pragma once

#include <QPointer>
#include <QString>

#include "appearance/ColourPick.h"
#include "appearance/ColourTable.h"
#include "botlab/BotTable.h"
#include "config/ConfigModel.h"

struct AppContext;
class MainWindow;
class SetupWindow;
class SplashWindow;

// The program-wide state of one run, made once by runMain and handed to every window.
class ProgramState {
public:
    explicit ProgramState(AppContext& context);
    // Deletes the windows that are still open, newest first, before the state they use goes.
    ~ProgramState();
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    AppContext& context;
    ConfigModel model;
    BotTable bots;
    ColourTable colours;
    ColourPick pick;
    // The folders that the setup window finds; other windows read the stored ones.
    QString gameDir;
    QString modDir;

    // The one main window of the run, empty until the splash creates it.
    QPointer<MainWindow> mainForm;
    QPointer<SetupWindow> setup;

    // Opens the setup window, or brings the open one to the front.
    void openSetup();
    // Shows the splash; its timer then creates the main window.
    void showSplash();
};
