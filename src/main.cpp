/*
 * Builds the shared services, settles the folders, hands the context to runMain and then runs the
 * event loop.
 */
#include "ui/main/Main.h"

#include <QApplication>
#include <QDir>

#include "core/AppContext.h"
#include "core/ProgramDirChoice.h"
#include "core/SettingsKeys.h"
#include "platform/DriveTable.h"
#include "platform/SettingsStore.h"
#include "ui/main/ProgramState.h"
#include "widgets/QtPrompts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(SettingsKeys::AppTitle);
    SettingsStore settings(SettingsKeys::AppTitle);
    QtPrompts prompts;
    const ProgramDirChoice::Result places = ProgramDirChoice::settle(
        {QApplication::applicationDirPath(), QStringLiteral(TALVIK_INSTALLED_HELP_DIR),
         qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath()});
    // Holds references to settings and prompts, so both are declared before it and destroyed after
    // it.
    AppContext context(settings, prompts, DriveTable::system(), places.programDir);
    context.helpDir = places.helpDir;
    // Kept in a local so that it lives until the event loop ends.
    const std::unique_ptr<ProgramState> state = runMain(context);
    return app.exec();
}
