/*
 * Turns a LauncherError thrown by a step into a false return; exceptions of other types pass
 * through all three functions.
 */
#include "core/RunCommand.h"

#include "core/AppContext.h"
#include "platform/LauncherError.h"

bool runCommand(AppContext& context, const std::function<void()>& command,
                const std::function<void()>& cleanUp) {
    try {
        command();
        return true;
    } catch (const LauncherError& error) {
        if (cleanUp) cleanUp();
        context.reportError(error);
        return false;
    }
}

bool tryStep(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const LauncherError&) {
        return false;
    }
}

bool tryStep(const std::function<void()>& step, int number) {
    try {
        step();
        return true;
    } catch (const LauncherError& error) {
        // A bare throw passes on the same error object, so an outer runCommand still sees its
        // number.
        if (error.number != number) throw;
        return false;
    }
}
