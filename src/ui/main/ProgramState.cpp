/*
 * Starts the run's first windows, setup or splash, and tears down those left at the end, tracking
 * them through guarded pointers.
 */
#include "ui/main/ProgramState.h"

#include "core/AppContext.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SetupWindow.h"
#include "ui/main/SplashWindow.h"

ProgramState::ProgramState(AppContext& appContext)
    : context(appContext), model(appContext.prompts) {}

ProgramState::~ProgramState() {
    QList<QObject*> windows = context.windows.openWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) delete *it;
    // Null if the loop above already deleted the main window, because QPointer clears itself;
    // deleting null does nothing.
    delete mainForm.data();
}

void ProgramState::openSetup() {
    if (setup) {
        setup->show();
        setup->raise();
        setup->activateWindow();
        return;
    }
    setup = new SetupWindow(*this);
    // The load may already have found both folders and closed the window again.
    if (setup->load()) setup->show();
}

void ProgramState::showSplash() {
    auto* splash = new SplashWindow(*this);
    splash->show();
    // Paints at once instead of waiting for the event loop.
    splash->repaint();
}
