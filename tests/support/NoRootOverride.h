#pragma once

// While it lives, permission bits hold for this thread even when it runs as root: the
// capabilities that let root write into read-only files and folders are off. A no-op for an
// ordinary user, for whom the bits hold anyway. `works()` tells whether the bits now hold.
class NoRootOverride {
public:
    NoRootOverride();
    ~NoRootOverride();
    NoRootOverride(const NoRootOverride&) = delete;
    NoRootOverride& operator=(const NoRootOverride&) = delete;
    bool works() const { return m_works; }

private:
    bool m_dropped = false;
    bool m_works = false;
    unsigned m_effective[2] = {0, 0};
};
