#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>

#include "appearance/PlayerOptionsWindow.h"
#include "assets/Pictures.h"
#include "botlab/CustomLabWindow.h"
#include "chatlab/BotSpeechWindow.h"
#include "config/Catalogue.h"
#include "core/AppContext.h"
#include "core/NumberText.h"
#include "core/SettingsKeys.h"
#include "core/ToolWindow.h"
#include "core/WindowLayout.h"
#include "mapcentre/MapCentreWindow.h"
#include "platform/DocumentOpen.h"
#include "platform/LauncherError.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "ui/main/AboutWindow.h"
#include "ui/main/ProgramState.h"

const QString MainWindow::QuitTitle = QStringLiteral("Exit Talvik Launcher");
const QString MainWindow::QuitPrompt =
    QStringLiteral("Are you sure you want to quit the launcher?");

using WindowLayout::px;

namespace {
constexpr int ClientWidth = px(6195), ClientHeight = px(4095);
constexpr int ToolbarHeight = px(420);
constexpr int PageLeft = px(240), PageTop = px(600);
constexpr int PageWidth = px(5655), PageHeight = px(3135);
constexpr int ButtonTop = px(2520), ButtonWidth = px(1335), ButtonHeight = px(495);
constexpr int PrevLeft = px(2760), NextLeft = px(4200);

struct PageInfo {
    const char* heading;  // heading picture's name
    const char* words;
};
// In display order, like Catalogue::pageFrames().
const PageInfo pageInfo[8] = {{"Picture4", "Welcome"},
                              {"Picture3", "Control"},
                              {"Picture2", "Behaviour"},
                              {"Picture8", "Weapon Priorities"},
                              {"Picture1", "Miscellaneous"},
                              {"Picture5", "Game Type"},
                              {"Picture6", "Deathmatch Settings"},
                              {"Picture7", "Player Options"}};

template <typename T>
void bind(T*& member, const QHash<QString, QWidget*>& controls, const char* name) {
    member = qobject_cast<T*>(controls.value(QString::fromLatin1(name)));
    Q_ASSERT_X(member, "MainWindow", name);
}
}  // namespace

MainWindow::MainWindow(ProgramState& state)
    : m_state(state),
      m_context(state.context),
      m_commands(state.context, state.model),
      m_launch(state.context, state.model) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(Pictures::appIcon());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client area is black; the menu bar keeps the desktop's colours.
    ToolWindow::applyLauncherLook(client);
    setCentralWidget(client);
    buildPages(client);
    buildMenus();
    buildToolbar();
    ToolWindow::applyLauncherLook(tbToolBar);

    // Load: caption, start values, page 1 alone.
    updateCaption();
    connect(&m_state.model, &ConfigModel::configNameChanged, this, &MainWindow::updateCaption);
    m_state.model.setStartValues();
    showPage(0);

    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    m_context.windows.opened(this, [this] { close(); });
}

QWidget* MainWindow::currentPage() const {
    for (QWidget* page : m_pages)
        if (!page->isHidden()) return page;
    return nullptr;
}

void MainWindow::updateCaption() {
    setWindowTitle(SettingsKeys::AppTitle + QStringLiteral(" - ") + m_state.model.configName());
}

