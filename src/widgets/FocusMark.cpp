#include "widgets/FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>

#include "widgets/LauncherPalette.h"

namespace {
// The band alone is painted: the control inside it and what lies around stay as they are.
// A QFocusFrame takes no mouse and no focus, and screen readers leave it out of the window's
// controls; it is placed here, not by the style.
class Frame : public QFocusFrame {
public:
    explicit Frame(QWidget* parent) : QFocusFrame(parent) {
        setObjectName(QStringLiteral("focusMark"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor mark = FocusMark::colour(parentWidget());
        const int w = FocusMark::Width;
        painter.fillRect(0, 0, width(), w, mark);
        painter.fillRect(0, height() - w, width(), w, mark);
        painter.fillRect(0, w, w, height() - 2 * w, mark);
        painter.fillRect(width() - w, w, w, height() - 2 * w, mark);
    }
};
}  // namespace

FocusMark* FocusMark::follow(QWidget* window) { return new FocusMark(window); }

QColor FocusMark::colour(const QWidget* parent) {
    return LauncherPalette::focusMark(parent->palette().color(QPalette::Window),
                                      QApplication::palette());
}

FocusMark::FocusMark(QWidget* window) : QObject(window), m_window(window) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The window itself, when it has no focusable control, has nothing to mark.
        mark(now && now != m_window && now->window() == m_window ? now : nullptr);
    });
}

void FocusMark::mark(QWidget* control) {
    if (control == m_control) return;
    if (m_control) m_control->removeEventFilter(this);
    m_control = control;
    if (!control) {
        if (m_frame) m_frame->hide();
        return;
    }
    QWidget* parent = control->parentWidget();
    if (!m_frame)
        m_frame = new Frame(parent);
    else if (m_frame->parentWidget() != parent)
        m_frame->setParent(parent);
    control->installEventFilter(this);
    place();
    m_frame->raise();
    m_frame->setVisible(control->isVisible());
}

void FocusMark::place() {
    m_frame->setGeometry(m_control->geometry().adjusted(-Width, -Width, Width, Width));
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_control || !m_frame) return false;
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        case QEvent::Show:
            m_frame->show();
            m_frame->raise();
            break;
        case QEvent::Hide:
            m_frame->hide();
            break;
        case QEvent::ParentChange: {
            QWidget* control = m_control;
            mark(nullptr);
            mark(control);
            break;
        }
        default:
            break;
    }
    return false;
}
