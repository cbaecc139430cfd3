#include "ui/main/Main.h"

#include "core/AppContext.h"

void runMain(AppContext&) {}
