/*
 * Drives the Bot Speech Lab window through its own widgets and menu actions, then compares what
 * the lists show, what the window's lab holds and the exact bytes that a save writes. Each test
 * except the one on closing builds a fresh Opened, so no entries or typed text pass from one test
 * to the next. Prompts are scripted: a test queues the file choice or answer first and only then
 * triggers the action that asks for it. The records of those prompts show afterwards what was
 * asked and which file name was offered.
 */
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "chatlab/BotSpeechWindow.h"
#include "widgets/OneRowDelegate.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/WindowDriver.h"

namespace {
// One opening of the lab over a plain main window that the opening disabled.
struct Opened : WindowDriver {
    TestContext t;
    QWidget mainWindow;
    QPointer<BotSpeechWindow> window;

    Opened() {
        mainWindow.setEnabled(false);
        window = new BotSpeechWindow(t.context, &mainWindow);
        window->show();
        // The inherited helpers such as find and click need a root to work from, so this is set
        // before any test uses them.
        root = window;
    }
    // The window was given the context and a pointer to mainWindow, so it goes here, before those
    // members are destroyed. If it has already deleted itself, the QPointer is null and delete
    // does nothing.
    ~Opened() { delete window; }

    // Sends real key events, which add to what the box already holds. Calling it twice without an
    // Add or a clear in between joins the two texts.
    void type(const char* box, const QString& text) const {
        QTest::keyClicks(find<QLineEdit>(box), text);
    }
    // Saves through the File menu and gives the bytes of the file.
    QByteArray saved() {
        const QString out = t.path("saved.cfg");
        // The answer is queued before the trigger because the prompt comes up while the action
        // runs.
        t.prompts.chooseFile(out);
        trigger("itmSave");
        return TestFiles::read(out);
    }
};

// Gives the interface that screen readers use for a widget. Qt keeps ownership of it, so callers
// must not delete it. With no interface the whole run aborts here, so callers can use the result
// without a null check.
QAccessibleInterface* accessible(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face) qFatal("no accessible interface");
    return face;
}
// The two comment lines that start every file expected from saved(). All line ends are CR LF, and
// the comparisons are byte for byte.
const QByteArray Header =
    "# TVZ ChatFile\r\n# % can be used anywhere to insert the killer/victim's name.\r\n";
}  // namespace

