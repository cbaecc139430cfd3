#pragma once

#include <QString>
#include <array>

// One bot of a collection: five texts. A row that holds no bot has an empty list name.
struct BotEntry {
    QString listName;
    QString botName;
    QString botModel;
    QString botTopColor;
    QString botBottomColor;

    void clear() { *this = BotEntry{}; }
    bool operator==(const BotEntry&) const = default;
};

// The bot table: 51 rows, and the row that the lab's editor was last loaded from. It outlives
// the lab: closing the lab keeps the bots for the rest of the run.
struct BotTable {
    static constexpr int Rows = 51;
    std::array<BotEntry, Rows> botArray{};
    qint16 lastBotIndex = 0;

    void clearAll() {
        for (BotEntry& row : botArray) row.clear();
    }
};
