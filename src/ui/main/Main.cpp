/*
 * Builds the program state, then reads the stored setup mark to choose the first window; the
 * caller owns the state and must keep it alive.
 */
#include "ui/main/Main.h"

#include "core/AppContext.h"
#include "core/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "ui/main/ProgramState.h"

std::unique_ptr<ProgramState> runMain(AppContext& context) {
    auto state = std::make_unique<ProgramState>(context);
    // Any stored text counts as done, even "0".
    if (context.settings.read(SettingsKeys::Misc, SettingsKeys::SetupDone).isEmpty())
        state->openSetup();
    else
        state->showSplash();
    return state;
}
