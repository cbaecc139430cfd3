#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Finds the controls of one window by objectName and works them as a player would.
struct WindowDriver {
    QPointer<QWidget> root;

    template <typename T>
    T* find(const char* name) const {
        T* child = root ? root->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        if (!child) qFatal("no control %s", name);
        return child;
    }
    void click(const char* name) const {
        QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton);
    }
    void trigger(const char* name) const { find<QAction>(name)->trigger(); }
    // The entries of a list, in order.
    QStringList list(const char* name) const {
        const auto* widget = find<QListWidget>(name);
        QStringList result;
        for (int i = 0; i < widget->count(); ++i) result << widget->item(i)->text();
        return result;
    }
    // What a screen reader or voice input does, through the accessibility interface. Its press
    // action clicks a moment later, as a mouse click would look.
    void pressAccessibly(const char* name) const {
        auto* button = find<QPushButton>(name);
        QSignalSpy clicked(button, &QPushButton::clicked);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(clicked.count(), 1);
    }
    void selectAccessibly(const char* listName, int row) const {
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(find<QWidget>(listName));
        QVERIFY(list->tableInterface()->selectRow(row));
    }
    // Whether every entry of a list is painted on one row: all rows are as high as the first.
    bool oneRowEach(const char* name) const {
        const auto* widget = find<QListWidget>(name);
        for (int i = 1; i < widget->count(); ++i)
            if (widget->visualItemRect(widget->item(i)).height() !=
                widget->visualItemRect(widget->item(0)).height())
                return false;
        return widget->count() > 0;
    }
    // Clicks a row of a list.
    void select(const char* listName, int row) const {
        auto* widget = find<QListWidget>(listName);
        const QRect rect = widget->visualItemRect(widget->item(row));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

// A control that the launcher leaves to the desktop draws its text and its arrows in the
// desktop's colours (on the black window a light text would hide the arrows). Names the first
// colour role that differs; empty when none does.
inline QString desktopColourMismatch(const QWidget* control) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        if (control->palette().color(role) != QApplication::palette().color(role))
            return control->objectName() + QStringLiteral(": colour role ") +
                   QString::number(int(role));
    }
    return {};
}
