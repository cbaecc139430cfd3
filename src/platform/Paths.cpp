/*
 * Joins and cuts paths as plain text, and looks at the disk only to find a name stored in another
 * letter case.
 */
#include "platform/Paths.h"

#include <QDir>

namespace Paths {

QString joinPath(const QString& folder, const QString& name) {
    // An empty folder stands for the root: "a.cfg" becomes "/a.cfg", not a relative path.
    if (folder.isEmpty()) return QDir::separator() + name;
    if (folder.endsWith(u'/') || folder.endsWith(QDir::separator())) return folder + name;
    return folder + QDir::separator() + name;
}

QString fileNameOf(const QString& path) {
    // A missing separator counts as -1, so the later one wins: "a\b/c" is cut at 3 and gives "c".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return cut < 0 ? path : path.mid(cut + 1);
}

QString findCaseBlind(const QString& folder, const QString& name) {
    const QString asWritten = joinPath(folder, name);
    if (QFileInfo::exists(asWritten)) return asWritten;
    const QDir dir(folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return joinPath(folder, entry);
    return asWritten;
}

}  // namespace Paths
