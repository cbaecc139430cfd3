#include "mapcentre/MapCentreWindow.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "assets/Pictures.h"
#include "widgets/OneRowDelegate.h"
#include "widgets/WindowLayout.h"

using namespace WindowLayout;

namespace {
// The window is 7845 x 5430 twips with its frame; this is what is left inside a sizable frame
// (4 pixels a side), the caption (19) and the menu bar (19).
constexpr QSize InnerArea(523 - 8, 362 - 8 - 19 - 19);
}  // namespace

MapCentreWindow::MapCentreWindow(AppContext& context, QWidget* mainWindow)
    : ToolWindow(context, mainWindow, QStringLiteral("frmMapCentre"), QStringLiteral("Map Centre")),
      m_centre(context) {
    setFont(layoutFont(font()));
    menuBar = desktopMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    itmNewCyc = mnuFile->addAction(QStringLiteral("&New Map Cycle"));
    itmNewCyc->setObjectName(QStringLiteral("itmNewCyc"));
    itmOpenCycle = mnuFile->addAction(QStringLiteral("&Open Map Cycle"));
    itmOpenCycle->setObjectName(QStringLiteral("itmOpenCycle"));
    itmSaveCycle = mnuFile->addAction(QStringLiteral("&Save Map Cycle"));
    itmSaveCycle->setObjectName(QStringLiteral("itmSaveCycle"));
    itmBreak = mnuFile->addSeparator();
    itmBreak->setObjectName(QStringLiteral("itmBreak"));
    itmExit = mnuFile->addAction(QStringLiteral("E&xit"));
    itmExit->setObjectName(QStringLiteral("itmExit"));

    // No control has a colour of the launcher's: the lists' scroll bars follow the desktop.
    leaveTextToDesktop(this);
    QWidget* area = addClientArea(menuBar);

    Picture1 = placed<QLabel>(area, "Picture1", twips(240, 0, 4875, 570));
    const QString heading = QStringLiteral("Map Cycle Constructor");
    Picture1->setPixmap(Pictures::lettering(heading, Picture1->size(), Pictures::Orange));
    Picture1->setAccessibleName(heading);

    fileMapList = placed<QListWidget>(area, "fileMapList", twips(240, 600, 2655, 3990));
    cmdAddMap = placed<QPushButton>(area, "cmdAddMap", twips(3240, 1200, 1335, 495));
    cmdAddMap->setText(QStringLiteral("Add Map-->"));
    cmdAddAllMaps = placed<QPushButton>(area, "cmdAddAllMaps", twips(3240, 1920, 1335, 495));
    cmdAddAllMaps->setText(QStringLiteral("Add All Maps-->"));
    cmdRemoveAllMaps = placed<QPushButton>(area, "cmdRemoveAllMaps", twips(3240, 2640, 1335, 495));
    cmdRemoveAllMaps->setText(QStringLiteral("<--Remove All Maps"));
    cmdRemoveMap = placed<QPushButton>(area, "cmdRemoveMap", twips(3240, 3360, 1335, 495));
    cmdRemoveMap->setText(QStringLiteral("<--Remove Map"));
    lstSelectedMaps = placed<QListWidget>(area, "lstSelectedMaps", twips(4920, 600, 2535, 3960));
    for (QPushButton* button : {cmdAddMap, cmdAddAllMaps, cmdRemoveAllMaps, cmdRemoveMap})
        fitCaption(button);
    for (QListWidget* list : {fileMapList, lstSelectedMaps}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setItemDelegate(new OneRowDelegate(list));
    }
    fileMapList->setAccessibleName(QStringLiteral("Maps"));
    lstSelectedMaps->setAccessibleName(QStringLiteral("Map Cycle"));

    // The map list is filled once; it is not refreshed while the window is open.
    fileMapList->addItems(m_centre.maps());

    connect(cmdAddMap, &QPushButton::clicked, this, [this] {
        m_centre.addMap(selectedRow(fileMapList));
        showCycle(selectedRow(lstSelectedMaps));
    });
    connect(cmdAddAllMaps, &QPushButton::clicked, this, [this] {
        m_centre.addAllMaps();
        showCycle(selectedRow(lstSelectedMaps));
    });
    connect(cmdRemoveMap, &QPushButton::clicked, this, [this] {
        m_centre.removeMap(selectedRow(lstSelectedMaps));
        showCycle();
    });
    connect(cmdRemoveAllMaps, &QPushButton::clicked, this, [this] {
        m_centre.clearCycle();
        showCycle();
    });
    connect(itmNewCyc, &QAction::triggered, this, [this] {
        m_centre.clearCycle();
        showCycle();
    });
    connect(itmOpenCycle, &QAction::triggered, this, [this] {
        // Open empties the cycle before its dialog shows, so the list is empty behind the
        // dialog and its boxes, and no entry stays selected whatever the file holds.
        lstSelectedMaps->clear();
        m_centre.openCycle();
        showCycle();
    });
    connect(itmSaveCycle, &QAction::triggered, this, [this] { m_centre.saveCycle(); });
    connect(itmExit, &QAction::triggered, this, &QWidget::close);

    resize(InnerArea.width(), InnerArea.height() + menuBar->sizeHint().height());
}

// Appending keeps the cycle's selection: the add commands pass the row selected before.
void MapCentreWindow::showCycle(int selected) {
    showList(lstSelectedMaps, m_centre.cycle(), selected);
}
