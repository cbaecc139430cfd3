#pragma once

#include <QString>

// The error numbers that the error box shows and that the commands react to.
namespace ErrorNumber {
constexpr int InvalidArgument = 5;    // invalid procedure call or argument
constexpr int OutOfStringSpace = 14;  // a line too long to hold
constexpr int BadFileName = 52;       // bad file name or number
constexpr int FileNotFound = 53;      // the Open commands ask again
constexpr int DiskFull = 61;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;  // path/file access error
constexpr int PathNotFound = 76;
constexpr int InvalidPropertyValue = 380;
constexpr int Cancelled = 32755;  // cancel of a file dialog: never shown
}  // namespace ErrorNumber

// A failed step. Thrown where the step fails; each command has one handler that reports it.
struct LauncherError {
    int number = 0;
    QString description;

    LauncherError(int number, QString description);
    explicit LauncherError(int number);

    // The standard description of an error number.
    static QString describe(int number);
    // Maps the system's error code of a failed file operation on `path`.
    static LauncherError fromErrno(int error, const QString& path, bool writing);
};
