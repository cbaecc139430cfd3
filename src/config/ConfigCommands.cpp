#include "config/ConfigCommands.h"

ConfigCommands::ConfigCommands(AppContext& context, ConfigModel& model)
    : m_context(context), m_model(model) {}

void ConfigCommands::newConfig() {}
void ConfigCommands::saveConfig() {}
void ConfigCommands::openConfig() {}
void ConfigCommands::selectBotFile() {}
void ConfigCommands::selectChatFile() {}
void ConfigCommands::chooseMapCycle() {}
