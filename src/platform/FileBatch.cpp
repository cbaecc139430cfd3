#include "platform/FileBatch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/LauncherError.h"

namespace {

constexpr qsizetype BufferSize = 64 * 1024;
constexpr qsizetype RandomLength = 6;  // the XXXXXX of mkostemp
const QByteArray BackupSuffix = QByteArrayLiteral(".old");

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

// ".NAME." for the temporary ".NAME.XXXXXX" and the backup ".NAME.XXXXXX.old": NAME is the
// target's name, cut short where the backup's name would not fit where the target's does. That
// is no more bytes than the target's name or the folder's limit, and no more UTF-16 units than
// the target's name or 255 (FAT, exFAT and NTFS count their limit in those).
QByteArray tempStem(const QString& name, long nameMax) {
    const qsizetype extra = 2 + RandomLength + BackupSuffix.size();
    QByteArray part = name.toLocal8Bit();
    const qsizetype byteLimit = std::max<qsizetype>(part.size(), std::min<long>(nameMax, 255));
    const qsizetype unitLimit = std::max<qsizetype>(name.size(), 255);
    QString kept = name;
    while (!kept.isEmpty() &&
           (part.size() + extra > byteLimit || kept.size() + extra > unitLimit)) {
        kept.chop(kept.size() > 1 && kept.back().isLowSurrogate() ? 2 : 1);
        part = kept.toLocal8Bit();
    }
    return '.' + part + '.';
}

bool isRandomChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Exactly a temporary or backup name that this writer makes for the stem's target.
bool isLeftoverName(const QByteArray& name, const QByteArray& stem) {
    const qsizetype tempSize = stem.size() + RandomLength;
    if (!name.startsWith(stem)) return false;
    if (name.size() != tempSize &&
        !(name.size() == tempSize + BackupSuffix.size() && name.endsWith(BackupSuffix)))
        return false;
    return std::all_of(name.begin() + stem.size(), name.begin() + tempSize, isRandomChar);
}

// The old file's owner and group where the rights allow (root, or the owner giving its own
// group), then its mode: a change of owner clears the set-id bits. A file system that keeps no
// owner or permission bits (FAT, exFAT) refuses them, which is no failure.
void keepOwnerAndMode(int fd, mode_t mode, uid_t owner, gid_t group, const QString& path) {
    struct stat now;
    if (owner != uid_t(-1) && ::fstat(fd, &now) == 0 &&
        (now.st_uid != owner || now.st_gid != group)) {
        if (::fchown(fd, owner, group) != 0) {
        }
    }
    if (::fchmod(fd, mode) != 0 && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP)
        fail(errno, path);
}

// A checked copy of `from` under the new name `to`, with the old file's owner and mode where
// they can be kept; the descriptor stays open and locked, so that no other writer takes the copy
// for a leftover.
int copyAside(const QByteArray& from, const QByteArray& to, const QString& path) {
    const int in = ::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) fail(errno, path);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closeIn{in};
    const int out = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (out < 0) fail(errno, path);
    ::flock(out, LOCK_EX | LOCK_NB);
    try {
        char block[64 * 1024];
        qint64 copied = 0;
        for (;;) {
            const ssize_t got = ::read(in, block, sizeof block);
            if (got < 0) {
                if (errno == EINTR) continue;
                fail(errno, path);
            }
            if (got == 0) break;
            writeAll(out, block, got, path);
            copied += got;
        }
        syncAndCheck(out, copied, path);
        struct stat old;
        if (::fstat(in, &old) == 0)
            keepOwnerAndMode(out, old.st_mode & 07777, old.st_uid, old.st_gid, path);
    } catch (const LauncherError&) {
        ::close(out);
        ::unlink(to.constData());
        throw;
    }
    return out;
}

void closeFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

FileBatch::~FileBatch() {
    for (Entry& entry : m_entries) release(entry);
}

void FileBatch::release(Entry& entry) {
    closeFd(entry.fd);
    closeFd(entry.oldFd);
    closeFd(entry.backupFd);
    if (!entry.temp.isEmpty()) ::unlink(entry.temp.constData());
    if (!entry.backup.isEmpty()) ::unlink(entry.backup.constData());
    entry.temp.clear();
    entry.backup.clear();
}

FileBatch::Entry& FileBatch::current() { return m_entries.back(); }

void FileBatch::stage(const QString& path, const QByteArray& bytes) {
    begin(path);
    append(bytes);
    finish();
}

