/*
 * Flattens a configuration model into a list of texts in a fixed order, controls in catalogue
 * order and then the settings variables, so that equal positions mean the same setting. The second
 * function walks two such lists by position and reports the unequal pairs.
 */
#include "ConfigSnapshot.h"

#include "config/Catalogue.h"
#include "config/ConfigModel.h"

QStringList configSnapshot(const ConfigModel& model) {
    QStringList state;
    for (const ControlDef& def : Catalogue::controls()) {
        state << def.name + u' ' + QString::number(model.isChecked(def.name)) +
                     QString::number(model.isEnabled(def.name)) + u' ' + model.text(def.name);
    }
    state << model.msecMin << model.msecMax << model.botCfgFile << model.chatFile
          << model.chatFreqKilled << model.chatFreqDied << model.playerModel << model.topColor
          << model.bottomColor << model.mapCycFile;
    return state;
}

QString snapshotDifference(const QStringList& a, const QStringList& b) {
    QString out;
    for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
        // value() gives an empty string past the end, so lists of unequal length can be walked to
        // the longer one.
        const QString x = a.value(i), y = b.value(i);
        if (x != y) out += QStringLiteral("[%1] '%2' / '%3'\n").arg(i).arg(x, y);
    }
    return out;
}
