#pragma once

#include "appearance/ColourReceiver.h"
#include "botlab/BotLab.h"
#include "botlab/BotLabView.h"
#include "widgets/ToolWindow.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
struct BotTable;
class ColourFillGroup;
class ColourSquare;
class ColourTable;
class ModelPickerView;
struct ColourPick;

// The Bot Construction Lab: builds, opens and saves bot collections. The commands are
// BotLab's; the window turns clicks into its calls and shows its state.
class CustomLabWindow : public ToolWindow, public ColourReceiver, private BotLabView {
    Q_OBJECT
public:
    CustomLabWindow(AppContext& context, QWidget* mainWindow, BotTable& bots, ColourTable& colours,
                    ColourPick& pick);
    ~CustomLabWindow() override;

    BotLab& lab() { return m_lab; }

    // The colour selector's pick, opened by the two "Change..." buttons.
    void takeTopColour(const QString& number, QRgb colour) override;
    void takeBottomColour(const QString& number, QRgb colour) override;

    // Controls, named as the lab names them.
    QLabel* Picture1;
    ModelPickerView* models;  // pctModels, scrlModels and the pictures imglModels
    QLabel* pctModels;
    QScrollBar* scrlModels;
    QLabel* Label3;
    ColourSquare* shpTopCol;
    QPushButton* cmdTopColourChange;
    QLabel* Label4;
    ColourSquare* shpBotCol;
    QPushButton* cmdBottomColourChange;
    QLabel* Label1;
    QLineEdit* txtBotName;
    QPushButton* cmdNewBot;
    QPushButton* cmdDelete;
    QLabel* Label2;
    QComboBox* cmboBotList;
    ColourFillGroup* fill;  // pctSwash, pctSel, scrlColr, lblPopArray
    QLabel* pctSwash;
    QLabel* pctSel;
    QScrollBar* scrlColr;
    QLabel* lblPopArray;
    QLabel* lblHowto;
    QMenu* mnuFile;
    QAction* itmNewCol;
    QAction* itmOpenColl;
    QAction* itmSaveColl;
    QAction* itmBrk;
    QAction* itmExit;

protected:
    bool event(QEvent* event) override;

private:
    // BotLabView
    void doPictures(int row) override;
    void paintColours() override;
    void resetModelScroll() override;
    void showUnsupportedModel() override;

    void buildControls(QWidget* client);
    void buildListField();
    QMenuBar* buildMenu();
    // Runs one of the lab's commands, then shows the list and the name box as it left them.
    template <typename Command>
    void run(Command command);
    void showLab();

    BotTable& m_bots;
    ColourTable& m_colours;
    ColourPick& m_pick;
    BotLab m_lab;
    bool m_fieldFinishing = false;
};
