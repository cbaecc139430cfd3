#pragma once

#include <QListWidget>

#include "platform/DriveTable.h"

// A directory list: the current folder's chain of parents from its drive's root, then its
// subfolders. Opening an entry (double click or Enter) makes it the current path; a new path,
// opened or set by setPath(), emits changed() before the change returns.
class DirListBox : public QListWidget {
    Q_OBJECT
public:
    DirListBox(const DriveTable& drives, QWidget* parent = nullptr);

    QString path() const { return m_path; }
    // False, with the path kept, when `path` is no folder that can be listed.
    bool setPath(const QString& path);
    // The folder of an entry.
    QString pathOf(int row) const;

signals:
    void changed();

private:
    void fill();
    const DriveTable& m_drives;
    QString m_path;
};
