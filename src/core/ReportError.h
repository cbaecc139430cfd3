#pragma once

#include <QString>

class Prompts;
struct LauncherError;

// The page with the bug report form that the error box names.
inline const QString DefaultErrorReportPage =
    QStringLiteral("https://talvik-launcher.example.org/bugreport.html");

// The program's one error box: silent for a cancelled file dialog, else "Oops".
void reportError(Prompts& prompts, const LauncherError& error,
                 const QString& errorReportPage = DefaultErrorReportPage);

// The text that the box shows.
QString errorMessageText(const LauncherError& error, const QString& errorReportPage);
