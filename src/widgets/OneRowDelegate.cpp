/*
 * Swaps line feeds for the mark in the painted string; values of other types pass unchanged.
 */
#include "widgets/OneRowDelegate.h"

QString OneRowDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (value.typeId() != QMetaType::QString)
        return QStyledItemDelegate::displayText(value, locale);
    return QStyledItemDelegate::displayText(value.toString().replace(u'\n', LineFeedMark), locale);
}