QWidget* MainWindow::makeControl(const QString& name, QWidget* page) {
    const ControlDef* def = Catalogue::find(name);
    QWidget* widget = nullptr;
    ConfigModel& model = m_state.model;
    switch (def->kind) {
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(def->caption, page);
            connect(box, &QCheckBox::clicked, this, [this, name, &model](bool checked) {
                model.setChecked(name, checked);
                refresh(name);
            });
            widget = box;
            break;
        }
        case ControlKind::Option: {
            auto* option = new QRadioButton(def->caption, page);
            // The model keeps the options of a page exclusive.
            option->setAutoExclusive(false);
            connect(option, &QRadioButton::clicked, this, [this, name, &model] {
                model.setChecked(name, true);
                refresh(name);
            });
            widget = option;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(page);
            connect(edit, &QLineEdit::textEdited, this,
                    [name, &model](const QString& text) { model.setText(name, text); });
            if (name != u"txtNumBots" && !def->caption.isEmpty()) {
                auto* label = new QLabel(def->caption, page);
                label->setObjectName(QStringLiteral("lbl") + name.mid(3));
                label->setBuddy(edit);
                m_labels.insert(name, label);
            }
            widget = edit;
            break;
        }
        case ControlKind::Label:
            widget = new QLabel(def->caption, page);
            break;
        case ControlKind::Button:
            widget = new QPushButton(def->caption, page);
            break;
        case ControlKind::Variable:
            return nullptr;
    }
    widget->setObjectName(name);
    widget->setToolTip(def->tooltip);
    if (!def->tag.isEmpty()) widget->setProperty("tag", def->tag);
    m_controls.insert(name, widget);
    refresh(name);
    return widget;
}

void MainWindow::refresh(const QString& name) {
    QWidget* widget = m_controls.value(name);
    if (!widget) return;
    const ConfigModel& model = m_state.model;
    const QSignalBlocker blocker(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
        button->setChecked(model.isChecked(name));
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->text() != model.text(name))
        edit->setText(model.text(name));
    widget->setEnabled(model.isEnabled(name));
}

void MainWindow::place(const QString& name, int x, int y, int w, int h) {
    QWidget* widget = m_controls.value(name);
    // A check box or option is no wider than its caption, so that all of it reacts to a click.
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        w = std::min(w, widget->sizeHint().width());
    widget->setGeometry(x, y, w, h);
}

void MainWindow::placeBox(const QString& name, int x, int y, int labelWidth, int boxWidth) {
    QLabel* label = m_labels.value(name);
    if (name == u"txtNumBots") label = lblNumBots;
    if (label) label->setGeometry(x, y + 2, labelWidth, 16);
    m_controls.value(name)->setGeometry(x + labelWidth + 4, y, boxWidth, 20);
}

