#pragma once

#include <QStringList>

class ConfigModel;

// Every control's state and every settings variable of a configuration model, one text each,
// so that two models compare with ==.
QStringList configSnapshot(const ConfigModel& model);
// The entries that differ, for the report of a finding.
QString snapshotDifference(const QStringList& a, const QStringList& b);
