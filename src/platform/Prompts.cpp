/*
 * Adds to the dialogs a form in which Cancel travels as an exception, and translates the
 * launcher's filter text into Qt's.
 */
#include "platform/Prompts.h"

#include <QStringList>

#include "platform/LauncherError.h"

QString Prompts::openFileOrCancel(const FileDialogRequest& request) {
    const auto path = openFile(request);
    // Only a missing value is Cancel; an empty text would be returned as a path.
    if (!path) throw LauncherError(ErrorNumber::Cancelled);
    return *path;
}

QString Prompts::saveFileOrCancel(const FileDialogRequest& request) {
    const auto path = saveFile(request);
    if (!path) throw LauncherError(ErrorNumber::Cancelled);
    return *path;
}

QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Parts go in pairs, and an odd last one is dropped. "A|*.a|B (*.b)|*.b" gives "A (*.a);;B
    // (*.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        entries << (description.contains(u'(')
                        ? description
                        : description + QStringLiteral(" (") + parts[i + 1] + u')');
    }
    if (entries.isEmpty()) entries << filter;
    return entries.join(QStringLiteral(";;"));
}
