/*
 * Builds the wizard window from the catalogue's pages and controls and keeps its widgets in step
 * with the shared configuration model. A user's change goes from a widget's signal into the model,
 * and a change in the model comes back through controlChanged to refresh(), which sets the widget
 * with its signals blocked. Pages have to exist before controls, and controls before the members
 * named after them are bound and placed. showPage() leaves one page visible and takes the keyboard
 * along. Menus, toolbar and page buttons hand their work to command, launch and tool window
 * objects.
 */
#include "ui/main/MainWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
#include "config/ReadControls.h"
#include "core/AppContext.h"
#include "core/NumberText.h"
#include "core/SettingsKeys.h"
#include "mapcentre/MapCentreWindow.h"
#include "platform/DocumentOpen.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "ui/main/AboutWindow.h"
#include "ui/main/ProgramState.h"
#include "widgets/FocusMark.h"
#include "widgets/LauncherPalette.h"
#include "widgets/OneLineInput.h"
#include "widgets/ToolWindow.h"
#include "widgets/WindowLayout.h"

const QString MainWindow::QuitTitle = QStringLiteral("Exit Talvik Launcher");
const QString MainWindow::QuitPrompt =
    QStringLiteral("Are you sure you want to quit the launcher?");

using WindowLayout::px;

namespace {
// The client height counts the toolbar as well as the area below it, and PageTop is likewise
// measured from the toolbar's upper edge. The pages are children of the central widget, which
// begins under the toolbar, so ToolbarHeight is taken off PageTop wherever a page is positioned.
constexpr int ClientWidth = px(6195), ClientHeight = px(4095);
constexpr int ToolbarHeight = px(420);
constexpr int PageLeft = px(240), PageTop = px(600);
constexpr int PageWidth = px(5655), PageHeight = px(3135);
constexpr int ButtonTop = px(2520), ButtonWidth = px(1335), ButtonHeight = px(495);
constexpr int PrevLeft = px(2760), NextLeft = px(4200);

// A wizard page is a property page to a screen reader, named by its heading: the page that
// comes up is announced with the control that takes the focus on it.
class WizardPage : public QWidget {
public:
    using QWidget::QWidget;
};

// Qt offers every object that needs an accessible interface to this factory. A null answer lets Qt
// go on to its other factories, so widgets other than wizard pages keep their usual interface.
// WizardPage has no Q_OBJECT of its own, which is why the test is a dynamic_cast and not a
// qobject_cast.
QAccessibleInterface* pageInterface(const QString&, QObject* object) {
    auto* page = dynamic_cast<WizardPage*>(object);
    return page ? new QAccessibleWidget(page, QAccessible::PropertyPage) : nullptr;
}

}  // namespace

// The initialisers read from the parameter `state` and not from members set beside them, so they
// do not depend on the order in which the header declares the members. The commands and the launch
// work on the same model that the widgets show.
MainWindow::MainWindow(ProgramState& state)
    : m_state(state),
      m_context(state.context),
      m_commands(state.context, state.model),
      m_launch(state.context, state.model) {
    // The factory belongs to the whole process, so the static initialiser installs it with the
    // first window only. It has to be in place before the pages are made and a screen reader can
    // ask about them.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pageInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(Pictures::appIcon());
    FocusMark::follow(this);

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
    // The caption was set by hand just before because the signal reports later changes only. The
    // start values come after buildPages() has connected controlChanged, so changes that the model
    // announces while setting them reach the widgets.
    connect(&m_state.model, &ConfigModel::configNameChanged, this, &MainWindow::updateCaption);
    m_state.model.setStartValues();
    showPage(Page::frm1Welcome);

    // The window's height takes in the menu bar, which ClientHeight leaves out. The menus are
    // built by now, so the size hint already allows for them.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    m_context.windows.opened(this, [this] { close(); });
}

// Asks isHidden() and not isVisible(): a page counts as current once it has been shown explicitly,
// even while the main window itself is not on screen yet. The answer is null until the first
// showPage(), since all pages are made hidden.
QWidget* MainWindow::currentPage() const {
    for (QWidget* page : m_pages)
        if (!page->isHidden()) return page;
    return nullptr;
}

