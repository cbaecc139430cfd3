/*
 * Gives tests one uniform way to get at different windows: an opener takes a Run and returns a
 * widget, so a single test body can loop over them. Some openers construct the window directly
 * from the run's context and state; others ask the program state to open it and then fetch the
 * result.
 */
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "appearance/ColourSelWindow.h"
#include "appearance/PlayerOptionsWindow.h"
#include "botlab/CustomLabWindow.h"
#include "chatlab/BotSpeechWindow.h"
#include "mapcentre/MapCentreWindow.h"
#include "support/TestFiles.h"
#include "ui/UiTestSupport.h"
#include "ui/main/AboutWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"
#include "ui/main/SetupWindow.h"

// Every window of the launcher, opened over one run's program state, for the tests that go
// through all of them.
namespace UiTest {

// One run's state; it deletes every window that a test opened when it goes.
struct Run {
    TestContext tc;
    // Must stay below `tc`: it is built from `tc.context`, and reverse destruction order ends it
    // while that context still exists.
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>(tc.context);

    // Creates the window only while `mainForm` is null, so openers that need a parent share one.
    MainWindow& mainWindow() {
        if (!state->mainForm) state->mainForm = new MainWindow(*state);
        return *state->mainForm;
    }
};

using Opener = std::function<QWidget*(Run&)>;

inline QWidget* openMain(Run& run) { return &run.mainWindow(); }
inline QWidget* openSetup(Run& run) {
    // Queued first, because an input box asked with no answer left stops the test program.
    run.tc.prompts.type(QStringLiteral("c"));
    run.state->openSetup();
    return run.state->setup;
}
inline QWidget* openSplash(Run& run) {
    run.state->showSplash();
    // Null when no visible top-level window has that name.
    return visibleWindow(QStringLiteral("frmSplash"));
}
inline QWidget* openAbout(Run& run) { return new AboutWindow(run.tc.context, &run.mainWindow()); }
inline QWidget* openSpeechLab(Run& run) {
    return new BotSpeechWindow(run.tc.context, &run.mainWindow());
}
inline QWidget* openMapCentre(Run& run) {
    return new MapCentreWindow(run.tc.context, &run.mainWindow());
}
inline QWidget* openCustomLab(Run& run) {
    ProgramState& s = *run.state;
    return new CustomLabWindow(run.tc.context, &run.mainWindow(), s.bots, s.colours, s.pick);
}
inline QWidget* openPlayerOptions(Run& run) {
    ProgramState& s = *run.state;
    return new PlayerOptionsWindow(run.tc.context, s.model, s.colours, s.pick);
}
inline QWidget* openColourSelector(Run& run) {
    return new ColourSelWindow(run.tc.context, run.state->pick);
}

}  // namespace UiTest

// Lets an opener travel in a QVariant, as a test data column does; the macro must stand outside
// the namespace.
Q_DECLARE_METATYPE(UiTest::Opener)
