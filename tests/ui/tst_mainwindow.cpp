/*
 * Drives the launcher's main window by mouse, keys, menu actions and the accessibility interface,
 * then checks what comes of it in the widgets, the model, the prompts, the stored settings and the
 * saved file. Tests start either from a MainFixture, which shows the window directly, or from
 * runMain, where start-up itself is under test. Questions are answered by script: a test first
 * queues its answers on tc.prompts, then acts, then reads from the records what was asked and in
 * which order. An answer has to be queued before the action, because the commands ask while they
 * run. Each test builds its own TestContext, so settings, prompts and windows do not carry over
 * from one to the next.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "config/Catalogue.h"
#include "core/NumberText.h"
#include "core/SettingsKeys.h"
#include "support/TestFiles.h"
#include "ui/UiTestSupport.h"
#include "ui/main/AboutWindow.h"
#include "ui/main/Main.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"
#include "ui/main/SplashWindow.h"
#include "widgets/ToolWindow.h"

using namespace UiTest;

// The main window with the state of one run, as the splash leaves it.
struct MainFixture {
    // The order of these members matters: state is built from tc.context, so tc has to be made
    // first, and it is destroyed after state for the same reason.
    TestContext tc;
    ProgramState state{tc.context};
    // Set in the constructor and also handed to state.mainForm, so that the program's own code
    // finds the same window as the tests do.
    MainWindow* main;

    // Does by hand what runMain and the splash do in a real start. The wait for exposure comes
    // last, so that geometry and visibility are settled before a test looks at them.
    MainFixture() {
        main = new MainWindow(state);
        state.mainForm = main;
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    // Searches all levels below the window, not just its direct children, and gives null when no
    // object has both that name and the type T.
    template <typename T = QWidget>
    T* find(const char* name) const {
        return main->findChild<T*>(QString::fromLatin1(name));
    }
    // Sends a real mouse click rather than calling click(), so a disabled button does not react.
    // Tests bring the button's page to the front with goTo first. A failed check here leaves only
    // this helper, and the calling test runs on.
    void click(const char* name) const {
        auto* button = find<QAbstractButton>(name);
        QVERIFY2(button, name);
        // A check box reacts on its box and caption, not on the blank rest of its width.
        const bool checkable =
            qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          checkable ? QPoint(6, button->height() / 2) : button->rect().center());
    }
    // Walks with Next from page 1 to the page at `place` (0-based).
    void goTo(int place) const {
        // The page buttons are numbered after the frame's name, not after its place. The fourth
        // character of the name is that number: at place 3 stands frm8WeapPri, so the way on from
        // there is cmdNext8 and the way back is cmdPrev8.
        const QList<PageDef>& frames = Catalogue::pages();
        // Works in both directions and looks up the current page anew at each step. From place 7,
        // goTo(4) presses cmdPrev7, cmdPrev6 and cmdPrev5 and ends on frm4BotMisc. When the page
        // is already showing, nothing is clicked.
        while (main->currentPage() != main->pages()[place]) {
            const int at = int(main->pages().indexOf(main->currentPage()));
            const QString prefix =
                at < place ? QStringLiteral("cmdNext") : QStringLiteral("cmdPrev");
            auto* button =
                main->currentPage()->findChild<QPushButton*>(prefix + frames[at].frame.at(3));
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    // Saves the configuration through File > Save and gives back the file's bytes.
    QByteArray save() {
        const QString path = tc.path(QStringLiteral("saved.cfg"));
        // The file name has to be waiting before the trigger, since the save dialog is asked for
        // while the action runs. This adds one record to tc.prompts, so tests that count or list
        // prompts do so before they save.
        tc.prompts.chooseFile(path);
        main->itmSaveConfig->trigger();
        return TestFiles::read(path);
    }
    QString setting(const QString& key) const {
        return tc.settings.read(SettingsKeys::Settings, key);
    }
};

// Takes the place of the desktop's document opener and records what it was asked to open.
class DocumentCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by its name, given as the string "open", and calls it with
    // the URL. Renaming it or changing its parameter breaks the tests without a compile error.
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs the private slots in the order of their declaration and takes the rows for a test
// from the slot of the same name with _data added. A new test runs only once it is declared here.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void splashOpensMainWindowOnce();
    void controlsFollowCatalogue();
    void menusAndToolbar();
    void commandsReachTheirDialogs_data();
    void commandsReachTheirDialogs();
    void toolbarNewBlanks();
    void nextAndPrevious();
    void runButtonStaysVisible();
    void toolWindowDisablesMain_data();
    void toolWindowDisablesMain();
    void aboutBox_data();
    void aboutBox();
    void closingSteps_data();
    void closingSteps();
    void fileExit_data();
    void fileExit();
    void locateBringsOpenSetupToFront();
    void chooseModelKeepsOnePlayerOptions();
    void helpContentsOpensProgramText();
    void physicsQuestionsOnSingleZero();
    void limitBoxesThroughWidgets();
    void chatQuestionsCancelled();
    void modelChangesShowInWidgets();
    void accessibleChangesAreSaved();
    void pastedLineBreakStaysOutOfTheFile();
};

void TestMainWindow::startUp_data() {
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("setupDone");
    QTest::addColumn<QString>("window");
    // In this row the key is never written, while the next one writes it without a value; both
    // have to lead to the setup. "0" leads to the splash just as "1" does, so it is having a value
    // that counts, not which number it is.
    QTest::newRow("absent") << false << QString() << "frmSetup";
    QTest::newRow("empty") << true << QString() << "frmSetup";
    QTest::newRow("zero") << true << "0"
                          << "frmSplash";
    QTest::newRow("one") << true << "1"
                         << "frmSplash";
}

void TestMainWindow::startUp() {
    QFETCH(bool, stored);
    QFETCH(QString, setupDone);
    QFETCH(QString, window);
    TestContext tc;
    if (stored) tc.settings.write(SettingsKeys::Misc, SettingsKeys::SetupDone, setupDone);
    // The setup asks its question while runMain is still running, so the answer is queued
    // beforehand. The check that nothing is pending afterwards proves that the question was really
    // asked.
    if (window == u"frmSetup") tc.prompts.type(QStringLiteral("c"));
    const std::unique_ptr<ProgramState> state = runMain(tc.context);
    QVERIFY(visibleWindow(window));
    QCOMPARE(tc.prompts.pending(), 0);
    // Neither path shows the main window yet; the setup shows no splash before it is done.
    QVERIFY(!state->mainForm);
    QVERIFY(!visibleWindow(QStringLiteral("frmMain")));
    if (window == u"frmSetup") {
        QVERIFY(!visibleWindow(QStringLiteral("frmSplash")));
        QCOMPARE(tc.prompts.titles(), QStringList{"Where's Talvik?"});
    } else {
        QVERIFY(!visibleWindow(QStringLiteral("frmSetup")));
        QCOMPARE(tc.prompts.records().size(), 0);
    }
}

void TestMainWindow::splashOpensMainWindowOnce() {
    TestContext tc;
    tc.settings.write(SettingsKeys::Misc, SettingsKeys::SetupDone, QStringLiteral("1"));
    const std::unique_ptr<ProgramState> state = runMain(tc.context);
    auto* splash = qobject_cast<SplashWindow*>(visibleWindow(QStringLiteral("frmSplash")));
    QVERIFY(splash);
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(splash->palette().color(QPalette::Window), QColor(Qt::black));
    auto* timer = splash->findChild<QTimer*>(QStringLiteral("GotoMain"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(timer->isActive());

    // The main window is made and loaded while the splash is up, and shown after it has gone.
    bool madeBeforeSplashClosed = false, shownBeforeSplashClosed = true;
    // Both flags start with the value that fails the checks below, so the test also fails if the
    // closed signal never comes. The lambda takes its snapshot at the moment of closing; looked at
    // after fire(), the order of the steps could no longer be told.
    connect(splash, &ToolWindow::closed, splash, [&] {
        madeBeforeSplashClosed = state->mainForm;
        shownBeforeSplashClosed = state->mainForm && state->mainForm->isVisible();
    });
    fire(timer);
    QVERIFY(madeBeforeSplashClosed);
    QVERIFY(!shownBeforeSplashClosed);
    QVERIFY(state->mainForm);
    QVERIFY(!splash->isVisible());
    QVERIFY(state->mainForm->isVisible());
    QCOMPARE(state->mainForm->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(state->mainForm->windowTitle(), QStringLiteral("Talvik Launcher - default.cfg"));
    QCOMPARE(state->mainForm->currentPage()->objectName(), QStringLiteral("frm1Welcome"));
    QCOMPARE(state->model.msecMax, QStringLiteral("30"));
    settle();
    QVERIFY(!visibleWindow(QStringLiteral("frmSplash")));
    int mains = 0;
    // Counts hidden windows too, so a second main window that was made but never shown would be
    // noticed.
    for (QWidget* w : QApplication::topLevelWidgets()) mains += w->objectName() == u"frmMain";
    QCOMPARE(mains, 1);
}

void TestMainWindow::controlsFollowCatalogue() {
    MainFixture f;
    // The catalogue is the reference and the widgets are checked against it. A control's page
    // value serves directly as the index into pages(), so the order of the pages and the page
    // values have to stay in step.
    for (const ControlDef& def : Catalogue::controls()) {
        QWidget* widget = f.find(qPrintable(def.name));
        QVERIFY2(widget, qPrintable(def.name));
        // The lookup by object name and the one by id have to end at the same widget, or the
        // model's changes would reach another control than the one on show.
        QCOMPARE(widget, f.main->control(def.id));
        // On its page, with the catalogue's texts, state and Tag.
        QCOMPARE(widget->parentWidget(), f.main->pages()[int(def.page)]);
        QCOMPARE(widget->toolTip(), def.tooltip);
        QCOMPARE(widget->isEnabled(), def.enabled);
        QCOMPARE(widget->property("tag").toString(), def.tag);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            QCOMPARE(button->text(), def.caption);
            QCOMPARE(button->isChecked(), def.checked);
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QCOMPARE(edit->text(), def.text);
            // For a text box the catalogue's caption belongs to a separate label, which is found
            // through its buddy link. A box without a caption has no such label to check.
            if (!def.caption.isEmpty()) {
                QLabel* label = nullptr;
                for (QLabel* l : widget->parentWidget()->findChildren<QLabel*>())
                    if (l->buddy() == edit) label = l;
                QVERIFY2(label, qPrintable(def.name));
                QCOMPARE(label->text(), def.caption);
                // The tip is the box's; only lblNumBots carries one of its own.
                QCOMPARE(label->toolTip(), def.name == u"txtNumBots" ? def.tooltip : QString());
            }
        }
        // Everything lies inside the page.
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), qPrintable(def.name));
    }
    QCOMPARE(f.main->chkConstant, f.find("chkConstant"));
    QCOMPARE(f.main->txtPhyUpdSpd, f.find("txtPhyUpdSpd"));
    QCOMPARE(f.main->cmdDecalSel->toolTip(),
             QStringLiteral("Sorry, this feature is currently unsupported. I'll try and write it "
                            "in for the next release."));
    QCOMPARE(f.find<QLabel>("lblClickContinue")->text(),
             QStringLiteral("Please click next to continue..."));
    QCOMPARE(f.find<QLabel>("Label3")->text(),
             QStringLiteral("Select any custom bot files or chat files you have generated:"));
    // The client area and the pages in their twips.
    QCOMPARE(f.main->centralWidget()->height() + f.main->tbToolBar->height(), 4095 / 15);
    // Sizes are written in twips, 15 to the pixel: 6195 / 15 is 413 pixels of width, and a page is
    // 377 by 209. The height above, 4095 / 15 = 273, covers the toolbar and the central widget
    // together, which leaves 245 for the latter once the toolbar has taken its 28.
    QCOMPARE(f.main->width(), 6195 / 15);
    for (QWidget* page : f.main->pages()) QCOMPARE(page->size(), QSize(5655 / 15, 3135 / 15));
    // Measured from the top of the toolbar, not of the window, so that the height of the menu bar,
    // which depends on the style, does not matter. The result is 40 pixels.
    QCOMPARE(f.main->frm1Welcome->mapTo(f.main, QPoint(0, 0)).y() - f.main->tbToolBar->y(),
             600 / 15);
}

void TestMainWindow::menusAndToolbar() {
    MainFixture f;
    // Turns a menu into one list, with "-" for a separator and name=caption for an item, so that a
    // single comparison covers the order, the object names, the texts and the places of the
    // separators.
    auto captions = [](QMenu* menu) {
        QStringList list;
        for (QAction* a : menu->actions())
            list << (a->isSeparator() ? QStringLiteral("-")
                                      : a->objectName() + QLatin1Char('=') + a->text());
        return list;
    };
    QCOMPARE(f.main->mnuFile->title(), QStringLiteral("&File"));
    QCOMPARE(captions(f.main->mnuFile),
             (QStringList{"itmNewConfig=&New Configuration", "-",
                          "itmOpenConfig=&Open Configuration", "itmSaveConfig=&Save Configuration",
                          "-", "itmLocate=&Locate Halflife and the Talvik", "-", "itmExit=E&xit"}));
    QCOMPARE(f.main->mnuCustom->title(), QStringLiteral("&Customisation Lab"));
    QCOMPARE(captions(f.main->mnuCustom),
             (QStringList{"itmBotChar=Bot &Construction Lab", "itmBotSpeech=Bot &Speech Lab"}));
    QCOMPARE(f.main->mnuMapCont->title(), QStringLiteral("&Map Controls"));
    QCOMPARE(captions(f.main->mnuMapCont), (QStringList{"itmEditMapCyc=&Edit Map Cycles"}));
    QCOMPARE(f.main->mnuHelp->title(), QStringLiteral("&Help"));
    QCOMPARE(captions(f.main->mnuHelp),
             (QStringList{"itmContents=&Contents (Only a text file at the moment!)", "-",
                          "itmAbout=&About"}));
    QStringList keys;
    for (QAction* a : f.main->tbToolBar->actions()) keys << a->property("key").toString();
    QCOMPARE(keys, (QStringList{"New Talvik Configuration", "Open a Talvik Configuration",
                                "Save the Current Talvik Configuration"}));
    QCOMPARE(f.main->tbToolBar->height(), 420 / 15);
}

void TestMainWindow::commandsReachTheirDialogs_data() {
    // The start of the name decides how the command is set off: "tb" by a click on the toolbar,
    // "itm" by triggering the menu action, and anything else as a button on one of the pages.
    QTest::addColumn<QString>("trigger");  // toolbar button, menu item or page button
    QTest::addColumn<int>("kind");
    // An empty filter or folder means that the row makes no statement about it, and the test then
    // skips that comparison.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("folder");  // below the program folder
    const int open = int(ScriptedPrompts::Kind::OpenFile),
              save = int(ScriptedPrompts::Kind::SaveFile);
    QTest::newRow("toolbar Open") << "tbOpen" << open << QString() << "";
    QTest::newRow("toolbar Save") << "tbSave" << save << QString() << "";
    QTest::newRow("File > Open") << "itmOpenConfig" << open << QString() << "";
    QTest::newRow("File > Save") << "itmSaveConfig" << save << QString() << "";
    QTest::newRow("bot file") << "cmdSelectBotCFG" << open << "Talvik Config Files (*.cfg)|*.cfg"
                              << "";
    QTest::newRow("chat file") << "cmdSelectBotChat" << open << "Talvik Config Files (*.cfg)|*.cfg"
                               << "";
    QTest::newRow("map cycle") << "cmdChooseCyc" << open << "Map Cycle Files (*.txt)|*.txt"
                               << "MapCycs";
}

void TestMainWindow::commandsReachTheirDialogs() {
    QFETCH(QString, trigger);
    QFETCH(int, kind);
    QFETCH(QString, filter);
    QFETCH(QString, folder);
    MainFixture f;
    f.tc.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, f.tc.mkdir("mod"));
    ConfigModel& model = f.state.model;
    // The two file buttons on the page are enabled only while their check boxes are ticked.
    // Without these two lines the clicks on cmdSelectBotCFG and cmdSelectBotChat would do nothing
    // and no dialog would be recorded.
    model.setChecked(Control::chkUseBotCFG, true);
    model.setChecked(Control::chkExternalChat, true);
    f.tc.prompts.cancelFile();
    if (trigger.startsWith(u"tb")) {
        QAction* action = f.main->tbToolBar->findChild<QAction*>(trigger);
        QVERIFY(action);
        // Clicks the button that the toolbar made for the action instead of triggering the action,
        // so the way from the toolbar to the command is tested as well.
        QTest::mouseClick(f.main->tbToolBar->widgetForAction(action), Qt::LeftButton);
    } else if (trigger.startsWith(u"itm")) {
        f.main->findChild<QAction*>(trigger)->trigger();
    } else {
        // The button's parent is its page, so the page's place is worked out from the button and
        // the rows need not name it.
        f.goTo(int(f.main->pages().indexOf(f.find(qPrintable(trigger))->parentWidget())));
        f.click(qPrintable(trigger));
    }
    // Cancel ends the command silently and changes nothing.
    QCOMPARE(f.tc.prompts.records().size(), 1);
    QCOMPARE(int(f.tc.prompts.last().kind), kind);
    if (!filter.isEmpty()) QCOMPARE(f.tc.prompts.last().file.filter, filter);
    // Both paths are cleaned first, so a doubled or trailing separator makes no difference.
    if (!folder.isEmpty())
        QCOMPARE(QDir::cleanPath(f.tc.prompts.last().file.initialFolder),
                 QDir::cleanPath(f.tc.context.programPath(folder)));
    QCOMPARE(model.botCfgFile, QStringLiteral("bots.cfg"));
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Talvik Launcher - default.cfg"));
    QVERIFY(f.main->isEnabled());
}

void TestMainWindow::nextAndPrevious() {
    MainFixture f;
    const QStringList order = {"frm1Welcome",   "frm2BotControls", "frm3BotBehaviour",
                               "frm8WeapPri",   "frm4BotMisc",     "frm5GameType",
                               "frm6DeathMSet", "frm7PlayerOpt"};
    // Place i of this list is the button that leads away from place i of the list above. The
    // eighth frame stands fourth, so cmdNext8 comes between cmdNext3 and cmdNext4.
    const QStringList nexts = {"cmdNext1", "cmdNext2", "cmdNext3", "cmdNext8",
                               "cmdNext4", "cmdNext5", "cmdNext6"};
    // isHidden gives the button's own state. isVisible would also be false just because the page
    // that holds a widget is not showing, and so could not tell when the button was brought out.
    QVERIFY(f.main->cmdLaunchString->isHidden());
    for (int i = 0; i < nexts.size(); ++i) {
        QCOMPARE(f.main->currentPage()->objectName(), order[i]);
        f.click(qPrintable(nexts[i]));
        int visible = 0;
        for (QWidget* page : f.main->pages()) visible += page->isVisible();
        QCOMPARE(visible, 1);
        // Every page takes the same spot. The position counts from below the toolbar, so the
        // toolbar's 28 pixels come off the 40 measured from its top: x is 240 / 15 = 16 and y is
        // 40 - 28 = 12.
        QCOMPARE(f.main->currentPage()->pos(), QPoint(240 / 15, 600 / 15 - 420 / 15));
        // Page 3's Next brings the Run button, and only from then on.
        QCOMPARE(f.main->cmdLaunchString->isHidden(), i < 2);
    }
    QCOMPARE(f.main->currentPage()->objectName(), QStringLiteral("frm7PlayerOpt"));
    QVERIFY(!f.main->frm7PlayerOpt->findChild<QPushButton*>(QStringLiteral("cmdNext7")));
    QVERIFY(!f.main->frm1Welcome->findChild<QPushButton*>(QStringLiteral("cmdPrev1")));
    QVERIFY(f.main->cmdLaunchString->isVisible());
    QCOMPARE(f.main->cmdLaunchString->text(), QStringLiteral("Run the Talvik!"));

    // From the last page this walks backwards, so the Previous buttons of the later pages are
    // tried on the way.
    f.goTo(4);
    QCOMPARE(f.main->currentPage(), f.main->frm4BotMisc);
    f.click("cmdPrev4");
    QCOMPARE(f.main->currentPage(), f.main->frm8WeapPri);
    f.click("cmdPrev8");
    QCOMPARE(f.main->currentPage(), f.main->frm3BotBehaviour);
    QCOMPARE(f.tc.prompts.records().size(), 0);
}

void TestMainWindow::runButtonStaysVisible() {
    MainFixture f;
    // The first walk passes page 3, whose Next brings the Run button out. Going back to the first
    // page and then on to the last must not hide it again.
    f.goTo(3);
    f.goTo(0);
    f.goTo(7);
    QVERIFY(f.main->cmdLaunchString->isVisible());
    // In pixels this is 89 by 33 at (280, 168).
    QCOMPARE(f.main->cmdLaunchString->geometry(), QRect(4200 / 15, 2520 / 15, 1335 / 15, 495 / 15));
}

void TestMainWindow::toolbarNewBlanks() {
    MainFixture f;
    QAction* action = f.main->tbToolBar->findChild<QAction*>(QStringLiteral("tbNew"));
    QVERIFY(action);
    QTest::mouseClick(f.main->tbToolBar->widgetForAction(action), Qt::LeftButton);
    // New goes to a blank configuration and not back to the default one, which is why the title
    // names blank.cfg and a box such as chkFOV is unticked.
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Talvik Launcher - blank.cfg"));
    QVERIFY(!f.main->chkFOV->isChecked());
    QCOMPARE(f.tc.prompts.records().size(), 0);
}

void TestMainWindow::toolWindowDisablesMain_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("About") << "itmAbout";
    QTest::newRow("Bot Construction Lab") << "itmBotChar";
    QTest::newRow("Bot Speech Lab") << "itmBotSpeech";
    QTest::newRow("Edit Map Cycles") << "itmEditMapCyc";
}

void TestMainWindow::toolWindowDisablesMain() {
    QFETCH(QString, item);
    MainFixture f;
    f.main->findChild<QAction*>(item)->trigger();
    QVERIFY(!f.main->isEnabled());
    // The window opened last stands at the end of the list, so this is the tool window that the
    // menu item has just brought up.
    QWidget* tool = qobject_cast<QWidget*>(f.tc.context.windows.openWindows().constLast());
    QVERIFY(tool && tool != f.main && tool->isVisible());
    // Disabling a widget disables its children with it. With the main window as its parent, the
    // tool window could be disabled along with it.
    QVERIFY(!tool->parentWidget());
    QVERIFY(tool->isEnabled());

    // Nothing of the main window reacts meanwhile.
    QTest::mouseClick(f.find<QPushButton>("cmdNext1"), Qt::LeftButton);
    QCOMPARE(f.main->currentPage(), f.main->frm1Welcome);

    tool->close();
    QVERIFY(f.main->isEnabled());
    // The same click that had no effect a moment ago now turns the page. This shows that it was
    // the disabling, and not a click that missed, that held it back before.
    f.click("cmdNext1");
    QCOMPARE(f.main->currentPage(), f.main->frm2BotControls);
}

void TestMainWindow::aboutBox_data() {
    QTest::addColumn<int>("how");  // 0 OK, 1 Enter, 2 Esc, 3 close box
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << 1;
    QTest::newRow("Esc") << 2;
    QTest::newRow("close box") << 3;
}

void TestMainWindow::aboutBox() {
    QFETCH(int, how);
    MainFixture f;
    f.main->itmAbout->trigger();
    auto* about = qobject_cast<AboutWindow*>(visibleWindow(QStringLiteral("frmAbout")));
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About TalvikLauncher"));
    QCOMPARE(about->lblVersion->text(), QStringLiteral("Version 0.2.0"));
    // The colour is compared with the application's palette and not with a fixed value, so the
    // expectation follows the desktop that the test runs on.
    QCOMPARE(about->lblVersion->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::Button));
    QVERIFY(!about->lblVersion->autoFillBackground());
    QCOMPARE(about->cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(about->Picture2->pixmap().size(), QSize(302, 29));
    QVERIFY(!f.main->isEnabled());
    // The two keys go to the window itself and not to the OK button, so Enter and Esc have to work
    // wherever the focus is. All four ways end in the same checks: the box gone and the main
    // window enabled again.
    switch (how) {
        case 0:
            QTest::mouseClick(about->cmdOK, Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(about, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(about, Qt::Key_Escape);
            break;
        default:
            about->close();
    }
    QVERIFY(!about->isVisible());
    QVERIFY(f.main->isEnabled());
}

void TestMainWindow::closingSteps_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("minimised");
    QTest::newRow("Yes") << true << false;
    QTest::newRow("No") << false << false;
    QTest::newRow("Yes, minimised") << true << true;
    QTest::newRow("No, minimised") << false << true;
}

void TestMainWindow::closingSteps() {
    QFETCH(bool, yes);
    QFETCH(bool, minimised);
    MainFixture f;
    f.main->move(30, 40);
    f.click("cmdNext1");
    // Player Options leaves the main window enabled, so the main window can be closed over it.
    f.main->cmdChooseMod->click();
    // A window may be deleted when it closes. The guarded pointer then turns null, and the check
    // after the close accepts either a deleted window or a hidden one.
    QPointer<QWidget> options =
        qobject_cast<QWidget*>(f.tc.context.windows.openWindows().constLast());
    QVERIFY(options && options->isVisible() && options != f.main);
    // -1 stands for "never closed". When Player Options closes, the lambda stores the number of
    // questions asked so far, so 0 proves that it went before the quit question and 1 would mean
    // that it went after.
    qsizetype askedWhenOptionsClosed = -1;
    connect(qobject_cast<ToolWindow*>(options.data()), &ToolWindow::closed, f.main,
            [&] { askedWhenOptionsClosed = f.tc.prompts.records().size(); });
    if (minimised) f.main->showMinimized();
    // Taken before the close, as the frame may no longer be meaningful once the window has gone.
    const QRect frame = f.main->frameGeometry();

    f.tc.prompts.answer(yes ? PromptAnswer::Yes : PromptAnswer::No);
    // close() returns whether the window accepted it: true after Yes, false after No.
    QCOMPARE(f.main->close(), yes);
    QVERIFY(!options || !options->isVisible());
    // Closed before the question was asked, and it stays closed after a No.
    QCOMPARE(askedWhenOptionsClosed, 0);
    QCOMPARE(f.tc.prompts.records().size(), 1);
    const auto& quit = f.tc.prompts.last();
    QCOMPARE(quit.title, QStringLiteral("Exit Talvik Launcher"));
    QCOMPARE(quit.text, QStringLiteral("Are you sure you want to quit the launcher?"));
    QCOMPARE(quit.icon, PromptIcon::Exclamation);
    QCOMPARE(quit.buttons, PromptButtons::YesNo);
    QCOMPARE(quit.defaultAnswer, PromptAnswer::Yes);
    QCOMPARE(f.main->isVisible(), !yes);
    // A minimised window stores no place or size at all, whatever the answer is. Otherwise the
    // values are stored after a No as well, since these checks run for both answers.
    if (minimised) {
        QVERIFY(f.tc.settings.read(SettingsKeys::Settings, SettingsKeys::MainLeft).isNull());
        QVERIFY(f.tc.settings.read(SettingsKeys::Settings, SettingsKeys::MainHeight).isNull());
    } else {
        // The stored values are those of the outer frame, in twips: a frame that starts at x = 30
        // is stored as 450.
        QCOMPARE(f.setting(SettingsKeys::MainLeft), NumberText::of(frame.x() * 15));
        QCOMPARE(f.setting(SettingsKeys::MainTop), NumberText::of(frame.y() * 15));
        QCOMPARE(f.setting(SettingsKeys::MainWidth), NumberText::of(frame.width() * 15));
        QCOMPARE(f.setting(SettingsKeys::MainHeight), NumberText::of(frame.height() * 15));
        // Spells out what NumberText gives for a positive number: a leading space, then the
        // digits. The space is part of the stored value.
        QCOMPARE(f.setting(SettingsKeys::MainWidth), QStringLiteral(" %1").arg(frame.width() * 15));
    }
    // The page shown is kept when the window stays.
    if (!yes) QCOMPARE(f.main->currentPage(), f.main->frm2BotControls);
}

void TestMainWindow::fileExit_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestMainWindow::fileExit() {
    QFETCH(bool, yes);
    // The main window as the splash makes it, in the program's own event loop.
    TestContext tc;
    tc.settings.write(SettingsKeys::Misc, SettingsKeys::SetupDone, QStringLiteral("1"));
    const std::unique_ptr<ProgramState> state = runMain(tc.context);
    fire(
        visibleWindow(QStringLiteral("frmSplash"))->findChild<QTimer*>(QStringLiteral("GotoMain")));
    MainWindow* main = state->mainForm;
    QVERIFY(main);
    // Queued before the event loop starts, because the question comes up inside it, where the test
    // itself cannot step in.
    tc.prompts.answer(yes ? PromptAnswer::Yes : PromptAnswer::No);
    // The action has to run inside exec(), since a request to leave the event loop has no effect
    // before the loop runs. The zero timer fires as soon as it does.
    QTimer::singleShot(0, main, [main] { main->itmExit->trigger(); });
    // Yes ends the run at once; after No it would go on, so it is ended from here.
    QTimer fallback;
    // Gives the loop an end with code 1 if the program does not leave it. After Yes the loop has
    // to end with 0 before the second is over; after No the code 1 shows that the launcher kept
    // running.
    fallback.setSingleShot(true);
    connect(&fallback, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    fallback.start(1000);
    QCOMPARE(QApplication::exec(), yes ? 0 : 1);

    QCOMPARE(tc.prompts.last().title, QStringLiteral("Exit Talvik Launcher"));
    QCOMPARE(tc.prompts.last().text, QStringLiteral("Are you sure you want to quit the launcher?"));
    QCOMPARE(tc.prompts.last().icon, PromptIcon::Exclamation);
    QCOMPARE(tc.prompts.last().buttons, PromptButtons::YesNo);
    // No closing steps: one question, the window as it was, nothing stored.
    QCOMPARE(tc.prompts.records().size(), 1);
    // Holds for both answers: Exit leaves the event loop rather than closing the window, so even
    // after Yes the window is still visible here.
    QVERIFY(main->isVisible());
    QVERIFY(tc.settings.read(SettingsKeys::Settings, SettingsKeys::MainLeft).isNull());
}

void TestMainWindow::locateBringsOpenSetupToFront() {
    MainFixture f;
    // One answer is enough for the whole test, because only the first Locate may ask. The main
    // window stays enabled beside the setup, unlike under About and the labs, and that is what
    // makes a second Locate possible.
    f.tc.prompts.type(QStringLiteral("c"));
    f.main->itmLocate->trigger();
    QWidget* setup = visibleWindow(QStringLiteral("frmSetup"));
    QVERIFY(setup);
    QVERIFY(f.main->isEnabled());
    // A second Locate asks nothing and opens no second window.
    f.main->itmLocate->trigger();
    QCOMPARE(f.tc.prompts.records().size(), 1);
    int setups = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        setups += w->objectName() == u"frmSetup" && w->isVisible();
    QCOMPARE(setups, 1);
    QCOMPARE(visibleWindow(QStringLiteral("frmSetup")), setup);
}

void TestMainWindow::chooseModelKeepsOnePlayerOptions() {
    MainFixture f;
    f.goTo(7);
    f.click("cmdChooseMod");
    QCOMPARE(f.state.pick.colorCaller, QStringLiteral("PlayerOpt"));
    // The count is taken after the first click, so the second click has to leave it unchanged: the
    // open Player Options window is used again.
    const int open = int(f.tc.context.windows.openWindows().size());
    f.click("cmdChooseMod");
    QCOMPARE(f.tc.context.windows.openWindows().size(), open);
    QVERIFY(f.main->isEnabled());
}

void TestMainWindow::helpContentsOpensProgramText() {
    MainFixture f;
    DocumentCatcher catcher;
    // The handler takes over all "file" URLs for the whole process, so no real program is started.
    // It has to be unset before catcher, a local object, goes out of scope.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // Opened from the program's folder, not from wherever the launcher was started.
    const QString before = QDir::currentPath();
    QDir::setCurrent(f.tc.mkdir("elsewhere"));
    f.main->itmContents->trigger();
    // The current folder and the URL handler are both global, and a failed check leaves the
    // function at once. So both are put back before the first check.
    QDir::setCurrent(before);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(QDir::cleanPath(catcher.opened.first().toLocalFile()),
             QDir::cleanPath(f.tc.context.programDir + QStringLiteral("/Contents.txt")));
    // Whatever comes of it, the launcher says nothing.
    QCOMPARE(f.tc.prompts.records().size(), 0);
    QVERIFY(f.main->isEnabled());
}

void TestMainWindow::physicsQuestionsOnSingleZero() {
    MainFixture f;
    f.goTo(1);
    QLineEdit* box = f.main->txtPhyUpdSpd;
    box->setFocus();
    QTest::keyClick(box, Qt::Key_End);
    // The box starts with a single character, so one Backspace empties it. An empty box is not a
    // zero and asks nothing.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(f.state.model.text(Control::txtPhyUpdSpd), QString());
    // Through 1 and 10: nothing asked.
    QTest::keyClicks(box, QStringLiteral("10"));
    QCOMPARE(f.tc.prompts.records().size(), 0);
    QCOMPARE(f.state.model.text(Control::txtPhyUpdSpd), QStringLiteral("10"));

    // Deleting the 1 leaves the single "0": both questions, the second after a Cancel too.
    f.tc.prompts.cancelInput().type(QStringLiteral(" 45 "));
    // The text goes from "10" to "0" by taking away the first character. The rule looks at the
    // text that results, not at the key that was pressed.
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("0"));
    QCOMPARE(f.tc.prompts.titles(), (QStringList{"msec_min", "msec_max"}));
    QCOMPARE(f.tc.prompts.records()[0].preset, QStringLiteral("0.1"));
    QCOMPARE(f.tc.prompts.records()[1].preset, QStringLiteral("30"));
    QCOMPARE(f.tc.prompts.records()[0].text,
             QStringLiteral("Please enter the minimum millisecond value that the physics speed "
                            "can reach during auto-adjust"));
    // A Cancel leaves the value empty, not at the preset of 0.1 that the question offered. The
    // typed answer is kept as it is, with its spaces.
    QCOMPARE(f.state.model.msecMin, QString());
    QCOMPARE(f.state.model.msecMax, QStringLiteral(" 45 "));

    // "0.", "00." and "00" are not the single zero.
    QTest::keyClick(box, Qt::Key_End);
    // The box runs through "0.", "00." and "00". As numbers all of them are zero, so this shows
    // that the rule compares the text with "0" and not its value. The number of prompts stays at
    // the two from before.
    QTest::keyClicks(box, QStringLiteral("."));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, QStringLiteral("0"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QStringLiteral("00"));
    QCOMPARE(f.tc.prompts.records().size(), 2);
}

void TestMainWindow::limitBoxesThroughWidgets() {
    MainFixture f;
    f.goTo(6);
    QVERIFY(!f.main->txtFragLimit->isEnabled() && !f.main->txtTimeLimit->isEnabled());
    f.click("chkFragLimit");
    QVERIFY(f.main->chkFragLimit->isChecked());
    QVERIFY(f.main->txtFragLimit->isEnabled() && !f.main->txtTimeLimit->isEnabled());
    // The limits exclude each other: ticking one unticks the other and also disables the other's
    // text box.
    f.click("chkTimeLimit");
    QVERIFY(!f.main->chkFragLimit->isChecked() && f.main->chkTimeLimit->isChecked());
    QVERIFY(!f.main->txtFragLimit->isEnabled() && f.main->txtTimeLimit->isEnabled());
    // Unchecking keeps its own box enabled.
    f.click("chkTimeLimit");
    QVERIFY(!f.main->chkFragLimit->isChecked() && !f.main->chkTimeLimit->isChecked());
    QVERIFY(!f.main->txtFragLimit->isEnabled() && f.main->txtTimeLimit->isEnabled());

    f.goTo(1);
    f.click("chkConstant");
    // The caption of this box is enabled together with the box itself.
    QVERIFY(f.main->txtNumBots->isEnabled() && f.main->lblNumBots->isEnabled());
    f.goTo(4);
    f.click("chkUseBotCFG");
    QVERIFY(f.main->cmdSelectBotCFG->isEnabled());
    QVERIFY(!f.main->cmdSelectBotChat->isEnabled());
    // Here unticking does disable the button again, unlike the limit boxes above, which keep their
    // text box enabled.
    f.click("chkUseBotCFG");
    QVERIFY(!f.main->cmdSelectBotCFG->isEnabled());
    f.goTo(5);
    // The options stay exclusive: clicking the chosen one keeps it chosen.
    f.click("optDeath");
    QVERIFY(f.main->optDeath->isChecked());
    // The widget and the model are both checked, since a click on an option that is already chosen
    // could leave the two apart.
    QVERIFY(f.state.model.isChecked(Control::optDeath));
    QCOMPARE(f.tc.prompts.records().size(), 0);
}

void TestMainWindow::chatQuestionsCancelled() {
    MainFixture f;
    f.goTo(2);
    // Two answers are queued because a Cancel on the first question does not stop the second one.
    // Both values end up empty.
    f.tc.prompts.cancelInput().cancelInput();
    f.click("chkBotChat");
    QCOMPARE(f.tc.prompts.titles(), (QStringList{"Chat on Death", "Chat on Kill"}));
    QCOMPARE(f.state.model.chatFreqDied, QString());
    QCOMPARE(f.state.model.chatFreqKilled, QString());
    // Unticking asks nothing, so the number of prompts stays at two.
    f.click("chkBotChat");
    QVERIFY(!f.main->chkBotChat->isChecked());
    QCOMPARE(f.tc.prompts.records().size(), 2);
    QCOMPARE(f.state.model.chatFreqDied, QString());
}

void TestMainWindow::modelChangesShowInWidgets() {
    MainFixture f;
    ConfigModel& model = f.state.model;
    model.setChecked(Control::chkExternalChat, true);
    QVERIFY(f.main->chkExternalChat->isChecked());
    // Only the model was changed, yet the button follows, so the rule that ties it to the check
    // box runs without a click.
    QVERIFY(f.main->cmdSelectBotChat->isEnabled());
    model.setText(Control::txtPlayName, QStringLiteral("Gordon"));
    QCOMPARE(f.main->txtPlayName->text(), QStringLiteral("Gordon"));
    model.setConfigName(QStringLiteral("mine.cfg"));
    QCOMPARE(f.main->windowTitle(), QStringLiteral("Talvik Launcher - mine.cfg"));
    // A change shown by the program is no player's edit: it runs the rule once, in the model.
    f.tc.prompts.type(QStringLiteral("1")).type(QStringLiteral("2"));
    // The box is taken to "5" first, so that the "0" after it is a real change whatever the box
    // held before.
    model.setText(Control::txtPhyUpdSpd, QStringLiteral("5"));
    model.setText(Control::txtPhyUpdSpd, QStringLiteral("0"));
    QCOMPARE(f.main->txtPhyUpdSpd->text(), QStringLiteral("0"));
    // Showing the new text makes the widget report a change of its own. If that ran the rule
    // again, there would be four questions here instead of two.
    QCOMPARE(f.tc.prompts.records().size(), 2);
}

// A screen reader or voice input changes boxes through the accessibility interface, which sets
// the text and toggles the box without the widget's own key and mouse handling.
void TestMainWindow::accessibleChangesAreSaved() {
    MainFixture f;
    // Gives null both when the widget has no accessible interface and when that interface offers
    // no editable text.
    auto editable = [&](QWidget* box) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        return face ? face->editableTextInterface() : nullptr;
    };
    auto toggle = [&](QWidget* box) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        QVERIFY(face && face->actionInterface());
        face->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    };
    QVERIFY(editable(f.main->txtBotAcc));
    // The offsets are a start and an end that is not included, so (0, 2) replaces the first two
    // characters. The box has to read exactly "33" afterwards, with nothing left over.
    editable(f.main->txtBotAcc)->replaceText(0, 2, QStringLiteral("33"));
    editable(f.main->txtPlayName)->insertText(0, QStringLiteral("Bob"));
    toggle(f.main->chkSpeedup);
    // The box's rule runs once: the Select File button is enabled, not flipped back.
    toggle(f.main->chkUseBotCFG);
    QVERIFY(f.main->cmdSelectBotCFG->isEnabled());
    // The physics and chat questions are asked as for a player's change, each pair once.
    f.tc.prompts.type(QStringLiteral("2")).type(QStringLiteral("40"));
    // Passes through "5" so that going back to "0" counts as a change and brings up the two
    // physics questions.
    editable(f.main->txtPhyUpdSpd)->replaceText(0, 1, QStringLiteral("5"));
    editable(f.main->txtPhyUpdSpd)->replaceText(0, 1, QStringLiteral("0"));
    f.tc.prompts.type(QStringLiteral("3")).type(QStringLiteral("7"));
    toggle(f.main->chkBotChat);
    QCOMPARE(f.tc.prompts.titles(),
             (QStringList{"msec_min", "msec_max", "Chat on Death", "Chat on Kill"}));
    QCOMPARE(f.main->txtBotAcc->text(), QStringLiteral("33"));

    // Saving comes after the check of the titles, because the file dialog adds a prompt of its own
    // to the records.
    const QByteArray saved = f.save();
    // The line breaks at both ends make sure that whole lines match, and the longer entries also
    // fix the order of the lines. The chat answers cross over here: death is asked first and
    // answered 3, kill second with 7, but the file names chatfreq_killed first.
    for (const char* line : {"\r\nspeedup  1\r\n", "\r\nbotaccuracy  33\r\n",
                             "\r\nbotmsec  0\r\nmsec_min  2\r\nmsec_max  40\r\n",
                             "\r\nbotchat  1\r\nchatfreq_killed  7\r\nchatfreq_died  3\r\n",
                             "\r\nbotcfgfile bots.cfg\r\n", "\r\nname  \"Bob\"\r\n"})
        QVERIFY2(saved.contains(line), line);
}

void TestMainWindow::pastedLineBreakStaysOutOfTheFile() {
    MainFixture f;
    f.goTo(7);
    QLineEdit* box = f.main->txtPlayName;
    box->setFocus();
    // If the line break reached the file, what follows it would stand there as a setting of its
    // own. The text is cut at the break, so only "Bob" remains, and the file still has its own
    // maxplayers of 8.
    QGuiApplication::clipboard()->setText(QStringLiteral("Bob\nmaxplayers 32"));
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QStringLiteral("Bob"));
    const QByteArray saved = f.save();
    QVERIFY(saved.contains("\r\nname  \"Bob\"\r\n"));
    QVERIFY(!saved.contains("maxplayers 32"));
    QVERIFY(saved.contains("\r\nmaxplayers  8\r\n"));
    // Every one-line box of the window is cut the same way.
    for (QLineEdit* edit : f.main->findChildren<QLineEdit*>()) {
        // Uses a lone carriage return, as the paste above covered the line feed, and goes through
        // setText, which also reaches disabled boxes. Each box ends up with "1", which does not
        // set off the physics questions as a "0" would.
        edit->setText(QStringLiteral("1\r2"));
        QVERIFY2(edit->text() == u"1", qPrintable(edit->objectName()));
    }
}

// Supplies main() with a QApplication and runs the slots of the class. The moc output is included
// below because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
