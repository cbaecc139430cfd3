#pragma once

#include <QString>

namespace FileType {
inline const QString Config = QStringLiteral("CONFIG");
inline const QString ChatFile = QStringLiteral("CHATFILE");
inline const QString MapCyc = QStringLiteral("MAPCYC");
inline const QString BotColl = QStringLiteral("BOTCOLL");
inline const QString Unknown = QStringLiteral("UNKNOWN");

inline const QString ConfigHeader = QStringLiteral("// TVZ Config");
inline const QString ChatFileHeader = QStringLiteral("# TVZ ChatFile");
inline const QString MapCycHeader = QStringLiteral("// TVZ MapCyc");
inline const QString BotCollHeader = QStringLiteral("# TVZ Bot Collection");

// The code of a line that is a header line, Unknown for any other line.
const QString& ofLine(const QString& line);
}  // namespace FileType

// The kind of a file by the first whole line that equals a known header line, anywhere in the
// file; the reading stops there. A file that cannot be read throws (53 when it is missing, 75
// for anything that is not a regular file).
QString getFileType(const QString& path);
