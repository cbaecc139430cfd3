/*
 * Runs the setup window against temporary folders that stand for disk drives, with scripted
 * answers in place of real dialogs. A test fills the drive folders, queues the answer to the drive
 * question, opens the window through ProgramState and then walks its directory list with key
 * presses. Opening a folder makes the window look there for the game first and the modification
 * second, and the tests follow this through gameDir, modDir, the caption and the stored settings.
 * Answers must be queued before the window opens, because the question is asked during that call.
 * Once both folders are found the window hides and is later deleted, so the fixture holds it
 * through a QPointer.
 */
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <memory>

#include "core/SettingsKeys.h"
#include "support/TestFiles.h"
#include "ui/UiTestSupport.h"
#include "ui/main/Main.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"
#include "ui/main/SetupWindow.h"
#include "widgets/DirListBox.h"
#include "widgets/DriveListBox.h"

using namespace UiTest;

// A setup window over a drive C in a temporary folder.
struct SetupFixture {
    // Members are destroyed in reverse order, so the ProgramState goes before the TestContext
    // whose context it was made from. Keep tc first.
    TestContext tc;
    std::unique_ptr<ProgramState> state;
    QPointer<SetupWindow> setup;

    // Opens the setup window as the start procedure or Locate does, answering the drive question.
    void open(const QString& drive = QStringLiteral("c")) {
        // The answer has to be waiting before openSetup(), which asks for the drive before it
        // returns. An existing state is kept, so a test may prepare its own before calling this.
        tc.prompts.type(drive);
        if (!state) state = std::make_unique<ProgramState>(tc.context);
        state->openSetup();
        setup = state->setup;
    }
    QString drive(const QString& relative) const { return tc.mkdir("drive_c/" + relative); }
    // The default bytes are filler for tests where only the file's name and place matter. Tests
    // that compare a copied file pass their own content.
    void file(const QString& relative, const QByteArray& bytes = "x\r\n") const {
        TestFiles::write(tc.path("drive_c/" + relative), bytes);
    }
    // Opens a folder through the directory list: first its chain from the root, entry by entry.
    void walkTo(const QString& relative) const {
        // Every walk starts again at the root, so folders on the way are opened, and scanned, once
        // more. From a/b, walking to a/c opens the root, then a, then c. When the list is already
        // at the root, that first step is skipped.
        QString path = QDir::cleanPath(tc.dir.filePath(QStringLiteral("drive_c")));
        DirListBox* list = setup->dirDirectory;
        if (list->path() != path) openEntry(path);
        for (const QString& part : relative.split(u'/', Qt::SkipEmptyParts)) {
            path += u'/' + part;
            // Opening the previous folder may have completed the setup and led to the window's
            // deletion. The QPointer is then null, and openEntry() would go through it.
            if (!setup) return;
            openEntry(path);
        }
    }
    // Finds the row by its full path, since the shown text is indented and holds the bare name
    // only. It can reach just what the list shows now: the chain of parents and the direct
    // subfolders of the open folder.
    void openEntry(const QString& path) const {
        DirListBox* list = setup->dirDirectory;
        for (int row = 0; row < list->count(); ++row) {
            if (list->pathOf(row) == path) {
                list->setCurrentRow(row);
                QTest::keyClick(list, Qt::Key_Return);
                return;
            }
        }
        // QFAIL records the failure and returns from this helper alone; the calling test carries
        // on with its next statement.
        QFAIL(qPrintable("no entry for " + path));
    }
    // A key that was never written reads as an empty string, which the tests use to show that
    // nothing was stored.
    QString stored(const QString& section, const QString& key) const {
        return tc.settings.read(section, key);
    }
};

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. Every test, and every row, builds a fresh fixture, so no settings or
// folders carry over.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    void driveQuestion_data();
    void driveQuestion();
    void unavailableDriveFallsBackToC();
    void directoryListShowsChainThenSubfolders();
    void scanMatchesExactNames();
    void firstRun_data();
    void firstRun();
    void closingEarlyStoresNothing();
    void locateStoresAgainWithoutFoldersOrSplash();
    void keyboardAloneFindsGameAndMod();
    void captionsFitAnyDesktopFont_data();
    void captionsFitAnyDesktopFont();
};

