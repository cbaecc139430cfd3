#include "ui/main/Main.h"

#include <QApplication>

#include "core/AppContext.h"
#include "core/SettingsKeys.h"
#include "platform/DriveTable.h"
#include "widgets/QtPrompts.h"
#include "platform/SettingsStore.h"
#include "ui/main/ProgramState.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(SettingsKeys::AppTitle);
    SettingsStore settings(SettingsKeys::AppTitle);
    QtPrompts prompts;
    AppContext context(settings, prompts, DriveTable::system(), QApplication::applicationDirPath());
    const std::unique_ptr<ProgramState> state = runMain(context);
    return app.exec();
}
