/*
 * Tests the Map Centre window through its own widgets: it finds them by object name, clicks or
 * triggers them, then compares the two lists, the recorded prompts and the bytes of saved files.
 * Opened prepares the folder, the setting and the window in that order, because the map list is
 * read once when the window is built. No real dialog appears: answers wait in a queue, so a test
 * must script them before the click that asks. Saving to a file and reading it back shows that the
 * cycle behind the window matches what the list displays.
 */
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "widgets/OneRowDelegate.h"
#include "core/SettingsKeys.h"
#include "mapcentre/MapCentreWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WindowDriver.h"

namespace {
// The Map Centre opened over a temporary modification folder whose "Maps" folder holds three
// maps and a file of another kind.
struct Opened : WindowDriver {
    TestContext t;
    QWidget mainWindow;
    QPointer<MapCentreWindow> window;

    // With withMaps false neither the files nor the setting exist, so the window opens without any
    // modification folder.
    explicit Opened(bool withMaps = true) {
        if (withMaps) {
            for (const char* name : {"stalkyard.bsp", "Bounce.bsp", "crossfire.bsp", "notes.txt"})
                TestFiles::write(t.path(QStringLiteral("mod/Maps/") + name), "map");
            // Must be written before the window is built below; a later change to the setting
            // would not reach the map list.
            t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, t.path("mod"));
        }
        mainWindow.setEnabled(false);
        window = new MapCentreWindow(t.context, &mainWindow);
        window->show();
        // The driver looks widgets up from root, so root has to be set again whenever the window
        // is replaced, as noMapsFolder does.
        root = window;
    }
    // Runs before the members are destroyed, so the window goes while its context and main window
    // still exist. The QPointer is null if the window has already gone, and deleting null does
    // nothing.
    ~Opened() { delete window; }

    QStringList maps() const { return list("fileMapList"); }
    QStringList cycle() const { return list("lstSelectedMaps"); }
    // Scripts the "Select a Map" box and checks its text once the click has asked it.
    void expectSelectBox(const char* button, const QString& text) {
        // The count is taken before the click, so the check holds however many boxes earlier steps
        // have recorded.
        const auto asked = t.prompts.records().size();
        t.prompts.answer(PromptAnswer::Ok);
        click(button);
        QCOMPARE(t.prompts.records().size(), asked + 1);
        QCOMPARE(t.prompts.last().title, QStringLiteral("Select a Map"));
        QCOMPARE(t.prompts.last().text, text);
        QCOMPARE(t.prompts.last().icon, PromptIcon::None);
        QCOMPARE(t.prompts.last().buttons, PromptButtons::Ok);
    }
};

// The expected map list: sorted by name, without notes.txt, and not in the order the files were
// created. Tests select by row in it, so 0 is Bounce, 1 crossfire and 2 stalkyard.
const QStringList Maps{"Bounce.bsp", "crossfire.bsp", "stalkyard.bsp"};

// Scripted prompts that note how many entries the cycle list shows while each box is up.
struct WatchingPrompts : ScriptedPrompts {
    // Not owned. It must be set before the first box is asked, since both overrides read it
    // without a null check.
    QListWidget* list = nullptr;
    QList<int> shown;
    // Counts first, then passes the call on, so the scripted answers and the records work as in
    // the base class.
    PromptAnswer message(const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons, PromptAnswer defaultAnswer) override {
        shown << list->count();
        return ScriptedPrompts::message(title, text, icon, buttons, defaultAnswer);
    }
    std::optional<QString> openFile(const FileDialogRequest& request) override {
        shown << list->count();
        return ScriptedPrompts::openFile(request);
    }
};
}  // namespace

