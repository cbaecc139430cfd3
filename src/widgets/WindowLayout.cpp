/*
 * Fits captions into controls of fixed size and reads and fills list widgets. Both fitCaption
 * overloads hand shrinkToFit a test of the text against the control's present size, so text and
 * geometry have to be set before they are called.
 */
#include "widgets/WindowLayout.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace WindowLayout {

QFont layoutFont(QFont font) {
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setPointSize(8);
    return font;
}

void shrinkToFit(QWidget* widget, const std::function<bool(const QFontMetrics&)>& fits) {
    QFont font = widget->font();
    // The fit is tested first, so a caption that fits keeps its font. From 8 points, one that
    // never fits ends at 6 after four steps. A font sized in pixels reports a point size of -1 and
    // is left alone.
    while (!fits(QFontMetrics(font)) && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        widget->setFont(font);
    }
}

void fitCaption(QPushButton* button) {
    shrinkToFit(button, [button](const QFontMetrics& metrics) {
        // The 6 pixels keep the text off the button's edges.
        return metrics.horizontalAdvance(button->text()) <= button->width() - 6;
    });
}

void fitCaption(QLabel* label) {
    shrinkToFit(label, [label](const QFontMetrics& metrics) {
        // The height of 100000 leaves the width as the one limit, so the result is the height that
        // the wrapped text needs.
        return metrics
                   .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap,
                                 label->text())
                   .height() <= label->height();
    });
}

int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

void showList(QListWidget* list, const QStringList& entries, int selected) {
    list->clear();
    list->addItems(entries);
    if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
}

}  // namespace WindowLayout
