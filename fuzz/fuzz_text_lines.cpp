// The CR line reader: the lines of bytes and of a file by the launcher's rule (the file a block
// at a time), and after a write of those lines with CR LF.
#include "FuzzSupport.h"
#include "platform/TextFile.h"

namespace {

QStringList fileLines(const QString& path) {
    QStringList lines;
    TextFile::forEachLine(path, [&](const QString& line) {
        lines << line;
        return true;
    });
    return lines;
}

// The rule byte by byte: a line ends at CR, an LF right after the CR belongs to that end, a
// lone LF is an ordinary character, and a last line without an end is still a line.
QStringList expectedLines(const QByteArray& bytes) {
    QStringList lines;
    QByteArray line;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines << QString::fromLatin1(line);
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += bytes[i];
            open = true;
        }
    }
    if (open) lines << QString::fromLatin1(line);
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Context& c = Fuzz::context();
    QByteArray input = Fuzz::bytes(data, size);
    // Half of the inputs stand behind a run of filler, so that their first bytes fall on the
    // edge of a 4, 16 or 64 KiB read block, where a CR and its LF may be cut apart.
    if (size >= 2 && (data[0] & 0x80)) {
        const int block = 4096 << (2 * (data[0] % 3));
        input = QByteArray(block - (data[1] & 3), 'a') + input.mid(2);
    }

    const QStringList expected = expectedLines(input);
    const QStringList split = TextFile::splitLines(input);
    Fuzz::check(split == expected, "splitLines differs from the line rule");

    QStringList streamed;
    TextFile::forEachLine(input, [&](const QString& line) {
        streamed << line;
        return true;
    });
    Fuzz::check(streamed == expected, "the line handler differs from the line rule");

    const QString path = c.writeFile(QStringLiteral("input"), input);
    Fuzz::check(fileLines(path) == expected, "the file's block reader differs from the line rule");

    // Every line written back with CR LF reads as the same lines, byte for byte.
    QByteArray written;
    for (const QString& line : expected) {
        const QByteArray encoded = TextFile::encode(line);
        Fuzz::check(QString::fromLatin1(encoded) == line, "a Latin-1 line does not encode back");
        written += encoded + "\r\n";
    }
    const QString out = c.path(QStringLiteral("written"));
    TextFile::writeBytes(out, written);
    Fuzz::check(c.readFile(QStringLiteral("written")) == written, "the written bytes differ");
    Fuzz::check(fileLines(out) == expected, "written lines read back differently");
    return 0;
}
