#pragma once

#include <QLatin1String>

// The launcher's folders in ProgramDir, which the first-run setup makes, and the files of the
// modification that the settings name by default. Constant from the start: the settings
// catalogue may be built while other globals are still being made.
namespace DefaultFiles {
inline constexpr QLatin1String BotChatConfigs("BotChatConfigs");
inline constexpr QLatin1String BotConfigs("BotConfigs");
inline constexpr QLatin1String LoadConfigs("LoadConfigs");
inline constexpr QLatin1String MapCycs("MapCycs");

inline constexpr QLatin1String Bots("bots.cfg");
inline constexpr QLatin1String BotChat("botchat.cfg");
inline constexpr QLatin1String MapCycle("mapcycle.txt");
}  // namespace DefaultFiles
