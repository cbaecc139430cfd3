/*
 * Drives the bot lab's window as a user does, by mouse, keys, menu commands, clipboard and
 * accessibility interfaces, and compares what the controls show with the rows of the BotTable and
 * the bytes of a saved file. The bot on show lives in the controls until a command such as New
 * Bot, Save or picking another entry commits it to its row; many tests check a row before and
 * after that moment. The table, the colours and the colour pick belong to the fixture, so they
 * outlast a window that is closed and opened again. Answers to dialogs are queued before the
 * command that shows them.
 */
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "appearance/ColourPick.h"
#include "appearance/ColourSelWindow.h"
#include "appearance/ColourSquare.h"
#include "appearance/ColourTable.h"
#include "appearance/ModelPicker.h"
#include "appearance/ModelPickerView.h"
#include "botlab/BotTable.h"
#include "botlab/CustomLabWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WindowDriver.h"

namespace {
const QString NoMoreSpace = QStringLiteral("No More Space");

// A lab window over program state that outlives it, as the main window opens it.
struct LabFixture {
    // The window is built on the context, the table, the colours and the pick. They are members of
    // the fixture, and its destructor deletes the window before any of them goes.
    TestContext test;
    QWidget mainWindow;
    BotTable bots;
    ColourTable colours;
    ColourPick pick;
    // A QPointer turns null when the window is destroyed. Tests can ask whether it is gone, and
    // the destructor's delete does nothing after an Exit that has already removed it.
    QPointer<CustomLabWindow> window;

    LabFixture() { open(); }
    ~LabFixture() { delete window; }

    void open() {
        // The main window is disabled before the lab opens, so that a test can see the closing lab
        // enable it again.
        mainWindow.setEnabled(false);
        window = new CustomLabWindow(test.context, &mainWindow, bots, colours, pick);
        window->show();
    }
    ScriptedPrompts& prompts() { return test.prompts; }
    template <typename T>
    T* find(const char* name) {
        // A missing control ends the run with its name in the message, so callers use the result
        // without a check. Menu commands are found this way too, as findChild takes any QObject.
        T* widget = window->findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QAction* item(const char* name) { return find<QAction>(name); }
    ModelPickerView* models() { return window->models; }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    void newBot() { click("cmdNewBot"); }
    // Replaces the text by key events and not by setText, so that the box treats it as typed
    // input. An empty name just leaves the box empty.
    void typeName(const QString& name) {
        auto* box = find<QLineEdit>("txtBotName");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, name);
    }
    // Emits the signal that a user's pick gives. The signal alone does not move the combo box; a
    // changed current index is the window's doing.
    void pickEntry(int index) { emit find<QComboBox>("cmboBotList")->activated(index); }
    QStringList entries() {
        auto* list = find<QComboBox>("cmboBotList");
        QStringList texts;
        for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
        return texts;
    }
    int selected() { return find<QComboBox>("cmboBotList")->currentIndex(); }
    // The window keeps the name of the model on show as the "Tag" property of the picture label.
    // It is empty while no model has been chosen.
    QString tag() { return find<QLabel>("pctModels")->property("Tag").toString(); }
    int modelPosition() { return find<QScrollBar>("scrlModels")->value(); }
    QColor square(const char* name) { return find<ColourSquare>(name)->fillColour(); }
    QString nameBox() { return find<QLineEdit>("txtBotName")->text(); }
    // `boxes`: the OK boxes that the reading shows.
    void openFile(const QByteArray& bytes, int boxes = 0) {
        // The same path is written anew at each call, so a test can open several collections one
        // after the other.
        const QString path = test.path("open.cfg");
        TestFiles::write(path, bytes);
        prompts().chooseFile(path);
        for (int i = 0; i < boxes; ++i) prompts().answer(PromptAnswer::Ok);
        item("itmOpenColl")->trigger();
    }
    // Save Bot Collection to a new file; its bytes.
    QByteArray save() {
        // Save commits the editor first, so the returned bytes include the bot on show. The
        // command is triggered directly, without opening the menu.
        const QString target = test.path("saved.cfg");
        prompts().chooseFile(target);
        item("itmSaveColl")->trigger();
        return TestFiles::read(target);
    }
    void activate() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
};

// Qt keeps the interface and deletes it with the widget, so callers must not delete it.
QAccessibleInterface* accessible(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return face;
}

// Builds a file of well-formed bots from their list names: "bot1" becomes the line bot1 "Nbot1"
// gina 1 2.
QByteArray collection(const QStringList& listNames) {
    QByteArray bytes = "# TVZ Bot Collection\r\n\r\n";
    for (const QString& name : listNames)
        bytes += name.toLatin1() + " \"N" + name.toLatin1() + "\" gina 1 2\r\n";
    return bytes;
}

// Both ends are included. With `to` below `from` the list is empty, which deleteLastEntry relies
// on when its single entry is gone.
QStringList numbered(const QString& prefix, int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i) names << prefix + QString::number(i);
    return names;
}
}  // namespace

