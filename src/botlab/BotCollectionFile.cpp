/*
 * Turns table rows into the text of a collection file, and splits one line back into its fields.
 * botLine writes the form that parseBotLine reads. A separator that is missing on reading ends in
 * LauncherError by way of find.
 */
#include "botlab/BotCollectionFile.h"

#include "botlab/BotTable.h"
#include "platform/LauncherError.h"

namespace BotCollectionFile {

void appendLine(const QString& line, QString& text) {
    text += QStringLiteral("\r\n");
    text += line;
}

// Only the name is quoted: a blank in the list name, model or top colour would shift the fields
// after it on reading.
QString botLine(const BotEntry& row) {
    return row.listName + u' ' + u'"' + row.botName + u'"' + u' ' + row.botModel + u' ' +
           row.botTopColor + u' ' + row.botBottomColor;
}

QString collectionText(const BotEntry* rows, int count) {
    QString collText = Header + QStringLiteral("\r\n");
    for (int i = 0; i < count; ++i) {
        if (rows[i].listName == ListPlaceholder) continue;
        // appendLine puts its CR LF first, which after the header's own makes the empty second
        // line.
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
        // Callers may reuse results, so the bot of an earlier line must not remain.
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
        // With bot1 "Max" grunt 4 13, p is 4 and rest starts at Max; the closing quote is at 3, so
        // skip = 5 lands on grunt.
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

}  // namespace BotCollectionFile