void MainWindow::buildPages(QWidget* client) {
    const QStringList& frames = Catalogue::pageFrames();
    QFont pageFont = font();
    pageFont.setPixelSize(11);
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);

    for (int i = 0; i < frames.size(); ++i) {
        auto* page = new QWidget(client);
        page->setObjectName(frames[i]);
        page->setGeometry(PageLeft, PageTop - ToolbarHeight, PageWidth, PageHeight);
        page->setFont(pageFont);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, Qt::black);
        palette.setColor(QPalette::WindowText, buttonFace);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
        page->setPalette(palette);
        page->setAutoFillBackground(true);
        page->hide();

        auto* heading = new QLabel(page);
        heading->setObjectName(QString::fromLatin1(pageInfo[i].heading));
        heading->setPixmap(Pictures::heading(QString::fromLatin1(pageInfo[i].words)));
        heading->move(4, 2);
        heading->adjustSize();

        // The frame's own digit names its buttons.
        const QChar digit = frames[i].at(3);
        if (i > 0) {
            auto* prev = new QPushButton(QStringLiteral("Previous..."), page);
            prev->setObjectName(QStringLiteral("cmdPrev") + digit);
            prev->setGeometry(PrevLeft, ButtonTop, ButtonWidth, ButtonHeight);
            connect(prev, &QPushButton::clicked, this, [this, i] { showPage(i - 1); });
        }
        if (i + 1 < frames.size()) {
            auto* next = new QPushButton(QStringLiteral("Next..."), page);
            next->setObjectName(QStringLiteral("cmdNext") + digit);
            next->setGeometry(NextLeft, ButtonTop, ButtonWidth, ButtonHeight);
            connect(next, &QPushButton::clicked, this, [this, i] {
                showPage(i + 1);
                if (i == 2) cmdLaunchString->show();
            });
        }
        m_pages << page;
    }
    frm1Welcome = m_pages[0];
    frm2BotControls = m_pages[1];
    frm3BotBehaviour = m_pages[2];
    frm8WeapPri = m_pages[3];
    frm4BotMisc = m_pages[4];
    frm5GameType = m_pages[5];
    frm6DeathMSet = m_pages[6];
    frm7PlayerOpt = m_pages[7];

    for (const ControlDef& def : Catalogue::controls())
        if (def.page >= 1 && def.page <= 8) makeControl(def.name, m_pages[def.page - 1]);
    connect(&m_state.model, &ConfigModel::controlChanged, this, &MainWindow::refresh);

    bind(chkConstant, m_controls, "chkConstant");
    bind(chkFOV, m_controls, "chkFOV");
    bind(chkWay, m_controls, "chkWay");
    bind(chkHear, m_controls, "chkHear");
    bind(chkPain, m_controls, "chkPain");
    bind(chkSpeedup, m_controls, "chkSpeedup");
    bind(chkAI, m_controls, "chkAI");
    bind(txtNumBots, m_controls, "txtNumBots");
    bind(txtBotAcc, m_controls, "txtBotAcc");
    bind(txtBotRunSpd, m_controls, "txtBotRunSpd");
    bind(txtFOV, m_controls, "txtFOV");
    bind(txtPhyUpdSpd, m_controls, "txtPhyUpdSpd");
    bind(txtThinkSpd, m_controls, "txtThinkSpd");
    bind(lblNumBots, m_controls, "lblNumBots");
    bind(chkOnlyCrow, m_controls, "chkOnlyCrow");
    bind(chkBotChat, m_controls, "chkBotChat");
    bind(chkTripMine, m_controls, "chkTripMine");
    bind(chkGaussJump, m_controls, "chkGaussJump");
    bind(chkReaction, m_controls, "chkReaction");
    bind(chkAngle, m_controls, "chkAngle");
    bind(txtCrowbar, m_controls, "txtCrowbar");
    bind(txtGlock, m_controls, "txtGlock");
    bind(txtMagnum, m_controls, "txtMagnum");
    bind(txtMP5, m_controls, "txtMP5");
    bind(txtShotgun, m_controls, "txtShotgun");
    bind(txtCrossbow, m_controls, "txtCrossbow");
    bind(txtRPG, m_controls, "txtRPG");
    bind(txtGauss, m_controls, "txtGauss");
    bind(txtEgon, m_controls, "txtEgon");
    bind(txtHornet, m_controls, "txtHornet");
    bind(txtGrenades, m_controls, "txtGrenades");
    bind(txtSnarks, m_controls, "txtSnarks");
    bind(txtSatchel, m_controls, "txtSatchel");
    bind(txtTripmine, m_controls, "txtTripmine");
    bind(chkUseBotCFG, m_controls, "chkUseBotCFG");
    bind(chkExternalChat, m_controls, "chkExternalChat");
    bind(chkLoadSettingsEveryMap, m_controls, "chkLoadSettingsEveryMap");
    bind(cmdSelectBotCFG, m_controls, "cmdSelectBotCFG");
    bind(cmdSelectBotChat, m_controls, "cmdSelectBotChat");
    bind(optDeath, m_controls, "optDeath");
    bind(optTeam, m_controls, "optTeam");
    bind(optCoop, m_controls, "optCoop");
    bind(chkFallDam, m_controls, "chkFallDam");
    bind(chkWeapStay, m_controls, "chkWeapStay");
    bind(chkForceRes, m_controls, "chkForceRes");
    bind(chkFootsteps, m_controls, "chkFootsteps");
    bind(chkAutoCross, m_controls, "chkAutoCross");
    bind(chkFlash, m_controls, "chkFlash");
    bind(txtMaxPlayer, m_controls, "txtMaxPlayer");
    bind(chkFragLimit, m_controls, "chkFragLimit");
    bind(chkTimeLimit, m_controls, "chkTimeLimit");
    bind(txtFragLimit, m_controls, "txtFragLimit");
    bind(txtTimeLimit, m_controls, "txtTimeLimit");
    bind(cmdChooseCyc, m_controls, "cmdChooseCyc");
    bind(txtPlayName, m_controls, "txtPlayName");
    bind(cmdChooseMod, m_controls, "cmdChooseMod");
    bind(cmdDecalSel, m_controls, "cmdDecalSel");
    lblNumBots->setBuddy(txtNumBots);
    // The limit boxes have no label of their own: their check box names them.
    txtFragLimit->setAccessibleName(chkFragLimit->text());
    txtTimeLimit->setAccessibleName(chkTimeLimit->text());

    auto pageText = [](QWidget* page, const char* name, const char* text, QRect where) {
        auto* label = new QLabel(QString::fromUtf8(text), page);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(where);
    };

    // Page 1: welcome.
    pageText(frm1Welcome, "lblWelcomeText",
             "Welcome to the Talvik Launcher.  This program will help you run the Talvik "
             "successfully, and also allows you to fully customise it without having to learn "
             "and understand all those pesky console variables.",
             QRect(12, 40, 350, 70));
    pageText(frm1Welcome, "lblClickContinue", "Please click next to continue...",
             QRect(12, 120, 350, 16));

    // Page 2: bot controls; the constant number with its box on top, then check boxes on the
    // left and numbers on the right.
    place(QStringLiteral("chkConstant"), 8, 33, 214, 18);
    placeBox(QStringLiteral("txtNumBots"), 228, 32, 96, 40);
    int y = 58;
    for (const char* name : {"chkFOV", "chkWay", "chkHear", "chkPain", "chkSpeedup", "chkAI"}) {
        place(QString::fromLatin1(name), 8, y, 178, 18);
        y += 21;
    }
    y = 57;
    for (const char* name :
         {"txtBotAcc", "txtBotRunSpd", "txtFOV", "txtPhyUpdSpd", "txtThinkSpd"}) {
        placeBox(QString::fromLatin1(name), 192, y, 132, 40);
        y += 22;
    }

    // Page 3: bot behaviour.
    y = 36;
    for (const char* name :
         {"chkOnlyCrow", "chkBotChat", "chkTripMine", "chkGaussJump", "chkReaction", "chkAngle"}) {
        place(QString::fromLatin1(name), 16, y, 340, 18);
        y += 21;
    }

    // Page 4: weapon priorities, four columns.
    pageText(frm8WeapPri, "Label4",
             "To set the bots' weapon priorities, enter numbers in the boxes.  The higher the "
             "number, the higher the priority.",
             QRect(8, 32, 362, 30));
    const QStringList& weapons = Catalogue::weaponBoxes();
    for (int i = 0; i < weapons.size(); ++i)
        placeBox(weapons[i], 8 + (i % 4) * 91, 66 + (i / 4) * 23, 58, 28);

    // Page 5: external files.
    pageText(frm4BotMisc, "Label3", "Select any custom bot files or chat files you have generated:",
             QRect(8, 34, 362, 16));
    place(QStringLiteral("chkUseBotCFG"), 16, 62, 240, 18);
    place(QStringLiteral("cmdSelectBotCFG"), 262, 59, 100, 24);
    place(QStringLiteral("chkExternalChat"), 16, 92, 240, 18);
    place(QStringLiteral("cmdSelectBotChat"), 262, 89, 100, 24);
    place(QStringLiteral("chkLoadSettingsEveryMap"), 16, 126, 346, 18);

    // Page 6: game type.
    pageText(frm5GameType, "Label1", "Please select a game type:", QRect(8, 34, 362, 16));
    place(QStringLiteral("optDeath"), 24, 60, 300, 18);
    place(QStringLiteral("optTeam"), 24, 82, 300, 18);
    place(QStringLiteral("optCoop"), 24, 104, 300, 18);

    // Page 7: deathmatch settings; rules on the left, limits and the cycle on the right.
    pageText(frm6DeathMSet, "Label2",
             "Please choose your deathmatch game settings:", QRect(8, 32, 362, 16));
    y = 52;
    for (const char* name :
         {"chkFallDam", "chkWeapStay", "chkForceRes", "chkFootsteps", "chkAutoCross", "chkFlash"}) {
        place(QString::fromLatin1(name), 8, y, 176, 18);
        y += 19;
    }
    placeBox(QStringLiteral("txtMaxPlayer"), 190, 51, 116, 48);
    place(QStringLiteral("chkFragLimit"), 190, 77, 116, 18);
    place(QStringLiteral("txtFragLimit"), 310, 76, 48, 20);
    place(QStringLiteral("chkTimeLimit"), 190, 101, 116, 18);
    place(QStringLiteral("txtTimeLimit"), 310, 100, 48, 20);
    place(QStringLiteral("cmdChooseCyc"), 190, 128, 168, 25);

    // Page 8: player options.
    pageText(frm7PlayerOpt, "lblInfo",
             "Please choose player settings: (If none are set, Half-Life will default to the "
             "values in the Multiplayer--Customize Menu)",
             QRect(8, 32, 362, 30));
    placeBox(QStringLiteral("txtPlayName"), 16, 74, 76, 200);
    place(QStringLiteral("cmdChooseMod"), 16, 106, 136, 25);
    place(QStringLiteral("cmdDecalSel"), 160, 106, 136, 25);

    cmdLaunchString = new QPushButton(QStringLiteral("Run the Talvik!"), frm7PlayerOpt);
    cmdLaunchString->setObjectName(QStringLiteral("cmdLaunchString"));
    cmdLaunchString->setGeometry(NextLeft, ButtonTop, ButtonWidth, ButtonHeight);
    cmdLaunchString->hide();

    connect(cmdLaunchString, &QPushButton::clicked, this, [this] { m_launch.run(); });
    connect(cmdSelectBotCFG, &QPushButton::clicked, this, [this] { m_commands.selectBotFile(); });
    connect(cmdSelectBotChat, &QPushButton::clicked, this, [this] { m_commands.selectChatFile(); });
    connect(cmdChooseCyc, &QPushButton::clicked, this, [this] { m_commands.chooseMapCycle(); });
    connect(cmdChooseMod, &QPushButton::clicked, this, &MainWindow::chooseModel);
}