// Slots ending in _data supply the rows for the slot of the same name. A test builds its own
// LabFixture, so no table, window or queued answer is carried over to the next one.
class CustomLabTest : public QObject {
    Q_OBJECT
private slots:
    void controlsCaptionsAndPlaces() {
        LabFixture f;
        QCOMPARE(f.window->objectName(), QString("frmCustomLab"));
        QCOMPARE(f.window->windowTitle(), QString("Bot Construction Lab"));
        // The lab is a window without a parent although it is given the main window, so Qt does
        // not delete it along with that one.
        QVERIFY(!f.window->parent());
        const QList<std::pair<const char*, QString>> buttons{
            {"cmdNewBot", "New Bot"},
            {"cmdDelete", "Delete Bot"},
            {"cmdTopColourChange", "Change..."},
            {"cmdBottomColourChange", "Change..."}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(f.find<QPushButton>(name)->text(), caption);
        const QList<std::pair<const char*, QString>> labels{
            {"Label1", "Name of Bot:"},
            {"Label2", "Bot List:"},
            {"Label3", "Top Colour:"},
            {"Label4", "Bottom Colour:"},
            {"lblPopArray", "Populating Colour Array"}};
        for (const auto& [name, caption] : labels) QCOMPARE(f.find<QLabel>(name)->text(), caption);
        QVERIFY(f.find<QLabel>("lblHowto")
                    ->text()
                    .startsWith("Welcome to the Bot Customisation Lab.  This module allows you"));
        QCOMPARE(f.find<QLabel>("Label1")->buddy(), f.find<QLineEdit>("txtBotName"));
        QCOMPARE(f.nameBox(), QString("<Bot Name>"));
        // The words in the field are no entry: the list shows "List of Bots" while its count is 0.
        QCOMPARE(f.find<QComboBox>("cmboBotList")->currentText(), QString("List of Bots"));
        QCOMPARE(f.find<QComboBox>("cmboBotList")->count(), 0);
        QCOMPARE(f.find<QLabel>("pctModels")->property("Tag").toString(), QString());

        // Places: twips / 15.
        QCOMPARE(f.find<QLabel>("pctModels")->geometry(), QRect(16, 48, 161, 193));
        // A scroll bar at 240 pixels is 3600 twips from the top, and its height of 17 is 255
        // twips.
        QCOMPARE(f.find<QScrollBar>("scrlModels")->geometry(), QRect(16, 240, 161, 17));
        QCOMPARE(f.find<QLineEdit>("txtBotName")->geometry(), QRect(200, 64, 145, 19));
        QCOMPARE(f.find<QPushButton>("cmdDelete")->geometry(), QRect(288, 96, 81, 33));
        QCOMPARE(f.find<QComboBox>("cmboBotList")->geometry(), QRect(368, 64, 153, 21));
        QCOMPARE(f.find<QLabel>("pctSel")->geometry(), QRect(256, 232, 13, 11));
        QCOMPARE(f.find<QLabel>("pctSwash")->geometry(), QRect(262, 243, 139, 14));
        QCOMPARE(f.find<QLabel>("lblPopArray")->geometry(), QRect(264, 216, 137, 17));
        QCOMPARE(f.find<QScrollBar>("scrlColr")->geometry(), QRect(264, 256, 137, 17));
        QCOMPARE(f.find<QLabel>("Picture1")->parentWidget()->size(), QSize(589, 428));
        // isVisibleTo tells whether the control itself is hidden, whether or not the window is on
        // the screen yet.
        QVERIFY(!f.find<QScrollBar>("scrlColr")->isVisibleTo(f.window));
        // Positions run from 0 to 11, one for each of twelve models.
        QCOMPARE(f.find<QScrollBar>("scrlModels")->maximum(), 11);

        QStringList menu;
        for (QAction* action : f.find<QMenu>("mnuFile")->actions())
            menu << action->objectName() + "=" + action->text();
        // A separator has no text, hence "itmBrk=". The list comparison checks the order of the
        // commands too.
        QCOMPARE(menu,
                 (QStringList{"itmNewCol=&New Bot Collection", "itmOpenColl=&Open Bot Collection",
                              "itmSaveColl=&Save Bot Collection",
                              "itmBrk=", "itmExit=E&xit to Launcher"}));
        QVERIFY(f.item("itmBrk")->isSeparator());
        QCOMPARE(f.find<QMenu>("mnuFile")->title(), QString("&File"));
    }

    void threeNewBots_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("design name") << QString();
        QTest::newRow("typed first") << QString("Fred");
    }
    // New Bot commits the entry on show before it adds the next. A name typed while the list is
    // still empty goes to the first bot, and the rows after it start empty.
    void threeNewBots() {
        QFETCH(QString, typed);
        LabFixture f;
        if (!typed.isEmpty()) f.typeName(typed);
        f.newBot();
        f.newBot();
        f.newBot();
        QCOMPARE(f.entries(), (QStringList{"bot1", "bot2", "bot3"}));
        QCOMPARE(f.selected(), 2);
        QCOMPARE(f.bots.botArray[0].listName, QString("bot1"));
        QCOMPARE(f.bots.botArray[0].botName, typed.isEmpty() ? QString("<Bot Name>") : typed);
        QCOMPARE(f.bots.botArray[1].listName, QString("bot2"));
        // bot3's row gets its list name at the next commit.
        QCOMPARE(f.bots.botArray[2].listName, QString());
        // The index names the row that the next commit writes, here that of bot3.
        QCOMPARE(f.bots.lastBotIndex, 2);
        QCOMPARE(f.prompts().records().size(), 0);
    }

