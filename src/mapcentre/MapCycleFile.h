#pragma once

#include <QString>
#include <QStringList>

// Map cycle files: an empty first line, then one map file name a line, CR LF after every
// line. No header line; a reader takes every non-empty line as it stands.
namespace MapCycleFile {

inline const QString DialogFilter = QStringLiteral("Map Cycle Files (*.txt)|*.txt");

// The file's text without its final CR LF, which the write adds.
QString text(const QStringList& entries);
void write(const QString& path, const QStringList& entries);

// Every non-empty line, unchanged. Each would be an entry, so a line longer than
// TextFile::LongLine fails the reading (error 14).
QStringList readFile(const QString& path);

}  // namespace MapCycleFile
