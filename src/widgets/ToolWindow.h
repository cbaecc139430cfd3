#pragma once

#include <QPointer>
#include <QWidget>

class QMenuBar;

struct AppContext;

// A top-level window of the launcher that is recorded in the window list and, when it is a
// tool window, enables the main window again however it is closed. It has no parent: a child
// window would be disabled together with the main window.
class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // `mainWindow` is enabled again on close; pass nullptr for a window that leaves it alone.
    ToolWindow(AppContext& context, QWidget* mainWindow, const QString& objectName,
               const QString& caption);

    // Black background and light text, the look of every launcher window.
    static void applyLauncherLook(QWidget* window);
    // The launcher's light text, and the button-face colour in which some captions stand on the
    // black background: the desktop's, unless it is too dark to read there.
    static QColor lightText();
    static QColor buttonFace();
    // Keeps only the black background of the launcher's look on `window`: the controls whose
    // text colour is not given by setTextColour (scroll-bar arrows, drop-down buttons) draw in
    // the desktop's colours.
    static void leaveTextToDesktop(QWidget* window);
    // Disabled, the controls' text is dimmer.
    static void setTextColour(const QList<QWidget*>& controls, const QColor& colour);
    // A menu bar in the desktop's colours (on the black window its captions would not be
    // seen), objectName "menuBar".
    static QMenuBar* desktopMenuBar(QWidget* parent);

signals:
    void closed();

protected:
    // Puts `menuBar` above a new inner area for the controls and returns the area.
    QWidget* addClientArea(QMenuBar* menuBar);
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

    AppContext& m_context;
    QPointer<QWidget> m_mainWindow;
};