void MainWindow::updateCaption() {
    setWindowTitle(SettingsKeys::AppTitle + QStringLiteral(" - ") + m_state.model.configName());
}

// Makes the widget for one catalogue entry, connects it to the model and gives it its first value.
// The entry's page must already be in m_pages and m_controls must have its full size, because both
// are indexed here without a check. Position and size come later, from place() and placeBox().
void MainWindow::makeControl(const ControlDef& def) {
    QWidget* page = m_pages[int(def.page)];
    QWidget* widget = nullptr;
    ConfigModel& model = m_state.model;
    const Control id = def.id;
    // Each widget follows the signal that fires for every change of its value, whoever makes
    // it (the player, or an assistive tool through the accessibility interface); refresh()
    // blocks it while the window shows the model.
    switch (def.kind) {
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(def.caption, page);
            // The model is written first and then read back, so the box ends up showing what the
            // model holds, whatever the model made of the request. The read-back raises no second
            // toggled signal, as refresh() blocks the box.
            connect(box, &QCheckBox::toggled, this, [this, id, &model](bool checked) {
                model.setChecked(id, checked);
                refresh(id);
            });
            widget = box;
            break;
        }
        case ControlKind::Option: {
            // The options of a page are one group, announced as radio buttons and moved with
            // the arrow keys. The model keeps them exclusive; an option is only ever chosen, so
            // the one that the group unchecks has nothing to tell it.
            auto* option = new QRadioButton(def.caption, page);
            connect(option, &QRadioButton::toggled, this, [this, id, &model](bool checked) {
                if (!checked) return;
                model.setChecked(id, true);
                refresh(id);
            });
            widget = option;
            break;
        }
        case ControlKind::TextBox: {
            auto* edit = new QLineEdit(page);
            // A box whose text a launch line holds as it stands takes no command break either.
            keepOneLine(edit,
                        ConsoleText::launchesAsText(id) ? ConsoleText::CommandBreaks : QString());
            // Nothing is read back here, unlike for the check boxes: the text goes to the model on
            // every keystroke, and a change that the model announces arrives through
            // controlChanged.
            connect(edit, &QLineEdit::textChanged, this,
                    [id, &model](const QString& text) { model.setText(id, text); });
            // txtNumBots is left out because its label is a catalogue control of its own, joined
            // to it in buildPages(). A box without a caption gets no label either. The label's
            // name swaps the three-letter prefix, so "txtPlayName" gives "lblPlayName".
            if (id != Control::txtNumBots && !def.caption.isEmpty()) {
                auto* label = new QLabel(def.caption, page);
                label->setObjectName(QStringLiteral("lbl") + def.name.mid(3));
                label->setBuddy(edit);
                m_labels.insert(edit, label);
            }
            widget = edit;
            break;
        }
        case ControlKind::Label:
            widget = new QLabel(def.caption, page);
            break;
        case ControlKind::Button:
            widget = new QPushButton(def.caption, page);
            break;
    }
    widget->setObjectName(def.name);
    widget->setToolTip(def.tooltip);
    if (!def.tag.isEmpty()) widget->setProperty("tag", def.tag);
    // The widget is entered under its id before refresh() runs, because refresh() looks it up by
    // that id and returns at once when it finds none.
    m_controls[int(id)] = widget;
    refresh(id);
}

// Brings one widget in line with the model. It serves makeControl(), the toggled handlers and the
// model's controlChanged signal, so it must stay harmless when called again for a value that is
// already shown.
void MainWindow::refresh(Control id) {
    QWidget* widget = control(id);
    if (!widget) return;
    const ConfigModel& model = m_state.model;
    // Without the blocker, setting the widget would raise its change signal and write the value
    // straight back into the model. It silences this widget alone: when an option is checked here,
    // Qt unchecks the former one, which still emits toggled(false), and the handler in
    // makeControl() drops that.
    const QSignalBlocker blocker(widget);
    if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable())
        button->setChecked(model.isChecked(id));
    // The text is set only when it differs, because setText() moves the cursor to the end. Someone
    // typing in the middle of a box would otherwise lose their place at each keystroke that comes
    // back from the model.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->text() != model.text(id))
        edit->setText(model.text(id));
    widget->setEnabled(model.isEnabled(id));
}

