#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Files for the fault tests.
namespace FaultFiles {
// A named pipe; opening it for reading would wait for a writer.
void makeFifo(const QString& path);
// `megabytes` MiB of CR bytes: as many empty lines, quickly.
void makeCrFile(const QString& path, int megabytes);
// The size and a hash of every regular file under `folder`, by relative path; pipes and
// devices are listed by kind only (reading them would block or never end).
QMap<QString, QByteArray> snapshot(const QString& folder);
}  // namespace FaultFiles
