/*
 * Shows a table's drives in a combo box and keeps the chosen letter in m_letter. A user's pick and
 * a call from code both pass through setDrive, which refuses unknown letters.
 */
#include "platform/DriveListBox.h"

#include <QSignalBlocker>

DriveListBox::DriveListBox(const DriveTable& drives, QWidget* parent)
    : QComboBox(parent), m_drives(drives) {
    for (const DriveTable::Drive& d : drives.drives())
        addItem(QStringLiteral("%1: [%2]").arg(d.letter, d.root), QVariant(d.letter));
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
        // A user's pick has already moved the box, so it goes back to the letter still in force,
        // without signals.
        const QSignalBlocker blocker(this);
        setCurrentIndex(findData(QVariant(m_letter)));
        return false;
    }
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(findData(QVariant(letter)));
    }
    // Choosing "C" while "c" is current succeeds but emits nothing.
    if (letter == m_letter) return true;
    m_letter = letter;
    emit changed();
    return true;
}
