#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "support/TestFiles.h"

// A model as the main window leaves it after loading, in a test context.
struct ConfigFixture : TestContext {
    ConfigModel model{prompts};
    ConfigFixture() { model.setStartValues(); }
};

// The control that a table of test cases names; a name that is none fails the test run.
inline Control controlNamed(const QString& name) {
    for (const ControlDef& def : Catalogue::controls())
        if (def.name == name) return def.id;
    qFatal("no control %s", qPrintable(name));
}

// Every control's state and every settings variable, for comparing whole models.
inline QMap<QString, QString> snapshot(const ConfigModel& model) {
    QMap<QString, QString> s;
    for (const ControlDef& def : Catalogue::controls()) {
        s[def.name + ".checked"] = model.isChecked(def.id) ? "1" : "0";
        s[def.name + ".text"] = model.text(def.id);
        s[def.name + ".enabled"] = model.isEnabled(def.id) ? "1" : "0";
    }
    s["msecMin"] = model.msecMin;
    s["msecMax"] = model.msecMax;
    s["botCfgFile"] = model.botCfgFile;
    s["chatFile"] = model.chatFile;
    s["chatFreqKilled"] = model.chatFreqKilled;
    s["chatFreqDied"] = model.chatFreqDied;
    s["playerModel"] = model.playerModel;
    s["topColor"] = model.topColor;
    s["bottomColor"] = model.bottomColor;
    s["mapCycFile"] = model.mapCycFile;
    return s;
}

// The entries in which two snapshots differ, as "name: before -> after", sorted.
inline QStringList differences(const QMap<QString, QString>& before,
                               const QMap<QString, QString>& after) {
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            out << it.key() + ": " + it.value() + " -> " + after.value(it.key());
    out.sort();
    return out;
}
