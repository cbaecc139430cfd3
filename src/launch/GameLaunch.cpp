#include "launch/GameLaunch.h"

GameLaunch::GameLaunch(AppContext& context, ConfigModel& model)
    : m_context(context), m_model(model) {}

bool GameLaunch::run() { return false; }
