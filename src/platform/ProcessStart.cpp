#include "platform/ProcessStart.h"

#include <QFile>
#include <QProcess>

namespace ProcessStart {

static bool isWindowsProgram(const QString& program) {
#ifdef Q_OS_WIN
    Q_UNUSED(program);
    return false;
#else
    QFile file(program);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
#endif
}

QStringList commandFor(const QString& program, const QStringList& arguments) {
    QStringList command;
    if (isWindowsProgram(program)) command << QStringLiteral("wine");
    command << program << arguments;
    return command;
}

bool startDetached(const QString& program, const QStringList& arguments,
                   const QString& workingDirectory) {
    QStringList command = commandFor(program, arguments);
    const QString executable = command.takeFirst();
    return QProcess::startDetached(executable, command, workingDirectory);
}

}  // namespace ProcessStart
