#pragma once

#include "core/ToolWindow.h"

struct BotTable;
class ColourTable;
struct ColourPick;

// The Bot Construction Lab.
class CustomLabWindow : public ToolWindow {
    Q_OBJECT
public:
    CustomLabWindow(AppContext& context, QWidget* mainWindow, BotTable& bots, ColourTable& colours,
                    ColourPick& pick);
};
