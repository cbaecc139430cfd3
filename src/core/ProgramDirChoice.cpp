#include "core/ProgramDirChoice.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Paths.h"

namespace {
const QString HelpFile = QStringLiteral("Contents.txt");
}

ProgramDirChoice::Result ProgramDirChoice::choose(const Inputs& inputs) {
    const QString program = QDir::cleanPath(inputs.programFolder);
    // The installed layout is told by where the help text lies; a build folder holds it beside
    // the program.
    const QString installedHelp =
        inputs.installedHelpDir.isEmpty()
            ? QString()
            : QDir::cleanPath(Paths::joinPath(program, inputs.installedHelpDir));
    const bool installed = !installedHelp.isEmpty() && installedHelp != program &&
                           QFileInfo(Paths::joinPath(installedHelp, HelpFile)).isFile();
    Result result;
    result.helpDir = installed ? installedHelp : program;
    result.programDir =
        installed || !inputs.writable(program) ? dataFolder(inputs.dataHome, inputs.home) : program;
    return result;
}

ProgramDirChoice::Result ProgramDirChoice::settle(const Inputs& inputs) {
    Result result = choose(inputs);
    if (result.programDir != QDir::cleanPath(inputs.programFolder))
        QDir().mkpath(result.programDir);
    return result;
}

QString ProgramDirChoice::dataFolder(const QString& dataHome, const QString& home) {
    const QString base = QDir::isAbsolutePath(dataHome)
                             ? dataHome
                             : Paths::joinPath(home, QStringLiteral(".local/share"));
    return QDir::cleanPath(Paths::joinPath(base, QStringLiteral("talvik-launcher")));
}

bool ProgramDirChoice::canWrite(const QString& folder) {
    // Judged with the effective ids and capabilities, as making a folder is; plain access() as
    // well, which asks the kernel about a read-only file system where an old one cannot take
    // the effective check and the C library guesses from the permission bits.
    const QByteArray path = QFile::encodeName(folder);
    return ::access(path.constData(), W_OK | X_OK) == 0 &&
           ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}
