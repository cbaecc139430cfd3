#pragma once

#include <QString>

// A small file system of its own on a folder, for a disk that fills up. Unmounted when the
// guard goes, also when the test fails. Needs the right to mount (root in CI); `error()` says
// why it could not be had.
class TmpfsMount {
public:
    TmpfsMount(const QString& folder, int kilobytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }
    // Writes a filler file until no byte more fits.
    void fill() const;

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};
