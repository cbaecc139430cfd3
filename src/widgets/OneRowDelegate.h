#pragma once

#include <QStyledItemDelegate>

// Paints each entry of a list on one row. A line feed is no line end in the launcher's files,
// so an entry may hold one; it is shown as a visible mark, and the entry itself is unchanged.
class OneRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Never part of an entry: the files are Latin-1.
    static constexpr QChar LineFeedMark = QChar(0x21B5);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
