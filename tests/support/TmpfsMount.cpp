/*
 * Mounts a size-limited tmpfs on a folder, detaches it in the destructor, and can fill it up so
 * that further writes fail.
 */
#include "support/TmpfsMount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstring>

TmpfsMount::TmpfsMount(const QString& folder, int kilobytes) : m_folder(folder) {
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    if (::mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0)
        m_mounted = true;
    else
        m_error = QStringLiteral("cannot mount a small file system here: ") +
                  QString::fromLocal8Bit(std::strerror(errno));
}

TmpfsMount::~TmpfsMount() {
    // A lazy detach works even while a file in the folder is still open, where a plain unmount
    // would fail as busy.
    if (m_mounted) ::umount2(m_folder.toLocal8Bit().constData(), MNT_DETACH);
}

void TmpfsMount::fill() const {
    const QByteArray path = (m_folder + QStringLiteral("/.filler")).toLocal8Bit();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const QByteArray block(4096, 'x');
    // Blocks of 4096 bytes go first, then single bytes; a write that fails ends each loop.
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // The last partial page too.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}
