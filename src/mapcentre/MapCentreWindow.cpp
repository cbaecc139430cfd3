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

namespace {
// Places are kept in twips, 15 to a pixel.
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// The small sans serif that the places were made for; where none of these families is
// installed, the desktop's own.
QFont layoutFont(QFont font) {
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setPointSize(8);
    return font;
}

// Makes the caption of a widget of fixed size fit: the font shrinks by half a point at a time,
// down to 6 points, while the caption does not fit.
void shrinkToFit(QWidget* widget, const std::function<bool(const QFontMetrics&)>& fits) {
    QFont font = widget->font();
    while (!fits(QFontMetrics(font)) && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        widget->setFont(font);
    }
}

void fitCaption(QPushButton* button) {
    shrinkToFit(button, [button](const QFontMetrics& metrics) {
        return metrics.horizontalAdvance(button->text()) <= button->width() - 6;
    });
}

template <typename W>
W* placed(QWidget* parent, const char* name, QRect place) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(place);
    return widget;
}

// The selected row of a list, -1 when none is selected (a current row alone is no choice).
int selectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

// Shows `entries` in `list`. Entries added at the end are appended, so the selection stays;
// any other change fills the list anew, without a selection.
void showList(QListWidget* list, const QStringList& entries) {
    const int shown = list->count();
    bool prefix = shown <= entries.size();
    for (int i = 0; prefix && i < shown; ++i) prefix = list->item(i)->text() == entries[i];
    if (!prefix) {
        list->clear();
        list->addItems(entries);
        return;
    }
    list->addItems(entries.mid(shown));
}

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
    for (QListWidget* list : {fileMapList, lstSelectedMaps})
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    fileMapList->setAccessibleName(QStringLiteral("Maps"));
    lstSelectedMaps->setAccessibleName(QStringLiteral("Map Cycle"));

    // The map list is filled once; it is not refreshed while the window is open.
    fileMapList->addItems(m_centre.maps());

    connect(cmdAddMap, &QPushButton::clicked, this, [this] {
        m_centre.addMap(selectedRow(fileMapList));
        showCycle();
    });
    connect(cmdAddAllMaps, &QPushButton::clicked, this, [this] {
        m_centre.addAllMaps();
        showCycle();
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

void MapCentreWindow::showCycle() { showList(lstSelectedMaps, m_centre.cycle()); }
