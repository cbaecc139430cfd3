#pragma once

#include <QChar>
#include <QList>
#include <QString>

// Drive letters and the folders they stand for. On Linux the drives are those of the Wine
// prefix when there is one, else one drive "c" at "/".
class DriveTable {
public:
    struct Drive {
        QChar letter;  // lower case
        QString root;  // a folder, without closing separator unless it is "/"
    };

    DriveTable() = default;
    explicit DriveTable(QList<Drive> drives);

    // The drives of this machine.
    static DriveTable system();

    const QList<Drive>& drives() const { return m_drives; }
    bool has(QChar letter) const;
    // The root folder of a drive, or an empty text when there is no such drive.
    QString root(QChar letter) const;
    // The drive whose root holds `path` (the longest matching root), or a null QChar.
    QChar driveOf(const QString& path) const;

    // A path that begins with a drive letter and a colon is turned into a path of this machine
    // ("\" read as a separator); any other path is returned unchanged.
    QString resolve(const QString& path) const;

private:
    QList<Drive> m_drives;
};