void TestSetup::driveQuestion_data() {
    QTest::addColumn<QStringList>("answers");  // "<cancel>" for Cancel
    QTest::addColumn<QString>("drive");
    QTest::newRow("c") << QStringList{"c"} << "c:";
    // An empty answer and Cancel both bring a message and the question again. From the path only
    // the drive is taken, so "d:\games" gives "d:".
    QTest::newRow("empty, Cancel, then a path") << QStringList{"", "<cancel>", "d:\\games"} << "d:";
    QTest::newRow("capital") << QStringList{"D"} << "d:";
    // A letter missing from the drive table falls back to C without a message. A drive that is in
    // the table but has no folder does bring one, as unavailableDriveFallsBackToC shows.
    QTest::newRow("no such drive") << QStringList{"x"} << "c:";
}

void TestSetup::driveQuestion() {
    QFETCH(QStringList, answers);
    QFETCH(QString, drive);
    SetupFixture f;
    f.tc.context.drives =
        DriveTable({{QChar(u'c'), f.tc.mkdir("drive_c")}, {QChar(u'd'), f.tc.mkdir("drive_d")}});
    // This folder exists so that the later path check means something: the list must open at the
    // root of D even though the typed d:\games could be opened.
    f.tc.mkdir("drive_d/games");
    for (const QString& a : answers) {
        if (a == u"<cancel>")
            f.tc.prompts.cancelInput();
        else
            f.tc.prompts.type(a);
        // Both refused answers are followed by a message box, so its Ok is queued right behind
        // them, in the order the prompts will appear.
        if (a.isEmpty() || a == u"<cancel>") f.tc.prompts.answer(PromptAnswer::Ok);
    }
    // The state is made by hand here because open() would queue one more drive answer, and
    // pending() would then not come down to 0.
    f.state = std::make_unique<ProgramState>(f.tc.context);
    f.state->openSetup();
    SetupWindow* setup = f.state->setup;
    QVERIFY(setup && setup->isVisible());
    QCOMPARE(f.tc.prompts.pending(), 0);
    QCOMPARE(setup->windowTitle(), QStringLiteral("Welcome to the Launcher"));
    QCOMPARE(setup->makeStuff(), 1);

    const auto& records = f.tc.prompts.records();
    QCOMPARE(records.first().title, QStringLiteral("Where's Talvik?"));
    QCOMPARE(records.first().text, QStringLiteral("Please tell me which disk drive Talvik is on"));
    QCOMPARE(records.first().preset, QString());
    for (const auto& r : records) {
        if (r.kind != ScriptedPrompts::Kind::Message) continue;
        QCOMPARE(r.title, QStringLiteral("Uh-uh"));
        QCOMPARE(r.text, QStringLiteral("Uh-uh.  I need to know a drive."));
        QCOMPARE(r.icon, PromptIcon::None);
        QCOMPARE(r.buttons, PromptButtons::Ok);
    }
    // Each answer has one question, and every answer but the last has one message. Three answers
    // make 3 + 2 = 5 records, and a single answer makes 1.
    QCOMPARE(records.size(), 2 * answers.size() - 1);

    QCOMPARE(setup->drvDrive->drive(), drive);
    QCOMPARE(setup->dirDirectory->path(),
             QDir::cleanPath(f.tc.dir.filePath(drive == u"d:" ? "drive_d" : "drive_c")));
    // The box has grown to its full size and the first caption shows on it.
    QVERIFY(setup->Shape1->isVisible());
    // boxSize() is in twips and fractional, hence the tolerance, while the widget's geometry is in
    // whole pixels at 15 twips each: 480, 2625, 2415 and 1095 become 32, 175, 161 and 73.
    QVERIFY(qAbs(setup->boxSize().width() - 2415) < 0.01);
    QVERIFY(qAbs(setup->boxSize().height() - 1095) < 0.01);
    QCOMPARE(setup->Shape1->geometry(), QRect(480 / 15, 2625 / 15, 2415 / 15, 1095 / 15));
    QVERIFY(setup->lblInfo1->isVisible());
    QCOMPARE(setup->lblInfo1->text(), QStringLiteral("Please locate Half-Life..."));
}

