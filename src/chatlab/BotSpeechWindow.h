#pragma once

#include "core/ToolWindow.h"

// The Bot Speech Lab.
class BotSpeechWindow : public ToolWindow {
    Q_OBJECT
public:
    BotSpeechWindow(AppContext& context, QWidget* mainWindow);
};
