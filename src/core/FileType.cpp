#include "core/FileType.h"

#include "platform/TextFile.h"

QString getFileType(const QString& path) {
    using namespace FileType;
    for (const QString& line : TextFile::readLines(path)) {
        if (line == ConfigHeader) return Config;
        if (line == ChatFileHeader) return ChatFile;
        if (line == MapCycHeader) return MapCyc;
        if (line == BotCollHeader) return BotColl;
    }
    return Unknown;
}
