#pragma once

#include <functional>

struct AppContext;

// A step that fails throws a LauncherError; the command that ran it has one handler, here.

// Runs a command of the player's. The first step that fails ends it: `cleanUp` runs, then the
// error box shows the failure (silent for a cancelled file dialog). True when the command ran
// to its end.
bool runCommand(AppContext& context, const std::function<void()>& command,
                const std::function<void()>& cleanUp = {});

// Runs one step of a command: false when it failed, true when it ran to its end.
bool tryStep(const std::function<void()>& step);
// The same for a step whose failure with error `number` the command answers itself: any other
// failure goes on to the command's handler.
bool tryStep(const std::function<void()>& step, int number);
