#include "botlab/CustomLabWindow.h"

CustomLabWindow::CustomLabWindow(AppContext& context, QWidget* mainWindow, BotTable&, ColourTable&,
                                 ColourPick&)
    : ToolWindow(context, mainWindow, QStringLiteral("frmCustomLab"),
                 QStringLiteral("Bot Construction Lab")) {}
