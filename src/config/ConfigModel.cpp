#include "config/ConfigModel.h"

#include <QtGlobal>
#include <utility>

#include "platform/LauncherError.h"
#include "platform/Prompts.h"

const QString ConfigModel::ChatDeathTitle = QStringLiteral("Chat on Death");
const QString ConfigModel::ChatDeathPrompt = QStringLiteral(
    "How often would you like the bots to chat when they die? (0.1=Almost Never, 10=Every Time)");
const QString ConfigModel::ChatKillTitle = QStringLiteral("Chat on Kill");
const QString ConfigModel::ChatKillPrompt = QStringLiteral(
    "How often would you like the bots to chat when they kill someone? "
    "(0.1=Almost Never, 10=Every Time)");
const QString ConfigModel::MsecMinTitle = QStringLiteral("msec_min");
const QString ConfigModel::MsecMinPrompt = QStringLiteral(
    "Please enter the minimum millisecond value that the physics speed can reach "
    "during auto-adjust");
const QString ConfigModel::MsecMaxTitle = QStringLiteral("msec_max");
const QString ConfigModel::MsecMaxPrompt = QStringLiteral(
    "Please enter the maximum millisecond value that the physics speed can reach "
    "during auto-adjust");

ConfigModel::ConfigModel(Prompts& prompts, QObject* parent) : QObject(parent), m_prompts(prompts) {
    for (const ControlDef& def : Catalogue::controls())
        m_states.insert(def.name,
                        State{def.kind, def.page, def.tag, def.checked, def.text, def.enabled});
}

ConfigModel::State& ConfigModel::state(const QString& control) {
    return const_cast<State&>(std::as_const(*this).state(control));
}

const ConfigModel::State& ConfigModel::state(const QString& control) const {
    auto it = m_states.constFind(control);
    // A name that is no control is a programming error; fail the command, not the program.
    if (it == m_states.cend())
        throw LauncherError(ErrorNumber::InvalidArgument,
                            QStringLiteral("Unknown control: ") + control);
    return it.value();
}

bool ConfigModel::has(const QString& control) const { return m_states.contains(control); }

QString ConfigModel::tag(const QString& control) const { return state(control).tag; }

QString ConfigModel::controlWithTag(const QString& tag) const {
    if (tag.isEmpty()) return {};
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it)
        if (it->tag == tag) return it.key();
    return {};
}

bool ConfigModel::isChecked(const QString& control) const { return state(control).checked; }

void ConfigModel::setChecked(const QString& control, bool checked) {
    State& s = state(control);
    if (s.checked == checked) return;
    s.checked = checked;
    if (s.kind == ControlKind::Option && checked) {
        // One group of options per page.
        for (auto it = m_states.begin(); it != m_states.end(); ++it) {
            if (it.key() != control && it->kind == ControlKind::Option && it->page == s.page &&
                it->checked) {
                it->checked = false;
                emit controlChanged(it.key());
            }
        }
    }
    emit controlChanged(control);
    clicked(control);
}

QString ConfigModel::text(const QString& control) const { return state(control).text; }

void ConfigModel::setText(const QString& control, const QString& text) {
    State& s = state(control);
    if (s.text == text) return;
    s.text = text;
    emit controlChanged(control);
    changed(control);
}

bool ConfigModel::isEnabled(const QString& control) const { return state(control).enabled; }

void ConfigModel::setEnabled(const QString& control, bool enabled) {
    State& s = state(control);
    if (s.enabled == enabled) return;
    s.enabled = enabled;
    emit controlChanged(control);
}

void ConfigModel::setStartValues() {
    msecMin = QStringLiteral("0.1");
    msecMax = QStringLiteral("30");
    botCfgFile = QStringLiteral("bots.cfg");
    chatFile = QStringLiteral("botchat.cfg");
    chatFreqKilled = QStringLiteral("5");
    chatFreqDied = QStringLiteral("5");
}

void ConfigModel::setConfigName(const QString& name) {
    m_configName = name;
    emit configNameChanged(name);
}

QString ConfigModel::ask(const QString& title, const QString& prompt, const QString& preset) {
    return m_prompts.input(title, prompt, preset).value_or(QString());
}

void ConfigModel::clicked(const QString& control) {
    const bool checked = isChecked(control);
    if (control == u"chkConstant") {
        setEnabled(QStringLiteral("txtNumBots"), checked);
        setEnabled(QStringLiteral("lblNumBots"), checked);
    } else if (control == u"chkBotChat") {
        if (checked) {
            chatFreqDied = ask(ChatDeathTitle, ChatDeathPrompt, QStringLiteral("5"));
            chatFreqKilled = ask(ChatKillTitle, ChatKillPrompt, QStringLiteral("5"));
        }
    } else if (control == u"chkUseBotCFG") {
        const QString button = QStringLiteral("cmdSelectBotCFG");
        setEnabled(button, !isEnabled(button));
    } else if (control == u"chkExternalChat") {
        const QString button = QStringLiteral("cmdSelectBotChat");
        setEnabled(button, !isEnabled(button));
    } else if (control == u"chkFragLimit") {
        if (checked) setChecked(QStringLiteral("chkTimeLimit"), false);
        setEnabled(QStringLiteral("txtFragLimit"), true);
        setEnabled(QStringLiteral("txtTimeLimit"), false);
    } else if (control == u"chkTimeLimit") {
        if (checked) setChecked(QStringLiteral("chkFragLimit"), false);
        setEnabled(QStringLiteral("txtTimeLimit"), true);
        setEnabled(QStringLiteral("txtFragLimit"), false);
    }
}

void ConfigModel::changed(const QString& control) {
    if (control == u"txtPhyUpdSpd" && text(control) == u"0") {
        msecMin = ask(MsecMinTitle, MsecMinPrompt, QStringLiteral("0.1"));
        msecMax = ask(MsecMaxTitle, MsecMaxPrompt, QStringLiteral("30"));
    }
}
