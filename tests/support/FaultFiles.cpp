/*
 * Makes awkward files for the tests and takes fingerprints of folders, so that two states can be
 * compared. A failure to create a file ends the test program through qFatal.
 */
#include "support/FaultFiles.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace FaultFiles {

// A path that already exists counts as a failure too, since mkfifo does not replace it.
void makeFifo(const QString& path) {
    if (::mkfifo(path.toLocal8Bit().constData(), 0644) != 0) qFatal("mkfifo %s", qPrintable(path));
}

void makeCrFile(const QString& path, int megabytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    const QByteArray block(1024 * 1024, '\r');
    for (int i = 0; i < megabytes; ++i) file.write(block);
}

QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts the folder and one slash: "/t/sub/a" under "/t" becomes "sub/a". The folder must
        // therefore be passed without a trailing slash.
        const QString name = path.mid(folder.size() + 1);
        struct stat info;
        // lstat does not follow links, so a symbolic link is listed as special under its own mode.
        if (::lstat(path.toLocal8Bit().constData(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            files.insert(name, "folder");
        } else if (!S_ISREG(info.st_mode)) {
            files.insert(name, "special " + QByteArray::number(info.st_mode, 8));
        } else {
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Sha1);
            if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
            files.insert(name, QByteArray::number(info.st_size) + ' ' + hash.result().toHex());
        }
    }
    return files;
}

}  // namespace FaultFiles
