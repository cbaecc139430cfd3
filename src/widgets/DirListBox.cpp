/*
 * Turns one folder path into indented rows. A path from a caller or an opened entry goes through
 * setPath(), which checks and cleans it, has fill() rebuild the rows and then emits changed(), so
 * a slot already sees the new list. Each row carries its full path and its depth as item data.
 */
#include "widgets/DirListBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStyledItemDelegate>

namespace {
constexpr int DepthRole = Qt::UserRole + 1;

// Shows each entry indented by two blanks a level. The blanks are only painted: an entry's
// text is the folder's name, which the list's keyboard search and screen readers go by.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.prepend(QString(index.data(DepthRole).toInt() * 2, QLatin1Char(' ')));
    }
};
}  // namespace

DirListBox::DirListBox(const DriveTable& drives, QWidget* parent)
    : QListWidget(parent), m_drives(drives) {
    setItemDelegate(new IndentDelegate(this));
    // toString() takes the path out of the item first, because fill() deletes that item while
    // setPath() is still running.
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
    // The same folder again counts as success, but neither rebuilds the rows nor signals.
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
    // Climbs from the current folder, so prepending puts the root first: root /d and path /d/a/b
    // give /d, /d/a, /d/a/b. The isRoot() test ends the climb for a path outside the drive's root,
    // as the parent of / is / again.
    for (QString p = m_path;; p = QFileInfo(p).absolutePath()) {
        chain.prepend(p);
        if (p == root || QDir(p).isRoot()) break;
    }
    int depth = 0;
    for (const QString& p : chain) {
        const QString name = depth == 0
                                 ? (drive.isNull() ? p : QString(drive) + QStringLiteral(":\\"))
                                 : QFileInfo(p).fileName();
        auto* entry = new QListWidgetItem(name, this);
        entry->setData(Qt::UserRole, p);
        entry->setData(DepthRole, depth);
        ++depth;
    }
    // Must come before the subfolders are added, while the last row is still the current folder.
    setCurrentRow(count() - 1);
    const QStringList subfolders =
        QDir(m_path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& sub : subfolders) {
        auto* entry = new QListWidgetItem(sub, this);
        entry->setData(Qt::UserRole, QDir(m_path).filePath(sub));
        entry->setData(DepthRole, depth);
    }
}
