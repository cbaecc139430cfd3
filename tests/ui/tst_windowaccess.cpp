/*
 * Checks what a keyboard user and a screen reader meet in the launcher's windows: names and roles,
 * Tab order, the words of pictures, radio buttons and page changes. Most tests are tables whose
 * rows carry an Opener, a function that takes a fresh Run and returns the window to look at. The
 * test then queries Qt's accessibility interface for that window or its controls, or sends keys
 * and watches the focus. Main window pages are reached by clicking through from the first one, so
 * those rows also depend on the Next buttons working. Tests that follow the keyboard focus must
 * first wait for the window to become active.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "config/Catalogue.h"
#include "core/SettingsKeys.h"
#include "ui/EveryWindow.h"
#include "ui/UiTestSupport.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SplashWindow.h"

using namespace UiTest;

namespace {

// The main window, walked with Next from page 1 to the page at `place` (0-based), as a player
// clicks through it; the Run button shows from page 3's Next on.
Opener mainAtPage(int place) {
    // The lambda copies `place`, because the Opener is stored in a test table and called long
    // after this function has returned.
    return [place](Run& run) -> QWidget* {
        MainWindow& main = run.mainWindow();
        main.show();
        const QList<PageDef>& frames = Catalogue::pages();
        // Each round clicks the Next button of the page then on show, so `place` 0 clicks nothing
        // and `place` 7 clicks seven times. The button's number is the fourth character of the
        // frame's name, not the page's position: frm1Welcome gives cmdNext1, while the fourth page
        // carries cmdNext8.
        for (int at = 0; at < place; ++at) {
            auto* next = main.currentPage()->findChild<QPushButton*>(QStringLiteral("cmdNext") +
                                                                     frames[at].frame.at(3));
            // A missing button ends the walk with a null window, which the callers catch with
            // QVERIFY before they use it.
            if (!next) return nullptr;
            QTest::mouseClick(next, Qt::LeftButton);
        }
        return &main;
    };
}

// Qt::TabFocus is a single bit that StrongFocus and WheelFocus contain too, so the policy is
// masked rather than compared. isVisible() is false as soon as one ancestor is hidden, which
// leaves out controls on pages that are not on show.
bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
}

// The objectNames of the controls that Tab visits from the window's first control, in order,
// until it comes back to the first one.
QStringList tabOrder(QWidget* window) {
    window->show();
    window->activateWindow();
    // QApplication::focusWidget() follows the active window, so keys sent before activation would
    // give a meaningless order. The marker in angle brackets makes the caller's comparison fail
    // with a readable reason.
    if (!QTest::qWaitForWindowActive(window)) return {QStringLiteral("<not active>")};
    // The focus chain is a ring through the window itself, so the search starts behind the window
    // and ends at the latest when it comes round to it.
    QWidget* first = window->nextInFocusChain();
    while (first != window && !takesTab(first)) first = first->nextInFocusChain();
    // Back at the window without a hit: no control takes Tab, and the order is empty, as the
    // splash test expects.
    if (first == window) return {};
    first->setFocus(Qt::TabFocusReason);
    QStringList order{first->objectName()};
    // The bound ends the walk when Tab is caught in a loop that misses the first control. It has
    // to stay above the longest expected order, which is 16 controls on main page 4.
    for (int i = 0; i < 40; ++i) {
        // The key goes to whatever has the focus now, so the walk follows the real Tab handling
        // and not just the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        // The first control is not added a second time; a window with one control, such as the
        // about box, gives a list of one.
        if (now == first) return order;
        order << (now ? now->objectName() : QStringLiteral("<none>"));
    }
    return order << QStringLiteral("<no way back>");
}
}  // namespace

// Qt Test runs each private slot as a test and fills its table from the slot of the same name
// ending in _data. Each test function builds its own Run, once per row, so a window changed by one
// row is not handed to the next.
class TestWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void windowsAreAnnouncedAsWindows_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("name");
        // The explicit Opener(...) is needed: the type streamed in must match the column's type,
        // and a bare function name would go in as a function pointer. String literals need no such
        // wrapping, since Qt Test stores them as QString.
        QTest::newRow("setup") << Opener(openSetup) << "Welcome to the Launcher";
        // The splash has no caption; it is announced by the program's name.
        QTest::newRow("splash") << Opener(openSplash) << "Talvik Launcher";
        QTest::newRow("main") << Opener(openMain) << "Talvik Launcher - default.cfg";
        QTest::newRow("about") << Opener(openAbout) << "About TalvikLauncher";
        QTest::newRow("speech lab") << Opener(openSpeechLab) << "Bot Speech Lab";
        QTest::newRow("map centre") << Opener(openMapCentre) << "Map Centre";
        QTest::newRow("construction lab") << Opener(openCustomLab) << "Bot Construction Lab";
        QTest::newRow("player options") << Opener(openPlayerOptions) << "Player Options";
        QTest::newRow("colour selector") << Opener(openColourSelector) << "Colour Selection";
    }
    void windowsAreAnnouncedAsWindows() {
        QFETCH(Opener, open);
        QFETCH(QString, name);
        Run run;
        QWidget* window = open(run);
        // A widget embedded in another one would have no window role of its own, so being
        // top-level is checked first.
        QVERIFY(window && window->isWindow());
        window->show();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), name);
        // Where there is a caption, sighted users and screen readers must get the same text. The
        // splash has none and is checked by its accessible name alone.
        if (!window->windowTitle().isEmpty()) QCOMPARE(window->windowTitle(), name);
    }

    void splashWaitsTwoPreciseSeconds() {
        Run run;
        QWidget* splash = openSplash(run);
        QVERIFY(splash);
        // The timer is found by its object name and inspected, so the test does not have to sit
        // through the wait.
        auto* timer = splash->findChild<QTimer*>(QStringLiteral("GotoMain"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        // Qt's default coarse timer may be off by 5 percent, which at 2000 ms would be up to 100
        // ms either way.
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // Nothing in it takes the keyboard.
        QCOMPARE(tabOrder(splash), QStringList{});
    }

    void tabVisitsEveryControl_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("order");
        // These lists are compared whole, so a new control that takes Tab, a renamed one or a
        // changed order fails the row until the list here follows.
        QTest::newRow("setup") << Opener(openSetup) << QStringList{"drvDrive", "dirDirectory"};
        QTest::newRow("about") << Opener(openAbout) << QStringList{"cmdOK"};
        // Each column from its list down: the line is typed, then added, or an entry removed.
        QTest::newRow("speech lab")
            << Opener(openSpeechLab)
            << QStringList{"lstChatStringsKill",    "txtChatStringKill",
                           "cmdAddStringKill",      "cmdRemoveChatStringKill",
                           "lstChatStringsDeath",   "txtChatStringDeath",
                           "cmdAddChatStringDeath", "cmdRemoveChatStringDeath"};
        QTest::newRow("map centre")
            << Opener(openMapCentre)
            << QStringList{"fileMapList",      "cmdAddMap",    "cmdAddAllMaps",
                           "cmdRemoveAllMaps", "cmdRemoveMap", "lstSelectedMaps"};
        // A page's own controls, top down and column by column, then its buttons. Disabled
        // controls (the number of bots, the file buttons, the limit boxes) take no Tab.
        QTest::newRow("main page 1") << mainAtPage(0) << QStringList{"cmdNext1"};
        // The check boxes come first and the text boxes after them, because the page is read
        // column by column; the Previous and Next buttons close the round.
        QTest::newRow("main page 2")
            << mainAtPage(1)
            << QStringList{"chkConstant",  "chkFOV",      "chkWay",    "chkHear",      "chkPain",
                           "chkSpeedup",   "chkAI",       "txtBotAcc", "txtBotRunSpd", "txtFOV",
                           "txtPhyUpdSpd", "txtThinkSpd", "cmdPrev2",  "cmdNext2"};
        QTest::newRow("main page 3")
            << mainAtPage(2)
            << QStringList{"chkOnlyCrow", "chkBotChat", "chkTripMine", "chkGaussJump",
                           "chkReaction", "chkAngle",   "cmdPrev3",    "cmdNext3"};
        // The buttons end in 8 although this is the fourth page, because they are numbered after
        // the frame and not after its place in the walk.
        QTest::newRow("main page 4")
            << mainAtPage(3) << QStringList{"txtCrowbar", "txtGlock",    "txtMagnum",   "txtMP5",
                                            "txtShotgun", "txtCrossbow", "txtRPG",      "txtGauss",
                                            "txtEgon",    "txtHornet",   "txtGrenades", "txtSnarks",
                                            "txtSatchel", "txtTripmine", "cmdPrev8",    "cmdNext8"};
        QTest::newRow("main page 5")
            << mainAtPage(4)
            << QStringList{"chkUseBotCFG", "chkExternalChat", "chkLoadSettingsEveryMap", "cmdPrev4",
                           "cmdNext4"};
        // One stop for the whole group: optTeam and optCoop start out disabled, and the arrow
        // keys, not Tab, move between radio buttons of a group.
        QTest::newRow("main page 6")
            << mainAtPage(5) << QStringList{"optDeath", "cmdPrev5", "cmdNext5"};
        QTest::newRow("main page 7")
            << mainAtPage(6)
            << QStringList{"chkFallDam",   "chkWeapStay",  "chkForceRes",  "chkFootsteps",
                           "chkAutoCross", "chkFlash",     "txtMaxPlayer", "chkFragLimit",
                           "chkTimeLimit", "cmdChooseCyc", "cmdPrev6",     "cmdNext6"};
        // The last page has no Next button, so the order ends with cmdLaunchString.
        QTest::newRow("main page 8")
            << mainAtPage(7)
            << QStringList{"txtPlayName", "cmdChooseMod", "cmdPrev7", "cmdLaunchString"};
    }
    void tabVisitsEveryControl() {
        QFETCH(Opener, open);
        QFETCH(QStringList, order);
        Run run;
        QWidget* window = open(run);
        QVERIFY(window);
        // The markers that tabOrder adds on trouble, such as "<no way back>", match no object name
        // here, so they show up as a plain mismatch in the report.
        QCOMPARE(tabOrder(window), order);
    }

    // What a screen reader says for each control that takes the keyboard: a role, a name, and
    // with its description something that no other control of the window says. The main
    // window is heard one page at a time.
    void everyControlIsNamedOnce_data() {
        QTest::addColumn<Opener>("open");
        // The splash has no row: nothing in it takes Tab, and the test below insists on hearing at
        // least one control.
        QTest::newRow("setup") << Opener(openSetup);
        QTest::newRow("about") << Opener(openAbout);
        QTest::newRow("speech lab") << Opener(openSpeechLab);
        QTest::newRow("map centre") << Opener(openMapCentre);
        QTest::newRow("construction lab") << Opener(openCustomLab);
        QTest::newRow("player options") << Opener(openPlayerOptions);
        QTest::newRow("colour selector") << Opener(openColourSelector);
        // One row for each of the eight pages, `place` 0 to 7, named "main page 1" to "main page
        // 8". newRow copies the name, so the temporary string may go once the statement ends.
        for (int place = 0; place < 8; ++place)
            QTest::newRow(qPrintable(QStringLiteral("main page %1").arg(place + 1)))
                << mainAtPage(place);
    }
    void everyControlIsNamedOnce() {
        QFETCH(Opener, open);
        Run run;
        QWidget* window = open(run);
        QVERIFY(window);
        window->show();
        // Faults are collected instead of stopping at the first, so one run names all the controls
        // of a window that need work.
        QStringList faults;
        QHash<QString, QString> heard;  // name and description -> the control
        // Unlike takesTab, this does not ask whether a control is enabled, so disabled boxes need
        // a name as well. isVisibleTo(window) leaves out what sits on hidden pages, which keeps
        // the main window to one page per row.
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // A control that hands its focus on is heard as the one it hands it to.
            if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(window))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            QVERIFY(face);
            const QString name = face->text(QAccessible::Name);
            // Two controls may share a name if their descriptions differ. A control named OK
            // without a description is heard as "OK / ".
            const QString said =
                name + QStringLiteral(" / ") + face->text(QAccessible::Description);
            // Client is the role Qt gives a bare QWidget, so it tells a listener as little as no
            // role at all.
            if (face->role() == QAccessible::NoRole || face->role() == QAccessible::Client)
                faults << w->objectName() + QStringLiteral(": no role");
            if (name.trimmed().isEmpty()) faults << w->objectName() + QStringLiteral(": no name");
            // The lookup must come before the insert below, or each control would be found to
            // clash with itself.
            if (heard.contains(said))
                faults << w->objectName() + QStringLiteral(" and ") + heard[said] +
                              QStringLiteral(" both say ") + said;
            // Inserting replaces an earlier entry, so of three controls that say the same, the
            // second is reported against the first and the third against the second.
            heard.insert(said, w->objectName());
        }
        // Without this, a window in which the loop skipped everything would pass with nothing
        // checked.
        QVERIFY(!heard.isEmpty());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Pictures are read by their words, and the model picture by the model on show.
    void picturesAreReadByTheirWords_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("pictures");  // objectName=words
        // The headings of all eight pages are checked from page 1, because findChild also finds
        // labels on pages that are hidden.
        QTest::newRow("main") << mainAtPage(0)
                              << QStringList{"Picture4=Welcome",
                                             "Picture3=Control",
                                             "Picture2=Behaviour",
                                             "Picture8=Weapon Priorities",
                                             "Picture1=Miscellaneous",
                                             "Picture5=Game Type",
                                             "Picture6=Deathmatch Settings",
                                             "Picture7=Player Options"};
        QTest::newRow("about") << Opener(openAbout) << QStringList{"Picture2=The Talvik Launcher"};
        // Nothing is loaded when this window opens here, so the model picture reads out its
        // message instead of a model's name.
        QTest::newRow("construction lab")
            << Opener(openCustomLab)
            << QStringList{"Picture1=Bot Construction Lab",
                           "pctModels=Bot Collection File Not Loaded Or New Bot Not Specified"};
        QTest::newRow("colour selector")
            << Opener(openColourSelector) << QStringList{"Picture1=Colour Selection"};
        QTest::newRow("speech lab")
            << Opener(openSpeechLab)
            << QStringList{"Picture1=Bot Speech Lab", "Picture2=Speak on Kill",
                           "Picture3=Speak on Death"};
        QTest::newRow("map centre")
            << Opener(openMapCentre) << QStringList{"Picture1=Map Cycle Constructor"};
        // No model chosen: the first preview is on show.
        QTest::newRow("player options")
            << Opener(openPlayerOptions) << QStringList{"pctModels=barney"};
    }
    void picturesAreReadByTheirWords() {
        QFETCH(Opener, open);
        QFETCH(QStringList, pictures);
        Run run;
        QWidget* window = open(run);
        QVERIFY(window);
        for (const QString& picture : pictures) {
            // Field 0 is the object name and the rest are the words: "Picture4=Welcome" looks up
            // Picture4 and expects "Welcome".
            const QString name = picture.section(u'=', 0, 0);
            auto* label = window->findChild<QLabel*>(name);
            // The name is printed on failure, since a row may hold several pictures. A label
            // without a pixmap fails too: it would be text, not a picture.
            QVERIFY2(label && !label->pixmap().isNull(), qPrintable(name));
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(face->role(), QAccessible::Graphic);
            // Without an end index, section() takes everything from field 1 on, so words that
            // contain an equals sign themselves would stay whole.
            QCOMPARE(face->text(QAccessible::Name), picture.section(u'=', 1));
        }
    }

    void modelPictureNamesTheModel_data() {
        QTest::addColumn<QString>("playerModel");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("oneStepOn");  // after the Right key on the slider
        QTest::newRow("gordon") << "gordon"
                                << "gordon"
                                << "helmet";
        // With no model chosen the preview starts at barney, and one step to the right leads to
        // cannibal.
        QTest::newRow("none chosen") << ""
                                     << "barney"
                                     << "cannibal";
        // The match is case-sensitive: "Gordon" is not "gordon". The message is shown, and one
        // step on leads to cannibal, as it does when no model is chosen.
        QTest::newRow("no such model") << "Gordon"
                                       << "Model Not Supported in this Version"
                                       << "cannibal";
    }
    void modelPictureNamesTheModel() {
        QFETCH(QString, playerModel);
        QFETCH(QString, shown);
        QFETCH(QString, oneStepOn);
        Run run;
        // The model is set before the window opens, because the test is about what the window
        // shows when it comes up with that choice.
        run.state->model.playerModel = playerModel;
        auto* window = static_cast<PlayerOptionsWindow*>(openPlayerOptions(run));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* picture = window->findChild<QLabel*>(QStringLiteral("pctModels"));
        // The same interface is asked again after the key press, so the name has to follow the
        // picture and may not be fixed when the window opens.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
        QCOMPARE(face->text(QAccessible::Name), shown);
        auto* slider = window->findChild<QScrollBar*>(QStringLiteral("scrlModels"));
        slider->setFocus(Qt::TabFocusReason);
        // Right moves a horizontal scroll bar by one single step, here from one model to the next.
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(face->text(QAccessible::Name), oneStepOn);
    }

    // A list or a field is known by its caption, whatever it holds.
    void listsAreNamedByTheirCaption_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");  // "*" for a list, which has no value of its own
        // Name and value are separate: the caption stays "Drive" while the value is the entry
        // chosen at the moment.
        QTest::newRow("drive list") << Opener(openSetup) << "drvDrive"
                                    << "Drive"
                                    << "c: [drive_c]";
        QTest::newRow("folder list") << Opener(openSetup) << "dirDirectory"
                                     << "Folder"
                                     << "*";
        QTest::newRow("bot list") << Opener(openCustomLab) << "cmboBotList"
                                  << "Bot List:"
                                  << "List of Bots";
        QTest::newRow("bot name") << Opener(openCustomLab) << "txtBotName"
                                  << "Name of Bot:"
                                  << "<Bot Name>";
        // This box takes no Tab on page 7 at the start, but it must be named all the same; its
        // value is empty.
        QTest::newRow("frag limit box") << mainAtPage(6) << "txtFragLimit"
                                        << "Frag Limit"
                                        << "";
    }
    void listsAreNamedByTheirCaption() {
        QFETCH(Opener, open);
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, value);
        Run run;
        QWidget* window = open(run);
        QVERIFY(window);
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(window->findChild<QWidget*>(control));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
        if (value != u"*") QCOMPARE(face->text(QAccessible::Value), value);
        // The remaining checks are about drop-down lists, so rows for other controls end here.
        if (face->role() != QAccessible::ComboBox) return;
        // Its drop-down list is still its first child, and a screen reader still opens it.
        QAccessibleInterface* list = face->child(0);
        QVERIFY(list && list->role() == QAccessible::List);
        QCOMPARE(face->indexOfChild(list), 0);
        // Closed at first, but announced as something that can be opened.
        QVERIFY(face->state().expandable && !face->state().expanded);
        if (list->tableInterface()->rowCount() == 0) return;  // an empty list does not open
        // The same action opens the list and, called again, closes it, so the state is checked
        // after each call.
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(face->state().expanded);
        face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
        QVERIFY(!face->state().expanded);
    }

    // Deathmatch, Teamplay and Co-op are one group of radio buttons, one of them checked,
    // whether the arrow keys, a screen reader or the program chooses; the file follows.
    void gameTypesAreOneRadioGroup() {
        Run run;
        // `mainAtPage(5)` only makes the opener; the second pair of brackets runs it and leaves
        // the window on page 6.
        auto* main = static_cast<MainWindow*>(mainAtPage(5)(run));
        QVERIFY(main && QTest::qWaitForWindowActive(main));
        ConfigModel& model = run.state->model;
        // Each button is paired with its id in the model, so that the two can be compared below.
        const QList<std::pair<QRadioButton*, Control>> options{{main->optDeath, Control::optDeath},
                                                               {main->optTeam, Control::optTeam},
                                                               {main->optCoop, Control::optCoop}};
        // The options that a screen reader hears checked, each as the model holds it.
        const auto checked = [&] {
            QStringList names;
            for (auto [option, id] : options) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
                if (face->role() != QAccessible::RadioButton)
                    return QStringList{option->objectName() + QStringLiteral(": no radio button")};
                if (face->state().checked != model.isChecked(id))
                    return QStringList{option->objectName() + QStringLiteral(": not the model's")};
                if (model.isChecked(id)) names << option->objectName();
            }
            return names;
        };
        // The file name is queued before the menu action runs, because the action asks for it
        // while it saves. Both saves in this test use the same path.
        const auto saved = [&] {
            const QString path = run.tc.path(QStringLiteral("saved.cfg"));
            run.tc.prompts.chooseFile(path);
            main->itmSaveConfig->trigger();
            return TestFiles::read(path);
        };
        QCOMPARE(checked(), QStringList{"optDeath"});
        // The other two are disabled in the launcher; enabled, the arrow keys reach them.
        model.setEnabled(Control::optTeam, true);
        model.setEnabled(Control::optCoop, true);

        main->optDeath->setFocus(Qt::TabFocusReason);
        // Within a radio group an arrow key moves the focus and chooses in one go, so both are
        // checked.
        QTest::keyClick(main->optDeath, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), main->optTeam);
        QCOMPARE(checked(), QStringList{"optTeam"});
        // With Teamplay chosen the saved file must not mention deathmatch at all.
        QVERIFY(!saved().contains("deathmatch"));
        QTest::keyClick(main->optTeam, Qt::Key_Down);
        QCOMPARE(checked(), QStringList{"optCoop"});
        QTest::keyClick(main->optCoop, Qt::Key_Up);
        QCOMPARE(checked(), QStringList{"optTeam"});

        // A screen reader's toggle chooses an option; on the chosen one it changes nothing.
        auto toggle = [](QRadioButton* option) {
            QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        };
        toggle(main->optCoop);
        QCOMPARE(checked(), QStringList{"optCoop"});
        toggle(main->optCoop);
        QCOMPARE(checked(), QStringList{"optCoop"});
        // A loaded configuration chooses through the model.
        model.setChecked(Control::optDeath, true);
        QCOMPARE(checked(), QStringList{"optDeath"});
        // The line breaks on both sides make this match a whole line, with the file's CR LF
        // endings and the two spaces before the value.
        QVERIFY(saved().contains("\r\ndeathmatch  1\r\n"));
        // Two names were queued for two saves, so none may be left over.
        QCOMPARE(run.tc.prompts.pending(), 0);
    }

    // A page that comes up is announced with its heading: it is a page named by its heading,
    // and the keyboard goes to its first control, so that a screen reader says the page with
    // the control.
    void pageChangeIsAnnounced() {
        Run run;
        MainWindow& main = run.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Checks the new page in one go: on show, role, heading and focus. The last comparison
        // works on pointers because Qt keeps one interface per object; the page must be the
        // control's direct accessible parent for a screen reader to say it along with the control.
        const auto shownAndFocused = [&](const char* pageName, const QString& heading,
                                         QWidget* first) {
            QWidget* page = main.findChild<QWidget*>(QString::fromLatin1(pageName));
            QVERIFY(page->isVisible());
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(page);
            QCOMPARE(face->role(), QAccessible::PropertyPage);
            QCOMPARE(face->text(QAccessible::Name), heading);
            QCOMPARE(QApplication::focusWidget(), first);
            QCOMPARE(QAccessible::queryAccessibleInterface(first)->parent(), face);
        };
        // Kept for the end of the test, where this same button must have the focus again as page
        // 1's one control that takes Tab.
        QPushButton* next = main.findChild<QPushButton*>(QStringLiteral("cmdNext1"));
        next->setFocus(Qt::TabFocusReason);
        QTest::keyClick(next, Qt::Key_Space);
        shownAndFocused("frm2BotControls", QStringLiteral("Control"), main.chkConstant);
        // Going back from the first control wraps round to the last, cmdNext2. One more step back
        // reaches cmdPrev2, and Space on it returns to page 1.
        QTest::keyClick(main.chkConstant, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdNext2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        shownAndFocused("frm1Welcome", QStringLiteral("Welcome"), next);
    }
};

// Supplies main() with a QApplication. The .moc include below is needed because a class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestWindowAccess)
#include "tst_windowaccess.moc"
