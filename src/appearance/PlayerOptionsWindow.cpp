#include "appearance/PlayerOptionsWindow.h"

PlayerOptionsWindow::PlayerOptionsWindow(AppContext& context, ConfigModel&, ColourTable&,
                                         ColourPick&)
    : ToolWindow(context, nullptr, QStringLiteral("frmPlayerOptions"),
                 QStringLiteral("Player Options")) {}
