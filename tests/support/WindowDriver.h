#pragma once

#include <QAction>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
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
    // Clicks a row of a list.
    void select(const char* listName, int row) const {
        auto* widget = find<QListWidget>(listName);
        const QRect rect = widget->visualItemRect(widget->item(row));
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, rect.center());
    }
};
