#include "chatlab/ChatFile.h"

#include "core/AddLine.h"
#include "platform/LauncherError.h"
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

Entries readFile(const QString& path) {
    Entries entries;
    int section = 0;
    const auto eachLine = [&](const QString& line) {
        takeLine(line, section, entries);
        return true;
    };
    TextFile::forEachLine(path, eachLine, [&](const QString& start) {
        // A section line, a comment and a line outside the two sections mean nothing past
        // their first character and are read past; a chat line this long would be an entry
        // that no box can hold.
        const QChar first = start.front();
        if (first != u'*' && first != u'#' && (section == 1 || section == 2))
            throw LauncherError(ErrorNumber::OutOfStringSpace);
        return eachLine(start);
    });
    return entries;
}

}  // namespace ChatFile
