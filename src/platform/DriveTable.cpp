/*
 * Maps drive letters to folders and back. The table comes from the system's drives or the Wine
 * prefix's links, and its letters are held in lower case, so lookups lower the letter they are
 * given. resolve() turns a drive path into a local one; driveOf() finds the letter for a local
 * path.
 */
#include "platform/DriveTable.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

DriveTable::DriveTable(QList<Drive> drives) : m_drives(std::move(drives)) {
    for (Drive& d : m_drives) d.letter = d.letter.toLower();
}

DriveTable DriveTable::system() {
#ifdef Q_OS_WIN
    QList<Drive> drives;
    for (const QFileInfo& info : QDir::drives())
        drives.append({info.absolutePath().at(0).toLower(), info.absolutePath()});
    return DriveTable(drives);
#else
    QString prefix = qEnvironmentVariable("WINEPREFIX");
    if (prefix.isEmpty()) prefix = QDir::homePath() + QStringLiteral("/.wine");
    const QDir devices(prefix + QStringLiteral("/dosdevices"));
    QList<Drive> drives;
    if (devices.exists()) {
        const QStringList names =
            devices.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        for (const QString& name : names) {
            // Takes names such as "c:" and skips "c::" or "com1".
            if (name.size() != 2 || name[1] != u':' || !name[0].isLetter()) continue;
            const QFileInfo link(devices.filePath(name));
            const QString target = link.canonicalFilePath();
            // A link whose target is gone has an empty canonical path and gives no drive.
            if (!target.isEmpty() && QFileInfo(target).isDir())
                drives.append({name[0].toLower(), target});
        }
    }
    if (drives.isEmpty()) drives.append({QChar(u'c'), QStringLiteral("/")});
    return DriveTable(drives);
#endif
}

bool DriveTable::has(QChar letter) const { return !root(letter).isEmpty(); }

QString DriveTable::root(QChar letter) const {
    const QChar l = letter.toLower();
    for (const Drive& d : m_drives)
        if (d.letter == l) return d.root;
    return {};
}

QChar DriveTable::driveOf(const QString& path) const {
    QChar best;
    qsizetype bestLength = -1;
    for (const Drive& d : m_drives) {
        // The closing separator keeps "/a/bc" from counting as inside "/a/b".
        const QString root = d.root.endsWith(u'/') ? d.root : d.root + u'/';
        // With c at "/w/c" and z at "/", "/w/c/x" matches both and c wins by its longer root. For
        // equal roots the earlier drive stays.
        if ((path == d.root || path.startsWith(root) || root == QStringLiteral("/")) &&
            d.root.size() > bestLength) {
            best = d.letter;
            bestLength = d.root.size();
        }
    }
    return best;
}

QString DriveTable::resolve(const QString& path) const {
    if (path.size() < 2 || path[1] != u':' || !path[0].isLetter()) return path;
    const QString root = this->root(path[0]);
    if (root.isEmpty()) return path;
    // With c at "/w/c", "C:\maps\a.bsp" becomes "/w/c/maps/a.bsp". "c:maps" is also taken from the
    // root, since no current folder is kept for a drive.
    QString rest = path.mid(2);
    rest.replace(u'\\', u'/');
    while (rest.startsWith(u'/')) rest.remove(0, 1);
    if (rest.isEmpty()) return root;
    // A root such as "/" already ends in a separator and must not get a second one.
    return root.endsWith(u'/') ? root + rest : root + u'/' + rest;
}
