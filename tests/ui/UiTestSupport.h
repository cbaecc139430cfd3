#pragma once

#include <QApplication>
#include <QMetaObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Helpers for driving the launcher's windows in tests.
namespace UiTest {

// Fires a named timer at once instead of waiting for it.
inline void fire(QTimer* timer) {
    QVERIFY(timer);
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

// The visible top-level window with this objectName, or nullptr.
inline QWidget* visibleWindow(const QString& objectName) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && w->isVisible()) return w;
    return nullptr;
}

// Lets windows closed with WA_DeleteOnClose go.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace UiTest
