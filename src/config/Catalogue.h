#pragma once

#include <QList>
#include <QString>

struct AppContext;
class ConfigModel;

// The configuration as data: the wizard's pages, the controls on them and the settings that a
// configuration text holds.

// The wizard pages in display order: the frame, its heading picture and the heading's words.
#define TALVIK_PAGES(X)                               \
    X(frm1Welcome, Picture4, "Welcome")               \
    X(frm2BotControls, Picture3, "Control")           \
    X(frm3BotBehaviour, Picture2, "Behaviour")        \
    X(frm8WeapPri, Picture8, "Weapon Priorities")     \
    X(frm4BotMisc, Picture1, "Miscellaneous")         \
    X(frm5GameType, Picture5, "Game Type")            \
    X(frm6DeathMSet, Picture6, "Deathmatch Settings") \
    X(frm7PlayerOpt, Picture7, "Player Options")

// A page's place in the display order, named by its frame.
enum class Page {
#define TALVIK_PAGE_ID(frame, heading, words) frame,
    TALVIK_PAGES(TALVIK_PAGE_ID)
#undef TALVIK_PAGE_ID
};

// Every control of the wizard pages that the configuration model holds, page by page, with the
// kind of widget that shows it. This list is the one place where a control's name is spelled:
// it makes the ids below, the names the widgets carry and the main window's members, so a
// misspelt name does not build.
#define TALVIK_CONTROLS(X)               \
    X(CheckBox, chkConstant)             \
    X(TextBox, txtNumBots)               \
    X(Label, lblNumBots)                 \
    X(CheckBox, chkFOV)                  \
    X(CheckBox, chkWay)                  \
    X(CheckBox, chkHear)                 \
    X(CheckBox, chkPain)                 \
    X(CheckBox, chkSpeedup)              \
    X(CheckBox, chkAI)                   \
    X(TextBox, txtBotAcc)                \
    X(TextBox, txtBotRunSpd)             \
    X(TextBox, txtFOV)                   \
    X(TextBox, txtPhyUpdSpd)             \
    X(TextBox, txtThinkSpd)              \
    X(CheckBox, chkOnlyCrow)             \
    X(CheckBox, chkBotChat)              \
    X(CheckBox, chkTripMine)             \
    X(CheckBox, chkGaussJump)            \
    X(CheckBox, chkReaction)             \
    X(CheckBox, chkAngle)                \
    X(TextBox, txtCrowbar)               \
    X(TextBox, txtGlock)                 \
    X(TextBox, txtMagnum)                \
    X(TextBox, txtMP5)                   \
    X(TextBox, txtShotgun)               \
    X(TextBox, txtCrossbow)              \
    X(TextBox, txtRPG)                   \
    X(TextBox, txtGauss)                 \
    X(TextBox, txtEgon)                  \
    X(TextBox, txtHornet)                \
    X(TextBox, txtGrenades)              \
    X(TextBox, txtSnarks)                \
    X(TextBox, txtSatchel)               \
    X(TextBox, txtTripmine)              \
    X(CheckBox, chkUseBotCFG)            \
    X(Button, cmdSelectBotCFG)           \
    X(CheckBox, chkExternalChat)         \
    X(Button, cmdSelectBotChat)          \
    X(CheckBox, chkLoadSettingsEveryMap) \
    X(Option, optDeath)                  \
    X(Option, optTeam)                   \
    X(Option, optCoop)                   \
    X(CheckBox, chkFallDam)              \
    X(CheckBox, chkWeapStay)             \
    X(CheckBox, chkForceRes)             \
    X(CheckBox, chkFootsteps)            \
    X(CheckBox, chkAutoCross)            \
    X(CheckBox, chkFlash)                \
    X(TextBox, txtMaxPlayer)             \
    X(CheckBox, chkFragLimit)            \
    X(TextBox, txtFragLimit)             \
    X(CheckBox, chkTimeLimit)            \
    X(TextBox, txtTimeLimit)             \
    X(Button, cmdChooseCyc)              \
    X(TextBox, txtPlayName)              \
    X(Button, cmdChooseMod)              \
    X(Button, cmdDecalSel)

enum class ControlKind { CheckBox, TextBox, Option, Label, Button };