// The caption's width depends on the font, so the page's font has to be set before this is called;
// buildPages() does so as it creates each page.
void MainWindow::place(QWidget* widget, int x, int y, int w, int h) {
    // A check box or option is no wider than its caption, so that all of it reacts to a click.
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        w = std::min(w, widget->sizeHint().width());
    widget->setGeometry(x, y, w, h);
}

// The box starts 4 pixels after the label's width, whether or not it has a label, and the label
// sits 2 pixels lower to line up with the text. For txtMaxPlayer, x 190 and label width 116 put
// the box at 190 + 116 + 4 = 310, the same left edge as the two limit boxes below it.
void MainWindow::placeBox(QLineEdit* box, int x, int y, int labelWidth, int boxWidth) {
    if (QLabel* label = m_labels.value(box)) label->setGeometry(x, y + 2, labelWidth, 16);
    box->setGeometry(x + labelWidth + 4, y, boxWidth, 20);
}

void MainWindow::buildPages(QWidget* client) {
    const QList<PageDef>& pageDefs = Catalogue::pages();
    QFont pageFont = font();
    pageFont.setPixelSize(11);
    const QColor buttonFace = ToolWindow::buttonFace();

    for (int i = 0; i < pageDefs.size(); ++i) {
        const PageDef& def = pageDefs[i];
        auto* page = new WizardPage(client);
        page->setObjectName(def.frame);
        page->setAccessibleName(def.words);
        page->setGeometry(PageLeft, PageTop - ToolbarHeight, PageWidth, PageHeight);
        page->setFont(pageFont);
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, Qt::black);
        LauncherPalette::setTextColour(palette, buttonFace);
        page->setPalette(palette);
        page->setAutoFillBackground(true);
        page->hide();

        auto* heading = new QLabel(page);
        heading->setObjectName(def.heading);
        heading->setPixmap(Pictures::heading(def.words));
        heading->setAccessibleName(def.words);
        heading->move(4, 2);
        heading->adjustSize();

        // The position in this list is the page's number: showPage() and makeControl() index it
        // with the Page value, so the enum has to follow the catalogue's order.
        m_pages << page;
    }
    int pageIndex = 0;
// Gives each frame member its page by counting along, so TALVIK_PAGES must list the pages in the
// same order as Catalogue::pages(). No name is compared, and a swapped pair would put controls on
// the wrong page.
#define TALVIK_PAGE_BIND(frame, heading, words) frame = m_pages[pageIndex++];
    TALVIK_PAGES(TALVIK_PAGE_BIND)
#undef TALVIK_PAGE_BIND

    m_controls.fill(nullptr, ControlCount);
    for (const ControlDef& def : Catalogue::controls()) makeControl(def);
// The cast is unchecked: the kind in the macro list has to agree with the kind by which
// makeControl() chose the widget class. The members are usable only after this step, and all the
// code below relies on them.
#define TALVIK_CONTROL_BIND(kind, name) \
    name = static_cast<WidgetFor<ControlKind::kind>*>(control(Control::name));
    TALVIK_CONTROLS(TALVIK_CONTROL_BIND)