// Each test builds its own folder, settings and window, so the tests don't depend on the order
// they run in.
class MapCentreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void layoutAndMenu() {
        Opened o;
        QCOMPARE(o.window->objectName(), QStringLiteral("frmMapCentre"));
        QCOMPARE(o.window->windowTitle(), QStringLiteral("Map Centre"));
        const QList<std::pair<const char*, QRect>> places{
            {"Picture1", {16, 0, 325, 38}},           {"fileMapList", {16, 40, 177, 266}},
            {"cmdAddMap", {216, 80, 89, 33}},         {"cmdAddAllMaps", {216, 128, 89, 33}},
            {"cmdRemoveAllMaps", {216, 176, 89, 33}}, {"cmdRemoveMap", {216, 224, 89, 33}},
            {"lstSelectedMaps", {328, 40, 169, 264}}};
        for (const auto& [name, place] : places) {
            auto* widget = o.find<QWidget>(name);
            QCOMPARE(widget->geometry(), place);
            // The place is relative to the parent, so a parent too small would cut the widget off.
            // For lstSelectedMaps the parent must be at least 497 wide (328 + 169) and 304 high
            // (40 + 264).
            QVERIFY(QRect(QPoint(), widget->parentWidget()->size()).contains(place));
        }
        QCOMPARE(o.find<QLabel>("Picture1")->pixmap().size(), QSize(325, 38));
        QCOMPARE(o.find<QPushButton>("cmdAddMap")->text(), QStringLiteral("Add Map-->"));
        QCOMPARE(o.find<QPushButton>("cmdAddAllMaps")->text(), QStringLiteral("Add All Maps-->"));
        QCOMPARE(o.find<QPushButton>("cmdRemoveAllMaps")->text(),
                 QStringLiteral("<--Remove All Maps"));
        QCOMPARE(o.find<QPushButton>("cmdRemoveMap")->text(), QStringLiteral("<--Remove Map"));
        auto* menu = o.find<QMenu>("mnuFile");
        QCOMPARE(menu->title(), QStringLiteral("&File"));
        QStringList items;
        // Name and text are joined so that one comparison covers the order, the names, the
        // captions and the place of the separator, which shows as "-".
        for (QAction* action : menu->actions())
            items << action->objectName() + "=" + (action->isSeparator() ? "-" : action->text());
        QCOMPARE(items,
                 (QStringList{"itmNewCyc=&New Map Cycle", "itmOpenCycle=&Open Map Cycle",
                              "itmSaveCycle=&Save Map Cycle", "itmBreak=-", "itmExit=E&xit"}));
        // The lists (and their scroll bars' arrows) in the desktop's colours on the black window.
        for (const char* name : {"fileMapList", "lstSelectedMaps"}) {
            // The helper returns a description of the difference, empty when the colours match,
            // and the check prints it on failure.
            const QString mismatch =
                desktopColourMismatch(o.find<QListWidget>(name)->verticalScrollBar());
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        QCOMPARE(o.window->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void mapListAndAddAll() {
        Opened o;
        QCOMPARE(o.maps(), Maps);
        QCOMPARE(o.cycle(), QStringList{});
        o.click("cmdAddAllMaps");
        // A second click appends the whole list again instead of skipping maps already in the
        // cycle: 3 + 3 entries here, and 9 after the third click below.
        o.click("cmdAddAllMaps");
        QCOMPARE(o.cycle(), Maps + Maps);
        // The map list is read once: a map added to the folder later does not appear.
        TestFiles::write(o.t.path("mod/Maps/new.bsp"), "");
        o.click("cmdAddAllMaps");
        QCOMPARE(o.maps(), Maps);
        QCOMPARE(o.cycle().size(), 9);
        QCOMPARE(o.t.prompts.records().size(), 0);
    }

    void addAndRemoveOne() {
        Opened o;
        // A new window has no selection in either list, so both buttons ask for one and change
        // nothing.
        o.expectSelectBox("cmdAddMap", QStringLiteral("Please select a map to add"));
        o.expectSelectBox("cmdRemoveMap", QStringLiteral("Please select a map to remove."));
        QCOMPARE(o.cycle(), QStringList{});

        o.select("fileMapList", 1);
        o.click("cmdAddMap");
        o.click("cmdAddMap");  // the selection stays
        o.select("fileMapList", 2);
        o.click("cmdAddMap");
        QCOMPARE(o.cycle(), (QStringList{"crossfire.bsp", "crossfire.bsp", "stalkyard.bsp"}));
        // Adding maps selects nothing in the cycle list, so Remove still has no row to work on.
        o.expectSelectBox("cmdRemoveMap", QStringLiteral("Please select a map to remove."));

        // Removal goes by row, not by name: of the two crossfire entries only the first goes.
        o.select("lstSelectedMaps", 0);
        o.click("cmdRemoveMap");
        QCOMPARE(o.cycle(), (QStringList{"crossfire.bsp", "stalkyard.bsp"}));
        QCOMPARE(o.window->centre().cycle(), o.cycle());
        // The removed entry took the selection with it.
        o.expectSelectBox("cmdRemoveMap", QStringLiteral("Please select a map to remove."));
        QCOMPARE(o.cycle().size(), 2);
        QCOMPARE(o.maps(), Maps);
    }

    void newAndRemoveAll() {
        Opened o;
        for (const char* empties : {"cmdRemoveAllMaps", "itmNewCyc"}) {
            o.click("cmdAddAllMaps");
            QCOMPARE(o.cycle().size(), 3);
            // Buttons are clicked and menu actions are triggered; the prefix of the object name
            // tells which of the two is needed.
            if (QByteArray(empties).startsWith("cmd"))
                o.click(empties);
            else
                o.trigger(empties);
            QCOMPARE(o.cycle(), QStringList{});
        }
        QCOMPARE(o.t.prompts.records().size(), 0);
        const QString path = o.t.path("empty.txt");
        o.t.prompts.chooseFile(path);
        o.trigger("itmSaveCycle");
        // An empty cycle still writes a file, holding just the line break that starts every saved
        // cycle.
        QCOMPARE(TestFiles::read(path), QByteArray("\r\n"));
    }

    void openAndSave() {
        Opened o;
        o.click("cmdAddAllMaps");
        const QString path = o.t.path("cycle.txt");
        o.t.prompts.chooseFile(path);
        o.trigger("itmSaveCycle");
        QCOMPARE(TestFiles::read(path),
                 QByteArray("\r\nBounce.bsp\r\ncrossfire.bsp\r\nstalkyard.bsp\r\n"));

        // The empty line is dropped, the line of two blanks is kept, and "bounce.bsp" keeps its
        // small letter although the map in the folder is "Bounce.bsp".
        TestFiles::write(path, "\r\nbounce.bsp\r\n\r\n  \r\n");
        // Selected first, so that the check for no selection after the Open proves something.
        o.select("lstSelectedMaps", 0);
        o.t.prompts.chooseFile(path);
        o.trigger("itmOpenCycle");
        QCOMPARE(o.cycle(), (QStringList{"bounce.bsp", "  "}));
        QVERIFY(o.find<QListWidget>("lstSelectedMaps")->selectedItems().isEmpty());
        // The Open dialog starts with the name used by the Save before it.
        QCOMPARE(o.t.prompts.last().file.fileName, path);

        // A cancelled Open leaves the cycle empty.
        o.t.prompts.cancelFile();
        o.trigger("itmOpenCycle");
        QCOMPARE(o.cycle(), QStringList{});
        // One Save and two Opens: a cancelled dialog is recorded too, and cancelling brings up no
        // message.
        QCOMPARE(o.t.prompts.records().size(), 3);
    }

    void accessibleChangesAreSaved() {
        Opened o;
        // Adding stalkyard and then all three maps gives four entries; removing row 1, which is
        // Bounce, leaves stalkyard, crossfire, stalkyard. The saved file shows that the cycle
        // itself followed, not just the widgets.
        o.selectAccessibly("fileMapList", 2);
        o.pressAccessibly("cmdAddMap");
        o.pressAccessibly("cmdAddAllMaps");
        o.selectAccessibly("lstSelectedMaps", 1);
        o.pressAccessibly("cmdRemoveMap");
        const QString path = o.t.path("spoken.txt");
        o.t.prompts.chooseFile(path);
        o.trigger("itmSaveCycle");
        QCOMPARE(TestFiles::read(path),
                 QByteArray("\r\nstalkyard.bsp\r\ncrossfire.bsp\r\nstalkyard.bsp\r\n"));
        QCOMPARE(o.t.prompts.records().size(), 1);
    }

    void lineFeedEntryShowsOnOneRow() {
        Opened o;
        const QString path = o.t.path("lf.txt");
        // Only a carriage return with a line feed ends an entry. The lone line feed stays inside
        // the name, so the file holds two entries and is saved back byte for byte.
        TestFiles::write(path, "\r\nBounce.bsp\r\nodd\nname.bsp\r\n");
        o.t.prompts.chooseFile(path);
        o.trigger("itmOpenCycle");
        QCOMPARE(o.cycle(), (QStringList{"Bounce.bsp", "odd\nname.bsp"}));
        QVERIFY(o.oneRowEach("lstSelectedMaps"));
        // A map file's name may hold a line feed too.
        for (const char* name : {"lstSelectedMaps", "fileMapList"})
            QVERIFY(qobject_cast<OneRowDelegate*>(o.find<QListWidget>(name)->itemDelegate()));
        o.t.prompts.chooseFile(path);
        o.trigger("itmSaveCycle");
        QCOMPARE(TestFiles::read(path), QByteArray("\r\nBounce.bsp\r\nodd\nname.bsp\r\n"));
    }

    // The cycle is emptied before the Open dialog shows, also when it shows again after the
    // not-found box.
    void openEmptiesTheListBeforeItsDialog() {
        Opened o;
        WatchingPrompts prompts;
        // Takes the settings, drives and program folder from the fixture but its own prompts, so
        // the boxes of this second window go to the watching object.
        AppContext context(o.t.settings, prompts, o.t.context.drives, o.t.context.programDir);
        MapCentreWindow window(context, &o.mainWindow);
        window.show();
        prompts.list = window.lstSelectedMaps;
        QTest::mouseClick(window.cmdAddAllMaps, Qt::LeftButton);
        window.lstSelectedMaps->setCurrentRow(1);
        QCOMPARE(window.lstSelectedMaps->count(), 3);
        const QString cycle = o.t.path("c.txt");
        TestFiles::write(cycle, "\r\nx.bsp\r\n");
        // Queued in the order they are asked: the first dialog, the not-found box, then the dialog
        // shown again.
        prompts.chooseFile(o.t.path("missing.txt")).answer(PromptAnswer::Ok).chooseFile(cycle);
        window.itmOpenCycle->trigger();
        QCOMPARE(prompts.pending(), 0);
        // One count for each of those three boxes. Were the list emptied only after a file had
        // been read, each would be 3.
        QCOMPARE(prompts.shown, (QList<int>{0, 0, 0}));
        QCOMPARE(WindowDriver{&window}.list("lstSelectedMaps"), QStringList{"x.bsp"});
        QVERIFY(window.lstSelectedMaps->selectedItems().isEmpty());
    }

    void noMapsFolder_data() {
        QTest::addColumn<bool>("settingPresent");
        QTest::newRow("no setting") << false;
        QTest::newRow("folder without maps") << true;
    }
    void noMapsFolder() {
        QFETCH(bool, settingPresent);
        Opened o(false);
        if (settingPresent) {
            o.t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation,
                               o.t.mkdir("emptymod"));
            // The map list is read when the window is built, so the setting written above takes
            // effect only in a new window.
            delete o.window;
            o.window = new MapCentreWindow(o.t.context, &o.mainWindow);
            o.window->show();
            o.root = o.window;
        }
        QCOMPARE(o.maps(), QStringList{});
        o.click("cmdAddAllMaps");
        QCOMPARE(o.cycle(), QStringList{});
        o.expectSelectBox("cmdAddMap", QStringLiteral("Please select a map to add"));
        // The rest of the window works.
        TestFiles::write(o.t.path("c.txt"), "\r\nx.bsp\r\n");
        o.t.prompts.chooseFile(o.t.path("c.txt"));
        o.trigger("itmOpenCycle");
        QCOMPARE(o.cycle(), QStringList{"x.bsp"});
    }

    void closingEnablesMainWindow() {
        TestContext t;
        QWidget mainWindow;
        // Both rounds share one context, so the second also shows that the file name is forgotten
        // with the window and not kept in the settings.
        for (bool byExit : {true, false}) {
            mainWindow.setEnabled(false);
            QPointer<MapCentreWindow> window = new MapCentreWindow(t.context, &mainWindow);
            window->show();
            // Each opening starts with an empty cycle and no remembered file name.
            QCOMPARE(window->findChild<QListWidget*>("lstSelectedMaps")->count(), 0);
            t.prompts.chooseFile(t.path("kept.txt"));
            window->findChild<QAction*>("itmSaveCycle")->trigger();
            QCOMPARE(t.prompts.last().file.fileName, QString());
            t.prompts.cancelFile();
            window->findChild<QAction*>("itmSaveCycle")->trigger();
            QCOMPARE(t.prompts.last().file.fileName, t.path("kept.txt"));
            if (byExit)
                window->findChild<QAction*>("itmExit")->trigger();
            else
                window->close();  // the close box
            QVERIFY(mainWindow.isEnabled());
            // The window deletes itself, but not necessarily before the closing call returns, so
            // this check runs the event loop until the pointer turns null.
            QTRY_VERIFY(window.isNull());
        }
    }
};

QTEST_MAIN(MapCentreWindowTest)
#include "tst_mapcentrewindow.moc"
