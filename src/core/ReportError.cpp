/*
 * Composes the text of the error box and shows it with a single OK button. Number, description and
 * report page come from the caller, and CR LF separates the lines.
 */
#include "core/ReportError.h"

#include "core/NumberText.h"
#include "platform/LauncherError.h"
#include "platform/Prompts.h"

QString errorMessageText(const LauncherError& error, const QString& errorReportPage) {
    const QString crlf = QStringLiteral("\r\n");
    // The number text brings its own sign position, so error 53 shows two blanks after the colon.
    return QStringLiteral("An error occurred:") + crlf + QStringLiteral("Error Number: ") +
           NumberText::of(error.number) + crlf + QStringLiteral("Error Message: ") +
           error.description + crlf +
           QStringLiteral(
               "If you experience this error again, please fill in the bug report "
               "form at ") +
           errorReportPage +
           QStringLiteral(
               ", giving the error number and description, describing what you were "
               "trying to do when the error occurred.");
}

void reportError(Prompts& prompts, const LauncherError& error, const QString& errorReportPage) {
    // Thanks to this check callers can hand over a caught error without sorting out cancellations
    // first.
    if (error.number == ErrorNumber::Cancelled) return;
    prompts.message(QStringLiteral("Oops"), errorMessageText(error, errorReportPage),
                    PromptIcon::Exclamation, PromptButtons::Ok);
}
