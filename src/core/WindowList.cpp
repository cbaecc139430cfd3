/*
 * Keeps a guarded pointer and a close callback for a window, in opening order. Entries of
 * destroyed windows are pruned when one is added and around closing.
 */
#include "core/WindowList.h"

void WindowList::prune() {
    m_entries.removeIf([](const Entry& e) { return e.window.isNull(); });
}

void WindowList::opened(QObject* window, std::function<void()> close) {
    prune();
    // A window recorded again moves to the newest place.
    m_entries.removeIf([window](const Entry& e) { return e.window == window; });
    m_entries.append({window, std::move(close)});
}

void WindowList::closeAllExcept(const QObject* except) {
    prune();
    // A close callback may change m_entries, so the loop walks a copy.
    const QList<Entry> entries = m_entries;
    for (auto it = entries.crbegin(); it != entries.crend(); ++it)
        if (it->window && it->window != except) it->close();
    prune();
}

QList<QObject*> WindowList::openWindows() const {
    QList<QObject*> windows;
    for (const Entry& e : m_entries)
        if (e.window) windows << e.window.data();
    return windows;
}