void TestSetup::unavailableDriveFallsBackToC() {
    SetupFixture f;
    // Drive E is in the table, but its folder "gone" is never created, so the drive is known and
    // still can't be opened.
    f.tc.context.drives = DriveTable(
        {{QChar(u'c'), f.tc.mkdir("drive_c")}, {QChar(u'e'), f.tc.dir.filePath("gone")}});
    f.tc.prompts.type(QStringLiteral("e")).answer(PromptAnswer::Ok);
    f.state = std::make_unique<ProgramState>(f.tc.context);
    f.state->openSetup();
    f.setup = f.state->setup;
    QCOMPARE(f.tc.prompts.titles(), (QStringList{"Where's Talvik?", "Invalid Drive"}));
    QCOMPARE(f.tc.prompts.last().text, QStringLiteral("Drive is unavailable"));
    QCOMPARE(f.tc.prompts.last().icon, PromptIcon::Information);
    QCOMPARE(f.setup->drvDrive->drive(), QStringLiteral("c:"));
    QCOMPARE(f.setup->dirDirectory->path(), QDir::cleanPath(f.tc.dir.filePath("drive_c")));

    // Chosen in the drive list by the player: the same message and the same way back.
    f.tc.prompts.answer(PromptAnswer::Ok);
    // Row 1 is drive E, as the table holds C and then E. The signal is emitted directly, since
    // setting the current index from code would not count as a choice by the user.
    emit f.setup->drvDrive->activated(1);
    QCOMPARE(f.tc.prompts.titles().count("Invalid Drive"), 2);
    QCOMPARE(f.setup->drvDrive->drive(), QStringLiteral("c:"));
    QCOMPARE(f.setup->drvDrive->currentIndex(), 0);
}

void TestSetup::directoryListShowsChainThenSubfolders() {
    SetupFixture f;
    f.drive("a/b/y");
    f.drive("a/b/X");
    f.drive("a/sibling");
    f.file("a/b/file.txt");
    f.open();
    f.walkTo(QStringLiteral("a/b"));
    DirListBox* list = f.setup->dirDirectory;
    QStringList entries;
    for (int row = 0; row < list->count(); ++row) entries << list->item(row)->text().trimmed();
    // The chain c:\, a, b comes first, then the subfolders of b. The file in b is left out, and so
    // is "sibling", which lies beside the chain and not on it.
    QCOMPARE(entries, (QStringList{"c:\\", "a", "b", "X", "y"}));
    const QString root = QDir::cleanPath(f.tc.dir.filePath("drive_c"));
    QCOMPARE(list->pathOf(1), root + "/a");
    QCOMPARE(list->pathOf(3), root + "/a/b/X");
    // Opening a parent goes back up; its subfolders follow the chain.
    f.openEntry(root + "/a");
    QCOMPARE(list->path(), root + "/a");
    QCOMPARE(list->count(), 4);
}

void TestSetup::scanMatchesExactNames() {
    SetupFixture f;
    f.tc.settings.write(SettingsKeys::Misc, SettingsKeys::SetupDone, QStringLiteral("1"));
    // Only the case differs from "hl.exe", and that is enough for the folder not to count as the
    // game.
    f.file("upper/HL.EXE");
    f.file("both/hl.exe");
    f.file("both/zz.txt");
    f.file("both/Talvik.cfg");
    f.file("both/lower/talvik.cfg");
    f.file("other/hl.exe");
    f.open();
    const QString root = QDir::cleanPath(f.tc.dir.filePath("drive_c"));

    f.walkTo(QStringLiteral("upper"));
    QCOMPARE(f.state->gameDir, QString());
    QCOMPARE(f.setup->lblInfo1->text(), QStringLiteral("Please locate Half-Life..."));

    // A folder with both files is the game's only.
    f.walkTo(QStringLiteral("both"));
    // One opening settles at most one of the two searches. Talvik.cfg lies in this folder too, yet
    // modDir stays empty until the folder is opened again.
    QCOMPARE(f.state->gameDir, root + "/both");
    QCOMPARE(f.state->modDir, QString());
    QVERIFY(f.setup->isVisible());
    QVERIFY(f.setup->dirDirectory->isEnabled());
    QCOMPARE(f.setup->lblInfo1->text(),
             QStringLiteral("Thank You. Now please locate the Talvik Mod"));

    // Down into a lower-case "talvik.cfg", then over to another game: neither counts.
    f.openEntry(root + "/both/lower");
    QCOMPARE(f.state->modDir, QString());
    // The step back to the root is needed because "other" is not listed while "both/lower" is
    // open.
    f.openEntry(root);
    f.openEntry(root + "/other");
    QCOMPARE(f.state->gameDir, root + "/both");
    QCOMPARE(f.state->modDir, QString());
    QVERIFY(f.setup->isVisible());
    QCOMPARE(f.stored(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation), QString());

    // Shown again, the same folder counts for the modification.
    f.walkTo(QStringLiteral("both"));
    QCOMPARE(f.state->modDir, root + "/both");
    QCOMPARE(f.setup->lblInfo1->text(),
             QStringLiteral("All Done.  Thank you for your patience..."));
    // The window is hidden at once but deleted only when events run. Whatever is read through
    // f.setup must therefore come before settle(), after which the pointer is null.
    QVERIFY(!f.setup->isVisible());
    QCOMPARE(f.stored(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation), root + "/both");
    QCOMPARE(f.stored(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation), root + "/both");
    settle();
    QVERIFY(!f.setup);
    QCOMPARE(f.tc.prompts.records().size(), 1);
}

