#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/FileBatch.h"
#include "platform/LauncherError.h"

namespace TextFile {

namespace {

// The one line splitter: fed blocks of bytes in order, it hands over each complete line and
// keeps only the unfinished one, and of a line longer than the limit only its start.
class LineSplitter {
public:
    LineSplitter(const LineHandler& eachLine, const LongLineHandler& eachLongLine, qsizetype limit)
        : m_eachLine(eachLine), m_eachLongLine(eachLongLine), m_limit(limit) {}

    // False once a handler asked to stop.
    bool feed(const char* data, qsizetype size) {
        qsizetype start = 0;
        if (m_afterCr && size > 0 && data[0] == '\n') start = 1;
        m_afterCr = false;
        while (start < size) {
            // A run of empty lines is the common case of a hostile file: no search for it.
            const void* found = data[start] == '\r'
                                    ? data + start
                                    : memchr(data + start, '\r', size_t(size - start));
            if (!found) return extend(data + start, size - start);
            const qsizetype cr = static_cast<const char*>(found) - data;
            if (!hand(data + start, cr - start)) return false;
            start = cr + 1;
            if (start == size)
                m_afterCr = true;
            else if (data[start] == '\n')
                ++start;
        }
        return true;
    }

    void finish() {
        if (!m_pending.isEmpty()) endLine();
    }

private:
    // The last piece of a line, up to its line end.
    bool hand(const char* data, qsizetype size) {
        if (m_pending.isEmpty() && !m_skipping && size <= m_limit) {
            // Most lines lie inside one block; an empty line needs no text at all.
            if (size == 0) return m_eachLine(m_empty);
            return m_eachLine(QString::fromLatin1(data, size));
        }
        return extend(data, size) && endLine();
    }

    // Adds to the unfinished line. At the limit the line's start goes to the long-line
    // handler, and the rest of the line is dropped as it comes.
    bool extend(const char* data, qsizetype size) {
        if (m_skipping) return true;
        if (m_pending.size() + size <= m_limit) {
            m_pending.append(data, size);
            return true;
        }
        m_pending.append(data, m_limit - m_pending.size());
        const QString start = QString::fromLatin1(m_pending);
        m_pending.clear();
        m_skipping = true;
        return m_eachLongLine(start);
    }

    bool endLine() {
        if (std::exchange(m_skipping, false)) return true;
        const QString line = QString::fromLatin1(m_pending);
        m_pending.clear();
        return m_eachLine(line);
    }

    const LineHandler& m_eachLine;
    const LongLineHandler& m_eachLongLine;
    const qsizetype m_limit;
    const QString m_empty;
    QByteArray m_pending;     // the unfinished line of earlier blocks
    bool m_skipping = false;  // inside a line longer than the limit
    bool m_afterCr = false;
};

// A descriptor that closes itself.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

namespace {

// Opens a regular file for reading, and nothing else.
int openRegular(const QString& path) {
    if (path.isEmpty()) throw LauncherError(ErrorNumber::BadFileName);
    // A device is not even opened: opening one can have effects of its own.
    struct stat info;
    if (::stat(path.toLocal8Bit().constData(), &info) == 0 && !S_ISREG(info.st_mode))
        throw LauncherError(ErrorNumber::PathFileAccess);
    // Checked again on what was opened, without blocking: opening a pipe for reading would
    // otherwise wait for a writer.
    Descriptor file{::open(path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) throw LauncherError::fromErrno(errno, path, false);
    if (::fstat(file.fd, &info) != 0) throw LauncherError::fromErrno(errno, path, false);
    if (!S_ISREG(info.st_mode)) throw LauncherError(ErrorNumber::PathFileAccess);
    return std::exchange(file.fd, -1);
}

// Hands over the file's bytes a block at a time until `eachBlock` answers false.
template <typename F>
void forEachBlock(const QString& path, F&& eachBlock) {
    const Descriptor file{openRegular(path)};
    static constexpr qsizetype BlockSize = 64 * 1024;
    QByteArray block(BlockSize, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(file.fd, block.data(), size_t(BlockSize));
        if (got < 0) {
            if (errno == EINTR) continue;
            throw LauncherError::fromErrno(errno, path, false);
        }
        if (got == 0 || !eachBlock(block.constData(), qsizetype(got))) return;
    }
}

}  // namespace

void forEachLine(const QString& path, const LineHandler& eachLine,
                 const LongLineHandler& eachLongLine, qsizetype limit) {
    LineSplitter splitter(eachLine, eachLongLine, limit);
    bool stopped = false;
    forEachBlock(path, [&](const char* data, qsizetype size) {
        stopped = !splitter.feed(data, size);
        return !stopped;
    });
    if (!stopped) splitter.finish();
}

void forEachLine(const QString& path, const LineHandler& eachLine) {
    forEachLine(path, eachLine,
                [](const QString&) -> bool { throw LauncherError(ErrorNumber::OutOfStringSpace); });
}

void forEachLineEndedBlock(const QString& path,
                           const std::function<void(const QByteArray& bytes)>& eachBlock) {
    bool afterCr = false;  // the last block ended with a CR, whose LF may open this one
    bool lineOpen = false;
    QByteArray out;
    forEachBlock(path, [&](const char* data, qsizetype size) {
        out.clear();
        qsizetype start = afterCr && data[0] == '\n' ? 1 : 0;
        afterCr = false;
        while (start < size) {
            const void* found = memchr(data + start, '\r', size_t(size - start));
            if (!found) {
                out.append(data + start, size - start);
                lineOpen = true;
                break;
            }
            const qsizetype cr = static_cast<const char*>(found) - data;
            out.append(data + start, cr - start).append("\r\n", 2);
            lineOpen = false;
            start = cr + 1;
            if (start == size)
                afterCr = true;
            else if (data[start] == '\n')
                ++start;
        }
        eachBlock(out);
        return true;
    });
    if (lineOpen) eachBlock(QByteArrayLiteral("\r\n"));
}

void copyFile(const QString& source, const QString& target) {
    FileBatch batch;
    // The source is checked before the target is touched.
    const Descriptor check{openRegular(source)};
    batch.begin(target);
    forEachBlock(source, [&](const char* data, qsizetype size) {
        batch.append(QByteArray(data, size));
        return true;
    });
    batch.commit();
}

QByteArray encode(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        bytes += c < 256 ? char(c) : '?';
        // A character beyond the basic plane is two UTF-16 units but still one "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
    }
    return bytes;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    FileBatch batch;
    batch.stage(path, bytes);
    batch.commit();
}

void writeText(const QString& path, const QString& text) { writeBytes(path, encode(text)); }

}  // namespace TextFile
