#pragma once

#include <QString>

struct AppContext;
class ConfigModel;

// Applies one line of a configuration file (without its line end) to the model: the text
// before the first blank is the key, the rest its value. A line whose key is not a setting's
// key changes nothing. Controls are set through the model, so their rules (and questions) run
// as a player's change would. A line that cannot be applied (a name of one double quote) throws
// LauncherError 5.
void readDataStr(const QString& dataline, ConfigModel& model, const AppContext& context);
