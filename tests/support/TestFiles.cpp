/*
 * Writes and reads test files, stands in for the game with a shell script, and builds the
 * temporary folder, settings, prompts and drive table that a test runs on.
 */
#include "support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtTest>

namespace TestFiles {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

QByteArray read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void writeFakeGame(const QString& programPath, const QString& recordPath) {
    // The script fills a .tmp file and renames it at the end, so the record shows up whole and
    // waitForFile can read it as soon as it exists. recordPath stands in single quotes and must
    // hold none itself.
    const QByteArray script =
        "#!/bin/sh\n"
        "out='" +
        recordPath.toUtf8() +
        "'\n"
        "{ for a in \"$@\"; do printf '%s\\n' \"$a\"; done; "
        "printf 'cwd=%s\\n' \"$(pwd)\"; } > \"$out.tmp\"\n"
        "mv \"$out.tmp\" \"$out\"\n";
    write(programPath, script);
    QFile::setPermissions(programPath, QFile::permissions(programPath) | QFile::ExeOwner |
                                           QFile::ExeGroup | QFile::ExeOther);
}

QByteArray waitForFile(const QString& path, int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (QFileInfo::exists(path)) return read(path);
        QThread::msleep(10);
    }
    return {};
}

}  // namespace TestFiles

// dir, settings and prompts come before context in the struct, because context is built from them.
// The two folders are made in the body, after the context has been given their paths.
TestContext::TestContext()
    : settings(SettingsStore::atFile(dir.filePath(QStringLiteral("settings.ini")))),
      context(settings, prompts,
              DriveTable({{QChar(u'c'), dir.filePath(QStringLiteral("drive_c"))}}),
              dir.filePath(QStringLiteral("program"))) {
    QDir().mkpath(dir.filePath(QStringLiteral("drive_c")));
    QDir().mkpath(dir.filePath(QStringLiteral("program")));
}

QString TestContext::path(const QString& relative) const {
    const QString p = dir.filePath(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    return p;
}

QString TestContext::mkdir(const QString& relative) const {
    const QString p = dir.filePath(relative);
    QDir().mkpath(p);
    return p;
}
