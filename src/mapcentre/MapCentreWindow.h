#pragma once

#include "core/ToolWindow.h"

// The Map Centre.
class MapCentreWindow : public ToolWindow {
    Q_OBJECT
public:
    MapCentreWindow(AppContext& context, QWidget* mainWindow);
};
