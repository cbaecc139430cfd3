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
// keeps only the unfinished one.
class LineSplitter {
public:
    explicit LineSplitter(const LineHandler& eachLine) : m_eachLine(eachLine) {}

    // False once the handler asked to stop.
    bool feed(const char* data, qsizetype size) {
        qsizetype start = 0;
        if (m_afterCr && size > 0 && data[0] == '\n') start = 1;
        m_afterCr = false;
        while (start < size) {
            // A run of empty lines is the common case of a hostile file: no search for it.
            const void* found = data[start] == '\r'
                                    ? data + start
                                    : memchr(data + start, '\r', size_t(size - start));
            if (!found) {
                m_pending.append(data + start, size - start);
                return true;
            }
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
        if (!m_pending.isEmpty()) {
            const QString line = QString::fromLatin1(m_pending);
            m_pending.clear();
            m_eachLine(line);
        }
    }

private:
    bool hand(const char* data, qsizetype size) {
        if (m_pending.isEmpty()) {
            // Most lines lie inside one block; an empty line needs no text at all.
            if (size == 0) return m_eachLine(m_empty);
            return m_eachLine(QString::fromLatin1(data, size));
        }
        m_pending.append(data, size);
        const QString line = QString::fromLatin1(m_pending);
        m_pending.clear();
        return m_eachLine(line);
    }

    const LineHandler& m_eachLine;
    const QString m_empty;
    QByteArray m_pending;  // the unfinished line of earlier blocks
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

void forEachLine(const QByteArray& bytes, const LineHandler& eachLine) {
    LineSplitter splitter(eachLine);
    if (splitter.feed(bytes.constData(), bytes.size())) splitter.finish();
}

QStringList splitLines(const QByteArray& bytes) {
    QStringList lines;
    forEachLine(bytes, [&](const QString& line) {
        lines << line;
        return true;
    });
    return lines;
}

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

void forEachLine(const QString& path, const LineHandler& eachLine) {
    LineSplitter splitter(eachLine);
    bool stopped = false;
    forEachBlock(path, [&](const char* data, qsizetype size) {
        stopped = !splitter.feed(data, size);
        return !stopped;
    });
    if (!stopped) splitter.finish();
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
