#pragma once

#include <QList>
#include <QString>

// The settings of a configuration, in the order in which the configuration text holds them,
// and the other controls of the wizard pages. A control's Tag is its configuration key.

enum class ControlKind { CheckBox, TextBox, Option, Label, Button, Variable };

struct ControlDef {
    QString name;  // the control's name and objectName, e.g. "chkFOV"
    ControlKind kind;
    int page;         // wizard page 1..8 in display order (0: not on a page)
    QString tag;      // configuration key; empty when the control has none
    QString caption;  // check box / option / button caption, or the label of a text box
    QString tooltip;
    QString text;  // a text box's design text
    bool checked = false;
    bool enabled = true;
};

namespace Catalogue {

// Every control of the wizard pages that the configuration model holds, page by page.
const QList<ControlDef>& controls();
// The control definition by name; nullptr for an unknown name.
const ControlDef* find(const QString& name);

// The fixed keys of the settings held in variables.
inline const QString MsecMinKey = QStringLiteral("msec_min");
inline const QString MsecMaxKey = QStringLiteral("msec_max");
inline const QString ChatFreqKilledKey = QStringLiteral("chatfreq_killed");
inline const QString ChatFreqDiedKey = QStringLiteral("chatfreq_died");
inline const QString ModelKey = QStringLiteral("model");
inline const QString TopColorKey = QStringLiteral("topcolor");
inline const QString BottomColorKey = QStringLiteral("bottomcolor");
inline const QString MapCycKey = QStringLiteral("MapCyc");
inline const QString MapCycleFileKey = QStringLiteral("mapcyclefile");

// The fourteen weapon priority boxes, in the order of their lines.
const QStringList& weaponBoxes();

// Page frame names in display order (index 0 is page 1).
const QStringList& pageFrames();

}  // namespace Catalogue
