/*
 * Describes the launcher's configuration as tables: the settings, the controls that show them and
 * the pages. Each table is built on the first call of its accessor and then handed out by
 * reference. The dependencies run one way: the controls take their Tags from the settings, and the
 * weapon boxes are found by going through the settings and looking up the page of each holder. A
 * setting is tied to a control, to a variable of the ConfigModel or to both, and the lookups
 * return entries of the shared table instead of copies.
 */
#include "config/Catalogue.h"

#include "config/ConfigModel.h"
#include "core/AppContext.h"
#include "core/DefaultFiles.h"
#include "platform/Paths.h"

// The table holds only the folder and the file name; the program's directory comes from the
// context on each call. For "botcfgfile" the parts are DefaultFiles::BotConfigs and
// DefaultFiles::Bots. The result has a meaning only for rows that set a file name, which are the
// chosenFile() rows and "MapCyc".
QString Setting::defaultPath(const AppContext& context) const {
    return Paths::joinPath(context.programPath(folder), fileName);
}

namespace Catalogue {

namespace {
using C = Control;
using P = Page;
using V = ValueForm;

// The helpers cover the families of similar rows, and a field that a row leaves out takes the
// default that Setting gives it. Designated initialisers must follow the order in which Setting
// declares its fields, so a new field has to be put at the matching place in each row that names
// it.
QList<Setting> buildSettings() {
    auto flag = [](const char* key, Control holder) {
        return Setting{.key = key,
                       .holder = holder,
                       .save = V::Flag,
                       .launch = V::Flag,
                       .reading = Reading::Check};
    };
    // No reading is named, so these rows use Setting's default for it, unlike the check boxes,
    // which ask for Reading::Check.
    auto number = [](const char* key, Control holder) {
        return Setting{.key = key, .holder = holder, .save = V::Number, .launch = V::Number};
    };
    // Marked to be written only when the box is not empty, so a cleared priority box leaves its
    // key out. The save and launch forms stay at their defaults.
    auto weapon = [](const char* key, Control holder) {
        return Setting{.key = key, .holder = holder, .written = Written::IfNotEmpty};
    };
    // A physics limit, asked for when the update speed adjusts itself.
    auto physics = [](const char* key, ModelVariable variable, const char* start) {
        // There is no holder, because the value lives in the model variable and not in a control.
        // The condition names another setting's box: txtPhyUpdSpd starts at "0", so with the start
        // values both limits are due, "0.1" for msec_min and "30" for msec_max. An update speed of
        // 10 makes the condition fail for both.
        return Setting{.key = key,
                       .variable = variable,
                       .save = V::Number,
                       .launch = V::Number,
                       .written = Written::IfZero,
                       .condition = C::txtPhyUpdSpd,
                       .reading = Reading::Variable,
                       .start = start};
    };
    auto chatFrequency = [](const char* key, ModelVariable variable) {
        // Built like a physics limit, but the condition is a check box. chkBotChat starts
        // unchecked, so with the start values neither frequency is due, although both variables
        // have the start value "5".
        return Setting{.key = key,
                       .variable = variable,
                       .written = Written::IfChecked,
                       .condition = C::chkBotChat,
                       .reading = Reading::Variable,
                       .start = "5"};
    };
    // An external file: its default lies in `folder` of ProgramDir, and its start value is
    // the default's name.
    auto chosenFile = [](const char* key, Control holder, ModelVariable variable,
                         const QString& folder, const QString& fileName) {
        // These rows have both a holder and a variable: the check box tells whether an external
        // file is used, and the variable tells which one. The file name goes in twice, as the
        // start value and as the part that defaultPath() joins to the folder.
        return Setting{.key = key,
                       .holder = holder,
                       .variable = variable,
                       .save = V::ChosenFile,
                       .launch = V::ChosenFile,
                       .reading = Reading::ChosenFile,
                       .start = fileName,
                       .folder = folder,
                       .fileName = fileName};
    };
    // Differs from flag() only in its part, which places the row with the server settings.
    auto serverFlag = [](const char* key, Control holder) {
        return Setting{.key = key,
                       .holder = holder,
                       .save = V::Flag,
                       .launch = V::Flag,
                       .part = Part::Server,
                       .reading = Reading::Check};
    };
    // Two controls make one setting: the check box is the holder and the text box is the source of
    // the number. Only the holder gets the key as its Tag, so the text box has none.
    auto limit = [](const char* key, Control holder, Control source) {
        return Setting{.key = key,
                       .holder = holder,
                       .source = source,
                       .save = V::CheckedNumber,
                       .launch = V::CheckedNumber,
                       .part = Part::Server,
                       .reading = Reading::Limit};
    };
    // A player setting chosen through Player Options.
    auto player = [](const char* key, ModelVariable variable, ValueForm save) {
        // The save form is a parameter because the model uses V::Spaced and the two colours
        // V::Text. The launch form is left at its default for all three.
        return Setting{.key = key,
                       .variable = variable,
                       .save = save,
                       .written = Written::IfNotEmpty,
                       .part = Part::Server,
                       .reading = Reading::Variable};
    };

    // Rows that fit no helper are written out. "bot_num" takes its number from txtNumBots, but its
    // holder and condition are chkConstant, so a 7 in the box counts only while the check box is
    // set. "maxplayers" names a save form and leaves the launch form at its default. "MapCyc" has
    // a different key for launching, "mapcyclefile", and no holder, so no control gets a Tag from
    // it. The order of the rows matters too: lookups stop at the first match, and weaponBoxes()
    // returns the boxes in this order.
    return {
        // The bot part.
        Setting{.key = "bot_num",
                .holder = C::chkConstant,
                .source = C::txtNumBots,
                .save = V::Number,
                .launch = V::Number,
                .written = Written::IfChecked,
                .condition = C::chkConstant,
                .reading = Reading::Count,
                .blank = Blank::HolderOnly},
        flag("botusefov", C::chkFOV),
        flag("waypoints", C::chkWay),
        flag("bothearing", C::chkHear),
        flag("botpain", C::chkPain),
        flag("speedup", C::chkSpeedup),
        flag("bot_ai", C::chkAI),
        number("botaccuracy", C::txtBotAcc),
        number("botspeed", C::txtBotRunSpd),
        number("botfov", C::txtFOV),
        number("botmsec", C::txtPhyUpdSpd),
        physics("msec_min", &ConfigModel::msecMin, "0.1"),
        physics("msec_max", &ConfigModel::msecMax, "30"),
        number("bot_thinkspeed", C::txtThinkSpd),
        flag("bot_crowbar", C::chkOnlyCrow),
        flag("botchat", C::chkBotChat),
        chatFrequency("chatfreq_killed", &ConfigModel::chatFreqKilled),
        chatFrequency("chatfreq_died", &ConfigModel::chatFreqDied),
        flag("bot_tripmines", C::chkTripMine),
        flag("bot_gauss", C::chkGaussJump),
        flag("bot_viewdelay", C::chkReaction),
        flag("bot_angleupdate", C::chkAngle),
        weapon("bweap_crowbar", C::txtCrowbar),
        weapon("bweap_glock", C::txtGlock),
        weapon("bweap_python", C::txtMagnum),
        weapon("bweap_mp5", C::txtMP5),
        weapon("bweap_shotgun", C::txtShotgun),
        weapon("bweap_crossbow", C::txtCrossbow),
        weapon("bweap_rpg", C::txtRPG),
        weapon("bweap_gauss", C::txtGauss),
        weapon("bweap_egon", C::txtEgon),
        weapon("bweap_hornet", C::txtHornet),
        weapon("bweap_grenade", C::txtGrenades),
        weapon("bweap_snark", C::txtSnarks),
        weapon("bweap_satchel", C::txtSatchel),
        weapon("bweap_tripmine", C::txtTripmine),
        chosenFile("botcfgfile", C::chkUseBotCFG, &ConfigModel::botCfgFile,
                   DefaultFiles::BotConfigs, DefaultFiles::Bots),
        chosenFile("chatfile", C::chkExternalChat, &ConfigModel::chatFile,
                   DefaultFiles::BotChatConfigs, DefaultFiles::BotChat),
        flag("nostartexec", C::chkLoadSettingsEveryMap),
        // The server and player part.
        Setting{.key = "deathmatch",
                .holder = C::optDeath,
                .save = V::Flag,
                .launch = V::Flag,
                .written = Written::IfChecked,
                .condition = C::optDeath,
                .part = Part::Server,
                .reading = Reading::Option,
                .blank = Blank::Kept},
        serverFlag("mp_falldamage", C::chkFallDam),
        serverFlag("mp_weaponstay", C::chkWeapStay),
        serverFlag("mp_forcerespawn", C::chkForceRes),
        serverFlag("mp_footsteps", C::chkFootsteps),
        serverFlag("mp_autocrosshair", C::chkAutoCross),
        serverFlag("mp_flashlight", C::chkFlash),
        Setting{.key = "maxplayers",
                .holder = C::txtMaxPlayer,
                .save = V::Number,
                .part = Part::Server},
        limit("mp_fraglimit", C::chkFragLimit, C::txtFragLimit),
        limit("mp_timelimit", C::chkTimeLimit, C::txtTimeLimit),
        Setting{.key = "name",
                .holder = C::txtPlayName,
                .save = V::Quoted,
                .written = Written::IfNotEmpty,
                .part = Part::Server,
                .reading = Reading::Name},
        player("model", &ConfigModel::playerModel, V::Spaced),
        player("topcolor", &ConfigModel::topColor, V::Text),
        player("bottomcolor", &ConfigModel::bottomColor, V::Text),
        Setting{.key = "MapCyc",
                .launchKey = "mapcyclefile",
                .variable = &ConfigModel::mapCycFile,
                .launch = V::MapCycle,
                .written = Written::IfNotEmpty,
                .part = Part::Server,
                .reading = Reading::MapCycle,
                .blank = Blank::Kept,
                .fileName = DefaultFiles::MapCycle},
    };
}

// Makes a table in which the row of a control stands at the index int(id). A control needs two
// entries: one in TALVIK_CONTROLS, which gives its name and kind, and one call below, which gives
// its page, words and start state. An id without a call keeps a default row. The Tags are filled
// in last, from the settings.
QList<ControlDef> buildControls() {
    // This array and the next expand the same list, so one index means the same control in both.
    // The values of Control have to follow that order as well, since they are the index.
    static const char* const names[] = {
#define TALVIK_CONTROL_NAME(kind, name) #name,
        TALVIK_CONTROLS(TALVIK_CONTROL_NAME)
#undef TALVIK_CONTROL_NAME
    };
    static const ControlKind kinds[] = {
#define TALVIK_CONTROL_KIND(kind, name) ControlKind::kind,
        TALVIK_CONTROLS(TALVIK_CONTROL_KIND)
#undef TALVIK_CONTROL_KIND
    };
    // All rows are created at once, so the calls below may come in any order and are grouped by
    // page instead.
    QList<ControlDef> c(ControlCount);
    // Each row is filled in at its id's place; name, kind and Tag come from the lists above
    // and the settings.
    auto add = [&](Control id, Page page, const QString& caption, const QString& tooltip,
                   const char* text, bool checked, bool enabled) {
        // The id is used as an index without a check, so Control::None must not be passed.
        const int i = int(id);
        // The values are given by position and have to match the order of ControlDef's fields. The
        // empty braces are the Tag.
        c[i] = ControlDef{id,      QString::fromLatin1(names[i]), kinds[i], page,   {}, caption,
                          tooltip, QString::fromUtf8(text),       checked,  enabled};
    };
    // A check box has no text of its own, and each one starts enabled; only the checked state
    // varies.
    auto check = [&](Control id, Page page, const char* caption, const char* tooltip,
                     bool checked) {
        add(id, page, QString::fromUtf8(caption), QString::fromUtf8(tooltip), "", checked, true);
    };
    // The label is stored as the caption, while `text` is the start value in the box. Boxes are
    // enabled unless the call says otherwise.
    auto box = [&](Control id, Page page, const char* label, const char* tooltip, const char* text,
                   bool enabled = true) {
        add(id, page, QString::fromUtf8(label), QString::fromUtf8(tooltip), text, false, enabled);
    };
    // For labels, buttons and option buttons: no start text, and both states are given in the
    // call.
    auto other = [&](Control id, Page page, const char* caption, const char* tooltip, bool checked,
                     bool enabled) {
        add(id, page, QString::fromUtf8(caption), QString::fromUtf8(tooltip), "", checked, enabled);
    };
    // Shared by txtNumBots and its label, so both show the same hint.
    const char* numBotsTip =
        "When 'Use a Constant Number of Bots' is enabled, type the number here.";
    // This tooltip and the next are each shared by a limit's check box and its number box.
    const char* fragTip = "Do you want the map to change at a specified number of kills?";
    const char* timeTip = "Do you want the map to change at a specified time limit?";

    // Page 2: bot controls.
    check(C::chkConstant, P::frm2BotControls, "Use a Constant Number of Bots?",
          "Should the number of bots be constant on every map you play?", false);
    // Starts disabled along with its label, to agree with chkConstant, which starts unchecked. The
    // 7 is already in the box when it becomes usable.
    box(C::txtNumBots, P::frm2BotControls, "Number of Bots", numBotsTip, "7", false);
    other(C::lblNumBots, P::frm2BotControls, "Number of Bots", numBotsTip, false, false);
    check(C::chkFOV, P::frm2BotControls, "Use FOV?", "Should the bots limit their view to the FOV?",
          true);
    check(C::chkWay, P::frm2BotControls, "Use Waypoints?",
          "Should the bots use the waypoint system?", true);
    check(C::chkHear, P::frm2BotControls, "Use Hearing?",
          "Should the bots be able to detect things by hearing them?", true);
    check(C::chkPain, P::frm2BotControls, "Use Pain Detection?",
          "Should the bots be able to figure out where an enemy is by checking which "
          "direction its feeling pain from?",
          true);
    check(C::chkSpeedup, P::frm2BotControls, "Use SpeedUp Function?",
          "If the SpeedUp function is enabled, the bots use less processor power, but are "
          "less intelligent.",
          false);
    check(C::chkAI, P::frm2BotControls, "Use AI?", "Should the bots use AI? (i.e. think)", true);
    box(C::txtBotAcc, P::frm2BotControls, "Bot Accuracy Level",
        "This ranges between 0 and 160, with 0 being perfect, and 160 being lousy.", "10");
    box(C::txtBotRunSpd, P::frm2BotControls, "Bot Running Speed",
        "This sets the running speed of the bots.  Higher=Faster. (WARNING! This value is "
        "untested!!!)",
        "10");
    box(C::txtFOV, P::frm2BotControls, "FOV (Field of View)", "Sets the bots Field Of View.", "90");
    box(C::txtPhyUpdSpd, P::frm2BotControls, "Physics Update Speed",
        "The speed at which the bots update their view of the world. (0 = AutoAdjust)", "0");
    box(C::txtThinkSpd, P::frm2BotControls, "Bot ThinkSpeed",
        "How fast should the bots think? Values between 0 and 1 (0 fastest, 1 slowest)", "0.1");
    // Page 3: bot behaviour.
    check(C::chkOnlyCrow, P::frm3BotBehaviour, "Use Only the Crowbar?",
          "Should the bots run around like lunatics waving only a crowbar? YOU decide!", false);
    check(C::chkBotChat, P::frm3BotBehaviour, "Bots Chat?",
          "Should the bots have a good natter whilst battering each other?", false);
    check(C::chkTripMine, P::frm3BotBehaviour, "Bots Place Tripmines?",
          "Do you want the bots to place tripmines?", true);
    check(C::chkGaussJump, P::frm3BotBehaviour, "Bots Gauss Jump?",
          "Do you want the bots to jump higher than usual using the Tau (Gauss) Cannon?", true);
    check(C::chkReaction, P::frm3BotBehaviour, "Bots Have Delayed Reaction?",
          "Should the bots behave like humans and have a delayed reaction?", true);
    check(C::chkAngle, P::frm3BotBehaviour, "Angle Update?",
          "\"Sets whether or not the bot will change\" (I took this out of the bot "
          "readme.  I don't know what it means either).",
          true);
    // Page 4: weapon priorities.
    box(C::txtCrowbar, P::frm8WeapPri, "Crowbar", "", "0");
    // No two weapon boxes start with the same number: they use 10 to 22 without 19, and the
    // crowbar has 0 and the tripmine -10. The start values therefore put the weapons in a strict
    // order.
    box(C::txtGlock, P::frm8WeapPri, "Glock", "", "10");
    box(C::txtMagnum, P::frm8WeapPri, "Magnum", "", "16");
    box(C::txtMP5, P::frm8WeapPri, "MP5", "", "18");
    box(C::txtShotgun, P::frm8WeapPri, "Shotgun", "", "17");
    box(C::txtCrossbow, P::frm8WeapPri, "Crossbow", "", "15");
    box(C::txtRPG, P::frm8WeapPri, "RPG", "", "20");
    box(C::txtGauss, P::frm8WeapPri, "Gauss", "", "21");
    box(C::txtEgon, P::frm8WeapPri, "Egon", "", "22");
    box(C::txtHornet, P::frm8WeapPri, "Hornet", "", "12");
    box(C::txtGrenades, P::frm8WeapPri, "Grenades", "", "13");
    box(C::txtSnarks, P::frm8WeapPri, "Snarks", "", "14");
    box(C::txtSatchel, P::frm8WeapPri, "Satchel", "", "11");
    // The only negative start value. This is the weapon's priority box; chkTripMine, spelled with
    // a capital M, is the check box for placing tripmines.
    box(C::txtTripmine, P::frm8WeapPri, "Tripmine", "", "-10");
    // Page 5: external bot and chat files.
    check(C::chkUseBotCFG, P::frm4BotMisc, "Use External Bot CFG files?",
          "Do you want to use an external bot config file, e.g. one you've created with the "
          "bot construction lab?",
          false);
    // Starts disabled to agree with chkUseBotCFG, which starts unchecked. cmdSelectBotChat and
    // chkExternalChat below are paired in the same way.
    other(C::cmdSelectBotCFG, P::frm4BotMisc, "Select File...", "", false, false);
    check(C::chkExternalChat, P::frm4BotMisc, "Use External Chat File?",
          "Do you want to use an external botchat file, e.g. one you've created with the Bot "
          "Speech Lab?",
          false);
    other(C::cmdSelectBotChat, P::frm4BotMisc, "Select File...", "", false, false);
    check(C::chkLoadSettingsEveryMap, P::frm4BotMisc, "Load these settings for every map?",
          "Do you want these settings to be reloaded for every map you play?", false);
    // Page 6: game type.
    other(C::optDeath, P::frm5GameType, "Deathmatch", "", true, true);
    // This option and the next start disabled, and no setting names them. Of the three game types
    // only optDeath carries a Tag and takes part in the configuration.
    other(C::optTeam, P::frm5GameType, "Teamplay (Currently Unsupported)", "", false, false);
    other(C::optCoop, P::frm5GameType, "Co-op (Currently Unsupported)", "", false, false);
    // Page 7: deathmatch settings.
    check(C::chkFallDam, P::frm6DeathMSet, "Realistic Falling Damage",
          "Do you want realistic falling damage?", false);
    check(C::chkWeapStay, P::frm6DeathMSet, "Weapon Stay",
          "Should the weapons re-spawn after being picked up, or should they stay where they "
          "are permenantly?",
          false);
    check(C::chkForceRes, P::frm6DeathMSet, "Force Respawn",
          "Should players respawn IMMEDIATELY after death, or at their lesiure?", false);
    check(C::chkFootsteps, P::frm6DeathMSet, "Footsteps", "Do you want to hear footsteps?", true);
    check(C::chkAutoCross, P::frm6DeathMSet, "Auto-Aim", "Do you want the game to help you aim?",
          false);
    check(C::chkFlash, P::frm6DeathMSet, "Flashlight",
          "Do you want to be able to use the flashlight?", true);
    box(C::txtMaxPlayer, P::frm6DeathMSet, "Maximum Players",
        "Determines how many players (including bots) can join.", "8");
    check(C::chkFragLimit, P::frm6DeathMSet, "Frag Limit", fragTip, false);
    // The caption is empty because the check box of the limit already carries the words. The box
    // starts empty and disabled, to agree with the unchecked chkFragLimit; the time limit follows
    // the same pattern.
    box(C::txtFragLimit, P::frm6DeathMSet, "", fragTip, "", false);
    check(C::chkTimeLimit, P::frm6DeathMSet, "Time Limit", timeTip, false);
    box(C::txtTimeLimit, P::frm6DeathMSet, "", timeTip, "", false);
    other(C::cmdChooseCyc, P::frm6DeathMSet, "Choose Map Cycle...", "", false, true);
    // Page 8: player options.
    box(C::txtPlayName, P::frm7PlayerOpt, "Player Name:", "Please enter your player name/nickname.",
        "");
    other(C::cmdChooseMod, P::frm7PlayerOpt, "Choose a Model...",
          "Choose the model that you wish to appear as in the game.", false, true);
    // Disabled, and no setting refers to it; the tooltip tells the user why.
    other(C::cmdDecalSel, P::frm7PlayerOpt, "Choose a Decal...",
          "Sorry, this feature is currently unsupported. I'll try and write it in for the "
          "next release.",
          false, false);

    // A control that holds a setting carries its key as its Tag.
    for (const Setting& s : settings())
        if (s.holder != Control::None) c[int(s.holder)].tag = s.key;
    // The map cycle button's Tag is no configuration key: nothing reads it.
    c[int(C::cmdChooseCyc)].tag = QStringLiteral("mapcycle");
    return c;
}
}  // namespace

const QList<PageDef>& pages() {
    // The macro turns the frame and heading tokens into strings with #, while the words are
    // already a string literal in the list. The pages come out in the order of TALVIK_PAGES.
    static const QList<PageDef> list = {
#define TALVIK_PAGE_ROW(frame, heading, words) \
    PageDef{QStringLiteral(#frame), QStringLiteral(#heading), QStringLiteral(words)},
        TALVIK_PAGES(TALVIK_PAGE_ROW)
#undef TALVIK_PAGE_ROW
    };
    return list;
}

const QList<ControlDef>& controls() {
    // Building this list calls settings(), so buildSettings() must never call controls(): entering
    // the initialisation of a static again while it is running is undefined behaviour.
    static const QList<ControlDef> list = buildControls();
    return list;
}

// The pointer and the references that the lookups below return point into this list. It is const
// and lives until the program ends, so callers may keep them.
const QList<Setting>& settings() {
    static const QList<Setting> list = buildSettings();
    return list;
}

// Compares the saved key exactly, including case, and does not look at launchKey: "MapCyc" finds
// its row, while "mapcyclefile" gives a null pointer. Callers with a key from outside the table
// have to test the result.
const Setting* setting(const QString& key) {
    for (const Setting& s : settings())
        if (s.key == key) return &s;
    return nullptr;
}

// Returns a reference and so has no way to report a miss. The variable must be one that a row of
// buildSettings() names, such as &ConfigModel::msecMin; with another one the end of the loop is
// reached, which is undefined behaviour. A new model variable needs its row before it is looked up
// here.
const Setting& setting(ModelVariable variable) {
    for (const Setting& s : settings())
        if (s.variable == variable) return s;
    Q_UNREACHABLE();
}

const QList<Control>& weaponBoxes() {
    // The page decides, not the key's prefix: "bweap_glock" is held by txtGlock on frm8WeapPri and
    // is taken, while "botspeed" is held by a box on frm2BotControls and is passed over. Rows
    // without a holder, such as "msec_min", have to be ruled out first, because there is no
    // control to look up for them. A new weapon box on that page joins the list as soon as a
    // setting names it as holder.
    static const QList<Control> boxes = [] {
        QList<Control> list;
        for (const Setting& s : settings())
            if (s.holder != Control::None && control(s.holder).page == Page::frm8WeapPri)
                list << s.holder;
        return list;
    }();
    return boxes;
}

}  // namespace Catalogue
