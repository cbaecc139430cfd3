#pragma once

#include <QString>
#include <QStringList>

#include "core/FileType.h"

// Chat files: what the modification's bots say after a kill and after being killed. The
// file is the header, a comment, the kill section, the death section and a closing "*" line.
namespace ChatFile {

inline const QString Header = FileType::ChatFileHeader;
inline const QString CommentLine =
    QStringLiteral("# % can be used anywhere to insert the killer/victim's name.");
inline const QString KillSectionLine = QStringLiteral("*Bot says these lines after killing.");
inline const QString DeathSectionLine = QStringLiteral("*Bot says these lines after being killed.");
inline const QString ClosingLine = QStringLiteral("*");

inline const QString DialogFilter = QStringLiteral("Bot Chat Files (*.cfg)|*.cfg");

struct Entries {
    QStringList kill;
    QStringList death;
};

// The file's text, every line but the last followed by CR LF; the write adds the last.
QString text(const Entries& entries);
void write(const QString& path, const Entries& entries);

// The chat lines of a file: a "*" line opens the next section, a "#" line and an empty line
// are skipped, and only the lines of the first two sections are kept. A chat line of those
// sections longer than TextFile::LongLine fails the reading (error 14).
Entries readFile(const QString& path);

}  // namespace ChatFile
