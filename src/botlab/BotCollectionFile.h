#pragma once

#include <QString>

struct BotEntry;

// The bot collection file: a header line, an empty line, then one line per bot:
//   listname "bot name" model topcolour bottomcolour
// with CR LF after every line.
namespace BotCollectionFile {

inline const QString Header = QStringLiteral("# TVZ Bot Collection");
// The entry that New Bot Collection puts at the top of the list. It holds no bot, and its
// blanks would shift every field if it were written as a bot line.
inline const QString ListPlaceholder = QStringLiteral("List of Bots");

// text becomes text + CR LF + line.
void appendLine(const QString& line, QString& text);

// The line of one row, every field exactly as the row holds it.
QString botLine(const BotEntry& row);

// The whole file text of `count` rows, with the final CR LF. The placeholder row gets no line.
QString collectionText(const BotEntry* rows, int count);

// What parseBotLine found on a line; an empty list name means the line holds no bot.
struct BotLineResults {
    QString collListName;
    QString collBotName;
    QString collModel;
    QString collTopColor;
    QString collBottomColor;
};

// Splits one line (without its line end) into the five fields. A malformed line throws
// LauncherError 5 at the step that fails; the fields found before that step are already in
// `results`.
void parseBotLine(const QString& line, BotLineResults& results);

}  // namespace BotCollectionFile
