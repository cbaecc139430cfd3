#include "core/FileType.h"

#include "platform/TextFile.h"

QString getFileType(const QString& path) {
    using namespace FileType;
    QString type = Unknown;
    // Stops at the first header line: the rest of the file is never read.
    TextFile::forEachLine(path, [&](const QString& line) {
        if (line == ConfigHeader)
            type = Config;
        else if (line == ChatFileHeader)
            type = ChatFile;
        else if (line == MapCycHeader)
            type = MapCyc;
        else if (line == BotCollHeader)
            type = BotColl;
        return type == Unknown;
    });
    return type;
}
