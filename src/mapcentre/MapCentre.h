#pragma once

#include <QString>
#include <QStringList>

struct AppContext;
struct FileDialogRequest;

// What the Map Centre works on: the map files of the modification, listed once when the
// window opens, the cycle being built, and the file name that its dialog remembers.
class MapCentre {
public:
    // Lists the maps of the modification folder named in the settings store.
    explicit MapCentre(AppContext& context);

    // The "*.bsp" file names in the "maps" folder of `modDir` (both found without regard to
    // letter case), in alphabetical order. Empty when `modDir` is empty or the folder cannot
    // be listed.
    static QStringList listMaps(const QString& modDir);

    const QStringList& maps() const { return m_maps; }
    const QStringList& cycle() const { return m_cycle; }

    // `row` is the selected row of the map list, -1 for none: no map shows a message.
    void addMap(int row);
    void addAllMaps();
    // `index` is the selected cycle entry, -1 for none: no entry shows a message.
    void removeMap(int index);
    // Remove All Maps and New Map Cycle: the cycle is emptied without a question.
    void clearCycle();

    // The File menu's commands. Each reports its own failures; Cancel ends one silently.
    void openCycle();
    void saveCycle();

    inline static const QString SelectTitle = QStringLiteral("Select a Map");
    inline static const QString SelectToAddText = QStringLiteral("Please select a map to add");
    inline static const QString SelectToRemoveText =
        QStringLiteral("Please select a map to remove.");

private:
    FileDialogRequest dialogRequest() const;

    AppContext& m_context;
    QStringList m_maps;
    QStringList m_cycle;
    QString m_fileName;
};