enum class Control {
#define TALVIK_CONTROL_ID(kind, name) name,
    TALVIK_CONTROLS(TALVIK_CONTROL_ID)
#undef TALVIK_CONTROL_ID
        None  // no control: a setting held in a variable
};
inline constexpr int ControlCount = int(Control::None);

struct PageDef {
    QString frame;    // the frame's name, e.g. "frm2BotControls"
    QString heading;  // the heading picture's name
    QString words;    // what the heading reads
};

struct ControlDef {
    Control id;
    QString name;  // the control's name and objectName, e.g. "chkFOV"
    ControlKind kind;
    Page page;        // the page that it stands on
    QString tag;      // configuration key; empty when the control has none
    QString caption;  // check box / option / button caption, or the label of a text box
    QString tooltip;
    QString text;  // a text box's design text
    bool checked = false;
    bool enabled = true;
};

// A program-wide settings variable of the model.
using ModelVariable = QString ConfigModel::*;

// How the text builder makes the value of a setting's line.
enum class ValueForm {
    Flag,           // the number 1 when the holder is checked, else 0
    Number,         // the numeric value of the source's text
    Text,           // the source's text, unchanged
    CheckedNumber,  // holder checked: the numeric value of the source's text; else the number 0
    Quoted,         // one blank, then the source's text in double quotation marks
    Spaced,         // one blank, then the source's text
    ChosenFile,     // the chosen file when the holder is checked, else the default file
    MapCycle,       // the copy of the chosen map cycle in the modification folder
};

// When a setting's line is written.
enum class Written {
    Always,
    IfChecked,   // when the condition control is checked
    IfNotEmpty,  // when the source's text is not empty
    IfZero,      // when the numeric value of the condition control's text is 0
};

// Into which text a Launch writes a line.
enum class Part { Bot, Server };

// What New Configuration does with a setting.
enum class Blank {
    Emptied,     // the holder unchecked or emptied, then its source box emptied and disabled,
                 // and the variable emptied
    HolderOnly,  // the holder unchecked; its source box keeps its text
    Kept,        // left as it is
};

// What the line reader does with a setting's value.
enum class Reading {
    Check,       // the holder checked when the value is exactly "1", else unchecked
    Text,        // the holder's text := the value
    Variable,    // the variable := the value
    Count,       // a number above 0: holder checked, then source := value; else holder unchecked
    Limit,       // a number above 0: holder checked, then source := value; else nothing
    ChosenFile,  // a path; not empty: holder checked and variable := value; empty: holder
                 // unchecked and variable := the default file's path
    Option,      // the holder selected, whatever the value
    Name,        // the holder's text := the value without its double quotation marks
    MapCycle,    // a path; the variable := the value when it is not empty
};

struct Setting {
    QString key;
    QString launchKey{};  // the key in Launch when it differs
    Control holder = Control::None;
    ModelVariable variable = nullptr;
    Control source = Control::None;  // the text box whose text gives the value; None: the holder's
    ValueForm save = ValueForm::Text;
    ValueForm launch = ValueForm::Text;
    Written written = Written::Always;
    Control condition = Control::None;
    Part part = Part::Bot;
    Reading reading = Reading::Text;
    Blank blank = Blank::Emptied;
    QString start{};     // the variable's value when the main window loads
    QString folder{};    // the default file's folder in ProgramDir (ChosenFile)
    QString fileName{};  // the default file's name (ChosenFile)

    Control textSource() const { return source != Control::None ? source : holder; }
    // Paths are taken as they stand; any other value begins with a number's sign position.
    bool isPath() const { return reading == Reading::ChosenFile || reading == Reading::MapCycle; }
    // ProgramDir's copy of the default file (ChosenFile).
    QString defaultPath(const AppContext& context) const;
};

namespace Catalogue {

const QList<PageDef>& pages();
// Every control, in the order of the ids.
const QList<ControlDef>& controls();
inline const ControlDef& control(Control id) { return controls()[int(id)]; }

// The settings in the order of their lines.
const QList<Setting>& settings();
// The setting whose key is `key` (exact, with case), or nullptr.
const Setting* setting(const QString& key);
// The setting held in `variable`.
const Setting& setting(ModelVariable variable);

// The fourteen weapon priority boxes, in the order of their lines.
const QList<Control>& weaponBoxes();

}  // namespace Catalogue
