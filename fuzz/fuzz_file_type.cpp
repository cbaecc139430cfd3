// getFileType: the first whole line that equals a header line decides, wherever it stands.
#include "FuzzSupport.h"
#include "core/FileType.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    const QByteArray input = Fuzz::bytes(data, size);
    // Stays the expected type when no line equals a header, as with an empty input.
    QString expected = FileType::Unknown;
    for (const QString& line : Fuzz::lines(input)) {
        using namespace FileType;
        if (line == ConfigHeader)
            expected = Config;
        else if (line == ChatFileHeader)
            expected = ChatFile;
        else if (line == MapCycHeader)
            expected = MapCyc;
        else if (line == BotCollHeader)
            expected = BotColl;
        else
            continue;
        // Reached only after a match, since the else branch continues with the next line. A
        // ChatFileHeader line followed by a ConfigHeader line therefore expects ChatFile.
        break;
    }
    const QString type = getFileType(c.writeFile(QStringLiteral("input"), input));
    Fuzz::check(type == expected, "getFileType", type + QStringLiteral(" instead of ") + expected);
    return 0;
}
