/*
 * Holds the state of the controls and runs the rules that tie them together. A setter stores a
 * real change, emits controlChanged and then, for checks and texts, calls clicked or changed,
 * which may set further controls or ask the player for values. Setting an equal value does
 * nothing, and the rules rely on that. The settings variables are plain members outside this path,
 * so writing them emits no signal and runs no rule.
 */
#include "config/ConfigModel.h"

#include "platform/Prompts.h"

const QString ConfigModel::ChatDeathTitle = QStringLiteral("Chat on Death");
const QString ConfigModel::ChatDeathPrompt = QStringLiteral(
    "How often would you like the bots to chat when they die? (0.1=Almost Never, 10=Every Time)");
const QString ConfigModel::ChatKillTitle = QStringLiteral("Chat on Kill");
const QString ConfigModel::ChatKillPrompt = QStringLiteral(
    "How often would you like the bots to chat when they kill someone? "
    "(0.1=Almost Never, 10=Every Time)");
// The physics questions are titled with the keys of the values they ask for.
const QString ConfigModel::MsecMinTitle = Catalogue::setting(&ConfigModel::msecMin).key;
const QString ConfigModel::MsecMinPrompt = QStringLiteral(
    "Please enter the minimum millisecond value that the physics speed can reach "
    "during auto-adjust");
// Looked up during static initialisation, like MsecMinTitle, so Catalogue::setting has to work
// before main starts, whichever file's statics are set up first.
const QString ConfigModel::MsecMaxTitle = Catalogue::setting(&ConfigModel::msecMax).key;
const QString ConfigModel::MsecMaxPrompt = QStringLiteral(
    "Please enter the maximum millisecond value that the physics speed can reach "
    "during auto-adjust");

ConfigModel::ConfigModel(Prompts& prompts, QObject* parent) : QObject(parent), m_prompts(prompts) {
    // States are appended in catalogue order and later indexed by control id, so controls() must
    // list the controls exactly in the order of the enum.
    for (const ControlDef& def : Catalogue::controls())
        m_states << State{def.checked, def.text, def.enabled};
}

bool ConfigModel::isChecked(Control control) const { return m_states[int(control)].checked; }

void ConfigModel::setChecked(Control control, bool checked) {
    State& s = m_states[int(control)];
    if (s.checked == checked) return;
    s.checked = checked;
    const ControlDef& def = Catalogue::control(control);
    if (def.kind == ControlKind::Option && checked) {
        // One group of options per page.
        for (const ControlDef& other : Catalogue::controls()) {
            State& o = m_states[int(other.id)];
            if (other.id != control && other.kind == ControlKind::Option &&
                other.page == def.page && o.checked) {
                // Written directly rather than through setChecked, so an option that loses its
                // selection is signalled but its own rule does not run.
                o.checked = false;
                emit controlChanged(other.id);
            }
        }
    }
    emit controlChanged(control);
    // Comes after the state is stored and signalled, because clicked reads the state back and may
    // open a question.
    clicked(control);
}

QString ConfigModel::text(Control control) const { return m_states[int(control)].text; }

void ConfigModel::setText(Control control, const QString& text) {
    State& s = m_states[int(control)];
    if (s.text == text) return;
    s.text = text;
    emit controlChanged(control);
    changed(control);
}

bool ConfigModel::isEnabled(Control control) const { return m_states[int(control)].enabled; }

void ConfigModel::setEnabled(Control control, bool enabled) {
    State& s = m_states[int(control)];
    if (s.enabled == enabled) return;
    s.enabled = enabled;
    emit controlChanged(control);
}

// A variable whose setting has an empty start value keeps what it holds.
void ConfigModel::setStartValues() {
    for (const Setting& s : Catalogue::settings())
        if (s.variable && !s.start.isEmpty()) this->*s.variable = s.start;
}

void ConfigModel::setConfigName(const QString& name) {
    m_configName = name;
    emit configNameChanged(name);
}

QString ConfigModel::ask(const QString& title, const QString& prompt, const QString& preset) {
    // An input that returns no value becomes an empty text, which then replaces the variable's
    // earlier value.
    return m_prompts.input(title, prompt, preset).value_or(QString());
}

void ConfigModel::clicked(Control control) {
    const bool checked = isChecked(control);
    switch (control) {
        case Control::chkConstant:
            setEnabled(Control::txtNumBots, checked);
            setEnabled(Control::lblNumBots, checked);
            break;
        case Control::chkBotChat:
            if (checked) {
                chatFreqDied = ask(ChatDeathTitle, ChatDeathPrompt, QStringLiteral("5"));
                chatFreqKilled = ask(ChatKillTitle, ChatKillPrompt, QStringLiteral("5"));
            }
            break;
        case Control::chkUseBotCFG:
            // This toggles instead of following the check, so it stays in step only because
            // setChecked skips unchanged values. A button that starts disabled is enabled by the
            // check and disabled again by the uncheck; enabling it from elsewhere would reverse
            // that.
            setEnabled(Control::cmdSelectBotCFG, !isEnabled(Control::cmdSelectBotCFG));
            break;
        case Control::chkExternalChat:
            setEnabled(Control::cmdSelectBotChat, !isEnabled(Control::cmdSelectBotChat));
            break;
        case Control::chkFragLimit:
            // Must come before the two lines below. If chkTimeLimit was on, unchecking it runs its
            // rule at once, which enables txtTimeLimit and disables txtFragLimit; the lines below
            // then turn both around. The nested call ends there, because a rule unchecks the other
            // limit only when its own box is checked.
            if (checked) setChecked(Control::chkTimeLimit, false);
            setEnabled(Control::txtFragLimit, true);
            setEnabled(Control::txtTimeLimit, false);
            break;
        case Control::chkTimeLimit:
            if (checked) setChecked(Control::chkFragLimit, false);
            setEnabled(Control::txtTimeLimit, true);
            setEnabled(Control::txtFragLimit, false);
            break;
        default:
            break;
    }
}

void ConfigModel::changed(Control control) {
    // The comparison is on the exact text, so "0.0" asks nothing.
    if (control == Control::txtPhyUpdSpd && text(control) == u"0") {
        msecMin = ask(MsecMinTitle, MsecMinPrompt, QStringLiteral("0.1"));
        msecMax = ask(MsecMaxTitle, MsecMaxPrompt, QStringLiteral("30"));
    }
}
