/*
 * Checks how bot collections are saved, parsed and opened, down to the bytes of the file, without
 * a window. BotLab works on a BotTable and a ColourPick, and its dialogs and message boxes take
 * answers that a test queues before the command that shows them. The editor holds the bot on show
 * and reaches its table row at a commit, so the tests look at editor, list entries and rows
 * separately. A slot whose name ends in _data fills the table from which Qt Test runs the slot of
 * the same name, once per row.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "appearance/ColourPick.h"
#include "botlab/BotCollectionFile.h"
#include "botlab/BotLab.h"
#include "botlab/BotLabView.h"
#include "botlab/BotTable.h"
#include "core/ReportError.h"
#include "platform/LauncherError.h"
#include "platform/TextFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

using BotCollectionFile::BotLineResults;

namespace {
// The exact bytes of a collection of two bots: header, empty line, then one line per bot, with CR
// LF after each line. The save test expects them as its output, and the open test reads them with
// the last CR LF cut off.
const QByteArray FredAndBigAl =
    "# TVZ Bot Collection\r\n"
    "\r\n"
    "bot1 \"Fred\" gordon 150 200\r\n"
    "bot2 \"Big Al\" barney 0 220\r\n";

// Stands in for the model picker: every model of these tests is a known one, whose lookup
// sets the Tag to the row's model.
struct ModelView : BotLabView {
    // Lab's constructor points both at members of the same Lab. The view owns neither, and needs
    // both before the lab shows a row.
    BotLab* lab = nullptr;
    BotTable* bots = nullptr;
    void doPictures(int row) override { lab->setModelTag(bots->botArray.at(row).botModel); }
    void paintColours() override {}
    void resetModelScroll() override {}
    void showUnsupportedModel() override {}
};

// The lab's commands without a window, over a table and a colour pair of their own.
struct Lab {
    // Members are constructed in the order of their declaration, and lab is built from test, bots
    // and pick, so these three have to stay above it.
    TestContext test;
    BotTable bots;
    ColourPick pick;
    BotLab lab{test.context, bots, pick};
    ModelView view;
    Lab() {
        view.lab = &lab;
        view.bots = &bots;
        lab.setView(&view);
    }

    ScriptedPrompts& prompts() { return test.prompts; }
    // Builds the expected text of an error box from the error's number, so a test names the number
    // and not the wording.
    QString oops(int number) const {
        return errorMessageText(LauncherError(number), test.context.errorReportPage);
    }
    // Writes the bytes unchanged into the test's own folder and returns the full path, ready for
    // chooseFile.
    QString file(const QString& name, const QByteArray& bytes) const {
        const QString path = test.path(name);
        TestFiles::write(path, bytes);
        return path;
    }
};

// The arguments follow the order of a file line: bot1 "Fred" gordon 150 200 is row("bot1", "Fred",
// "gordon", "150", "200"). Colours are text because a row keeps them as written, "12.5" or "200  "
// included.
BotEntry row(const QString& list, const QString& name, const QString& model, const QString& top,
             const QString& bottom) {
    return BotEntry{list, name, model, top, bottom};
}
}  // namespace

class BotCollectionTest : public QObject {
    Q_OBJECT
private slots:
    // Two bots are entered through the editor. The second New Bot commits the first of them and
    // Save commits the second, so a commit missing from either command would show up in the file's
    // bytes.
    void saveWritesHeaderEmptyLineAndOneLinePerEntry() {
        Lab l;
        l.lab.load();
        l.lab.newBot();
        l.lab.setBotName("Fred");
        l.lab.setModelTag("gordon");
        // The colours go straight into the shared ColourPick, from which the commit takes them;
        // the name and the model go through the lab.
        l.pick.curTopColor = "150";
        l.pick.curBottomColor = "200";
        l.lab.newBot();  // commits bot1
        l.lab.setBotName("Big Al");
        l.lab.setModelTag("barney");
        l.pick.curTopColor = "0";
        l.pick.curBottomColor = "220";
        const QString target = l.test.path("out/fred.cfg");
        l.prompts().chooseFile(target);
        l.lab.saveBotCollection();  // commits bot2 before the dialog

        QCOMPARE(TestFiles::read(target), FredAndBigAl);
        // One record means that the file dialog was all that appeared: no question before it and
        // no message after it.
        QCOMPARE(l.prompts().records().size(), 1);
        const auto& dialog = l.prompts().last();
        QCOMPARE(dialog.kind, ScriptedPrompts::Kind::SaveFile);
        QCOMPARE(dialog.file.filter, QString("Config Files (*.cfg)|*.cfg"));
        QCOMPARE(dialog.file.initialFolder, l.test.context.programDir);
        QCOMPARE(dialog.file.fileName, QString());
        QCOMPARE(l.bots.botArray[1], row("bot2", "Big Al", "barney", "0", "220"));

        // The dialog starts with the name last chosen in this window; a cancel still commits.
        l.lab.setBotName("Changed");
        // The commit comes before the dialog, so after a cancel row 1 holds "Changed" while the
        // file still has its former bytes.
        l.prompts().cancelFile();
        l.lab.saveBotCollection();
        QCOMPARE(l.prompts().last().file.fileName, target);
        QCOMPARE(l.bots.botArray[1].botName, QString("Changed"));
        QCOMPARE(TestFiles::read(target), FredAndBigAl);

        // A folder that does not exist: the error box, and nothing written.
        l.prompts().chooseFile(l.test.dir.filePath("none/x.cfg")).answer(PromptAnswer::Ok);
        // Two prompts are queued for this command, the file dialog and then the error box. The
        // count of 0 pending afterwards shows that both appeared.
        l.lab.saveBotCollection();
        QCOMPARE(l.prompts().last().text, l.oops(76));
        QCOMPARE(l.prompts().pending(), 0);
    }

    // Pairs table rows with the exact text expected for them, so that separators and line ends are
    // compared as well as the fields.
    void collectionText_data() {
        QTest::addColumn<QList<BotEntry>>("rows");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty collection")
            << QList<BotEntry>{} << QByteArray("# TVZ Bot Collection\r\n\r\n");
        // Empty fields still keep their separators: after the empty quotes come three blanks, one
        // each before the model, the top colour and the bottom colour.
        QTest::newRow("all-empty row")
            << QList<BotEntry>{row("bot1", "", "", "", "")}
            << QByteArray("# TVZ Bot Collection\r\n\r\nbot1 \"\"   \r\n");
        // Quotes inside the name are written as they stand, and the two trailing blanks of the
        // bottom colour are kept up to the CR LF.
        QTest::newRow("fields as held, no escaping")
            << QList<BotEntry>{row("bot1", "Say \"hi\"", "Gordon", "12.5", "200  ")}
            << QByteArray("# TVZ Bot Collection\r\n\r\nbot1 \"Say \"hi\"\" Gordon 12.5 200  \r\n");
        // The entry is known by its list name "List of Bots" and is left out although it holds
        // colours. The bot after it is written as usual.
        QTest::newRow("placeholder entry gets no line")
            << QList<BotEntry>{row("List of Bots", "", "", "1", "2"),
                               row("bot1", "A", "gina", "3", "4")}
            << QByteArray("# TVZ Bot Collection\r\n\r\nbot1 \"A\" gina 3 4\r\n");
    }
    void collectionText() {
        QFETCH(QList<BotEntry>, rows);
        QFETCH(QByteArray, bytes);
        // The row count is passed beside the pointer, so an empty list gives the header and the
        // empty line alone.
        QCOMPARE(BotCollectionFile::collectionText(rows.data(), int(rows.size())).toLatin1(),
                 bytes);
    }

    // Rows for the line splitter. A line with a double quote in it has its name ended by a quote;
    // a line with none is split at blanks throughout. In both forms the bottom colour is whatever
    // remains, blanks included.
    void parseBotLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QStringList>("fields");  // list name, name, model, top, bottom
        auto ok = [](const char* name, const QString& line, const QStringList& fields) {
            QTest::newRow(name) << line << false << fields;
        };
        // Results not reached before the error keep the "old" value they held before.
        auto bad = [](const char* name, const QString& line, const QStringList& fields) {
            // A row with fewer "old" fields got further before its error: the parser stores each
            // result as soon as it has it.
            QTest::newRow(name) << line << true << fields;
        };
        // Header, comment and empty line are no error. They set all five results to empty text,
        // which differs from leaving the "old" values in place.
        const QStringList none{"", "", "", "", ""};
        ok("quoted", "bot1 \"Fred\" gordon 150 200", {"bot1", "Fred", "gordon", "150", "200"});
        ok("quoted name with blank", "bot2 \"Big Al\" barney 0 220",
           {"bot2", "Big Al", "barney", "0", "220"});
        ok("quote-less", "bot1 Fred gordon 150 200", {"bot1", "Fred", "gordon", "150", "200"});
        ok("bottom colour keeps trailing blanks", "bot1 \"Fred\" gordon 150 200  ",
           {"bot1", "Fred", "gordon", "150", "200  "});
        ok("quote-less bottom is the rest", "bot1 Fred gordon 150 200 x",
           {"bot1", "Fred", "gordon", "150", "200 x"});
        ok("all-empty row", "bot1 \"\"   ", {"bot1", "", "", "", ""});
        // The name ends at the first quote after the opening one, giving Fr. The next character,
        // e, is skipped as if it were the separating blank, and the rest, d" gordon 150 200,
        // splits into d", gordon and 150 200.
        ok("name with a double quote", "bot1 \"Fr\"ed\" gordon 150 200",
           {"bot1", "Fr", "d\"", "gordon", "150 200"});
        // One character is skipped after the first blank, here the second blank. The opening quote
        // then closes an empty name, F is skipped as the separator, and red" becomes the model.
        ok("two blanks shift the fields", "bot1  \"Fred\" gordon 150 200",
           {"bot1", "", "red\"", "gordon", "150 200"});
        // The x stands where the opening quote is expected and is dropped unseen. The quote after
        // Fred still ends the name, so the line reads like a well-formed one.
        ok("character after the blank skipped whatever it is", "bot1 xFred\" a b c",
           {"bot1", "Fred", "a", "b", "c"});
        ok("leading blank: no list name", " \"x\" a b c", {"", "x", "a", "b", "c"});
        ok("header line", "# TVZ Bot Collection", none);
        ok("comment", "#bot1 \"Fred\" gordon 150 200", none);
        ok("empty line", "", none);
        ok("lone LF is an ordinary character", "bot1 a b c d\nbot2 e f g h",
           {"bot1", "a", "b", "c", "d\nbot2 e f g h"});
        // A field other than the bottom colour counts as read when a blank follows it. None
        // follows 150, so the error comes before the top colour is stored.
        bad("too few blanks", "bot1 Fred gordon 150", {"bot1", "Fred", "gordon", "old", "old"});
        // Not even the list name is stored, since no blank ends it.
        bad("no blank at all", "bot1", {"old", "old", "old", "old", "old"});
        bad("no closing quote", "bot1 \"Fred gordon 150 200", {"bot1", "old", "old", "old", "old"});
        // The closing quote completes the name, which is stored before the missing rest of the
        // line raises the error.
        bad("nothing after the closing quote", "bot1 \"Fred\"",
            {"bot1", "Fred", "old", "old", "old"});
        bad("nothing after the blank", "\"bot1 ", {"\"bot1", "old", "old", "old", "old"});
        bad("quoted, one blank short", "bot1 \"Fred\" gordon 150",
            {"bot1", "Fred", "gordon", "old", "old"});
        bad("quote-less, name only", "bot1 Fred", {"bot1", "old", "old", "old", "old"});
    }
    void parseBotLine() {
        QFETCH(QString, line);
        QFETCH(bool, malformed);
        QFETCH(QStringList, fields);
        // The results start as "old" so that a field the parser never reached can be told from one
        // it set to empty.
        BotLineResults r{"old", "old", "old", "old", "old"};
        int error = 0;
        try {
            BotCollectionFile::parseBotLine(line, r);
        } catch (const LauncherError& e) {
            error = e.number;
        }
        // A malformed line throws error 5. The 0 stands for no exception, as the variable is
        // written in the catch block alone.
        QCOMPARE(error, malformed ? 5 : 0);
        QCOMPARE((QStringList{r.collListName, r.collBotName, r.collModel, r.collTopColor,
                              r.collBottomColor}),
                 fields);
    }

    // Opens three bots and then two in the same lab. Row 2 has to be empty afterwards, which shows
    // that the third bot of the first collection was cleared and not just dropped from the list.
    void openReadsEveryBotAndShowsEntryZeroWithoutCommit() {
        Lab l;
        l.lab.setBotName("earlier");
        l.lab.setModelTag("zombie");
        // Makes row 1 the target of the next commit. Had Open committed the editor, the zombie
        // named "earlier" would go there.
        l.bots.lastBotIndex = 1;
        const QString first = l.file("three.cfg",
                                     "# TVZ Bot Collection\r\n\r\na \"1\" m 1 1\r\n"
                                     "b \"2\" m 2 2\r\nc \"3\" m 3 3\r\n");
        l.prompts().chooseFile(first);
        l.lab.openBotCollection();
        QCOMPARE(l.lab.entries(), (QStringList{"a", "b", "c"}));

        // A second collection in the same run: exactly its bots, no header or empty-line bot,
        // the last line read without a line end.
        const QString second = l.file("fred.cfg", FredAndBigAl.chopped(2));
        l.prompts().chooseFile(second);
        l.lab.openBotCollection();
        // The second dialog starts with the file chosen in the first, so the name is remembered
        // after an Open just as after a Save.
        QCOMPARE(l.prompts().last().file.fileName, first);
        QCOMPARE(l.lab.entries(), (QStringList{"bot1", "bot2"}));
        QCOMPARE(l.lab.selectedIndex(), 0);
        QCOMPARE(l.bots.lastBotIndex, 0);
        QCOMPARE(l.bots.botArray[0], row("bot1", "Fred", "gordon", "150", "200"));
        QCOMPARE(l.bots.botArray[1], row("bot2", "Big Al", "barney", "0", "220"));
        QCOMPARE(l.bots.botArray[2], BotEntry{});
        QCOMPARE(l.lab.botName(), QString("Fred"));
        QCOMPARE(l.pick.curTopColor, QString("150"));
        QCOMPARE(l.pick.curBottomColor, QString("200"));
        // The earlier editor was not committed anywhere.
        QCOMPARE(l.prompts().titles(), (QStringList{"<open>", "<open>"}));
    }

    void headerlessFileAsksAndReadsAfterYes() {
        Lab l;
        const QString bots =
            l.file("bots.cfg", "Sarge Sarge hgrunt 10 20\r\nZed Zed zombie 1 2\r\n");
        // The queue follows the order of appearance: the file is chosen first, and then the
        // question about the missing header is answered.
        l.prompts().chooseFile(bots).answer(PromptAnswer::Yes);
        l.lab.openBotCollection();
        // Record 0 is the file dialog, so the question is record 1.
        const auto& question = l.prompts().records().at(1);
        QCOMPARE(question.title, QString("Not a TVZ Bot Collection"));
        QCOMPARE(question.text,
                 QString("This file is not a Talvik Launcher Bot Collection. \r\nIf this is a "
                         "bot collection, such as the one that comes with the Talvik, or one "
                         "made with a previous version of the launcher, you may continue.  If it "
                         "is not, the program may crash.\r\nDo you wish to continue?"));
        QCOMPARE(question.icon, PromptIcon::Exclamation);
        QCOMPARE(question.buttons, PromptButtons::YesNo);
        QCOMPARE(question.defaultAnswer, PromptAnswer::Yes);
        QCOMPARE(l.lab.entries(), (QStringList{"Sarge", "Zed"}));
        QCOMPARE(l.bots.botArray[1], row("Zed", "Zed", "zombie", "1", "2"));
        QCOMPARE(l.prompts().pending(), 0);
    }

    // Refusing the question or naming a missing file leads back to the dialog, and Cancel is the
    // way out. That makes seven records: dialogs at 0, 2, 4 and 6, boxes at 1, 3 and 5.
    void noAndMissingFileShowTheDialogAgain() {
        Lab l;
        const QString bots = l.file("bots.cfg", "Sarge Sarge hgrunt 10 20\r\n");
        const QString missing = l.test.path("missing.cfg");
        l.prompts()
            .chooseFile(bots)
            .answer(PromptAnswer::No)
            .chooseFile(missing)
            .answer(PromptAnswer::Ok)
            .chooseFile(missing)
            .answer(PromptAnswer::Ok)
            .cancelFile();
        l.lab.openBotCollection();
        QCOMPARE(l.prompts().titles(),
                 (QStringList{"<open>", "Not a TVZ Bot Collection", "<open>", "File Does Not Exist",
                              "<open>", "File Does Not Exist", "<open>"}));
        const auto& notFound = l.prompts().records().at(3);
        QCOMPARE(notFound.text,
                 QString("This file does not exist.  Please enter another filename."));
        QCOMPARE(notFound.icon, PromptIcon::Information);
        QCOMPARE(notFound.buttons, PromptButtons::Ok);
        // A file that was refused or not found still becomes the name with which the next dialog
        // starts.
        QCOMPARE(l.prompts().records().at(2).file.fileName, bots);
        QCOMPARE(l.prompts().records().at(6).file.fileName, missing);
        QVERIFY(l.lab.entries().isEmpty());
        QCOMPARE(l.prompts().pending(), 0);  // the cancel was silent
    }

    // The third bot line has too few blanks. Reading stops there, so bot4 is not reached although
    // its line is well formed.
    void malformedLineStopsAndKeepsEarlierBots() {
        Lab l;
        l.lab.setBotName("old collection");
        l.pick.curTopColor = "99";
        // Aims the old editor at row 1, where bot2 will be read; a commit of stale values would
        // overwrite it.
        l.bots.lastBotIndex = 1;
        const QString path = l.file("bad.cfg",
                                    "# TVZ Bot Collection\r\n\r\nbot1 \"A\" gina 1 2\r\n"
                                    "bot2 \"B\" gman 3 4\r\nbot3 Fred gordon 150\r\n"
                                    "bot4 \"D\" robo 5 6\r\n");
        l.prompts().chooseFile(path).answer(PromptAnswer::Ok);
        l.lab.openBotCollection();
        QCOMPARE(l.prompts().last().title, QString("Oops"));
        QCOMPARE(l.prompts().last().text, l.oops(5));
        QCOMPARE(l.lab.entries(), (QStringList{"bot1", "bot2"}));
        QCOMPARE(l.lab.selectedIndex(), -1);
        // The broken line gave a list name, a name and a model before it failed, yet none of them
        // may stay in the table.
        QCOMPARE(l.bots.botArray[2], BotEntry{});
        // The next commit writes a read row back with its own values, not the old editor's.
        l.lab.saveLastBot();
        QCOMPARE(l.bots.botArray[0], row("bot1", "A", "gina", "1", "2"));
        QCOMPARE(l.bots.botArray[1], row("bot2", "B", "gman", "3", "4"));
        QCOMPARE(l.bots.botArray[2], BotEntry{});
    }

    // The header is there, so no question is asked, but the empty lines and the comment make no
    // bot. The result is error 380 with list, selection and table empty.
    void fileWithoutBotsIsAnInvalidValue() {
        Lab l;
        const QString path = l.file("empty.cfg", "# TVZ Bot Collection\r\n\r\n# note\r\n\r\n");
        l.prompts().chooseFile(path).answer(PromptAnswer::Ok);
        l.lab.openBotCollection();
        QCOMPARE(l.prompts().last().text, l.oops(380));
        QVERIFY(l.lab.entries().isEmpty());
        QCOMPARE(l.lab.selectedIndex(), -1);
        QCOMPARE(l.bots.botArray[0], BotEntry{});
    }

    // No bot was read: the editor keeps the bot it showed before the Open.
    void openWithoutBotsLeavesTheEditor_data() {
        QTest::addColumn<QByteArray>("bytes");  // empty: Cancel in the dialog
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("cancel") << QByteArray() << QStringList{"<open>"};
        QTest::newRow("no bot in the file")
            << QByteArray("# TVZ Bot Collection\r\n\r\n") << QStringList{"<open>", "Oops"};
    }
    void openWithoutBotsLeavesTheEditor() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        Lab l;
        l.lab.setBotName("Fred");
        l.lab.setModelTag("gordon");
        l.pick.curTopColor = "150";
        l.pick.curBottomColor = "200";
        // Any index but 0 serves here: an Open that reset the index without having read a bot
        // would be noticed.
        l.bots.lastBotIndex = 2;
        if (bytes.isEmpty())
            l.prompts().cancelFile();
        else
            l.prompts().chooseFile(l.file("none.cfg", bytes)).answer(PromptAnswer::Ok);
        l.lab.openBotCollection();
        QCOMPARE(l.prompts().titles(), titles);
        QCOMPARE(l.lab.botName(), QString("Fred"));
        QCOMPARE(l.lab.modelTag(), QString("gordon"));
        QCOMPARE(l.pick.curTopColor, QString("150"));
        QCOMPARE(l.pick.curBottomColor, QString("200"));
        QCOMPARE(l.bots.lastBotIndex, 2);
        QCOMPARE(l.lab.selectedIndex(), -1);
    }

    // The header is looked for in the whole file, not just at its top, so a line before it neither
    // raises the question nor gets lost. The last line has no line end and still counts.
    void headerAfterBotLinesNeedsNoQuestion() {
        Lab l;
        const QString path =
            l.file("late.cfg", "bot1 a b c d\r\n# TVZ Bot Collection\r\nbot2 e f g h");
        l.prompts().chooseFile(path);
        l.lab.openBotCollection();
        QCOMPARE(l.lab.entries(), (QStringList{"bot1", "bot2"}));
        QCOMPARE(l.prompts().pending(), 0);
    }

    // The line is recognised by its whole beginning. Split like a bot line it would end its list
    // name at the first blank and add an entry "List".
    void placeholderLineOfOlderFilesIsNoBot() {
        Lab l;
        const QString path = l.file("old.cfg",
                                    "# TVZ Bot Collection\r\n\r\nList of Bots \"\" gina 1 2\r\n"
                                    "bot1 \"A\" gina 1 2\r\n");
        l.prompts().chooseFile(path);
        l.lab.openBotCollection();
        QCOMPARE(l.lab.entries(), (QStringList{"bot1"}));
    }

    // The reader stops once it has stored 51 bots. A file of exactly 51 therefore shows the same
    // box as one of 60, with nothing left unread.
    void stopsAfterFiftyOneBots_data() {
        QTest::addColumn<int>("inFile");
        QTest::newRow("51") << 51;
        QTest::newRow("60") << 60;
    }
    void stopsAfterFiftyOneBots() {
        QFETCH(int, inFile);
        Lab l;
        QByteArray bytes = "# TVZ Bot Collection\r\n\r\n";
        for (int i = 1; i <= inFile; ++i)
            bytes +=
                "bot" + QByteArray::number(i) + " \"B" + QByteArray::number(i) + "\" gina 1 2\r\n";
        l.prompts().chooseFile(l.file("many.cfg", bytes)).answer(PromptAnswer::Ok);
        l.lab.openBotCollection();
        QCOMPARE(l.prompts().titles(), (QStringList{"<open>", "No More Space"}));
        QCOMPARE(l.prompts().last().text,
                 QString("Sorry, the program cannot handle any more bots."));
        QCOMPARE(l.prompts().last().icon, PromptIcon::Exclamation);
        QCOMPARE(l.lab.entries().size(), 51);
        QCOMPARE(l.bots.botArray[50], row("bot51", "B51", "gina", "1", "2"));
        // Stopping for lack of space still shows entry 0, unlike the stop at a malformed line,
        // which leaves nothing selected.
        QCOMPARE(l.lab.selectedIndex(), 0);
    }

    // A line over TextFile::LongLine that holds no bot is read past; one that would be a bot
    // stops the reading with the error box, the bots before it kept, none selected.
    void longLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QStringList>("entries");
        // One byte more than the limit, before the text that the rows put in front of it.
        const QByteArray huge(TextFile::LongLine + 1, 'y');
        QTest::newRow("a comment") << "# " + huge << QStringList{"bot1", "bot2"};
        QTest::newRow("the list's placeholder")
            << "List of Bots \"" + huge << QStringList{"bot1", "bot2"};
        QTest::newRow("a bot's bottom colour")
            << "bot3 \"C\" gina 1 " + huge << QStringList{"bot1"};
        QTest::newRow("no blank") << huge << QStringList{"bot1"};
    }
    void longLines() {
        QFETCH(QByteArray, line);
        QFETCH(QStringList, entries);
        Lab l;
        const QString path =
            l.file("long.cfg", "# TVZ Bot Collection\r\n\r\nbot1 \"A\" gina 1 2\r\n" + line +
                                   "\r\nbot2 \"B\" gman 3 4\r\n");
        // A row that expects bot1 alone is one where the long line stops the reading, because bot2
        // stands after that line in the file.
        const bool fails = entries.size() == 1;
        l.prompts().chooseFile(path);
        // The answer is queued just for the failing rows, since an unused one would break the
        // check for 0 pending below.
        if (fails) l.prompts().answer(PromptAnswer::Ok);
        l.lab.openBotCollection();
        QCOMPARE(l.prompts().pending(), 0);
        QCOMPARE(l.lab.entries(), entries);
        QCOMPARE(l.bots.botArray[0], row("bot1", "A", "gina", "1", "2"));
        if (fails) {
            QCOMPARE(l.prompts().last().text, l.oops(14));
            QCOMPARE(l.lab.selectedIndex(), -1);
            QCOMPARE(l.bots.botArray[1], BotEntry{});
        } else {
            QCOMPARE(l.prompts().records().size(), 1);
            QCOMPARE(l.lab.selectedIndex(), 0);
        }
    }

    void hostileFilesNeverLoseRowsAlreadyRead_data() {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<int>("atLeast");
        QByteArray binary(256 * 1024, '\0');
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator random(6);
        for (char& c : binary) c = char(random.bounded(256));
        QTest::newRow("binary data") << binary << 2;
        QTest::newRow("huge malformed line") << QByteArray(8 * 1024 * 1024, 'x') << 2;
        QTest::newRow("huge bottom colour")
            << "bot3 a b c " + QByteArray(8 * 1024 * 1024, 'y') << 2;
        QByteArray comments;
        // Comment lines take no room in the table, so bot3 after 100000 of them is still the third
        // bot.
        for (int i = 0; i < 100000; ++i) comments += "# line " + QByteArray::number(i) + "\r\n";
        QTest::newRow("100 000 lines") << comments + "bot3 a b c d" << 3;
        QByteArray bots;
        // These lines end in a lone CR, which has to count as a line end for the table to fill up
        // to 51.
        for (int i = 0; i < 100000; ++i) bots += "x y z 1 2\r";
        QTest::newRow("100 000 bots") << bots << 51;
        QTest::newRow("CRs only") << QByteArray(100000, '\r') << 2;
    }
    void hostileFilesNeverLoseRowsAlreadyRead() {
        QFETCH(QByteArray, tail);
        QFETCH(int, atLeast);
        Lab l;
        const QString path = l.file("hostile.cfg",
                                    "# TVZ Bot Collection\r\nbot1 \"A\" gina 1 2\r\n"
                                    "bot2 \"B\" gman 3 4\r\n" +
                                        tail);
        l.prompts().chooseFile(path);
        // Three answers are queued as a reserve because the number of boxes depends on the data.
        // For the same reason nothing is said about pending answers afterwards.
        for (int i = 0; i < 3; ++i) l.prompts().answer(PromptAnswer::Ok);
        l.lab.openBotCollection();
        // The lower bound is what the readable lines must give, the upper one the room in the
        // table. Rows past the last entry must be empty, so no half-read bot stays behind.
        QVERIFY(l.lab.entries().size() >= atLeast);
        QVERIFY(l.lab.entries().size() <= 51);
        QCOMPARE(l.bots.botArray[0], row("bot1", "A", "gina", "1", "2"));
        QCOMPARE(l.bots.botArray[1], row("bot2", "B", "gman", "3", "4"));
        for (int i = int(l.lab.entries().size()); i < BotTable::Rows; ++i)
            QCOMPARE(l.bots.botArray[i], BotEntry{});
    }
};

// A guiless main creates a QCoreApplication. That is enough because the prompts are scripted and
// ModelView stands in for the model picker.
QTEST_GUILESS_MAIN(BotCollectionTest)
#include "tst_botcollection.moc"
