#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "config/ConfigCommands.h"
#include "launch/GameLaunch.h"

class ProgramState;
struct AppContext;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolBar;
class PlayerOptionsWindow;

// The launcher's one main window: the eight-page wizard, its menus and toolbar. The pages show
// the configuration model and hand every player's change to it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(ProgramState& state);

    // The wizard pages in the order in which Next walks through them.
    QList<QWidget*> pages() const { return m_pages; }
    QWidget* currentPage() const;

    // The controls of the configuration model, by catalogue name.
    QWidget* control(const QString& name) const { return m_controls.value(name); }

    // The wizard's frames, in the order of their names.
    QWidget *frm1Welcome, *frm2BotControls, *frm3BotBehaviour, *frm4BotMisc, *frm5GameType,
        *frm6DeathMSet, *frm7PlayerOpt, *frm8WeapPri;

    // The controls of the configuration model, page by page.
    QCheckBox *chkConstant, *chkFOV, *chkWay, *chkHear, *chkPain, *chkSpeedup, *chkAI;
    QLineEdit *txtNumBots, *txtBotAcc, *txtBotRunSpd, *txtFOV, *txtPhyUpdSpd, *txtThinkSpd;
    QLabel* lblNumBots;
    QCheckBox *chkOnlyCrow, *chkBotChat, *chkTripMine, *chkGaussJump, *chkReaction, *chkAngle;
    QLineEdit *txtCrowbar, *txtGlock, *txtMagnum, *txtMP5, *txtShotgun, *txtCrossbow, *txtRPG,
        *txtGauss, *txtEgon, *txtHornet, *txtGrenades, *txtSnarks, *txtSatchel, *txtTripmine;
    QCheckBox *chkUseBotCFG, *chkExternalChat, *chkLoadSettingsEveryMap;
    QPushButton *cmdSelectBotCFG, *cmdSelectBotChat;
    QRadioButton *optDeath, *optTeam, *optCoop;
    QCheckBox *chkFallDam, *chkWeapStay, *chkForceRes, *chkFootsteps, *chkAutoCross, *chkFlash;
    QLineEdit* txtMaxPlayer;
    QCheckBox *chkFragLimit, *chkTimeLimit;
    QLineEdit *txtFragLimit, *txtTimeLimit;
    QPushButton* cmdChooseCyc;
    QLineEdit* txtPlayName;
    QPushButton *cmdChooseMod, *cmdDecalSel;
    QPushButton* cmdLaunchString;

    QMenu *mnuFile, *mnuCustom, *mnuMapCont, *mnuHelp;
    QAction *itmNewConfig, *itmOpenConfig, *itmSaveConfig, *itmLocate, *itmExit;
    QAction *itmBotChar, *itmBotSpeech, *itmEditMapCyc, *itmContents, *itmAbout;
    QToolBar* tbToolBar;

    static const QString QuitTitle, QuitPrompt;

signals:
    // File > Exit answered Yes: the run ends at once, without any closing steps.
    void programEndRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPages(QWidget* client);
    void buildMenus();
    void buildToolbar();
    QWidget* makeControl(const QString& name, QWidget* page);
    void place(const QString& name, int x, int y, int w, int h = 20);
    void placeBox(const QString& name, int x, int y, int labelWidth, int boxWidth);
    void refresh(const QString& name);
    void showPage(int index);
    void toolbarClicked(QAction* action);
    void openToolWindow(QWidget* window);
    void chooseModel();
    bool askQuit();
    void updateCaption();

    ProgramState& m_state;
    AppContext& m_context;
    ConfigCommands m_commands;
    GameLaunch m_launch;
    QList<QWidget*> m_pages;
    QHash<QString, QWidget*> m_controls;
    QHash<QString, QLabel*> m_labels;
    QPointer<PlayerOptionsWindow> m_playerOptions;
};