    void deleteMiddleBotKeepsNumbers() {
        LabFixture f;
        for (const char* name : {"A", "B", "C"}) {
            f.newBot();
            f.typeName(name);
        }
        // Leaving bot3 commits "C" to row 2, and the editor then shows "B". The deletion below
        // relies on that row being up to date.
        f.pickEntry(1);
        QCOMPARE(f.nameBox(), QString("B"));
        f.prompts().answer(PromptAnswer::Yes);
        f.click("cmdDelete");
        const auto& question = f.prompts().last();
        QCOMPARE(question.title, QString("Remove the Bot?"));
        QCOMPARE(question.text, QString("Are you sure you want to remove this bot?"));
        QCOMPARE(question.icon, PromptIcon::None);
        QCOMPARE(question.buttons, PromptButtons::YesNo);

        // The row after the deleted one moves up, so bot3 keeps its name but now sits in row 1,
        // and row 2 becomes empty.
        QCOMPARE(f.entries(), (QStringList{"bot1", "bot3"}));
        QCOMPARE(f.selected(), -1);
        QCOMPARE(f.bots.botArray[0].botName, QString("A"));
        QCOMPARE(f.bots.botArray[1].listName, QString("bot3"));
        QCOMPARE(f.bots.botArray[1].botName, QString("C"));
        QCOMPARE(f.bots.botArray[2], BotEntry{});
        // Nothing is selected, yet the editor shows the bot that moved into the gap and the index
        // points at its row. The next commit therefore writes "C" back over itself.
        QCOMPARE(f.nameBox(), QString("C"));
        QCOMPARE(f.bots.lastBotIndex, 1);

        // Nothing selected: Delete Bot has no bot to remove and asks nothing.
        f.click("cmdDelete");
        QCOMPARE(f.prompts().records().size(), 1);

        // The number follows the last entry, bot3, and not the count of two, so the new bot is
        // bot4 and no list name appears twice.
        f.newBot();
        QCOMPARE(f.entries(), (QStringList{"bot1", "bot3", "bot4"}));
        QCOMPARE(f.selected(), 2);
        QCOMPARE(f.bots.botArray[1].botName, QString("C"));
    }

    void deleteAnsweredNoChangesNothing() {
        LabFixture f;
        f.newBot();
        f.newBot();
        // A copy of the whole table. With the answer No the deletion must not even commit the
        // editor, or bot2's row would gain its list name.
        const auto before = f.bots.botArray;
        f.prompts().answer(PromptAnswer::No);
        f.click("cmdDelete");
        QCOMPARE(f.entries(), (QStringList{"bot1", "bot2"}));
        QCOMPARE(f.selected(), 1);
        QVERIFY(f.bots.botArray == before);
    }

