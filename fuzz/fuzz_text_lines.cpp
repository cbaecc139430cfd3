// The CR line reader: the lines of a file by the launcher's rule, read a block at a time, with
// a small limit for long lines, as a copy writes them, and after a write of those lines with
// CR LF.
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

    const QStringList expected = Fuzz::lines(input);
    const QString path = c.writeFile(QStringLiteral("input"), input);
    Fuzz::check(fileLines(path) == expected, "the file's block reader differs from the line rule");

    // With a limit, each longer line is its start alone, and the others are as before.
    const qsizetype limit = size > 0 ? 1 + data[size - 1] % 64 : 1;
    QStringList limited, cut;
    TextFile::forEachLine(
        path,
        [&](const QString& line) {
            limited << line;
            return true;
        },
        [&](const QString& start) {
            limited << start;
            return true;
        },
        limit);
    for (const QString& line : expected) cut << line.left(limit);
    Fuzz::check(limited == cut, "a long line is not cut at the limit");

    // Every line written back with CR LF reads as the same lines, byte for byte; a copy block
    // by block writes those same bytes.
    QByteArray written;
    for (const QString& line : expected) {
        const QByteArray encoded = TextFile::encode(line);
        Fuzz::check(QString::fromLatin1(encoded) == line, "a Latin-1 line does not encode back");
        written += encoded + "\r\n";
    }
    QByteArray copied;
    TextFile::forEachLineEndedBlock(path, [&](const QByteArray& bytes) { copied += bytes; });
    Fuzz::check(copied == written, "the block copy differs from the lines with CR LF");
    const QString out = c.path(QStringLiteral("written"));
    TextFile::writeBytes(out, written);
    Fuzz::check(c.readFile(QStringLiteral("written")) == written, "the written bytes differ");
    Fuzz::check(fileLines(out) == expected, "written lines read back differently");
    return 0;
}
