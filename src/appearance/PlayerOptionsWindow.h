#pragma once

#include "appearance/ColourReceiver.h"
#include "widgets/ToolWindow.h"

class QLabel;
class QPushButton;
class QTimer;
class ColourFillGroup;
class ColourSquare;
class ColourTable;
class ConfigModel;
class ModelPickerView;
struct ColourPick;

// Player Options: the player's model and colours. It edits its own colour pair, so a bot
// selected in the lab meanwhile cannot change what "Done..." commits; only "Done..." writes
// PlayerModel, TopColor and BottomColor.
class PlayerOptionsWindow : public ToolWindow, public ColourReceiver {
    Q_OBJECT
public:
    PlayerOptionsWindow(AppContext& context, ConfigModel& model, ColourTable& colours,
                        ColourPick& pick);

    // The colour pair being edited (CurTopColor, CurBottomColor of this window).
    QString curTopColor() const { return m_curTopColor; }
    QString curBottomColor() const { return m_curBottomColor; }

    void takeTopColour(const QString& number, QRgb colour) override;
    void takeBottomColour(const QString& number, QRgb colour) override;

    QLabel* lblHowto;
    ModelPickerView* models;  // pctModels, scrlModels
    QLabel* Label3;
    QPushButton* cmdTopColourChange;
    ColourSquare* shpTopCol;
    QLabel* Label4;
    QPushButton* cmdBottomColourChange;
    ColourSquare* shpBotCol;
    ColourFillGroup* fill;  // lblPopArray, pctSel, pctSwash, scrlColr
    QTimer* WaitaSecond;
    QPushButton* cmdDone;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void seedPair();
    void doColours();
    void done();

    ConfigModel& m_model;
    ColourTable& m_colours;
    ColourPick& m_pick;
    QString m_curTopColor;
    QString m_curBottomColor;
};