void MainWindow::showPage(int index) {
    for (QWidget* page : m_pages) page->hide();
    m_pages[index]->move(PageLeft, PageTop - ToolbarHeight);
    m_pages[index]->show();
}

void MainWindow::buildMenus() {
    auto item = [this](QMenu* menu, const char* name, const char* caption, auto handler) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto menu = [this](const char* name, const char* caption) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // The configuration commands report their own failures; anything else that reaches a
    // menu item or the toolbar is dropped without a message.
    auto quietly = [](auto&& step) {
        try {
            step();
        } catch (const LauncherError&) {
        }
    };

    mnuFile = menu("mnuFile", "&File");
    itmNewConfig = item(mnuFile, "itmNewConfig", "&New Configuration",
                        [this, quietly] { quietly([this] { m_commands.newConfig(); }); });
    mnuFile->addSeparator();
    itmOpenConfig = item(mnuFile, "itmOpenConfig", "&Open Configuration",
                         [this, quietly] { quietly([this] { m_commands.openConfig(); }); });
    itmSaveConfig = item(mnuFile, "itmSaveConfig", "&Save Configuration",
                         [this, quietly] { quietly([this] { m_commands.saveConfig(); }); });
    mnuFile->addSeparator();
    itmLocate = item(mnuFile, "itmLocate", "&Locate Halflife and the Talvik",
                     [this] { m_state.openSetup(); });
    mnuFile->addSeparator();
    itmExit = item(mnuFile, "itmExit", "E&xit", [this] {
        if (askQuit()) emit programEndRequested();
    });

    mnuCustom = menu("mnuCustom", "&Customisation Lab");
    itmBotChar = item(mnuCustom, "itmBotChar", "Bot &Construction Lab", [this] {
        setEnabled(false);
        openToolWindow(
            new CustomLabWindow(m_context, this, m_state.bots, m_state.colours, m_state.pick));
    });
    itmBotSpeech = item(mnuCustom, "itmBotSpeech", "Bot &Speech Lab", [this] {
        setEnabled(false);
        openToolWindow(new BotSpeechWindow(m_context, this));
    });

    mnuMapCont = menu("mnuMapCont", "&Map Controls");
    itmEditMapCyc = item(mnuMapCont, "itmEditMapCyc", "&Edit Map Cycles", [this] {
        setEnabled(false);
        openToolWindow(new MapCentreWindow(m_context, this));
    });

    mnuHelp = menu("mnuHelp", "&Help");
    itmContents =
        item(mnuHelp, "itmContents", "&Contents (Only a text file at the moment!)", [this] {
            DocumentOpen::open(
                Paths::joinPath(m_context.programDir, QStringLiteral("Contents.txt")));
        });
    mnuHelp->addSeparator();
    itmAbout = item(mnuHelp, "itmAbout", "&About", [this] {
        setEnabled(false);
        openToolWindow(new AboutWindow(m_context, this));
    });
}