#undef TALVIK_CONTROL_BIND
    connect(&m_state.model, &ConfigModel::controlChanged, this, &MainWindow::refresh);

    // Made after the pages' controls, so that Tab goes through a page's controls first and
    // then to its buttons.
    for (int i = 0; i < pageDefs.size(); ++i) {
        // The frame's own digit names its buttons.
        const QChar digit = pageDefs[i].frame.at(3);
        // The digit is part of the frame's name and not its position: the fourth page is
        // frm8WeapPri, so its buttons are cmdPrev8 and cmdNext8, while the handlers move by the
        // index i. The first page gets no Previous button and the last no Next.
        if (i > 0) {
            auto* prev = new QPushButton(QStringLiteral("Previous..."), m_pages[i]);
            prev->setObjectName(QStringLiteral("cmdPrev") + digit);
            prev->setGeometry(PrevLeft, ButtonTop, ButtonWidth, ButtonHeight);
            connect(prev, &QPushButton::clicked, this, [this, i] { showPage(Page(i - 1)); });
        }
        if (i + 1 < pageDefs.size()) {
            auto* next = new QPushButton(QStringLiteral("Next..."), m_pages[i]);
            next->setObjectName(QStringLiteral("cmdNext") + digit);
            next->setGeometry(NextLeft, ButtonTop, ButtonWidth, ButtonHeight);
            connect(next, &QPushButton::clicked, this, [this, i] {
                // cmdLaunchString is created further down in this function. That is early enough,
                // because the handler reads the member only when the button is clicked. On a page
                // that is still hidden, show() just marks the button to appear with its page.
                showPage(Page(i + 1));
                // The Run button comes once the player has gone past the bot behaviour.
                if (Page(i) == Page::frm3BotBehaviour) cmdLaunchString->show();
            });
        }
    }

    // makeControl() made no label for this box, so the pair is joined here. It must happen before
    // placeBox() is called for txtNumBots, which finds the label through m_labels.
    lblNumBots->setBuddy(txtNumBots);
    m_labels.insert(txtNumBots, lblNumBots);
    // The limit boxes have no label of their own: their check box names them, and what they
    // hold tells the box from the check box.
    txtFragLimit->setAccessibleName(chkFragLimit->text());
    txtFragLimit->setAccessibleDescription(QStringLiteral("The number of kills"));
    txtTimeLimit->setAccessibleName(chkTimeLimit->text());
    txtTimeLimit->setAccessibleDescription(QStringLiteral("The number of minutes"));
    // The two "Select File..." buttons say which file they choose.
    cmdSelectBotCFG->setAccessibleDescription(QStringLiteral("The external bot CFG file"));
    cmdSelectBotChat->setAccessibleDescription(QStringLiteral("The external chat file"));

    // These labels are made after the controls and the page buttons, but a plain label takes no
    // keyboard focus, so the Tab order is not affected. The rectangle is relative to the page.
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
    place(chkConstant, 8, 33, 214, 18);
    placeBox(txtNumBots, 228, 32, 96, 40);
    int y = 58;
    for (QCheckBox* box : {chkFOV, chkWay, chkHear, chkPain, chkSpeedup, chkAI}) {
        place(box, 8, y, 178, 18);
        y += 21;
    }
    y = 57;
    // With label width 132 the boxes start at 192 + 132 + 4 = 328, exactly under txtNumBots at 228
    // + 96 + 4. Keep the two sums equal when changing either label width.
    for (QLineEdit* box : {txtBotAcc, txtBotRunSpd, txtFOV, txtPhyUpdSpd, txtThinkSpd}) {
        placeBox(box, 192, y, 132, 40);
        y += 22;
    }

    // Page 3: bot behaviour.
    y = 36;
    for (QCheckBox* box :
         {chkOnlyCrow, chkBotChat, chkTripMine, chkGaussJump, chkReaction, chkAngle}) {
        place(box, 16, y, 340, 18);
        y += 21;
    }

    // Page 4: weapon priorities, four columns.
    pageText(frm8WeapPri, "Label4",
             "To set the bots' weapon priorities, enter numbers in the boxes.  The higher the "
             "number, the higher the priority.",
             QRect(8, 32, 362, 30));
    // The grid fills row by row. Index 5 is column 1, row 1: x = 8 + 91 = 99 and y = 66 + 23 = 89,
    // with its box from 161 to 189, just short of the next column at 190. The cast needs the list
    // to hold text boxes only.
    const QList<Control>& weapons = Catalogue::weaponBoxes();
    for (int i = 0; i < weapons.size(); ++i)
        placeBox(static_cast<QLineEdit*>(control(weapons[i])), 8 + (i % 4) * 91, 66 + (i / 4) * 23,
                 58, 28);

    // Page 5: external files.
    pageText(frm4BotMisc, "Label3", "Select any custom bot files or chat files you have generated:",
             QRect(8, 34, 362, 16));
    place(chkUseBotCFG, 16, 62, 240, 18);
    place(cmdSelectBotCFG, 262, 59, 100, 24);
    place(chkExternalChat, 16, 92, 240, 18);
    place(cmdSelectBotChat, 262, 89, 100, 24);
    place(chkLoadSettingsEveryMap, 16, 126, 346, 18);

    // Page 6: game type.
    pageText(frm5GameType, "Label1", "Please select a game type:", QRect(8, 34, 362, 16));
    place(optDeath, 24, 60, 300, 18);
    place(optTeam, 24, 82, 300, 18);
    place(optCoop, 24, 104, 300, 18);

    // Page 7: deathmatch settings; rules on the left, limits and the cycle on the right.
    pageText(frm6DeathMSet, "Label2",
             "Please choose your deathmatch game settings:", QRect(8, 32, 362, 16));
    y = 52;
    for (QCheckBox* box :
         {chkFallDam, chkWeapStay, chkForceRes, chkFootsteps, chkAutoCross, chkFlash}) {
        place(box, 8, y, 176, 18);
        y += 19;
    }
    placeBox(txtMaxPlayer, 190, 51, 116, 48);
    place(chkFragLimit, 190, 77, 116, 18);
    place(txtFragLimit, 310, 76, 48, 20);
    place(chkTimeLimit, 190, 101, 116, 18);
    place(txtTimeLimit, 310, 100, 48, 20);
    place(cmdChooseCyc, 190, 128, 168, 25);

    // Page 8: player options.
    pageText(frm7PlayerOpt, "lblInfo",
             "Please choose player settings: (If none are set, Half-Life will default to the "
             "values in the Multiplayer--Customize Menu)",
             QRect(8, 32, 362, 30));
    placeBox(txtPlayName, 16, 74, 76, 200);
    place(cmdChooseMod, 16, 106, 136, 25);
    place(cmdDecalSel, 160, 106, 136, 25);

    // Takes the very place of the Next button, which the last page does not have. It is made after
    // the page's other controls and so comes late in the Tab order, and it stays hidden until the
    // handler on the bot behaviour page shows it.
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

