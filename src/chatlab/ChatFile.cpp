#include "chatlab/ChatFile.h"

#include "core/AddLine.h"
#include "platform/TextFile.h"

namespace ChatFile {

QString text(const Entries& entries) {
    // The header starts the text, so no line break stands before it.
    QString text =
        Header + QStringLiteral("\r\n") + CommentLine + QStringLiteral("\r\n") + KillSectionLine;
    for (const QString& entry : entries.kill) addLine(text, entry);
    addLine(text, DeathSectionLine);
    for (const QString& entry : entries.death) addLine(text, entry);
    addLine(text, ClosingLine);
    return text;
}

void write(const QString& path, const Entries& entries) {
    TextFile::writeText(path, text(entries) + QStringLiteral("\r\n"));
}

namespace {
void takeLine(const QString& line, int& section, Entries& entries) {
    if (line.isEmpty()) return;
    const QChar first = line.front();
    if (first == u'*') {
        // Past the death section nothing more is kept, so the count can stop there.
        if (section < 3) ++section;
        return;
    }
    if (first == u'#') return;
    if (section == 1) entries.kill << line;
    if (section == 2) entries.death << line;
}
}  // namespace

Entries read(const QStringList& lines) {
    Entries entries;
    int section = 0;
    for (const QString& line : lines) takeLine(line, section, entries);
    return entries;
}

Entries readFile(const QString& path) {
    Entries entries;
    int section = 0;
    TextFile::forEachLine(path, [&](const QString& line) {
        takeLine(line, section, entries);
        return true;
    });
    return entries;
}

}  // namespace ChatFile