void FileBatch::begin(const QString& path) {
    if (m_open) finish();
    if (path.isEmpty()) throw LauncherError(ErrorNumber::BadFileName);
    QFileInfo info(path);
    // A link is followed, so the file it names is replaced and the link stays.
    if (info.isSymLink() && info.exists()) info.setFile(info.canonicalFilePath());
    const QByteArray target = info.absoluteFilePath().toLocal8Bit();
    const QByteArray folder = info.absolutePath().toLocal8Bit();

    struct stat folderInfo;
    if (::stat(folder.constData(), &folderInfo) != 0 || !S_ISDIR(folderInfo.st_mode))
        throw LauncherError(ErrorNumber::PathNotFound);
    struct stat old;
    const bool existed = ::stat(target.constData(), &old) == 0;
    if (!existed && errno != ENOENT) fail(errno, path);
    // A folder, a device or a pipe where the file should be is never written.
    if (existed && !S_ISREG(old.st_mode)) throw LauncherError(ErrorNumber::PathFileAccess);

    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->target != target) continue;
        release(*it);
        m_entries.erase(it);
        break;
    }
    m_entries.push_back(Entry{});
    Entry& entry = current();
    entry.path = path;
    entry.target = target;
    entry.existed = existed;
    try {
        mode_t mode = newFileMode();
        uid_t owner = uid_t(-1);
        gid_t group = gid_t(-1);
        if (existed) {
            // A file that may not be written may not be replaced either. The descriptor stays
            // open: its lock tells other writers that the old file's backup name is in use.
            entry.oldFd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (entry.oldFd < 0) fail(errno, path);
            ::flock(entry.oldFd, LOCK_EX | LOCK_NB);
            mode = old.st_mode & 07777;
            owner = old.st_uid;
            group = old.st_gid;
        }
        long nameMax = ::pathconf(folder.constData(), _PC_NAME_MAX);
        if (nameMax <= 0) nameMax = 255;
        const QByteArray stem = tempStem(info.fileName(), nameMax);
        removeLeftovers(folder, stem);
        QByteArray temp = folder + '/' + stem + QByteArray(RandomLength, 'X');
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) {
            // The folder refuses new files; a writable target can still be rewritten in place.
            if (!existed) fail(errno, path);
            entry.inPlace = true;
        } else {
            entry.fd = fd;
            entry.temp = temp;
            // Held until the batch ends, so that no other writer takes the file for a leftover.
            ::flock(fd, LOCK_EX | LOCK_NB);
            keepOwnerAndMode(fd, mode, owner, group, path);
        }
    } catch (const LauncherError&) {
        release(entry);
        m_entries.pop_back();
        throw;
    }
    m_open = true;
}

void FileBatch::removeLeftovers(const QByteArray& folder, const QByteArray& stem) const {
    DIR* dir = ::opendir(folder.constData());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* item = ::readdir(dir)) {
        const QByteArray name(item->d_name);
        if (!isLeftoverName(name, stem)) continue;
        const QByteArray path = folder + '/' + name;
        const bool ours = std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
            return !e.temp.isEmpty() && (path == e.temp || path == e.temp + BackupSuffix);
        });
        if (ours) continue;
        const int fd =
            ::openat(dirFd, item->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info;
        // A writer still at work holds a lock on its files; a killed one holds none. Where
        // the file system has no locks, a killed writer is by far the likelier.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            (::flock(fd, LOCK_EX | LOCK_NB) == 0 || (errno != EWOULDBLOCK && errno != EINTR)))
            ::unlinkat(dirFd, item->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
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
    if (!m_open) return;
    m_open = false;
    Entry& entry = current();
    if (entry.inPlace) return;
    flushBuffer(entry);
    syncAndCheck(entry.fd, entry.written, entry.path);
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

void FileBatch::replace(Entry& entry) {
    if (entry.existed) {
        // A second name for the old file, to put it back should a later step fail.
        const QByteArray backup = entry.temp + BackupSuffix;
        if (::link(entry.target.constData(), backup.constData()) == 0) {
            entry.backup = backup;
        } else {
            // No hard links here (FAT, exFAT): a copy of the old file. Moving the old file
            // aside instead would leave the target's name empty until the new file takes it,
            // and a launcher killed then would lose the old file to the next clean-up.
            entry.backupFd = copyAside(entry.target, backup, entry.path);
            entry.backup = backup;
        }
    }
    if (::rename(entry.temp.constData(), entry.target.constData()) != 0) fail(errno, entry.path);
    entry.temp.clear();
    entry.replaced = true;
}

void FileBatch::rollBack() {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        Entry& entry = *it;
        if (entry.inPlace) {
            if (!entry.replaced) continue;
            const int fd = ::open(entry.target.constData(), O_WRONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ::ssize_t ignored =
                ::pwrite(fd, entry.oldBytes.constData(), size_t(entry.oldBytes.size()), 0);
            (void)ignored;
            if (::ftruncate(fd, off_t(entry.oldBytes.size())) == 0) ::fsync(fd);
            ::close(fd);
        } else if (!entry.backup.isEmpty() && entry.replaced) {
            // Should this fail too, the old bytes stay under the backup name.
            ::rename(entry.backup.constData(), entry.target.constData());
            entry.backup.clear();
        } else if (entry.replaced && !entry.existed) {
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
        for (Entry& entry : m_entries)
            if (!entry.inPlace) replace(entry);
    } catch (const LauncherError&) {
        rollBack();
        throw;
    }
    for (Entry& entry : m_entries) {
        release(entry);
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
    m_entries.clear();
}