void TestSetup::firstRun_data() {
    QTest::addColumn<bool>("chatFolderExists");
    QTest::addColumn<bool>("botsCfg");
    QTest::addColumn<bool>("botchatCfg");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("copies");
    // The names are in alphabetical order, to match the sorted entryList() they are compared with.
    const QStringList all = {"BotChatConfigs", "BotConfigs", "LoadConfigs", "MapCycs"};
    QTest::newRow("fresh") << false << true << true << all
                           << QStringList{"BotConfigs/bots.cfg", "BotChatConfigs/botchat.cfg"};
    // BotChatConfigs is the first folder to be made. When it is already there the work stops at
    // that point, so the other three folders and both copies are missing.
    QTest::newRow("BotChatConfigs exists")
        << true << true << true << QStringList{"BotChatConfigs"} << QStringList{};
    // bots.cfg is copied first, so its absence also keeps botchat.cfg from being copied, although
    // that file is there. In the next row only the second copy fails, and the first one stays.
    QTest::newRow("no bots.cfg") << false << false << true << all << QStringList{};
    QTest::newRow("no botchat.cfg")
        << false << true << false << all << QStringList{"BotConfigs/bots.cfg"};
}

void TestSetup::firstRun() {
    QFETCH(bool, chatFolderExists);
    QFETCH(bool, botsCfg);
    QFETCH(bool, botchatCfg);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, copies);
    SetupFixture f;
    if (chatFolderExists) f.tc.mkdir("program/BotChatConfigs");
    f.file("sierra/half-life/hl.exe");
    f.file("sierra/half-life/talvik/Talvik.cfg");
    if (botsCfg) f.file("sierra/half-life/talvik/bots.cfg", "bot1\r\nbot2\r\n");
    if (botchatCfg) f.file("sierra/half-life/talvik/botchat.cfg", "# TVZ ChatFile\r\n");
    f.open();
    QCOMPARE(f.setup->makeStuff(), 1);
    QVERIFY(!visibleWindow(QStringLiteral("frmSplash")));
    // A single walk finds both: hl.exe when half-life is opened, then Talvik.cfg one level down.
    f.walkTo(QStringLiteral("sierra/half-life/talvik"));

    // Stored, the folders made up to the first failure, silently, and on to the splash.
    const QString mod = QDir::cleanPath(f.tc.dir.filePath("drive_c/sierra/half-life/talvik"));
    QCOMPARE(f.stored(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation), mod);
    QCOMPARE(f.stored(SettingsKeys::Misc, SettingsKeys::SetupDone), QStringLiteral("1"));
    // The one record is the drive question, so the rows with a failing folder or copy showed no
    // message either.
    QCOMPARE(f.tc.prompts.records().size(), 1);
    const QDir program(f.tc.dir.filePath("program"));
    QCOMPARE(program.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name), folders);
    QStringList made;
    for (const char* copy : {"BotConfigs/bots.cfg", "BotChatConfigs/botchat.cfg"})
        if (program.exists(copy)) made << copy;
    QCOMPARE(made, copies);
    if (copies.contains("BotConfigs/bots.cfg"))
        QCOMPARE(TestFiles::read(program.filePath("BotConfigs/bots.cfg")),
                 QByteArray("bot1\r\nbot2\r\n"));
    // No events have been run on purpose since the walk, so the window may be merely hidden or
    // already deleted. Both are accepted.
    QVERIFY(!f.setup || !f.setup->isVisible());
    QVERIFY(visibleWindow(QStringLiteral("frmSplash")));
    QVERIFY(!f.state->mainForm);
}

void TestSetup::closingEarlyStoresNothing() {
    SetupFixture f;
    f.file("game/hl.exe");
    f.open();
    f.walkTo(QStringLiteral("game"));
    // The game folder is known to the program by now, but settings are written only when the
    // modification is found too, so closing here leaves them empty.
    QVERIFY(!f.state->gameDir.isEmpty());
    f.setup->close();
    QCOMPARE(f.stored(SettingsKeys::Misc, SettingsKeys::SetupDone), QString());
    QCOMPARE(f.stored(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation), QString());
    QVERIFY(!visibleWindow(QStringLiteral("frmSplash")));
}

