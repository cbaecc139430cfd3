/*
 * Turns a fuzz input into bytes, text or lines, stops the process on a finding, and lends out one
 * context whose folder and prompts carry over from input to input.
 */
#include "FuzzSupport.h"

#include <QFile>
#include <cstdio>

namespace Fuzz {

QByteArray bytes(const uint8_t* data, size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString text(const uint8_t* data, size_t size) {
    return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

QStringList lines(const QByteArray& bytes) {
    QStringList lines;
    QByteArray line;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines << QString::fromLatin1(line);
            line.clear();
            open = false;
            // Steps over the LF of a pair: "a\r\nb" gives "a" and "b", while "a\r\rb" gives an
            // empty line between them.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += bytes[i];
            open = true;
        }
    }
    if (open) lines << QString::fromLatin1(line);
    return lines;
}

void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "FINDING: %s\n%s\n", what, qPrintable(detail));
    std::fflush(stderr);
    // Ends the process by a signal without unwinding, so the message has to be out before this.
    __builtin_trap();
}

// Members are built in declaration order: dir must precede settings and context, which take paths
// from it.
Context::Context()
    : settings(SettingsStore::atFile(dir.filePath(QStringLiteral("settings.ini")))),
      context(settings, prompts, DriveTable(), dir.path()) {
    check(dir.isValid(), "no temporary folder");
}

QString Context::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString file = path(name);
    QFile out(file);
    check(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size(),
          "cannot write the input file", file);
    // Returning destroys out, which flushes and closes the file before the caller reads it.
    return file;
}

QByteArray Context::readFile(const QString& name) const {
    QFile in(path(name));
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

Context& context() {
    static Context shared;
    return shared;
}

}  // namespace Fuzz