void MainWindow::buildToolbar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    tbToolBar->setFixedHeight(ToolbarHeight);
    tbToolBar->setIconSize(QSize(20, 20));
    tbToolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    struct Button {
        const char* name;
        const char* picture;
        const char* key;
    };
    for (const Button& b : {Button{"tbNew", "New", "New Talvik Configuration"},
                            Button{"tbOpen", "Open", "Open a Talvik Configuration"},
                            Button{"tbSave", "Save", "Save the Current Talvik Configuration"}}) {
        QAction* action =
            tbToolBar->addAction(QIcon(Pictures::toolbarIcon(QString::fromLatin1(b.picture))),
                                 QString::fromLatin1(b.key));
        action->setObjectName(QString::fromLatin1(b.name));
        action->setProperty("key", QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.key));
    }
    connect(tbToolBar, &QToolBar::actionTriggered, this, &MainWindow::toolbarClicked);
}

void MainWindow::toolbarClicked(QAction* action) {
    const QString key = action->property("key").toString();
    try {
        if (key == u"New Talvik Configuration")
            m_commands.newConfig();
        else if (key == u"Open a Talvik Configuration")
            m_commands.openConfig();
        else if (key == u"Save the Current Talvik Configuration")
            m_commands.saveConfig();
    } catch (const LauncherError&) {
    }
}

