#include "core/FileType.h"

#include "platform/TextFile.h"

const QString& FileType::ofLine(const QString& line) {
    // Every header line is 13 to 20 characters long; most lines of a big file are not.
    if (line.size() < ConfigHeader.size() || line.size() > BotCollHeader.size()) return Unknown;
    if (line == ConfigHeader) return Config;
    if (line == ChatFileHeader) return ChatFile;
    if (line == MapCycHeader) return MapCyc;
    if (line == BotCollHeader) return BotColl;
    return Unknown;
}

QString getFileType(const QString& path) {
    const QString* type = &FileType::Unknown;
    // Stops at the first header line: the rest of the file is never read. Of any other line
    // no more than the longest header's length is kept: a longer line is no header.
    TextFile::forEachLine(
        path,
        [&](const QString& line) {
            type = &FileType::ofLine(line);
            return type == &FileType::Unknown;
        },
        [](const QString&) { return true; }, FileType::BotCollHeader.size());
    return *type;
}
