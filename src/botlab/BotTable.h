#pragma once

#include <QString>
#include <array>

// One bot of a collection: five texts.
struct BotEntry {
    QString listName;
    QString botName;
    QString botModel;
    QString botTopColor;
    QString botBottomColor;
};

// The bot table: 51 rows, and the row that the lab's editor was last loaded from.
struct BotTable {
    static constexpr int Rows = 51;
    std::array<BotEntry, Rows> botArray{};
    qint16 lastBotIndex = 0;
};
