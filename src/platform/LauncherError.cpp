/*
 * Builds the launcher's errors from a bare number, a number with its own text, or a system error
 * code. A system code is first reduced to one of the launcher's numbers, and that number then
 * selects the description, so the system's own wording is not kept.
 */
#include "platform/LauncherError.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

LauncherError::LauncherError(int errorNumber, QString text)
    : number(errorNumber), description(std::move(text)) {}

LauncherError::LauncherError(int errorNumber)
    : number(errorNumber), description(describe(errorNumber)) {}

QString LauncherError::describe(int number) {
    switch (number) {
        case ErrorNumber::InvalidArgument:
            return QStringLiteral("Invalid procedure call or argument");
        case ErrorNumber::OutOfStringSpace:
            return QStringLiteral("Out of string space");
        case ErrorNumber::BadFileName:
            return QStringLiteral("Bad file name or number");
        case ErrorNumber::FileNotFound:
            return QStringLiteral("File not found");
        case ErrorNumber::DiskFull:
            return QStringLiteral("Disk full");
        case ErrorNumber::PermissionDenied:
            return QStringLiteral("Permission denied");
        case ErrorNumber::PathFileAccess:
            return QStringLiteral("Path/File access error");
        case ErrorNumber::PathNotFound:
            return QStringLiteral("Path not found");
        case ErrorNumber::InvalidPropertyValue:
            return QStringLiteral("Invalid property value");
        case ErrorNumber::Cancelled:
            return QStringLiteral("Cancel was selected.");
        // A number without a case still gets a text, so the error box has something to show.
        default:
            return QStringLiteral("Application-defined or object-defined error");
    }
}

// Returns the error and leaves the throw to the caller. The code comes in as an argument, so the
// folder check below cannot disturb it by changing errno.
LauncherError LauncherError::fromErrno(int error, const QString& path, bool writing) {
    switch (error) {
        // A used-up quota and a file over the size limit count as a full disk too.
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return LauncherError(ErrorNumber::DiskFull);
        case EACCES:
        case EPERM:
        case EROFS:
            return LauncherError(ErrorNumber::PermissionDenied);
        case ENOTDIR:
            return LauncherError(ErrorNumber::PathNotFound);
        case ENOENT:
            // A missing file in an existing folder is "not found"; a missing folder is a path.
            if (!writing && QFileInfo(path).absoluteDir().exists())
                return LauncherError(ErrorNumber::FileNotFound);
            // When writing, ENOENT gives 76 without a look at the folder. When reading "/a/b.cfg",
            // it gives 53 if "/a" exists and 76 if it does not.
            return LauncherError(ErrorNumber::PathNotFound);
        case ENAMETOOLONG:
            return LauncherError(ErrorNumber::BadFileName);
        default:
            // A folder where the file should be, a busy or locked file, an I/O error.
            return LauncherError(ErrorNumber::PathFileAccess);
    }
}
