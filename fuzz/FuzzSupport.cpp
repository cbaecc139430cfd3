/*
 * Carries an input from the fuzzer's raw bytes into a file in a temporary folder, and ends the
 * process when a check fails. The context is built once and shared by later inputs, so files and
 * prompt records stay until they are overwritten or reset.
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

void fail(const char* what, const QString& detail) {
    std::fprintf(stderr, "FINDING: %s\n%s\n", what, qPrintable(detail));
    std::fflush(stderr);
    // Flushed before the trap, which ends the process abnormally and runs no exit handlers.
    __builtin_trap();
}

// Members are built in declaration order: dir must come before settings, which needs its path.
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
    return file;
}

QByteArray Context::readFile(const QString& name) const {
    QFile in(path(name));
    // A file that cannot be opened reads as empty, the same as an empty file.
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

Context& context() {
    static Context shared;
    return shared;
}

}  // namespace Fuzz
