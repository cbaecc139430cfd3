/*
 * Filters key presses before the scroll bar handles them, turning Left and Right into single steps
 * and letting the other keys through.
 */
#include "widgets/SliderKeys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace {

class ArrowKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
        auto* bar = static_cast<QScrollBar*>(watched);
        // In a right-to-left layout the two swap: Left then raises the value, as the low end lies
        // on the right.
        const bool lower = (key == Qt::Key_Left) != bar->isRightToLeft();
        bar->triggerAction(lower ? QAbstractSlider::SliderSingleStepSub
                                 : QAbstractSlider::SliderSingleStepAdd);
        return true;
    }
};

}  // namespace

void takeKeyboard(QScrollBar* bar) {
    bar->setFocusPolicy(Qt::StrongFocus);
    if (bar->orientation() == Qt::Horizontal) bar->installEventFilter(new ArrowKeys(bar));
}
