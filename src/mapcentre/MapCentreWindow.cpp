#include "mapcentre/MapCentreWindow.h"

MapCentreWindow::MapCentreWindow(AppContext& context, QWidget* mainWindow)
    : ToolWindow(context, mainWindow, QStringLiteral("frmMapCentre"),
                 QStringLiteral("Map Centre")) {}
