#pragma once

#include "core/ToolWindow.h"

class ConfigModel;
class ColourTable;
struct ColourPick;

// Player Options: the player's model and colours.
class PlayerOptionsWindow : public ToolWindow {
    Q_OBJECT
public:
    PlayerOptionsWindow(AppContext& context, ConfigModel& model, ColourTable& colours,
                        ColourPick& pick);
};
