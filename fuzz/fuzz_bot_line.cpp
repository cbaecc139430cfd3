// parseBotLine on one line: a malformed line is error 5 and nothing else; a bot that it reads
// is written as a line that reads back as the same bot.
#include "FuzzSupport.h"
#include "botlab/BotCollectionFile.h"
#include "botlab/BotTable.h"
#include "platform/LauncherError.h"

using BotCollectionFile::BotLineResults;

namespace {

bool parse(const QString& line, BotLineResults& results) {
    try {
        BotCollectionFile::parseBotLine(line, results);
        return true;
    } catch (const LauncherError& error) {
        Fuzz::check(error.number == ErrorNumber::InvalidArgument, "not error 5", line);
        return false;
    }
}

BotEntry entry(const BotLineResults& r) {
    return {r.collListName, r.collBotName, r.collModel, r.collTopColor, r.collBottomColor};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A line comes without its line end.
    QString line = Fuzz::text(data, size);
    if (const qsizetype cr = line.indexOf(u'\r'); cr >= 0) line.truncate(cr);

    BotLineResults results;
    if (!parse(line, results)) return 0;
    if (line.isEmpty() || line.front() == u'#') {
        Fuzz::check(entry(results) == BotEntry{}, "a comment line yields fields", line);
        return 0;
    }
    const BotEntry bot = entry(results);
    if (bot.listName.isEmpty()) return 0;
    for (const QString& field : {bot.listName, bot.botModel, bot.botTopColor})
        Fuzz::check(!field.contains(u' '), "a field that ends at a blank holds one", line);
    Fuzz::check(!bot.botName.contains(u'"'), "a bot name holds a double quote", line);

    const QString written = BotCollectionFile::botLine(bot);
    BotLineResults again;
    Fuzz::check(parse(written, again), "a written bot line is malformed", written);
    Fuzz::check(entry(again) == bot, "a written bot line reads back differently",
                line + QStringLiteral(" -> ") + written);
    return 0;
}
