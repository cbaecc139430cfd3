#include "widgets/DriveListBox.h"

#include <QFileInfo>
#include <QSignalBlocker>

DriveListBox::DriveListBox(const DriveTable& drives, QWidget* parent)
    : QComboBox(parent), m_drives(drives) {
    // Named by what it chooses, not by its value; named first, because a screen reader may ask
    // for the list as soon as it holds a drive.
    setAccessibleName(QStringLiteral("Drive"));
    // The letter with the name of the folder it stands for, as a volume label would read.
    for (const DriveTable::Drive& d : drives.drives()) {
        const QString label = QFileInfo(d.root).fileName();
        addItem(QStringLiteral("%1: [%2]").arg(d.letter, label.isEmpty() ? d.root : label),
                QVariant(d.letter));
        setItemData(count() - 1, d.root, Qt::ToolTipRole);
    }
    if (!drives.drives().isEmpty()) m_letter = drives.drives().constFirst().letter;
    connect(this, &QComboBox::activated, this,
            [this](int index) { setDrive(itemData(index).toChar()); });
}

QString DriveListBox::drive() const {
    return m_letter.isNull() ? QString() : QString(m_letter) + QLatin1Char(':');
}

bool DriveListBox::setDrive(QChar letter) {
    letter = letter.toLower();
    if (!m_drives.has(letter)) {
        const QSignalBlocker blocker(this);
        setCurrentIndex(findData(QVariant(m_letter)));
        return false;
    }
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(findData(QVariant(letter)));
    }
    if (letter == m_letter) return true;
    m_letter = letter;
    emit changed();
    return true;
}