    // With the last entry gone no row moves up into its place. A single entry is the extreme case,
    // which leaves the list empty.
    void deleteLastEntry_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("last of three") << 3;
        QTest::newRow("only entry") << 1;
    }
    void deleteLastEntry() {
        QFETCH(int, count);
        LabFixture f;
        for (int i = 0; i < count; ++i) {
            f.newBot();
            f.typeName(QString("N%1").arg(i));
        }
        f.prompts().answer(PromptAnswer::Yes);
        f.click("cmdDelete");
        QCOMPARE(f.entries(), numbered("bot", 1, count - 1));
        QCOMPARE(f.selected(), -1);
        // The editor shows the row at the deleted position, which is now empty, and not the bot
        // before it.
        QCOMPARE(f.nameBox(), QString());
        // With one entry this starts at row 0, which the first New Bot had already written, so the
        // row must really be emptied.
        for (int i = count - 1; i < BotTable::Rows; ++i) QCOMPARE(f.bots.botArray[i], BotEntry{});
        f.newBot();
        // The freed number is used again: after bot3 is deleted, bot2 is last and the next is
        // bot3. An empty list starts at bot1.
        QCOMPARE(f.entries(), numbered("bot", 1, count));
        QCOMPARE(f.selected(), count - 1);
    }

    // Deletes from a full table. The rows from 11 on move up by one and bot51 lands in row 49,
    // while row 50 has no row after it to copy and must be emptied on its own.
    void deleteWithFiftyOneEntriesEmptiesRowFifty() {
        LabFixture f;
        f.openFile(collection(numbered("bot", 1, 51)), 1);  // No More Space after the 51st
        f.pickEntry(10);
        f.prompts().answer(PromptAnswer::Yes);
        f.click("cmdDelete");
        QCOMPARE(f.entries().size(), 50);
        QCOMPARE(f.entries().at(10), QString("bot12"));
        QCOMPARE(f.bots.botArray[49].listName, QString("bot51"));
        QCOMPARE(f.bots.botArray[50], BotEntry{});
        f.prompts().answer(PromptAnswer::Ok);
        // There is room for one more entry, yet New Bot refuses, because it goes by the last
        // entry's number and not by the count.
        f.newBot();  // the last entry bot51 numbers past 50
        QCOMPARE(f.prompts().last().title, NoMoreSpace);
        QCOMPARE(f.entries().size(), 50);
    }

    // New Bot takes the number from the last entry's list name and adds one. A name without a
    // usable number gives bot1, and digits count up to the first other character.
    void newBotNumbersFromTheLastEntry_data() {
        QTest::addColumn<QStringList>("listNames");  // empty: New Bot Collection
        QTest::addColumn<QString>("added");          // empty: No More Space
        // The earlier entries are not searched, so a second bot1 appears next to the one already
        // there.
        QTest::newRow("sarge") << QStringList{"bot1", "sarge"} << "bot1";
        QTest::newRow("ab") << QStringList{"ab"} << "bot1";
        // The 7 is read and the x after it ignored, which gives bot8.
        QTest::newRow("bot7x") << QStringList{"bot2", "bot7x"} << "bot8";
        // bot50 is the highest number handed out; the row below starts from it and is refused.
        QTest::newRow("bot49") << QStringList{"bot49"} << "bot50";
        QTest::newRow("bot50 refuses") << QStringList{"bot50"} << QString();
        QTest::newRow("bot50 refuses even when early")
            << QStringList{"bot50", "bot3", "bot50"} << QString();
        QTest::newRow("51 entries refuse") << numbered("x", 1, 51) << QString();
        QTest::newRow("List of Bots") << QStringList{} << "bot1";
    }
    void newBotNumbersFromTheLastEntry() {
        QFETCH(QStringList, listNames);
        QFETCH(QString, added);
        LabFixture f;
        if (listNames.isEmpty()) {
            f.item("itmNewCol")->trigger();
            // New Bot Collection leaves one entry in the list, so the checks below go on with the
            // list as it is then shown.
            listNames = QStringList{"List of Bots"};
        } else {
            // Reading 51 entries brings up a No More Space box of its own, which needs an answer
            // before New Bot is tried.
            f.openFile(collection(listNames), listNames.size() == 51 ? 1 : 0);
        }
        QCOMPARE(f.entries(), listNames);
        const auto before = f.bots.botArray;
        const QString nameBefore = f.nameBox();
        // Forgets the prompts of the Open, so that the titles compared below are those of New Bot.
        f.prompts().clear();
        if (added.isEmpty()) f.prompts().answer(PromptAnswer::Ok);
        f.newBot();
        if (added.isEmpty()) {
            QCOMPARE(f.prompts().titles(), QStringList{NoMoreSpace});
            QCOMPARE(f.prompts().last().text,
                     QString("Sorry, the program cannot handle any more bots."));
            QCOMPARE(f.prompts().last().icon, PromptIcon::Exclamation);
            QCOMPARE(f.prompts().last().buttons, PromptButtons::Ok);
            QCOMPARE(f.entries(), listNames);
            // A refused New Bot changes neither the rows nor the list nor the editor.
            QVERIFY(f.bots.botArray == before);
            QCOMPARE(f.nameBox(), nameBefore);
        } else {
            QCOMPARE(f.prompts().records().size(), 0);
            QCOMPARE(f.entries(), listNames + QStringList{added});
            QCOMPARE(f.selected(), int(listNames.size()));
            // The commit wrote the entry shown before with its list name.
            QCOMPARE(f.bots.botArray[listNames.size() - 1].listName, listNames.last());
        }
    }

    // The list gets the entry "List of Bots" as a placeholder while the table stays empty
    // throughout. The row takes over that list name at the next commit, and Save writes no line
    // for it.
    void newBotCollectionEmptiesTheTable() {
        LabFixture f;
        f.openFile(collection({"bot1", "bot2"}));
        f.item("itmNewCol")->trigger();
        QCOMPARE(f.entries(), QStringList{"List of Bots"});
        QCOMPARE(f.selected(), 0);
        QCOMPARE(f.nameBox(), QString());
        for (const BotEntry& row : f.bots.botArray) QCOMPARE(row, BotEntry{});
        QCOMPARE(f.bots.lastBotIndex, 0);
    }

    // Exit drops what the editor holds, while Save commits it first. Both halves type the same
    // name and then look at row 0.
    void typedNameLostOnExitKeptBySave() {
        LabFixture f;
        f.newBot();
        f.typeName("Zed");
        f.item("itmExit")->trigger();
        // Either state is accepted here: closing hides the window at once, but its deletion may
        // still be waiting in the event queue.
        QVERIFY(f.window.isNull() || !f.window->isVisible());
        // No event loop is running, so the waiting deletion is carried out by hand before the
        // pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.window.isNull());
        QVERIFY(f.mainWindow.isEnabled());
        // The first New Bot on the empty list wrote the design name into row 0. "Zed" was typed
        // later and never committed.
        QCOMPARE(f.bots.botArray[0].botName, QString("<Bot Name>"));

        // A new opening keeps the table but starts with an empty list.
        f.open();
        // The list is not rebuilt from the table: row 0 still holds bot1 although no entry is
        // shown.
        QCOMPARE(f.entries(), QStringList{});
        QCOMPARE(f.nameBox(), QString("<Bot Name>"));
        QCOMPARE(f.bots.botArray[0].listName, QString("bot1"));
        f.newBot();
        f.typeName("Zed");
        const QString target = f.test.path("zed.cfg");
        f.prompts().chooseFile(target);
        f.item("itmSaveColl")->trigger();
        QCOMPARE(f.bots.botArray[0].botName, QString("Zed"));
        QVERIFY(TestFiles::read(target).startsWith("# TVZ Bot Collection\r\n\r\nbot1 \"Zed\" "));
    }

    // Only picking an entry selects it; the list's text field is read by no command.
    void typingInTheListsTextFieldSelectsNothing() {
        LabFixture f;
        f.window->activateWindow();
        // Focus changes reach the controls just when the window is active, so the test waits for
        // that.
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        f.newBot();
        f.newBot();
        f.typeName("Two");
        auto* list = f.find<QComboBox>("cmboBotList");
        list->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "bot1");
        // By default, Return in an editable combo box adds the text as a new entry or activates
        // the entry that matches it. "bot1" matches entry 0, and neither may happen.
        QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        // Moving the focus away ends the editing of the field, which is the second occasion on
        // which a typed text could be taken as a pick.
        f.find<QLineEdit>("txtBotName")->setFocus();
        QCOMPARE(f.entries(), (QStringList{"bot1", "bot2"}));
        QCOMPARE(f.bots.lastBotIndex, 1);
        // Row 1 is still empty, so no commit took place: the name "Two" is in the editor alone.
        QCOMPARE(f.bots.botArray[1], BotEntry{});
        QCOMPARE(f.nameBox(), QString("Two"));

        // The arrow keys pick entries as the drop-down does.
        list->setFocus();
        // Up moves from entry 1 to entry 0 and counts as a pick: it commits "Two" to row 1 and
        // then shows the first bot.
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(f.bots.lastBotIndex, 0);
        QCOMPARE(f.bots.botArray[1].botName, QString("Two"));
        QCOMPARE(f.nameBox(), QString("<Bot Name>"));
    }

    // In the lab the model follows the thumb when it is released, and only then reaches the
    // editor that the next commit stores.
    void draggedModelCountsWhenReleased() {
        LabFixture f;
        f.newBot();
        auto* slider = f.find<QScrollBar>("scrlModels");
        // Simulates a held thumb. While it is down, neither the label's Tag nor the lab's model
        // may follow the position.
        slider->setSliderDown(true);
        slider->setSliderPosition(4);
        QCOMPARE(f.tag(), QString());
        QCOMPARE(f.window->lab().modelTag(), QString());
        // Letting go turns the position into the value, and position 4 is "gordon". The New Bot
        // after that commits it to row 0.
        slider->setSliderDown(false);
        QCOMPARE(f.tag(), QString("gordon"));
        f.newBot();
        QCOMPARE(f.bots.botArray[0].botModel, QString("gordon"));
    }

    void closeBoxEnablesTheMainWindow() {
        LabFixture f;
        f.window->close();
        QVERIFY(f.mainWindow.isEnabled());
    }

    // The list's text field loses the focus while the window is destroyed (as when the main
    // window closes its tool windows); its handlers must not run on the half-destroyed window.
    // Only the sanitizer build sees that fault.
    void closingWithTheFocusInTheListsField() {
        LabFixture f;
        // hasFocus is true just in an active window, so activation comes before the check on the
        // field.
        f.activate();
        f.newBot();
        auto* list = f.find<QComboBox>("cmboBotList");
        list->setFocus();
        QVERIFY(list->lineEdit()->hasFocus());
        QTest::keyClicks(list->lineEdit(), "bot");
        f.item("itmNewCol")->trigger();
        // Deletes the window directly, without closing it first, while its list field still has
        // the focus and a half-typed text.
        delete f.window;
        QVERIFY(f.window.isNull());
    }

    void openShowsEntryZeroAndMalformedLeavesNoSelection() {
        LabFixture f;
        f.openFile(
            "# TVZ Bot Collection\r\n\r\nbot1 \"Fred\" gordon 150 200\r\n"
            "bot2 \"Big Al\" barney 0 220\r\n");
        QCOMPARE(f.entries(), (QStringList{"bot1", "bot2"}));
        QCOMPARE(f.selected(), 0);
        QCOMPARE(f.nameBox(), QString("Fred"));

        f.pickEntry(1);
        // Leaves an uncommitted name aimed at row 1, so that the failing Open below has a stale
        // editor to deal with.
        f.typeName("earlier");
        // The line of bot2 has a list name but no blank after "broken", so reading stops there
        // with one box.
        f.openFile("# TVZ Bot Collection\r\nbot1 \"A\" gina 1 2\r\nbot2 broken\r\n", 1);
        QCOMPARE(f.prompts().last().title, QString("Oops"));
        QCOMPARE(f.entries(), QStringList{"bot1"});
        QCOMPARE(f.selected(), -1);
        // No entry is selected, but the editor was filled from row 0. The New Bot below therefore
        // commits "A" to it and not "earlier".
        QCOMPARE(f.nameBox(), QString("A"));
        f.newBot();
        QCOMPARE(f.bots.botArray[0].botName, QString("A"));
    }

    // Walks through a known model, an empty one and an unknown one, each picked in turn. Picking
    // shows the new row and at the same time commits the one being left.
    void selectionShowsModelAndColoursAndCommitsTheEditor() {
        LabFixture f;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        // The colour table has been filled by the time the window is active, and the swatch and
        // the progress label are hidden again.
        QVERIFY(f.colours.arrayPopulated(ColourTable::Filler::CustomLab));
        QCOMPARE(QColor(f.colours.entry(2)), QColor(215, 56, 21));  // row 10 of the swatch
        QVERIFY(!f.find<QLabel>("pctSwash")->isVisible());
        QVERIFY(!f.find<QLabel>("lblPopArray")->isVisible());

        // The three rows are chosen for their models: "zombie" is known, bot2 has neither model
        // nor colours, and "Gordon" differs from the known "gordon" in its capital letter.
        f.openFile(
            "# TVZ Bot Collection\r\n\r\nbot1 \"Z\" zombie 150 200\r\n"
            "bot2 \"E\"   \r\nbot3 \"G\" Gordon 999 abc\r\n");
        QCOMPARE(f.tag(), QString("zombie"));
        QCOMPARE(f.modelPosition(), 11);
        QCOMPARE(f.square("shpTopCol"), QColor(f.colours.entry(150)));
        QCOMPARE(f.square("shpBotCol"), QColor(f.colours.entry(200)));

        // An empty model with the slider away from 0: the slider's return shows "barney".
        f.pickEntry(1);
        QCOMPARE(f.tag(), QString("barney"));
        QCOMPARE(f.modelPosition(), 0);
        // An empty colour is shown as entry 0 of the colour table.
        QCOMPARE(f.square("shpTopCol"), QColor(f.colours.entry(0)));
        QCOMPARE(f.square("shpBotCol"), QColor(f.colours.entry(0)));
        // Showing a row and leaving it without a change writes the same values back.
        QCOMPARE(f.bots.botArray[0], (BotEntry{"bot1", "Z", "zombie", "150", "200"}));

        // A model that no picture bears, and colours outside the table: the window stays usable.
        f.find<QScrollBar>("scrlModels")->setValue(4);
        f.pickEntry(2);
        // Moving the slider to 4 chose "gordon" for bot2, and the pick of bot3 committed it.
        QCOMPARE(f.bots.botArray[1].botModel, QString("gordon"));
        // The lookup minds the case, so "Gordon" finds no picture. The Tag becomes empty and the
        // slider stays where it was.
        QCOMPARE(f.tag(), QString());
        QCOMPARE(f.modelPosition(), 4);
        // The colour is kept as the text from the file even though no entry of the table belongs
        // to it, and the square is still painted.
        QCOMPARE(f.pick.curTopColor, QString("999"));
        QVERIFY(f.find<ColourSquare>("shpTopCol")->isPainted());

        // New Bot shows the empty row of the new entry and puts the slider at 0.
        f.newBot();
        // The commit stores the Tag and not the text once read, so the model of bot3 is now empty.
        // The two odd colours come back unchanged.
        QCOMPARE(f.bots.botArray[2], (BotEntry{"bot3", "G", "", "999", "abc"}));
        QCOMPARE(f.modelPosition(), 0);
        // The slider went from 4 to 0, and this change of value chose "barney" for the new bot.
        QCOMPARE(f.tag(), QString("barney"));

        // New Bot Collection: picture 13 on show, the Tag as the selection left it.
        f.find<QScrollBar>("scrlModels")->setValue(6);
        QCOMPARE(f.tag(), QString("hgrunt"));
        f.item("itmNewCol")->trigger();
        // The picture for unsupported models is shown because the new collection's placeholder has
        // no model.
        QCOMPARE(f.models()->picker().picture(), ModelPicker::NotSupported);
        QCOMPARE(f.bots.botArray[0], BotEntry{});
    }

    void changeButtonsHandTheSelectorsPickToTheLab() {
        LabFixture f;
        f.newBot();
        f.click("cmdBottomColourChange");
        // The selector opens as a window of its own. It is taken from the context's list of open
        // windows, where the newest comes last.
        auto* selector =
            qobject_cast<ColourSelWindow*>(f.test.context.windows.openWindows().last());
        QVERIFY(selector);
        // Tells the selector that the lower colour is wanted. The button for the top colour shares
        // the same ColourPick.
        QCOMPARE(f.pick.colorTarget, QString("Bot"));
        // The scroll bar's value is the index of the colour, and the button hands it over as the
        // text "150".
        selector->scrlColr->setValue(150);
        QTest::mouseClick(selector->cmdSelCol, Qt::LeftButton);
        QCOMPARE(f.pick.curBottomColor, QString("150"));
        QVERIFY(f.find<ColourSquare>("shpBotCol")->isPainted());
        // The pick reaches the row at the next commit.
        QCOMPARE(f.bots.botArray[0].botBottomColor, QString());
        f.newBot();
        QCOMPARE(f.bots.botArray[0].botBottomColor, QString("150"));
    }

    void hostileFileKeepsTheWindowUsable() {
        LabFixture f;
        // A line as long as the reader takes.
        QByteArray bytes = "# TVZ Bot Collection\r\n" + QByteArray(700 * 1024, 'L') + " \"" +
                           QByteArray(300 * 1024, 'n') + "\" m 1 2\r\n";
        // Far more bots than there is room for, with names of two bytes outside ASCII letters.
        // With the long first line the table is full after the fiftieth of them.
        for (int i = 0; i < 100000; ++i)
            bytes += "b" + QByteArray::number(i) + " \"\xff\x01\" m 3 4\r\n";
        // The one box is No More Space; the long line itself raises no error.
        f.openFile(bytes, 1);
        QCOMPARE(f.entries().size(), 51);
        QCOMPARE(f.entries().first().size(), 700 * 1024);
        // The length is checked in the lab and not in the name box, because a QLineEdit holds at
        // most 32767 characters by default.
        QCOMPARE(f.window->lab().botName().size(), 300 * 1024);
        // Picking another entry commits the first one, so the very long name passes through a
        // commit as well.
        f.pickEntry(50);
        // The bytes are read as Latin-1, one character per byte, so 0xff and 0x01 arrive as two
        // characters.
        QCOMPARE(f.nameBox(), QString::fromLatin1("\xff\x01"));
        f.prompts().answer(PromptAnswer::Yes);
        f.click("cmdDelete");
        QCOMPARE(f.entries().size(), 50);
    }

    // What an assistive tool puts into the controls reaches the row that Save writes.
    void accessibilityChangesReachTheFile() {
        LabFixture f;
        QAccessibleInterface* newBot = accessible(f.find<QPushButton>("cmdNewBot"));
        QVERIFY(newBot->actionInterface());
        newBot->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The press may take effect after a turn of the event loop, so the check is repeated until
        // it holds or time runs out.
        QTRY_COMPARE(f.entries(), QStringList{"bot1"});

        QAccessibleEditableTextInterface* name =
            accessible(f.find<QLineEdit>("txtBotName"))->editableTextInterface();
        QVERIFY(name);
        // Replaces the design name from its first to its last character, without key events.
        name->replaceText(0, f.nameBox().size(), QStringLiteral("Ann Lee"));
        QCOMPARE(f.nameBox(), QString("Ann Lee"));

        QAccessibleValueInterface* model =
            accessible(f.find<QScrollBar>("scrlModels"))->valueInterface();
        QVERIFY(model);
        // Sets the value as a tool would, with no thumb held down, so the model follows at once.
        model->setCurrentValue(4);
        QCOMPARE(f.tag(), QString("gordon"));

        // Both colours are empty, which leaves the two blanks after "gordon".
        QCOMPARE(f.save(), QByteArray("# TVZ Bot Collection\r\n\r\nbot1 \"Ann Lee\" gordon  \r\n"));
        // The lab's own refresh is no player's change: selecting the row shows it unchanged.
        f.pickEntry(0);
        QCOMPARE(f.bots.botArray[0].botName, QString("Ann Lee"));
    }

    // A pasted piece is cut at its first line break, the text around the cursor stays, and a
    // double quote never enters; the saved line stays one line the reader splits rightly.
    void pastedOrTypedNameKeepsTheLineWhole_data() {
        // Columns: the text in the box, the cursor position in it, what is pasted, what is typed,
        // and the name expected in the end.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("LF") << "" << 0 << "Bob\nmaxplayers 32"
                            << ""
                            << "Bob";
        QTest::newRow("CR LF") << "" << 0 << "Bob\r\nbot2 \"x\" gina 1 2"
                               << ""
                               << "Bob";
        // With the cursor after the a, just the X is inserted, and bc behind the cursor is kept:
        // aXbc.
        QTest::newRow("inside the text") << "abc" << 1 << "X\nY"
                                         << ""
                                         << "aXbc";
        // The break is the first character, so the piece before it is empty and nothing is
        // inserted.
        QTest::newRow("break first") << "abc" << 3 << "\rtail"
                                     << ""
                                     << "abc";
        QTest::newRow("pasted quotes") << "" << 0 << "Big \"Al\""
                                       << ""
                                       << "Big Al";
        // Typed at the start of the box, the two quotes are dropped while the blank goes in, which
        // gives Big Al.
        QTest::newRow("typed quote") << "Al" << 0 << ""
                                     << "\"Big\" "
                                     << "Big Al";
    }
    void pastedOrTypedNameKeepsTheLineWhole() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, clipboard);
        QFETCH(QString, typed);
        QFETCH(QString, name);
        LabFixture f;
        f.newBot();
        // An empty `before` clears the design name out of the box.
        f.typeName(before);
        auto* box = f.find<QLineEdit>("txtBotName");
        box->setCursorPosition(cursor);
        // Rows without clipboard text skip the paste, and for the others `typed` is empty, so a
        // row tests one way of input.
        if (!clipboard.isEmpty()) {
            QApplication::clipboard()->setText(clipboard);
            QTest::keySequence(box, QKeySequence::Paste);
        }
        QTest::keyClicks(box, typed);
        QCOMPARE(f.nameBox(), name);
        const QByteArray bytes = f.save();
        // The three blanks after the name belong to the empty model and colours. A break or a
        // quote let through would add a line or shift these fields.
        QCOMPARE(bytes, "# TVZ Bot Collection\r\n\r\nbot1 \"" + name.toLatin1() + "\"   \r\n");

        // Read back, the file gives the same bot.
        f.openFile(bytes);
        // A single entry shows that nothing in the name was read as a second line.
        QCOMPARE(f.entries(), QStringList{"bot1"});
        QCOMPARE(f.bots.botArray[0], (BotEntry{"bot1", name, "", "", ""}));
    }

    // The list's text field keeps one line too; an entry's text finished there selects
    // nothing and stays as typed.
    void listFieldKeepsOneLineAndSelectsNothing() {
        LabFixture f;
        f.newBot();
        f.newBot();
        QLineEdit* field = f.find<QComboBox>("cmboBotList")->lineEdit();
        // The field is emptied but entry 1 stays the current one. The text pasted next equals
        // entry 0, so a lookup by text would move the selection.
        field->clear();
        QApplication::clipboard()->setText("bot1\nbot2");
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), QString("bot1"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(f.selected(), 1);
        QCOMPARE(f.bots.lastBotIndex, 1);
        QCOMPARE(field->text(), QString("bot1"));
    }

    // With the keyboard alone: Tab walks the controls in order, and the model slider moves
    // with the arrows, Page Up/Down, Home and End.
    void keyboardAlone() {
        LabFixture f;
        f.activate();
        // The name box has the focus as soon as the window is active, so the walk starts there.
        QCOMPARE(QApplication::focusWidget(), f.find<QLineEdit>("txtBotName"));
        QStringList order;
        // Seven steps lead back to the name box, so the chain is closed and no other control takes
        // part in it.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // In an editable combo box the inner line edit has the focus. It is mapped to the
            // combo box, whose name the expected order uses.
            if (focused == f.find<QComboBox>("cmboBotList")->lineEdit())
                focused = f.find<QComboBox>("cmboBotList");
            order << focused->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdNewBot", "cmdDelete", "cmboBotList", "scrlModels",
                                     "cmdTopColourChange", "cmdBottomColourChange", "txtBotName"}));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // New Bot
        QCOMPARE(f.entries(), QStringList{"bot1"});
        // From New Bot, three steps pass Delete Bot and the list and end on the model slider.
        for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* slider = f.find<QScrollBar>("scrlModels");
        QCOMPARE(QApplication::focusWidget(), slider);
        // Each position follows from the one before: End gives 11, Left 10, Home 0, Right 1. Page
        // Down and Page Up move by one model as well, to 2 and back to 1.
        const QList<std::tuple<Qt::Key, int, const char*>> keys{
            {Qt::Key_End, 11, "zombie"},   {Qt::Key_Left, 10, "skeleton"},
            {Qt::Key_Home, 0, "barney"},   {Qt::Key_Right, 1, "cannibal"},
            {Qt::Key_PageDown, 2, "gina"}, {Qt::Key_PageUp, 1, "cannibal"},
            {Qt::Key_End, 11, "zombie"}};
        for (const auto& [key, position, model] : keys) {
            QTest::keyClick(slider, key);
            QCOMPARE(f.modelPosition(), position);
            QCOMPARE(f.tag(), QString(model));
        }
        // The last key left the slider on "zombie", and Save commits that model with the untouched
        // design name.
        QVERIFY(f.save().endsWith("bot1 \"<Bot Name>\" zombie  \r\n"));
    }

    // The captions and the explanation in the desktop's button-face colour, the progress label
    // in the launcher's light text; the slider and the drop-down keep the desktop's colours,
    // so their arrows show.
    void desktopColoursWhereTheLauncherGivesNone() {
        LabFixture f;
        // Taken from the running application's palette, so the test holds under whatever colours
        // the desktop uses.
        const QColor buttonFace = QApplication::palette().color(QPalette::Button);
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "lblHowto"})
            QCOMPARE(f.find<QLabel>(name)->palette().color(QPalette::WindowText), buttonFace);
        QCOMPARE(f.find<QLabel>("lblPopArray")->palette().color(QPalette::WindowText),
                 QColor(240, 240, 240));
        for (QWidget* control : {static_cast<QWidget*>(f.find<QScrollBar>("scrlModels")),
                                 static_cast<QWidget*>(f.find<QComboBox>("cmboBotList"))}) {
            // An empty text means that the control's colours match the desktop's; otherwise the
            // text becomes the failure message.
            const QString mismatch = desktopColourMismatch(control);
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        QCOMPARE(f.window->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void secondOpeningDoesNotFillAgain() {
        LabFixture f;
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        // Marks one entry of the shared table by hand. A second filling would write over it, so
        // the mark shows whether the table was left alone.
        f.colours.setEntry(5, qRgb(1, 2, 3));
        f.window->close();
        f.open();
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        QCOMPARE(f.colours.entry(5), qRgb(1, 2, 3));
        // The progress controls stay hidden too, as there is nothing to fill.
        QVERIFY(!f.find<QLabel>("pctSel")->isVisible());
    }
};

// This main creates a QApplication, which the widgets, the clipboard and the focus need.
QTEST_MAIN(CustomLabTest)
#include "tst_customlab.moc"
