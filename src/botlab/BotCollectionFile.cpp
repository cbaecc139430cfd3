#include "botlab/BotCollectionFile.h"

#include <QFile>

#include "botlab/BotTable.h"
#include "platform/LauncherError.h"

namespace BotCollectionFile {

void appendLine(const QString& line, QString& text) {
    text += QStringLiteral("\r\n");
    text += line;
}

QString botLine(const BotEntry& row) {
    return row.listName + u' ' + u'"' + row.botName + u'"' + u' ' + row.botModel + u' ' +
           row.botTopColor + u' ' + row.botBottomColor;
}

QString collectionText(const BotEntry* rows, int count) {
    QString collText = Header + QStringLiteral("\r\n");
    for (int i = 0; i < count; ++i) {
        if (rows[i].listName == ListPlaceholder) continue;
        appendLine(botLine(rows[i]), collText);
    }
    collText += QStringLiteral("\r\n");
    return collText;
}

[[noreturn]] static void malformed() { throw LauncherError(ErrorNumber::InvalidArgument); }

static qsizetype find(const QString& text, QChar c) {
    const qsizetype at = text.indexOf(c);
    if (at < 0) malformed();
    return at;
}

void parseBotLine(const QString& line, BotLineResults& results) {
    if (line.isEmpty() || line.startsWith(u'#')) {
        results = BotLineResults{};
        return;
    }
    const qsizetype p = find(line, u' ');
    results.collListName = line.left(p);
    QString rest;
    qsizetype skip = 0;
    if (!line.contains(u'"')) {
        rest = line.mid(p + 1);
        const qsizetype q = find(rest, u' ');
        results.collBotName = rest.left(q);
        skip = q + 1;  // the name and its blank
    } else {
        // The list name, its blank and the opening quote, whatever that character is.
        if (p + 2 > line.size()) malformed();
        rest = line.mid(p + 2);
        const qsizetype q = find(rest, u'"');
        results.collBotName = rest.left(q);
        skip = q + 2;  // the name, the closing quote and the blank after it
    }
    if (skip > rest.size()) malformed();
    rest = rest.mid(skip);
    const qsizetype m = find(rest, u' ');
    results.collModel = rest.left(m);
    rest = rest.mid(m + 1);
    const qsizetype t = find(rest, u' ');
    results.collTopColor = rest.left(t);
    results.collBottomColor = rest.mid(t + 1);
}

void readLines(const QString& path, const std::function<bool(const QString&)>& eachLine) {
    if (path.isEmpty()) throw LauncherError(ErrorNumber::BadFileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw LauncherError::fromFile(file.error(), path, false);
    QByteArray pending;    // the line read so far
    bool afterCr = false;  // an LF right after a CR belongs to the line end
    char block[65536];
    for (;;) {
        const qint64 got = file.read(block, sizeof block);
        if (got < 0) throw LauncherError::fromFile(file.error(), path, false);
        if (got == 0) break;
        qint64 start = 0;
        if (afterCr && block[0] == '\n') start = 1;
        afterCr = false;
        for (qint64 i = start; i < got; ++i) {
            if (block[i] != '\r') continue;
            pending.append(block + start, i - start);
            if (!eachLine(QString::fromLatin1(pending))) return;
            pending.clear();
            start = i + 1;
            if (start < got && block[start] == '\n') {
                ++start;
                ++i;
            } else if (start == got) {
                afterCr = true;
            }
        }
        pending.append(block + start, got - start);
    }
    if (!pending.isEmpty()) eachLine(QString::fromLatin1(pending));
}

}  // namespace BotCollectionFile
