#pragma once

#include "widgets/ToolWindow.h"
#include "mapcentre/MapCentre.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

// The Map Centre: builds a map cycle from the modification's map files. Each opening starts
// with an empty cycle.
class MapCentreWindow : public ToolWindow {
    Q_OBJECT
public:
    MapCentreWindow(AppContext& context, QWidget* mainWindow);

    const MapCentre& centre() const { return m_centre; }

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* itmNewCyc;
    QAction* itmOpenCycle;
    QAction* itmSaveCycle;
    QAction* itmBreak;
    QAction* itmExit;

    QLabel* Picture1;
    QListWidget* fileMapList;
    QPushButton* cmdAddMap;
    QPushButton* cmdAddAllMaps;
    QPushButton* cmdRemoveAllMaps;
    QPushButton* cmdRemoveMap;
    QListWidget* lstSelectedMaps;

private:
    void showCycle(int selected = -1);

    MapCentre m_centre;
};
