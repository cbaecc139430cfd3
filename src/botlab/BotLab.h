#pragma once

#include <QString>
#include <QStringList>

#include "platform/Prompts.h"

struct AppContext;
struct BotTable;
struct ColourPick;
class BotLabView;

// The commands of the Bot Construction Lab over the bot table, the bot list's entries and the
// editor (name, model Tag and the shared colour pair). Edits reach the table only through
// saveLastBot.
class BotLab {
public:
    static constexpr int MaxEntries = 51;
    static constexpr int MaxBotNumber = 50;
    inline static const QString DesignBotName = QStringLiteral("<Bot Name>");
    inline static const QString DialogFilter = QStringLiteral("Config Files (*.cfg)|*.cfg");

    BotLab(AppContext& context, BotTable& bots, ColourPick& pick);

    void setView(BotLabView* view) { m_view = view; }

    const QStringList& entries() const { return m_entries; }
    // Whether the entries changed since the last call: a view refills its list only then, so
    // that a list that stays as it is keeps its state.
    bool takeEntriesChanged();
    // -1 when no entry is selected.
    int selectedIndex() const { return m_selected; }
    // The text of the entry at `index`; empty where the list has none.
    QString entryText(int index) const;

    const QString& botName() const { return m_botName; }
    void setBotName(const QString& name) { m_botName = name; }
    const QString& modelTag() const { return m_modelTag; }
    void setModelTag(const QString& tag) { m_modelTag = tag; }

    // A fresh window: the editor is about to show row 0.
    void load();
    // The commit: the editor's values into row LastBotIndex.
    void saveLastBot();
    // The Click of the bot list: commit, then show row `index`.
    void select(int index);

    void newBot();
    void deleteBot();
    void newBotCollection();
    void openBotCollection();
    void saveBotCollection();
    // The reader behind Open Bot Collection.
    void populateList();

    // The editor shows row `row`: name, model and colours. Used by the selection, by Delete
    // Bot and after a reading.
    void showRow(int row);
    void doColours(int row);

private:
    void removeBotFromArray(int row);
    void removeArrayGap(int row, int count);
    void renumberBots();
    void noMoreSpace();
    FileDialogRequest dialogRequest() const;
    // One attempt of Open Bot Collection: false when the player is to be asked for another
    // file.
    bool tryOpen();

    AppContext& m_context;
    BotTable& m_bots;
    ColourPick& m_pick;
    BotLabView* m_view = nullptr;
    // Every change of the entries goes through here, so that views know of it.
    QStringList& changeEntries() {
        m_entriesChanged = true;
        return m_entries;
    }

    QStringList m_entries;
    bool m_entriesChanged = false;
    int m_selected = -1;
    QString m_botName = DesignBotName;
    QString m_modelTag;
    // The name the file dialogs start with: the one last chosen while the lab is open.
    QString m_dialogFileName;
};