void TestSetup::locateStoresAgainWithoutFoldersOrSplash() {
    SetupFixture f;
    // With setup marked as done, the program starts with the splash and the main window instead of
    // the setup. The old location is there to show that Locate overwrites it.
    f.tc.settings.write(SettingsKeys::Misc, SettingsKeys::SetupDone, QStringLiteral("1"));
    f.tc.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation,
                        QStringLiteral("old"));
    f.file("hl2/hl.exe");
    f.file("hl2/mod/Talvik.cfg");
    f.file("hl2/mod/bots.cfg");
    f.state = runMain(f.tc.context);
    // The main window appears only after the splash's GotoMain timer, so the timer is fired here
    // before mainForm is read.
    fire(
        visibleWindow(QStringLiteral("frmSplash"))->findChild<QTimer*>(QStringLiteral("GotoMain")));
    MainWindow* main = f.state->mainForm;
    QVERIFY(main);
    settle();

    f.tc.prompts.type(QStringLiteral("c"));
    main->itmLocate->trigger();
    f.setup = f.state->setup;
    QVERIFY(f.setup && f.setup->isVisible());
    QCOMPARE(f.setup->makeStuff(), 0);
    QVERIFY(main->isEnabled());
    f.walkTo(QStringLiteral("hl2/mod"));

    const QString root = QDir::cleanPath(f.tc.dir.filePath("drive_c"));
    QCOMPARE(f.stored(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation), root + "/hl2");
    QCOMPARE(f.stored(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation), root + "/hl2/mod");
    QCOMPARE(f.stored(SettingsKeys::Misc, SettingsKeys::SetupDone), QStringLiteral("1"));
    // bots.cfg lies beside Talvik.cfg, so an empty program folder shows that the copying was
    // skipped and not that it had nothing to copy.
    QVERIFY(QDir(f.tc.dir.filePath("program"))
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                .isEmpty());
    settle();
    QVERIFY(!f.setup);
    QVERIFY(!visibleWindow(QStringLiteral("frmSplash")));
    QCOMPARE(f.state->mainForm, main);
    QVERIFY(main->isVisible() && main->isEnabled());
}

// Typing a folder's first letters selects it and Enter opens it; the keyboard stays in the
// list from the drive's root down to the modification.
void TestSetup::keyboardAloneFindsGameAndMod() {
    SetupFixture f;
    f.drive("apps");
    f.drive("gamma");
    f.file("games/hl/hl.exe");
    f.file("games/hl/talvik/Talvik.cfg");
    f.open();
    // Keys are sent to the application's focus widget, and there is none until the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(f.setup));
    DirListBox* list = f.setup->dirDirectory;
    list->setFocus(Qt::TabFocusReason);
    const QString root = QDir::cleanPath(f.tc.dir.filePath("drive_c"));
    // A short pause between searches keeps the test quick.
    const int interval = QApplication::keyboardInputInterval();
    // The interval belongs to the whole application. The guard puts it back even when a failed
    // check leaves the test early.
    const auto restore = qScopeGuard([&] { QApplication::setKeyboardInputInterval(interval); });
    QApplication::setKeyboardInputInterval(150);
    const auto typeAndOpen = [&](const char* letters, const QString& folder) {
        // Letters typed after a pause start a new search.
        QTest::qWait(QApplication::keyboardInputInterval() + 50);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(letters));
        QCOMPARE(list->pathOf(list->currentRow()), folder);
        QVERIFY(list->currentItem()->isSelected());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };

    // "games" and "gamma" share their first three letters, so the fourth decides. Later "ga" alone
    // lands on "games", which is listed first, and "c" matches the root's entry "c:\".
    typeAndOpen("gamm", root + "/gamma");
    typeAndOpen("c", root);
    typeAndOpen("ga", root + "/games");
    // The entries still show their level, two blanks a level; what a screen reader reads is
    // the folder's name alone.
    QCoreApplication::processEvents();  // the list lays its entries out late
    const QImage shown = list->viewport()->grab().toImage();
    // Returns the first pixel column of a row that differs from the background, or -1 for a blank
    // row. The background is taken near the right end of the same row, so a highlighted row is
    // measured against its own colour.
    const auto textStart = [&](int row) {
        const QRect r = list->visualItemRect(list->item(row));
        const QRgb background = shown.pixel(r.right() - 1, r.center().y());
        for (int x = r.left(); x < r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (shown.pixel(x, y) != background) return x;
        return -1;
    };
    const int blank = list->fontMetrics().horizontalAdvance(QStringLiteral("  "));
    QCOMPARE(list->count(), 3);  // c:\, games, hl
    QVERIFY(textStart(0) >= 0);
    // Row 0 is at level 0 and row 2 at level 2, so their texts start two indents apart. The 2
    // pixels of tolerance allow for the different shapes of the first letters "c" and "h".
    QVERIFY(qAbs(textStart(2) - textStart(0) - 2 * blank) <= 2);
    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(list)->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("hl"));

    typeAndOpen("h", root + "/games/hl");
    QCOMPARE(f.state->gameDir, root + "/games/hl");
    QCOMPARE(f.setup->lblInfo1->text(), SetupWindow::LocateMod);
    // The list is filled anew when a folder opens; the focus must survive that, or the next
    // letters would go to another widget.
    QCOMPARE(QApplication::focusWidget(), list);

    typeAndOpen("t", root + "/games/hl/talvik");
    QCOMPARE(f.setup->lblInfo1->text(), SetupWindow::AllDone);
    // What the settings file holds, read afresh.
    SettingsStore stored = SettingsStore::atFile(f.tc.dir.filePath(QStringLiteral("settings.ini")));
    QCOMPARE(stored.read(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation),
             root + "/games/hl");
    QCOMPARE(stored.read(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation),
             root + "/games/hl/talvik");
    QCOMPARE(stored.read(SettingsKeys::Misc, SettingsKeys::SetupDone), QStringLiteral("1"));
}