void MainWindow::showPage(Page page) {
    // Where the keyboard is has to be found out before the pages are hidden, because hiding the
    // focused control takes the focus away from it. On the first call no page is current, so the
    // focus is left alone.
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* before = currentPage();
    const bool keyboardOnPage = focus && before && before->isAncestorOf(focus);
    for (QWidget* other : m_pages) other->hide();
    QWidget* shown = m_pages[int(page)];
    shown->move(PageLeft, PageTop - ToolbarHeight);
    shown->show();
    // The keyboard goes along to the new page, to its first control, rather than nowhere.
    if (!keyboardOnPage) return;
    // The focus chain is a ring through the whole window, hidden pages included, hence the test
    // for the page that is shown. Coming back to the window itself ends the search, and with no
    // suitable control the focus stays as it is.
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (shown->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MainWindow::buildMenus() {
    // The handler is a template parameter because each lambda passed in has a type of its own.
    // With the window as the connection's context, the handler goes when the window does.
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
    // The configuration commands report their own failures: nothing reaches the menu.

    mnuFile = menu("mnuFile", "&File");
    itmNewConfig =
        item(mnuFile, "itmNewConfig", "&New Configuration", [this] { m_commands.newConfig(); });
    mnuFile->addSeparator();
    itmOpenConfig =
        item(mnuFile, "itmOpenConfig", "&Open Configuration", [this] { m_commands.openConfig(); });
    itmSaveConfig =
        item(mnuFile, "itmSaveConfig", "&Save Configuration", [this] { m_commands.saveConfig(); });
    mnuFile->addSeparator();
    itmLocate = item(mnuFile, "itmLocate", "&Locate Halflife and the Talvik",
                     [this] { m_state.openSetup(); });
    mnuFile->addSeparator();
    // A yes emits a signal and does not call close(), because closeEvent() would put the same
    // question a second time.
    itmExit = item(mnuFile, "itmExit", "E&xit", [this] {
        if (askQuit()) emit programEndRequested();
    });

    mnuCustom = menu("mnuCustom", "&Customisation Lab");
    itmBotChar = item(mnuCustom, "itmBotChar", "Bot &Construction Lab", [this] {
        openToolWindow(
            new CustomLabWindow(m_context, this, m_state.bots, m_state.colours, m_state.pick));
    });
    itmBotSpeech = item(mnuCustom, "itmBotSpeech", "Bot &Speech Lab",
                        [this] { openToolWindow(new BotSpeechWindow(m_context, this)); });

    mnuMapCont = menu("mnuMapCont", "&Map Controls");
    itmEditMapCyc = item(mnuMapCont, "itmEditMapCyc", "&Edit Map Cycles",
                         [this] { openToolWindow(new MapCentreWindow(m_context, this)); });

    mnuHelp = menu("mnuHelp", "&Help");
    itmContents =
        item(mnuHelp, "itmContents", "&Contents (Only a text file at the moment!)", [this] {
            DocumentOpen::open(Paths::joinPath(m_context.helpDir, QStringLiteral("Contents.txt")));
        });
    mnuHelp->addSeparator();
    itmAbout = item(mnuHelp, "itmAbout", "&About",
                    [this] { openToolWindow(new AboutWindow(m_context, this)); });
}

void MainWindow::buildToolbar() {
    tbToolBar = new QToolBar(this);
    tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar->setMovable(false);
    tbToolBar->setFloatable(false);
    // The height is fixed because the page positions count on it: a toolbar of another height
    // would shift the central widget and all the pages with it.
    tbToolBar->setFixedHeight(ToolbarHeight);
    tbToolBar->setIconSize(QSize(20, 20));
    // Hides the toolbar's entry in the main window's context menu, through which it could
    // otherwise be switched off.
    tbToolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    struct Button {
        const char* name;
        const char* picture;
        const char* key;
        void (ConfigCommands::*command)();
    };
    for (const Button& b :
         {Button{"tbNew", "New", "New Talvik Configuration", &ConfigCommands::newConfig},
          Button{"tbOpen", "Open", "Open a Talvik Configuration", &ConfigCommands::openConfig},
          Button{"tbSave", "Save", "Save the Current Talvik Configuration",
                 &ConfigCommands::saveConfig}}) {
        QAction* action =
            tbToolBar->addAction(QIcon(Pictures::toolbarIcon(QString::fromLatin1(b.picture))),
                                 QString::fromLatin1(b.key));
        action->setObjectName(QString::fromLatin1(b.name));
        action->setProperty("key", QString::fromLatin1(b.key));
        action->setToolTip(QString::fromLatin1(b.key));
        // The member pointer is copied into the handler, since `b` refers to an element of a
        // temporary list that is gone once the loop ends. The buttons run the same commands as
        // their entries in the File menu.
        connect(action, &QAction::triggered, this,
                [this, command = b.command] { (m_commands.*command)(); });
    }
}

void MainWindow::openToolWindow(QWidget* window) {
    // The tool window enables the main window again when it closes, however it is closed.
    setEnabled(false);
    window->show();
}

void MainWindow::chooseModel() {
    // The program-wide name of the colour hand-off while Player Options is open. The colour
    // selector itself hands its pick to the window that opened it, so nothing routes by it.
    m_state.pick.colorCaller = ColourPick::PlayerOpt;
    // A window that is already open is brought to the front and no second one is made. Unlike the
    // windows that go through openToolWindow(), this one leaves the main window enabled.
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

// Any answer other than Yes counts as a no, for both the Exit command and the closing of the
// window.
bool MainWindow::askQuit() {
    return m_context.prompts.message(QuitTitle, QuitPrompt, PromptIcon::Exclamation,
                                     PromptButtons::YesNo, PromptAnswer::Yes) == PromptAnswer::Yes;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The other windows are closed before the question is put, so they are gone even when the
    // answer is no and this window stays.
    m_context.windows.closeAllExcept(this);
    const bool quit = askQuit();
    // The place is stored whatever the answer was. A minimised window skips this and leaves the
    // earlier values in the store. At 15 twips to a pixel, a left edge of 100 is written as 1500.
    // The result of write() is not looked at, so a file that cannot be written does not hold up
    // the closing.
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
