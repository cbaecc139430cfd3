#pragma once

#include <QComboBox>

#include "platform/DriveTable.h"

// A drive list over the drive table. Its drive changes by the player's choice or by
// setDrive(); either way changed() is emitted before the change returns.
class DriveListBox : public QComboBox {
    Q_OBJECT
public:
    DriveListBox(const DriveTable& drives, QWidget* parent = nullptr);

    // The drive as "c:" (letter and colon); empty when the table has no drive.
    QString drive() const;
    QChar letter() const { return m_letter; }
    // False, with the drive kept, when `letter` names no drive.
    bool setDrive(QChar letter);

signals:
    void changed();

private:
    const DriveTable& m_drives;
    QChar m_letter;
};