void TestSetup::captionsFitAnyDesktopFont_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("9 pt") << 9;
    QTest::newRow("11 pt") << 11;
    QTest::newRow("16 pt") << 16;
}

void TestSetup::captionsFitAnyDesktopFont() {
    QFETCH(int, points);
    const QFont desktop = QApplication::font();
    const auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
    QFont large = desktop;
    large.setPointSize(points);
    // The font is set before the fixture exists, so the window is built with it. As the guard was
    // declared before the fixture, the old font returns only after the fixture is gone.
    QApplication::setFont(large);

    SetupFixture f;
    f.tc.context.drives = DriveTable({{QChar(u'c'), f.tc.mkdir("drive_c")}});
    f.file("game/hl.exe");
    f.file("game/mod/Talvik.cfg");
    f.open();
    // The window is its 3375 x 4635 twips without the frame around it.
    QCOMPARE(f.setup->size(), QSize(225 - 6, 309 - 6 - 18));
    QVERIFY(f.setup->drvDrive->height() >= f.setup->drvDrive->sizeHint().height());
    QVERIFY(f.setup->dirDirectory->y() > f.setup->drvDrive->geometry().bottom());
    // A larger font may make the drive box taller and push the top of the list down, but the
    // list's lower edge stays put. 2610 / 15 is 174, and QRect::bottom() names the last row
    // inside, hence 173.
    QCOMPARE(f.setup->dirDirectory->geometry().bottom(), (720 + 1890) / 15 - 1);

    // Each caption is whole on the orange box.
    QPointer<QLabel> label = f.setup->lblInfo1;
    const QRect box = f.setup->Shape1->geometry();
    const auto captionFits = [&] {
        QVERIFY(box.contains(label->geometry()));
        // Measures the text wrapped at the label's width with practically no limit on height. The
        // width is checked as well, because a single word wider than the label can't be wrapped
        // and would stick out.
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(QRect(0, 0, label->width(), 100000), Qt::TextWordWrap, label->text());
        QVERIFY2(needed.height() <= label->height(), qPrintable(label->text()));
        QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
    };
    QCOMPARE(label->text(), SetupWindow::LocateGame);
    captionFits();
    f.walkTo(QStringLiteral("game"));
    QCOMPARE(label->text(), SetupWindow::LocateMod);
    captionFits();
    f.walkTo(QStringLiteral("game/mod"));
    // Finding the modification has closed the window, so this makes sure the label still exists
    // before its text is read.
    QVERIFY(label);
    QCOMPARE(label->text(), SetupWindow::AllDone);
    captionFits();
}

// The test class is declared in this source file, so the moc output has to be included below it; a
// widget test also needs the QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
