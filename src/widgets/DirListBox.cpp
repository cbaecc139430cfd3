#include "widgets/DirListBox.h"

#include <QDir>
#include <QFileInfo>

DirListBox::DirListBox(const DriveTable& drives, QWidget* parent)
    : QListWidget(parent), m_drives(drives) {
    connect(this, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { setPath(item->data(Qt::UserRole).toString()); });
}

QString DirListBox::pathOf(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(Qt::UserRole).toString() : QString();
}

bool DirListBox::setPath(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isDir() || !info.isReadable() || !info.isExecutable()) return false;
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    if (clean == m_path) return true;
    m_path = clean;
    fill();
    emit changed();
    return true;
}

void DirListBox::fill() {
    clear();
    const QChar drive = m_drives.driveOf(m_path);
    const QString root =
        drive.isNull() ? QStringLiteral("/") : QDir::cleanPath(m_drives.root(drive));

    // The chain from the root down to the current folder.
    QStringList chain;
    for (QString p = m_path;; p = QFileInfo(p).absolutePath()) {
        chain.prepend(p);
        if (p == root || QDir(p).isRoot()) break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = depth == 0
                                 ? (drive.isNull() ? p : QString(drive) + QStringLiteral(":\\"))
                                 : QFileInfo(p).fileName();
        auto* entry = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, this);
        entry->setData(Qt::UserRole, p);
        ++depth;
    }
    setCurrentRow(count() - 1);
    const QStringList subfolders =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) {
        auto* entry = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, this);
        entry->setData(Qt::UserRole, QDir(m_path).filePath(sub));
    }
}
