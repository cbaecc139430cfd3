#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "config/Catalogue.h"

class Prompts;

// The configuration model: the state of every wizard control and the program-wide settings
// variables. A value set here, by the player through the window or by the program, runs the
// control's rule when the value really changes, as a player's change would. The window shows
// the model and turns widget events into these calls.
class ConfigModel : public QObject {
    Q_OBJECT
public:
    explicit ConfigModel(Prompts& prompts, QObject* parent = nullptr);

    bool isChecked(Control control) const;
    // A check box or option; a real change runs the control's Click rule.
    void setChecked(Control control, bool checked);

    QString text(Control control) const;
    // A text box; a real change runs the control's Change rule.
    void setText(Control control, const QString& text);

    bool isEnabled(Control control) const;
    void setEnabled(Control control, bool enabled);

    // The values that the main window gives the variables when it loads.
    void setStartValues();

    // The name of the configuration that the caption shows ("default.cfg" at start).
    QString configName() const { return m_configName; }
    void setConfigName(const QString& name);

    // The program-wide settings variables (texts).
    QString msecMin, msecMax;
    QString botCfgFile, chatFile;
    QString chatFreqKilled, chatFreqDied;
    QString playerModel, topColor, bottomColor;
    QString mapCycFile;

    // The four questions that some controls ask.
    static const QString ChatDeathTitle, ChatDeathPrompt, ChatKillTitle, ChatKillPrompt;
    static const QString MsecMinTitle, MsecMinPrompt, MsecMaxTitle, MsecMaxPrompt;

signals:
    // A control's check state, text or enabled state changed.
    void controlChanged(Control control);
    void configNameChanged(const QString& name);

private:
    struct State {
        bool checked;
        QString text;
        bool enabled;
    };
    void clicked(Control control);
    void changed(Control control);
    QString ask(const QString& title, const QString& prompt, const QString& preset);

    Prompts& m_prompts;
    QList<State> m_states;  // by control id
    QString m_configName = QStringLiteral("default.cfg");
};
