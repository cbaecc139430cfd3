#include "widgets/ToolWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QShowEvent>
#include <QVBoxLayout>

#include "assets/Pictures.h"
#include "core/AppContext.h"
#include "widgets/FocusMark.h"
#include "widgets/LauncherPalette.h"

namespace {
// A combo box that a screen reader knows by its accessible name, as it knows every other
// control. On Linux Qt gives a combo box its value as its name, so the drive list would be
// read as "c: [drive_c]" and the bot list by the bot it shows.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Value) return QAccessibleWidget::text(t);
        return combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
    }
    // The drop-down list, and the text field of an editable box.
    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        QWidget* widget = index == 0   ? static_cast<QWidget*>(combo()->view())
                          : index == 1 ? combo()->lineEdit()
                                       : nullptr;
        return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; child && i < childCount(); ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.editable = combo()->isEditable();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction()) return QAccessibleWidget::doAction(action);
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
};

// A plain QWidget reads as an anonymous panel to screen readers; the launcher's windows are
// windows, named by their caption (or accessible name), so that opening one is announced.
// A combo box given a name is known by it.
QAccessibleInterface* launcherInterface(const QString&, QObject* object) {
    if (auto* window = qobject_cast<ToolWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* combo = qobject_cast<QComboBox*>(object); combo && !combo->accessibleName().isEmpty())
        return new NamedComboBox(combo);
    return nullptr;
}
}  // namespace

ToolWindow::ToolWindow(AppContext& context, QWidget* mainWindow, const QString& objectName,
                       const QString& caption)
    : QWidget(nullptr), m_context(context), m_mainWindow(mainWindow) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(launcherInterface);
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
