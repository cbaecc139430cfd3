#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/LauncherError.h"

namespace TextFile {

QStringList splitLines(const QByteArray& bytes) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size) {
        const qsizetype cr = bytes.indexOf('\r', start);
        if (cr < 0) {
            lines << QString::fromLatin1(bytes.constData() + start, size - start);
            break;
        }
        lines << QString::fromLatin1(bytes.constData() + start, cr - start);
        start = cr + 1;
        if (start < size && bytes[start] == '\n') ++start;
    }
    return lines;
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (path.isEmpty()) throw LauncherError(ErrorNumber::BadFileName);
    if (!file.open(QIODevice::ReadOnly)) throw LauncherError::fromFile(file.error(), path, false);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw LauncherError::fromFile(file.error(), path, false);
    return bytes;
}

QStringList readLines(const QString& path) { return splitLines(readBytes(path)); }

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
    if (path.isEmpty()) throw LauncherError(ErrorNumber::BadFileName);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw LauncherError::fromFile(file.error(), path, true);
    if (file.write(bytes) != bytes.size()) {
        const auto error = file.error();
        file.cancelWriting();
        throw LauncherError::fromFile(
            error == QFileDevice::NoError ? QFileDevice::WriteError : error, path, true);
    }
    if (!file.commit()) throw LauncherError::fromFile(file.error(), path, true);
}

void writeText(const QString& path, const QString& text) { writeBytes(path, encode(text)); }

void copyWithLineLayout(const QString& source, const QString& target) {
    QByteArray out;
    for (const QString& line : readLines(source)) {
        out += encode(line);
        out += "\r\n";
    }
    out += "\r\n";
    writeBytes(target, out);
}

}  // namespace TextFile
