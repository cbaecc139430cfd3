#pragma once

#include <memory>

struct AppContext;
class ProgramState;

// The start procedure: opens the first-run setup or the splash. The returned state lives as
// long as the run.
[[nodiscard]] std::unique_ptr<ProgramState> runMain(AppContext& context);
