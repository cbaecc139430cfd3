#pragma once

#include <QObject>
#include <QPointer>

class QColor;
class QWidget;

// A frame drawn round the control that has the keyboard focus in one window, just outside
// the control, in a colour that stands out against the window's background. The desktop's
// own focus marks are faint on the black windows, and its scroll bars show none.
class FocusMark : public QObject {
    Q_OBJECT
public:
    // The band of the frame, in pixels outside the control.
    static constexpr int Width = 2;

    // Marks the focused control of `window` for as long as the window lives.
    static FocusMark* follow(QWidget* window);
    // The mark's colour on the background of `parent`, the widget that holds the control.
    static QColor colour(const QWidget* parent);

    // The control that is marked, and the frame (objectName "focusMark"); null when none.
    QWidget* control() const { return m_control; }
    QWidget* frame() const { return m_frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit FocusMark(QWidget* window);
    void mark(QWidget* control);
    void place();

    QWidget* m_window;
    QPointer<QWidget> m_control;
    QPointer<QWidget> m_frame;
};
