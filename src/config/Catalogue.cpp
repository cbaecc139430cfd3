#include "config/Catalogue.h"

namespace Catalogue {

namespace {
using K = ControlKind;

ControlDef check(const char* name, int page, const char* tag, const char* caption,
                 const char* tooltip, bool checked) {
    return {QString::fromUtf8(name),
            K::CheckBox,
            page,
            QString::fromUtf8(tag),
            QString::fromUtf8(caption),
            QString::fromUtf8(tooltip),
            {},
            checked,
            true};
}

ControlDef box(const char* name, int page, const char* tag, const char* label, const char* tooltip,
               const char* text, bool enabled = true) {
    return {QString::fromUtf8(name),
            K::TextBox,
            page,
            QString::fromUtf8(tag),
            QString::fromUtf8(label),
            QString::fromUtf8(tooltip),
            QString::fromUtf8(text),
            false,
            enabled};
}

ControlDef other(ControlKind kind, const char* name, int page, const char* tag, const char* caption,
                 const char* tooltip, bool checked, bool enabled) {
    return {QString::fromUtf8(name),
            kind,
            page,
            QString::fromUtf8(tag),
            QString::fromUtf8(caption),
            QString::fromUtf8(tooltip),
            {},
            checked,
            enabled};
}

QList<ControlDef> build() {
    const char* numBotsTip =
        "When 'Use a Constant Number of Bots' is enabled, type the number here.";
    const char* fragTip = "Do you want the map to change at a specified number of kills?";
    const char* timeTip = "Do you want the map to change at a specified time limit?";
    const QString angleTip = QStringLiteral(
        "\"Sets whether or not the bot will change\" (I took this out of the bot "
        "readme.  I don't know what it means either).");
    QList<ControlDef> c;
    // Page 2: bot controls.
    c << check("chkConstant", 2, "bot_num", "Use a Constant Number of Bots?",
               "Should the number of bots be constant on every map you play?", false);
    c << box("txtNumBots", 2, "", "Number of Bots", numBotsTip, "7", false);
    c << other(K::Label, "lblNumBots", 2, "", "Number of Bots", numBotsTip, false, false);
    c << check("chkFOV", 2, "botusefov", "Use FOV?", "Should the bots limit their view to the FOV?",
               true);
    c << check("chkWay", 2, "waypoints", "Use Waypoints?",
               "Should the bots use the waypoint system?", true);
    c << check("chkHear", 2, "bothearing", "Use Hearing?",
               "Should the bots be able to detect things by hearing them?", true);
    c << check("chkPain", 2, "botpain", "Use Pain Detection?",
               "Should the bots be able to figure out where an enemy is by checking which "
               "direction its feeling pain from?",
               true);
    c << check("chkSpeedup", 2, "speedup", "Use SpeedUp Function?",
               "If the SpeedUp function is enabled, the bots use less processor power, but are "
               "less intelligent.",
               false);
    c << check("chkAI", 2, "bot_ai", "Use AI?", "Should the bots use AI? (i.e. think)", true);
    c << box("txtBotAcc", 2, "botaccuracy", "Bot Accuracy Level",
             "This ranges between 0 and 160, with 0 being perfect, and 160 being lousy.", "10");
    c << box("txtBotRunSpd", 2, "botspeed", "Bot Running Speed",
             "This sets the running speed of the bots.  Higher=Faster. (WARNING! This value is "
             "untested!!!)",
             "10");
    c << box("txtFOV", 2, "botfov", "FOV (Field of View)", "Sets the bots Field Of View.", "90");
    c << box("txtPhyUpdSpd", 2, "botmsec", "Physics Update Speed",
             "The speed at which the bots update their view of the world. (0 = AutoAdjust)", "0");
    c << box("txtThinkSpd", 2, "bot_thinkspeed", "Bot ThinkSpeed",
             "How fast should the bots think? Values between 0 and 1 (0 fastest, 1 slowest)",
             "0.1");
    // Page 3: bot behaviour.
    c << check("chkOnlyCrow", 3, "bot_crowbar", "Use Only the Crowbar?",
               "Should the bots run around like lunatics waving only a crowbar? YOU decide!",
               false);
    c << check("chkBotChat", 3, "botchat", "Bots Chat?",
               "Should the bots have a good natter whilst battering each other?", false);
    c << check("chkTripMine", 3, "bot_tripmines", "Bots Place Tripmines?",
               "Do you want the bots to place tripmines?", true);
    c << check("chkGaussJump", 3, "bot_gauss", "Bots Gauss Jump?",
               "Do you want the bots to jump higher than usual using the Tau (Gauss) Cannon?",
               true);
    c << check("chkReaction", 3, "bot_viewdelay", "Bots Have Delayed Reaction?",
               "Should the bots behave like humans and have a delayed reaction?", true);
    ControlDef angle = check("chkAngle", 3, "bot_angleupdate", "Angle Update?", "", true);
    angle.tooltip = angleTip;
    c << angle;
    // Page 4: weapon priorities.
    c << box("txtCrowbar", 4, "bweap_crowbar", "Crowbar", "", "0");
    c << box("txtGlock", 4, "bweap_glock", "Glock", "", "10");
    c << box("txtMagnum", 4, "bweap_python", "Magnum", "", "16");
    c << box("txtMP5", 4, "bweap_mp5", "MP5", "", "18");
    c << box("txtShotgun", 4, "bweap_shotgun", "Shotgun", "", "17");
    c << box("txtCrossbow", 4, "bweap_crossbow", "Crossbow", "", "15");
    c << box("txtRPG", 4, "bweap_rpg", "RPG", "", "20");
    c << box("txtGauss", 4, "bweap_gauss", "Gauss", "", "21");
    c << box("txtEgon", 4, "bweap_egon", "Egon", "", "22");
    c << box("txtHornet", 4, "bweap_hornet", "Hornet", "", "12");
    c << box("txtGrenades", 4, "bweap_grenade", "Grenades", "", "13");
    c << box("txtSnarks", 4, "bweap_snark", "Snarks", "", "14");
    c << box("txtSatchel", 4, "bweap_satchel", "Satchel", "", "11");
    c << box("txtTripmine", 4, "bweap_tripmine", "Tripmine", "", "-10");
    // Page 5: external bot and chat files.
    c << check("chkUseBotCFG", 5, "botcfgfile", "Use External Bot CFG files?",
               "Do you want to use an external bot config file, e.g. one you've created with the "
               "bot construction lab?",
               false);
    c << other(K::Button, "cmdSelectBotCFG", 5, "", "Select File...", "", false, false);
    c << check("chkExternalChat", 5, "chatfile", "Use External Chat File?",
               "Do you want to use an external botchat file, e.g. one you've created with the Bot "
               "Speech Lab?",
               false);
    c << other(K::Button, "cmdSelectBotChat", 5, "", "Select File...", "", false, false);
    c << check("chkLoadSettingsEveryMap", 5, "nostartexec", "Load these settings for every map?",
               "Do you want these settings to be reloaded for every map you play?", false);
    // Page 6: game type.
    c << other(K::Option, "optDeath", 6, "deathmatch", "Deathmatch", "", true, true);
    c << other(K::Option, "optTeam", 6, "", "Teamplay (Currently Unsupported)", "", false, false);
    c << other(K::Option, "optCoop", 6, "", "Co-op (Currently Unsupported)", "", false, false);
    // Page 7: deathmatch settings.
    c << check("chkFallDam", 7, "mp_falldamage", "Realistic Falling Damage",
               "Do you want realistic falling damage?", false);
    c << check("chkWeapStay", 7, "mp_weaponstay", "Weapon Stay",
               "Should the weapons re-spawn after being picked up, or should they stay where they "
               "are permenantly?",
               false);
    c << check("chkForceRes", 7, "mp_forcerespawn", "Force Respawn",
               "Should players respawn IMMEDIATELY after death, or at their lesiure?", false);
    c << check("chkFootsteps", 7, "mp_footsteps", "Footsteps", "Do you want to hear footsteps?",
               true);
    c << check("chkAutoCross", 7, "mp_autocrosshair", "Auto-Aim",
               "Do you want the game to help you aim?", false);
    c << check("chkFlash", 7, "mp_flashlight", "Flashlight",
               "Do you want to be able to use the flashlight?", true);
    c << box("txtMaxPlayer", 7, "maxplayers", "Maximum Players",
             "Determines how many players (including bots) can join.", "8");
    c << check("chkFragLimit", 7, "mp_fraglimit", "Frag Limit", fragTip, false);
    c << box("txtFragLimit", 7, "", "", fragTip, "", false);
    c << check("chkTimeLimit", 7, "mp_timelimit", "Time Limit", timeTip, false);
    c << box("txtTimeLimit", 7, "", "", timeTip, "", false);
    c << other(K::Button, "cmdChooseCyc", 7, "mapcycle", "Choose Map Cycle...", "", false, true);
    // Page 8: player options.
    c << box("txtPlayName", 8, "name", "Player Name:", "Please enter your player name/nickname.",
             "");
    c << other(K::Button, "cmdChooseMod", 8, "", "Choose a Model...",
               "Choose the model that you wish to appear as in the game.", false, true);
    c << other(K::Button, "cmdDecalSel", 8, "", "Choose a Decal...",
               "Sorry, this feature is currently unsupported. I'll try and write it in for the "
               "next release.",
               false, false);
    return c;
}
}  // namespace

const QList<ControlDef>& controls() {
    static const QList<ControlDef> list = build();
    return list;
}

const ControlDef* find(const QString& name) {
    for (const ControlDef& def : controls())
        if (def.name == name) return &def;
    return nullptr;
}

const QStringList& weaponBoxes() {
    static const QStringList boxes = {
        QStringLiteral("txtCrowbar"), QStringLiteral("txtGlock"),    QStringLiteral("txtMagnum"),
        QStringLiteral("txtMP5"),     QStringLiteral("txtShotgun"),  QStringLiteral("txtCrossbow"),
        QStringLiteral("txtRPG"),     QStringLiteral("txtGauss"),    QStringLiteral("txtEgon"),
        QStringLiteral("txtHornet"),  QStringLiteral("txtGrenades"), QStringLiteral("txtSnarks"),
        QStringLiteral("txtSatchel"), QStringLiteral("txtTripmine")};
    return boxes;
}

const QStringList& pageFrames() {
    static const QStringList frames = {
        QStringLiteral("frm1Welcome"),      QStringLiteral("frm2BotControls"),
        QStringLiteral("frm3BotBehaviour"), QStringLiteral("frm8WeapPri"),
        QStringLiteral("frm4BotMisc"),      QStringLiteral("frm5GameType"),
        QStringLiteral("frm6DeathMSet"),    QStringLiteral("frm7PlayerOpt")};
    return frames;
}

}  // namespace Catalogue
