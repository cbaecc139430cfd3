/*
 * Passes a local path to the desktop as a file URL.
 */
#include "platform/DocumentOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace DocumentOpen {
void open(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
}  // namespace DocumentOpen
