#pragma once

struct AppContext;

// The start procedure: opens the first-run setup or the splash.
void runMain(AppContext& context);
