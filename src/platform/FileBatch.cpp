/*
 * Replaces a group of files together. Staging writes new content to a temporary file beside its
 * target, or keeps it in memory when the folder refuses new files; no target changes before
 * commit(). commit() rewrites the in-place targets, then renames the temporary files over the
 * others, and calls rollBack() if a step throws a LauncherError. An entry's fields record how far
 * it got, and both rollBack() and the destructor go by them.
 */
#include "platform/FileBatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "platform/LauncherError.h"

namespace {

constexpr qsizetype BufferSize = 64 * 1024;

[[noreturn]] void fail(int error, const QString& path) {
    throw LauncherError::fromErrno(error, path, true);
}

// Every byte or an error: a short write is retried until it fails with a reason.
void writeAll(int fd, const char* data, qsizetype size, const QString& path) {
    while (size > 0) {
        const ssize_t done = ::write(fd, data, size_t(size));
        if (done < 0) {
            if (errno == EINTR) continue;
            fail(errno, path);
        }
        // Writing nothing without an error would repeat forever, so it counts as a full disk.
        if (done == 0) fail(ENOSPC, path);
        data += done;
        size -= done;
    }
}

// Flushed to the disk, and the file holds exactly `size` bytes.
void syncAndCheck(int fd, qint64 size, const QString& path) {
    // EINVAL means that this kind of file cannot be synced, which is tolerated.
    if (::fsync(fd) != 0 && errno != EINVAL) fail(errno, path);
    struct stat info;
    if (::fstat(fd, &info) != 0) fail(errno, path);
    if (qint64(info.st_size) != size) fail(ENOSPC, path);
}

// The mask can only be read by setting it, so it is put back at once. A mask of 022 gives 0644;
// mkostemp() by itself would leave the file at 0600.
mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// Clears up a batch that was not committed. commit() empties the list, so nothing is left to do
// here after a success.
FileBatch::~FileBatch() {
    for (Entry& entry : m_entries) {
        if (entry.fd >= 0) ::close(entry.fd);
        if (!entry.temp.isEmpty()) ::unlink(entry.temp.constData());
        if (!entry.backup.isEmpty()) ::unlink(entry.backup.constData());
    }
}

FileBatch::Entry& FileBatch::current() { return m_entries.back(); }

void FileBatch::stage(const QString& path, const QByteArray& bytes) {
    begin(path);
    append(bytes);
    finish();
}

void FileBatch::begin(const QString& path) {
    // Only the last entry can be open, since current() is the back of the list.
    if (m_open) finish();
    if (path.isEmpty()) throw LauncherError(ErrorNumber::BadFileName);
    QFileInfo info(path);
    // A link is followed, so the file it names is replaced and the link stays.
    if (info.isSymLink() && info.exists()) info.setFile(info.canonicalFilePath());
    Entry entry;
    entry.path = path;
    entry.target = info.absoluteFilePath().toLocal8Bit();

    struct stat folder;
    if (::stat(info.absolutePath().toLocal8Bit().constData(), &folder) != 0 ||
        !S_ISDIR(folder.st_mode))
        throw LauncherError(ErrorNumber::PathNotFound);
    struct stat old;
    mode_t mode = newFileMode();
    if (::stat(entry.target.constData(), &old) == 0) {
        // A folder, a device or a pipe where the file should be is never written.
        if (!S_ISREG(old.st_mode)) throw LauncherError(ErrorNumber::PathFileAccess);
        // A file that may not be written may not be replaced either.
        const int probe = ::open(entry.target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (probe < 0) fail(errno, path);
        ::close(probe);
        entry.existed = true;
        // The replacement takes over the old file's permission bits.
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail(errno, path);
    }

    // Staging a target again discards the earlier content. Resolved targets are compared, so a
    // link and the file it names count as one.
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->target != entry.target) continue;
        if (!it->temp.isEmpty()) ::unlink(it->temp.constData());
        m_entries.erase(it);
        break;
    }

    // The temporary file shares the target's folder, because rename() works only within one file
    // system.
    QByteArray temp =
        info.absolutePath().toLocal8Bit() + "/." + info.fileName().toLocal8Bit() + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        // The folder refuses new files; a writable target can still be rewritten in place.
        if (!entry.existed) fail(errno, path);
        entry.inPlace = true;
    } else {
        entry.fd = fd;
        // Copied after mkostemp(), which has put the real name in place of the X's.
        entry.temp = temp;
        if (::fchmod(fd, mode) != 0) {
            const int error = errno;
            // Stored before the throw, so that the destructor closes and removes the temporary
            // file. errno is saved first because later calls may change it.
            m_entries.push_back(std::move(entry));
            fail(error, path);
        }
    }
    m_entries.push_back(std::move(entry));
    m_open = true;
}

