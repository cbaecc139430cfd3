#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

// The launcher's open windows in the order in which they were opened, for the main window's
// closing steps.
class WindowList {
public:
    // Records an opened window; `close` closes it. A window that is destroyed drops out.
    void opened(QObject* window, std::function<void()> close);
    // Closes every recorded window but `except`, the most recently opened first.
    void closeAllExcept(const QObject* except);
    // The open windows, oldest first.
    QList<QObject*> openWindows() const;

private:
    struct Entry {
        QPointer<QObject> window;
        std::function<void()> close;
    };
    void prune();
    QList<Entry> m_entries;
};
