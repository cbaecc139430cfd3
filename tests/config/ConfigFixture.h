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

// The settings variables, by the names that a snapshot gives them.
inline const QList<std::pair<QString, ModelVariable>>& modelVariables() {
    static const QList<std::pair<QString, ModelVariable>> variables{
        {"msecMin", &ConfigModel::msecMin},
        {"msecMax", &ConfigModel::msecMax},
        {"botCfgFile", &ConfigModel::botCfgFile},
        {"chatFile", &ConfigModel::chatFile},
        {"chatFreqKilled", &ConfigModel::chatFreqKilled},
        {"chatFreqDied", &ConfigModel::chatFreqDied},
        {"playerModel", &ConfigModel::playerModel},
        {"topColor", &ConfigModel::topColor},
        {"bottomColor", &ConfigModel::bottomColor},
        {"mapCycFile", &ConfigModel::mapCycFile},
    };
    return variables;
}

// Every control's state and every settings variable, for comparing whole models.
inline QMap<QString, QString> snapshot(const ConfigModel& model) {
    QMap<QString, QString> s;
    for (const ControlDef& def : Catalogue::controls()) {
        s[def.name + ".checked"] = model.isChecked(def.id) ? "1" : "0";
        s[def.name + ".text"] = model.text(def.id);
        s[def.name + ".enabled"] = model.isEnabled(def.id) ? "1" : "0";
    }
    for (const auto& [name, variable] : modelVariables()) s[name] = model.*variable;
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
