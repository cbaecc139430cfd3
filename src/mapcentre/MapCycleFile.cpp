/*
 * Turns a list of map entries into cycle text and back.
 */
#include "mapcentre/MapCycleFile.h"

#include "core/AddLine.h"
#include "platform/TextFile.h"

namespace MapCycleFile {

QString text(const QStringList& entries) {
    QString text;
    for (const QString& entry : entries) addLine(text, entry);
    return text;
}

void write(const QString& path, const QStringList& entries) {
    TextFile::writeText(path, text(entries) + QStringLiteral("\r\n"));
}

QStringList readFile(const QString& path) {
    QStringList entries;
    TextFile::forEachLine(path, [&](const QString& line) {
        // The empty first line that every written file has is dropped here, and so is an empty
        // entry, which therefore does not survive a write and a read.
        if (!line.isEmpty()) entries << line;
        return true;
    });
    return entries;
}

}  // namespace MapCycleFile