// Needs a begin() before it, as current() has no entry in an empty list. In-place content is not
// flushed, since it has no temporary file and must wait for commit().
void FileBatch::append(const QByteArray& bytes) {
    Entry& entry = current();
    entry.content += bytes;
    if (!entry.inPlace && entry.content.size() >= BufferSize) flushBuffer(entry);
}

void FileBatch::flushBuffer(Entry& entry) {
    writeAll(entry.fd, entry.content.constData(), entry.content.size(), entry.path);
    entry.written += entry.content.size();
    entry.content.clear();
}

void FileBatch::finish() {
    // stage(), begin() and commit() all call this; the flag makes a repeated call do nothing.
    if (!m_open) return;
    m_open = false;
    Entry& entry = current();
    if (entry.inPlace) return;
    flushBuffer(entry);
    syncAndCheck(entry.fd, entry.written, entry.path);
    const int fd = entry.fd;
    // Cleared before the close, so the destructor does not close the descriptor again if close()
    // reports an error.
    entry.fd = -1;
    if (::close(fd) != 0) fail(errno, entry.path);
}

// Reads the whole old content before writing over it, so that a failure here, or later in
// commit(), can put it back.
void FileBatch::writeInPlace(Entry& entry) {
    const int fd = ::open(entry.target.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) fail(errno, entry.path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    QByteArray old;
    char block[BufferSize];
    for (;;) {
        // The offset is the number of bytes read so far; pread() leaves the file position alone.
        const ssize_t got = ::pread(fd, block, sizeof block, off_t(old.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            fail(errno, entry.path);
        }
        if (got == 0) break;
        old.append(block, got);
    }
    try {
        if (::lseek(fd, 0, SEEK_SET) < 0) fail(errno, entry.path);
        writeAll(fd, entry.content.constData(), entry.content.size(), entry.path);
        // Cuts off what is left of a longer old file: 60 new bytes over 100 old ones leave 40 to
        // remove.
        if (::ftruncate(fd, off_t(entry.content.size())) != 0) fail(errno, entry.path);
        syncAndCheck(fd, entry.content.size(), entry.path);
    } catch (const LauncherError&) {
        // The old bytes fit where they stood before.
        if (::lseek(fd, 0, SEEK_SET) == 0) {
            try {
                writeAll(fd, old.constData(), old.size(), entry.path);
            } catch (const LauncherError&) {
            }
        }
        if (::ftruncate(fd, off_t(old.size())) == 0) ::fsync(fd);
        throw;
    }
    entry.oldBytes = std::move(old);
    // Set only after full success; a failed write has done its own restoring above, and rollBack()
    // passes it over.
    entry.replaced = true;
}

// Undoes the replaced entries by their kind: old bytes written back, the backup renamed over the
// target, or a newly created file removed. It throws nothing itself, so the caller of commit()
// gets the first error.
void FileBatch::rollBack() {
    for (Entry& entry : m_entries) {
        if (!entry.replaced) continue;
        if (entry.inPlace) {
            const int fd = ::open(entry.target.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ::ssize_t ignored =
                ::pwrite(fd, entry.oldBytes.constData(), size_t(entry.oldBytes.size()), 0);
            (void)ignored;
            if (::ftruncate(fd, off_t(entry.oldBytes.size())) == 0) ::fsync(fd);
            ::close(fd);
        } else if (!entry.backup.isEmpty()) {
            if (::rename(entry.backup.constData(), entry.target.constData()) == 0)
                entry.backup.clear();
        } else if (!entry.existed) {
            ::unlink(entry.target.constData());
        }
        entry.replaced = false;
    }
}

void FileBatch::commit() {
    finish();
    try {
        // In place first: each such write can be undone from the bytes it keeps.
        for (Entry& entry : m_entries)
            if (entry.inPlace) writeInPlace(entry);
        for (Entry& entry : m_entries) {
            if (entry.inPlace) continue;
            if (entry.existed) {
                // A second name for the old file, to put it back should a later step fail.
                QByteArray backup = entry.temp + ".old";
                if (::link(entry.target.constData(), backup.constData()) == 0)
                    entry.backup = backup;
            }
            // The rename swaps the file in one step, so a reader finds the old content or the new,
            // not a part.
            if (::rename(entry.temp.constData(), entry.target.constData()) != 0)
                fail(errno, entry.path);
            // The temporary name is gone, so the destructor must not try to remove it.
            entry.temp.clear();
            entry.replaced = true;
        }
    } catch (const LauncherError&) {
        rollBack();
        throw;
    }
    // All targets are in place now and nothing below throws a LauncherError; a folder that cannot
    // be opened is just not synced.
    for (Entry& entry : m_entries) {
        if (!entry.backup.isEmpty()) ::unlink(entry.backup.constData());
        if (entry.inPlace) continue;
        // The new names themselves reach the disk too.
        const QByteArray folder =
            QFileInfo(QString::fromLocal8Bit(entry.target)).absolutePath().toLocal8Bit();
        const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    // Leaves the batch empty and ready for new files.
    m_entries.clear();
}
