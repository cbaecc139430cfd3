#include "chatlab/BotSpeechWindow.h"

BotSpeechWindow::BotSpeechWindow(AppContext& context, QWidget* mainWindow)
    : ToolWindow(context, mainWindow, QStringLiteral("frmBotSpeech"),
                 QStringLiteral("Bot Speech Lab")) {}