// Qt Test runs each private slot as a test of its own, except layout_data, which only supplies the
// rows for layout.
class BotSpeechWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives left, top, width and height. The right column repeats the left one 264 pixels
    // further on, for example 24 + 264 = 288 for the lists and 160 + 264 = 424 for the Remove
    // buttons. Vertically, a list ends at 104 + 173 = 277, just above its buttons at 280.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Picture1") << "Picture1" << QRect(8, 0, 231, 38);
        QTest::newRow("Label1") << "Label1" << QRect(24, 40, 489, 41);
        QTest::newRow("Picture2") << "Picture2" << QRect(24, 80, 115, 23);
        QTest::newRow("Picture3") << "Picture3" << QRect(288, 80, 145, 23);
        QTest::newRow("lstChatStringsKill") << "lstChatStringsKill" << QRect(24, 104, 225, 173);
        QTest::newRow("lstChatStringsDeath") << "lstChatStringsDeath" << QRect(288, 104, 225, 173);
        QTest::newRow("cmdAddStringKill") << "cmdAddStringKill" << QRect(24, 280, 89, 33);
        QTest::newRow("cmdRemoveChatStringKill")
            << "cmdRemoveChatStringKill" << QRect(160, 280, 89, 33);
        QTest::newRow("cmdAddChatStringDeath")
            << "cmdAddChatStringDeath" << QRect(288, 280, 89, 33);
        QTest::newRow("cmdRemoveChatStringDeath")
            << "cmdRemoveChatStringDeath" << QRect(424, 280, 89, 33);
        QTest::newRow("txtChatStringKill") << "txtChatStringKill" << QRect(24, 320, 225, 19);
        QTest::newRow("txtChatStringDeath") << "txtChatStringDeath" << QRect(288, 320, 225, 19);
    }
    // Runs once per row of layout_data, each time with a new window. The row name is also the
    // object name looked up, so renaming a widget fails its row.
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Opened o;
        auto* widget = o.window->findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), place);
        // Places count from the inner area below the menu bar, which is 548 x 383.
        QCOMPARE(widget->parentWidget()->size(), QSize(548, 383));
        // Label1 is a QLabel too but shows text, so only the picture labels must have a pixmap
        // that fills their place exactly, without scaling or cropping.
        if (auto* label = qobject_cast<QLabel*>(widget); label && name != "Label1")
            QCOMPARE(label->pixmap().size(), place.size());
    }

    // The three pictures: amber letters (255, 175, 0) on black, smoothed only at their edges.
    void picturesAreAmber() {
        Opened o;
        for (const char* name : {"Picture1", "Picture2", "Picture3"}) {
            const QImage image = o.find<QLabel>(name)->pixmap().toImage();
            int amber = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    QCOMPARE(c.blue(), 0);
                    // An edge pixel is amber dimmed towards black, so green to red must stay at
                    // 175 to 255. Cross-multiplying avoids division, and the margin of 2 * 255
                    // allows green to be two levels off through rounding. For red 128 the exact
                    // green is about 87.8; a stored 88 gives 22440 - 22400 = 40, well inside 510.
                    QVERIFY2(qAbs(c.green() * 255 - c.red() * 175) <= 2 * 255, name);
                    amber += c == QColor(255, 175, 0);
                }
            }
            // A fully black picture would pass both pixel checks above, since 0 fits the ratio.
            // Requiring more than 20 pixels of full amber proves that letters were drawn.
            QVERIFY2(amber > 20, name);
        }
    }

    void captionsAndMenu() {
        Opened o;
        QCOMPARE(o.window->objectName(), QStringLiteral("frmBotSpeech"));
        QCOMPARE(o.window->windowTitle(), QStringLiteral("Bot Speech Lab"));
        QCOMPARE(o.find<QLabel>("Label1")->text(),
                 QStringLiteral(
                     "Enter your chat messages.  The table on the left is for messages that the "
                     "bots say when they kill something, the table on the right for when they "
                     "are killed. Use the % symbol to represent a bot's name, for example \"%, "
                     "you killed me\" would be replaced in the game by \"BOTNAME, you killed "
                     "me\"."));
        QCOMPARE(o.find<QPushButton>("cmdAddStringKill")->text(), QStringLiteral("Add Chat Line"));
        QCOMPARE(o.find<QPushButton>("cmdAddChatStringDeath")->text(),
                 QStringLiteral("Add Chat Line"));
        QCOMPARE(o.find<QPushButton>("cmdRemoveChatStringKill")->text(),
                 QStringLiteral("Remove Chat Line"));
        QCOMPARE(o.find<QPushButton>("cmdRemoveChatStringDeath")->text(),
                 QStringLiteral("Remove Chat Line"));
        // In a dialog Qt lets Enter press a default or auto-default button. Both flags must be off
        // on each button, so that Enter in a text box cannot add or remove a line.
        for (auto* button : o.window->findChildren<QPushButton*>()) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        auto* menu = o.find<QMenu>("mnuFile");
        QCOMPARE(menu->title(), QStringLiteral("&File"));
        // Names, texts and order are compared as one list, so a moved, missing or additional item
        // fails as well. A separator has no useful text and is written as "-".
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->objectName() + "=" + (action->isSeparator() ? "-" : action->text());
        QCOMPARE(items, (QStringList{"itmNewChat=&New Chat File", "itmOpen=&Open Chat File",
                                     "itmSave=&Save Chat File", "itmBrk=-", "itmExit=E&xit"}));
        // The explanation is readable in its place.
        auto* label = o.find<QLabel>("Label1");
        // The text is wrapped at the label's real width in a rectangle 1000 high, more than it
        // needs, and the height it takes up must fit the label. A longer text or a larger font
        // fails here.
        QVERIFY(
            QFontMetrics(label->font())
                .boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text())
                .height() <= label->height());
        // The explanation in the desktop's button-face colour; the lists (and their scroll
        // bars' arrows) in the desktop's own colours on the black window.
        QCOMPARE(label->palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::Button));
        for (const char* name : {"lstChatStringsKill", "lstChatStringsDeath"}) {
            // The helper gives a description of the difference, empty when the colours match, and
            // that description becomes the failure message.
            const QString mismatch =
                desktopColourMismatch(o.find<QListWidget>(name)->verticalScrollBar());
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        }
        QCOMPARE(o.window->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void addEntries() {
        Opened o;
        // An empty box adds nothing and asks nothing (an unexpected box would stop the test).
        o.click("cmdAddStringKill");
        o.click("cmdAddChatStringDeath");
        QCOMPARE(o.list("lstChatStringsKill"), QStringList{});
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{});

        // Only a truly empty box is refused. Three spaces count as a line and are stored
        // untrimmed, and the same text may be added twice.
        o.type("txtChatStringKill", "   ");
        o.click("cmdAddStringKill");
        QCOMPARE(o.find<QLineEdit>("txtChatStringKill")->text(), QString());
        o.type("txtChatStringKill", "gotcha");
        o.click("cmdAddStringKill");
        o.type("txtChatStringKill", "gotcha");
        o.click("cmdAddStringKill");
        QCOMPARE(o.list("lstChatStringsKill"), (QStringList{"   ", "gotcha", "gotcha"}));
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{});
        // The list on screen and the lab behind it must hold the same entries in the same order.
        QCOMPARE(o.window->lab().entries(ChatLab::Column::Kill), o.list("lstChatStringsKill"));

        // Both boxes are filled before one Add is pressed, to show that Add takes and empties only
        // the box of its own column.
        o.type("txtChatStringDeath", "%, you killed me");
        o.type("txtChatStringKill", "waiting");
        o.click("cmdAddChatStringDeath");
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{"%, you killed me"});
        QCOMPARE(o.list("lstChatStringsKill").size(), 3);
        QCOMPARE(o.find<QLineEdit>("txtChatStringKill")->text(), QStringLiteral("waiting"));
        QCOMPARE(o.t.prompts.records().size(), 0);
    }

    void pastedLinesAreCut() {
        Opened o;
        auto* box = o.find<QLineEdit>("txtChatStringDeath");
        // An entry must stay a single line: in the saved file a line starting with "*" begins the
        // next section, so a second line such as "*second" would change the structure. The text is
        // cut at the first line break.
        box->setText(QStringLiteral("first\r\n*second"));
        QCOMPARE(box->text(), QStringLiteral("first"));
        box->clear();
        box->insert(QStringLiteral("one\ntwo"));
        o.click("cmdAddChatStringDeath");
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{"one"});

        // A paste keeps the text on both sides of the cursor.
        auto* kill = o.find<QLineEdit>("txtChatStringKill");
        o.type("txtChatStringKill", "abc");
        // With the cursor after "a", pasting "X\nY" must cut only the pasted part: "a" + "X" +
        // "bc" gives "aXbc". Cutting the joined text at the break instead would lose "bc".
        kill->setCursorPosition(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("X\nY"));
        QTest::keySequence(kill, QKeySequence::Paste);
        QCOMPARE(kill->text(), QStringLiteral("aXbc"));
        o.click("cmdAddStringKill");
        QCOMPARE(o.saved(), Header +
                                "*Bot says these lines after killing.\r\naXbc\r\n"
                                "*Bot says these lines after being killed.\r\none\r\n*\r\n");
    }

    void accessibleChangesAreSaved() {
        Opened o;
        // A screen reader or voice input sets the text and presses the buttons.
        auto* kill = o.find<QLineEdit>("txtChatStringKill");
        // These changes arrive without any key events, so the window has to follow the box's text
        // itself and not just typing.
        accessible(kill)->setText(QAccessible::Value, QStringLiteral("said aloud"));
        // Offset 4 lies right after "said", which turns "said aloud" into "said it aloud".
        accessible(kill)->editableTextInterface()->insertText(4, QStringLiteral(" it"));
        QCOMPARE(o.window->lab().typed(ChatLab::Column::Kill), QStringLiteral("said it aloud"));
        o.pressAccessibly("cmdAddStringKill");
        QCOMPARE(kill->text(), QString());
        accessible(o.find<QLineEdit>("txtChatStringDeath"))
            ->setText(QAccessible::Value, QStringLiteral("%, not again\r\nmaxplayers 32"));
        o.pressAccessibly("cmdAddChatStringDeath");
        QCOMPARE(o.saved(), Header +
                                "*Bot says these lines after killing.\r\nsaid it aloud\r\n"
                                "*Bot says these lines after being killed.\r\n"
                                "%, not again\r\n*\r\n");

        // New Chat File empties what was typed, in the box and in what Add would take.
        accessible(kill)->setText(QAccessible::Value, QStringLiteral("left over"));
        o.trigger("itmNewChat");
        QCOMPARE(kill->text(), QString());
        // An empty box alone would not prove the reset. If the lab still held "left over", this
        // press would add it.
        o.pressAccessibly("cmdAddStringKill");
        QCOMPARE(o.list("lstChatStringsKill"), QStringList{});
    }

    void lineFeedEntryShowsOnOneRow() {
        Opened o;
        const QString path = o.t.path("lf.cfg");
        // Entries end at CR LF, so the lone line feed after "up" belongs to the entry. The bare
        // "*" lines show that a section needs no words after its star: the first opens the killing
        // lines, the second the death lines, and the last closes the file.
        TestFiles::write(path, "# TVZ ChatFile\r\n*\r\nshort\r\nup\nand down\r\n*\r\n*\r\n");
        o.t.prompts.chooseFile(path);
        o.trigger("itmOpen");
        QCOMPARE(o.list("lstChatStringsKill"), (QStringList{"short", "up\nand down"}));
        QVERIFY(o.oneRowEach("lstChatStringsKill"));
        const auto* delegate = qobject_cast<OneRowDelegate*>(
            o.find<QListWidget>("lstChatStringsKill")->itemDelegate());
        QVERIFY(delegate);
        // The mark replaces the line feed for display only. The entry itself keeps the line feed,
        // as the list above and the saved bytes below show.
        QCOMPARE(delegate->displayText(QStringLiteral("up\nand down"), QLocale()),
                 QStringLiteral("up") + OneRowDelegate::LineFeedMark + "and down");
        QVERIFY(qobject_cast<OneRowDelegate*>(
            o.find<QListWidget>("lstChatStringsDeath")->itemDelegate()));
        QVERIFY(o.saved().contains("\r\nshort\r\nup\nand down\r\n"));
    }

    void removeEntries() {
        Opened o;
        for (const char* k : {"k1", "k2", "k3"}) {
            o.type("txtChatStringKill", k);
            o.click("cmdAddStringKill");
        }
        for (const char* d : {"d1", "d2"}) {
            o.type("txtChatStringDeath", d);
            o.click("cmdAddChatStringDeath");
        }
        // Nothing selected: nothing happens, no box.
        o.click("cmdRemoveChatStringKill");
        o.click("cmdRemoveChatStringDeath");
        QCOMPARE(o.list("lstChatStringsKill"), (QStringList{"k1", "k2", "k3"}));
        QCOMPARE(o.list("lstChatStringsDeath"), (QStringList{"d1", "d2"}));

        // A selection in one column does not remove from the other.
        o.select("lstChatStringsKill", 1);
        o.click("cmdRemoveChatStringDeath");
        QCOMPARE(o.list("lstChatStringsDeath"), (QStringList{"d1", "d2"}));
        o.click("cmdRemoveChatStringKill");
        QCOMPARE(o.list("lstChatStringsKill"), (QStringList{"k1", "k3"}));
        // The removed entry took the selection with it.
        o.click("cmdRemoveChatStringKill");
        QCOMPARE(o.list("lstChatStringsKill"), (QStringList{"k1", "k3"}));

        o.select("lstChatStringsDeath", 0);
        o.click("cmdRemoveChatStringDeath");
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{"d2"});
        QCOMPARE(o.window->lab().entries(ChatLab::Column::Death), QStringList{"d2"});
        QCOMPARE(o.list("lstChatStringsKill"), (QStringList{"k1", "k3"}));
        QCOMPARE(o.t.prompts.records().size(), 0);
    }

    void newOpenAndSave() {
        Opened o;
        o.type("txtChatStringKill", "mine");
        o.click("cmdAddStringKill");
        // Text left in the boxes without pressing Add is not an entry, so it must not appear in
        // the saved file below.
        o.type("txtChatStringKill", "half typed");
        o.type("txtChatStringDeath", "also typed");
        const QString path = o.t.path("lab.cfg");
        TestFiles::write(path, "# TVZ ChatFile\r\n*\r\nfrom file\r\n*\r\ndeath from file\r\n*\r\n");
        o.t.prompts.chooseFile(path);
        o.trigger("itmOpen");
        // Opening a file adds its entries after the existing ones and does not replace them.
        QCOMPARE(o.list("lstChatStringsKill"), (QStringList{"mine", "from file"}));
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{"death from file"});

        const QString out = o.t.path("out.cfg");
        o.t.prompts.chooseFile(out);
        o.trigger("itmSave");
        QCOMPARE(TestFiles::read(out),
                 QByteArray("# TVZ ChatFile\r\n"
                            "# % can be used anywhere to insert the killer/victim's name.\r\n"
                            "*Bot says these lines after killing.\r\nmine\r\nfrom file\r\n"
                            "*Bot says these lines after being killed.\r\ndeath from file\r\n"
                            "*\r\n"));
        // The last prompt is the one for saving, and it must have offered the name of the file
        // opened before.
        QCOMPARE(o.t.prompts.last().file.fileName, path);

        o.trigger("itmNewChat");
        QCOMPARE(o.list("lstChatStringsKill"), QStringList{});
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{});
        QCOMPARE(o.find<QLineEdit>("txtChatStringKill")->text(), QString());
        QCOMPARE(o.find<QLineEdit>("txtChatStringDeath")->text(), QString());
        // New Chat File must leave the saved file alone. The fixed lines take 162 bytes: 16 + 62
        // for the comments, 38 + 43 for the headings and 3 for the closing star. The entries with
        // their line ends add 6, 11 and 17, which makes 196.
        QCOMPARE(TestFiles::read(out).size(), 162 + 6 + 11 + 17);
        // One prompt for opening and one for saving; New Chat File asks nothing, even with entries
        // present.
        QCOMPARE(o.t.prompts.records().size(), 2);
    }

    void hostileFileKeepsEntries() {
        Opened o;
        o.type("txtChatStringKill", "kept");
        o.click("cmdAddStringKill");
        QByteArray hostile("*\r\n");
        // 131 is odd, so the bytes run through all 256 values before repeating. A CR (13) is
        // always followed by 144, never by a line feed, so the block contains no line end and
        // stays one long line.
        for (int i = 0; i < 50000; ++i) hostile += char((i * 131) % 256);
        // The death section holds a single line of a million letters with neither a line end nor a
        // closing star, and it must still be read in full.
        hostile += "\r\n*\r\n" + QByteArray(1'000'000, 'z');
        const QString path = o.t.path("hostile.bin");
        TestFiles::write(path, hostile);
        // Opening this file asks for the file and then a question, so two answers are queued. The
        // pending count of 0 below proves that both were used.
        o.t.prompts.chooseFile(path).answer(PromptAnswer::Yes);
        o.trigger("itmOpen");
        QCOMPARE(o.t.prompts.pending(), 0);
        const QStringList kill = o.list("lstChatStringsKill");
        // value(0) gives an empty string if the list is empty, so a lost entry fails the
        // comparison instead of stopping the program.
        QCOMPARE(kill.value(0), QStringLiteral("kept"));
        QVERIFY(kill.size() > 1);
        QCOMPARE(o.list("lstChatStringsDeath"), QStringList{QString(1'000'000, u'z')});
        o.window->grab();  // painting the long entries must not fail either
    }

    // Built by hand and not with Opened, because all openings must share one context and one main
    // window. Otherwise anything remembered between them could not show up.
    void closingEnablesMainWindowAndForgets() {
        TestContext t;
        QWidget mainWindow;
        for (bool byExit : {true, false}) {
            mainWindow.setEnabled(false);
            QPointer<BotSpeechWindow> window = new BotSpeechWindow(t.context, &mainWindow);
            window->show();
            // On the second pass these checks would find the entry or the typed text of the first
            // window if either had been kept.
            QCOMPARE(window->findChild<QListWidget*>("lstChatStringsKill")->count(), 0);
            QCOMPARE(window->findChild<QLineEdit*>("txtChatStringKill")->text(), QString());
            QTest::keyClicks(window->findChild<QLineEdit*>("txtChatStringKill"), "typed");
            window->findChild<QPushButton*>("cmdAddStringKill")->click();
            QTest::keyClicks(window->findChild<QLineEdit*>("txtChatStringDeath"), "left");
            t.prompts.chooseFile(t.path("remembered.cfg"));
            window->findChild<QAction*>("itmSave")->trigger();
            if (byExit)
                window->findChild<QAction*>("itmExit")->trigger();
            else
                window->close();  // the close box
            // The main window must be usable as soon as the close returns, whereas the window's
            // own deletion may come later, from the event loop, so that check waits for it.
            QVERIFY(mainWindow.isEnabled());
            QTRY_VERIFY(window.isNull());
        }
        // A new opening remembers no file name either.
        BotSpeechWindow again(t.context, &mainWindow);
        t.prompts.cancelFile();
        again.findChild<QAction*>("itmOpen")->trigger();
        // The loop saved to "remembered.cfg" twice, yet the first prompt of a new window must
        // offer no name.
        QCOMPARE(t.prompts.last().file.fileName, QString());
        QCOMPARE(again.findChild<QListWidget*>("lstChatStringsDeath")->count(), 0);
        QCOMPARE(again.findChild<QLineEdit*>("txtChatStringDeath")->text(), QString());
    }
};

// Provides main with a QApplication, which widgets need. The moc file has to be included below
// because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(BotSpeechWindowTest)
#include "tst_botspeechwindow.moc"