void MainWindow::openToolWindow(QWidget* window) { window->show(); }

void MainWindow::chooseModel() {
    m_state.pick.colorCaller = QStringLiteral("PlayerOpt");
    if (m_playerOptions) {
        m_playerOptions->show();
        m_playerOptions->raise();
        m_playerOptions->activateWindow();
        return;
    }
    m_playerOptions =
        new PlayerOptionsWindow(m_context, m_state.model, m_state.colours, m_state.pick);
    m_playerOptions->show();
}

bool MainWindow::askQuit() {
    return m_context.prompts.message(QuitTitle, QuitPrompt, PromptIcon::Exclamation,
                                     PromptButtons::YesNo, PromptAnswer::Yes) == PromptAnswer::Yes;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    m_context.windows.closeAllExcept(this);
    const bool quit = askQuit();
    if (!isMinimized()) {
        // Stored in twips; nothing reads them back.
        const QRect frame = frameGeometry();
        SettingsStore& settings = m_context.settings;
        settings.write(SettingsKeys::Settings, SettingsKeys::MainLeft,
                       NumberText::of(frame.x() * 15));
        settings.write(SettingsKeys::Settings, SettingsKeys::MainTop,
                       NumberText::of(frame.y() * 15));
        settings.write(SettingsKeys::Settings, SettingsKeys::MainWidth,
                       NumberText::of(frame.width() * 15));
        settings.write(SettingsKeys::Settings, SettingsKeys::MainHeight,
                       NumberText::of(frame.height() * 15));
    }
    if (quit)
        event->accept();
    else
        event->ignore();
}
