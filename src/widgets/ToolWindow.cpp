#include "widgets/ToolWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPalette>
#include <QShowEvent>
#include <QVBoxLayout>

#include "assets/Pictures.h"
#include "core/AppContext.h"
#include "widgets/FocusMark.h"
#include "widgets/LauncherPalette.h"

namespace {
// A plain QWidget reads as an anonymous panel to screen readers; the launcher's windows are
// windows, named by their caption (or accessible name), so that opening one is announced.
QAccessibleInterface* windowInterface(const QString&, QObject* object) {
    auto* window = qobject_cast<ToolWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}
}  // namespace

ToolWindow::ToolWindow(AppContext& context, QWidget* mainWindow, const QString& objectName,
                       const QString& caption)
    : QWidget(nullptr), m_context(context), m_mainWindow(mainWindow) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(objectName);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(Pictures::appIcon());
    applyLauncherLook(this);
    FocusMark::follow(this);
    context.windows.opened(this, [this] { close(); });
}

void ToolWindow::applyLauncherLook(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    LauncherPalette::setTextColour(palette, lightText());
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QColor ToolWindow::lightText() { return {240, 240, 240}; }

QColor ToolWindow::buttonFace() {
    return LauncherPalette::buttonFaceText(Qt::black, QApplication::palette());
}

void ToolWindow::leaveTextToDesktop(QWidget* window) {
    QPalette palette;  // sets nothing but the background below: the rest follows the desktop
    palette.setColor(QPalette::Window, Qt::black);
    window->setPalette(palette);
}

void ToolWindow::setTextColour(const QList<QWidget*>& controls, const QColor& colour) {
    for (QWidget* control : controls) {
        QPalette palette = control->palette();
        LauncherPalette::setTextColour(palette, colour);
        control->setPalette(palette);
    }
}

QMenuBar* ToolWindow::desktopMenuBar(QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("menuBar"));
    QPalette palette = QApplication::palette();
    palette.setResolveMask(~QPalette::ResolveMask(0));
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    return bar;
}

QWidget* ToolWindow::addClientArea(QMenuBar* menuBar) {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("innerArea"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(area);
    return area;
}

void ToolWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A new window takes the focus, also where no window manager hands it over: the colour
    // table fill waits for the window's activation.
    if (!event->spontaneous()) activateWindow();
}

void ToolWindow::closeEvent(QCloseEvent* event) {
    if (m_mainWindow) m_mainWindow->setEnabled(true);
    emit closed();
    event->accept();
}
