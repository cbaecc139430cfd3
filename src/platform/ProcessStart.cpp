/*
 * Starts a program detached, putting wine in front when the file's first bytes call for it.
 * commandFor() builds the whole command as one list, and startDetached() splits off its first item
 * as the executable. Only after a failed start does it look for wine, to explain the failure on
 * standard error.
 */
#include "platform/ProcessStart.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace ProcessStart {

namespace {
const QString Wine = QStringLiteral("wine");

bool isWindowsProgram(const QString& program) {
#ifdef Q_OS_WIN
    Q_UNUSED(program);
    return false;
#else
    QFile file(program);
    // A file that cannot be opened counts as native, so it is started directly and the start
    // itself reports the failure. A relative name is looked up from the launcher's current folder,
    // not from `workingDirectory`.
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
#endif
}
}  // namespace

QStringList commandFor(const QString& program, const QStringList& arguments) {
    QStringList command;
    if (isWindowsProgram(program)) command << Wine;
    command << program << arguments;
    return command;
}

bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingDirectory) {
    QStringList command = commandFor(program, arguments);
    // The list always holds at least `program`, so there is an item to take.
    const QString executable = command.takeFirst();
    if (QProcess::startDetached(executable, command, workingDirectory)) return true;
    // The error box only has a number; say what to install where a terminal can show it.
    if (executable == Wine && QStandardPaths::findExecutable(Wine).isEmpty()) {
        const QByteArray line = "talvik-launcher: cannot start " +
                                QFileInfo(program).fileName().toLocal8Bit() +
                                ": it is a Windows program and \"wine\" is not installed "
                                "(not found in PATH)\n";
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
    }
    return false;
}

}  // namespace ProcessStart
