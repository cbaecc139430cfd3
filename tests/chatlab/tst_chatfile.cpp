/*
 * Drives ChatLab's save and open commands and ChatFile's reader and writer, then compares the
 * bytes on disk, the two entry lists and the prompts shown. The format is line based: a line
 * starting with "*" opens the next section, the first for kill entries and the second for death
 * entries, and the third ends the reading. Dialog and box answers are scripted, so a test queues
 * them on the context's prompts in the order of asking and then calls the command. Afterwards it
 * checks the record of prompts, where file dialogs and boxes share one numbering from zero. The
 * tests share no state, as each builds its own context or temporary folder.
 */
#include <QtTest>

#include "chatlab/ChatFile.h"
#include "chatlab/ChatLab.h"
#include "platform/TextFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

using Column = ChatLab::Column;
using Kind = ScriptedPrompts::Kind;

namespace {
// What a save of two empty lists must give, byte for byte: 16 + 62 + 38 + 43 + 3 = 162 bytes, with
// CR LF counted as two. The size checks below build on this sum, so new wording in a header or
// section line also changes the 162 and 182 there.
const QByteArray EmptyFile =
    "# TVZ ChatFile\r\n"
    "# % can be used anywhere to insert the killer/victim's name.\r\n"
    "*Bot says these lines after killing.\r\n"
    "*Bot says these lines after being killed.\r\n"
    "*\r\n";
// Compared as a whole, so the two blanks between the sentences count.
const QString NotFoundText =
    QStringLiteral("This file does not exist.  Please enter another filename.");
}  // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is no test itself: it
// fills the table for the slot named like it, which then runs once per row and reads the columns
// with QFETCH. Column names and types must agree between the two, or the fetch fails at run time.
class ChatFileTest : public QObject {
    Q_OBJECT
private slots:
    // The save does not refuse empty lists: it writes the section lines with nothing between them.
    // The single record is the save dialog, so a successful save shows no box.
    void bothListsEmpty() {
        TestContext t;
        ChatLab lab(t.context);
        const QString path = t.path("empty.cfg");
        t.prompts.chooseFile(path);
        lab.saveChatFile();
        const QByteArray bytes = TestFiles::read(path);
        QCOMPARE(bytes, EmptyFile);
        QCOMPARE(bytes.size(), 162);
        QCOMPARE(t.prompts.records().size(), 1);
    }

    void oneEntryEach_data() {
        QTest::addColumn<QString>("kill");
        QTest::newRow("plain") << "Got you!";
        QTest::newRow("one character") << "x";
        // Blanks alone count as text: add takes them and the writer does not trim them.
        QTest::newRow("blanks") << "   ";
        QTest::newRow("number text stays as typed") << "10";
        // The entry is written unescaped, although the reader takes such a line for a comment, as
        // the row "hash entries are skipped" in read_data shows.
        QTest::newRow("hash") << "# not a comment to the writer";
        // The percent sign goes into the file as it is; saving puts no name in its place.
        QTest::newRow("percent") << "%, eat this";
    }
    void oneEntryEach() {
        QFETCH(QString, kill);
        TestContext t;
        ChatLab lab(t.context);
        // The result of add is checked so that a refused entry stops the test here and not later
        // as a puzzling byte difference.
        QVERIFY(lab.add(Column::Kill, kill));
        QVERIFY(lab.add(Column::Death, QStringLiteral("%, you killed me")));
        const QString path = t.path("one.cfg");
        t.prompts.chooseFile(path);
        lab.saveChatFile();
        // Neighbouring literals are joined at compile time, so the sum has three parts: the text
        // up to the kill section line, the kill entry and the rest.
        const QByteArray expected =
            "# TVZ ChatFile\r\n"
            "# % can be used anywhere to insert the killer/victim's "
            "name.\r\n"
            "*Bot says these lines after killing.\r\n" +
            kill.toLatin1() +
            "\r\n"
            "*Bot says these lines after being killed.\r\n"
            "\x25\x2c\x20you killed me\x0d\x0a"
            "*\r\n";
        const QByteArray bytes = TestFiles::read(path);
        QCOMPARE(bytes, expected);
        // 182 is the 162 bytes of the empty file, 2 for the kill entry's line end and 18 for the
        // death line, which has 16 characters and its line end. For "x" the file has 183 bytes.
        QCOMPARE(bytes.size(), 182 + kill.size());
        // Saving leaves the lists as they were.
        QCOMPARE(lab.entries(Column::Kill), QStringList{kill});
        QCOMPARE(lab.entries(Column::Death), QStringList{QStringLiteral("%, you killed me")});
    }

    // The text still holds the full Unicode line; the loss happens in write, which stores one byte
    // per character. The accented letter becomes the byte E9, and the euro sign, which Latin-1
    // lacks, becomes a question mark. The line ends around the searched text prove that the entry
    // fills its line.
    void charactersOutsideLatin1() {
        const QString text = ChatFile::text({{QStringLiteral("caf\u00e9 \u20ac")}, {}});
        QVERIFY(text.contains(QStringLiteral("\r\ncaf\u00e9 \u20ac\r\n")));
        TestContext t;
        const QString path = t.path("c.cfg");
        ChatFile::write(path, {{QStringLiteral("caf\u00e9 \u20ac")}, {}});
        // The blank after the hex escape also ends it; a hex digit in that place would be taken
        // into the escape.
        QVERIFY(TestFiles::read(path).contains("\r\ncaf\xe9 ?\r\n"));
    }

    // Each row is a file and the entries that must come out of it. Several rows have no header
    // line, because readFile does not ask for one; the question about it comes from openChatFile.
    void read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("kill");
        QTest::addColumn<QStringList>("death");
        const QByteArray head = "# TVZ ChatFile\r\n# comment\r\n";
        QTest::newRow("saved file") << head + "*k\r\nk1\r\nk2\r\n*d\r\nd1\r\n*\r\n"
                                    << QStringList{"k1", "k2"} << QStringList{"d1"};
        QTest::newRow("hash entries are skipped") << head + "*\r\n#k1\r\nk2\r\n*\r\n# d1\r\n*\r\n"
                                                  << QStringList{"k2"} << QStringList{};
        // "*k2" is the second section line, so its text is lost and "k3" becomes a death entry.
        // The next "*" is then the third, and "d1" behind it is not read.
        QTest::newRow("star kill entry opens the death section")
            << head + "*\r\nk1\r\n*k2\r\nk3\r\n*\r\nd1\r\n*\r\n"
            << QStringList{"k1"} << QStringList{"k3"};
        // "*d2" is the third section line here, which ends the reading before "d3".
        QTest::newRow("star death entry ends the file")
            << head + "*\r\nk1\r\n*\r\nd1\r\n*d2\r\nd3\r\n*\r\n"
            << QStringList{"k1"} << QStringList{"d1"};
        // Just the first character of a line decides its kind. A blank or tab in front turns "#"
        // and "*" into plain text, and it stays part of the entry.
        QTest::newRow("leading blank makes a chat line")
            << head + "*\r\n #k\r\n *k\r\n k\r\n*\r\n\t#d\r\n*\r\n"
            << QStringList{" #k", " *k", " k"} << QStringList{"\t#d"};
        // "early" stands before any section and is dropped. After the third "*" nothing counts,
        // and the fourth does not open the kill section again.
        QTest::newRow("before the first section and from the third")
            << QByteArray(
                   "early\r\n# TVZ ChatFile\r\n*\r\nk\r\n*\r\nd\r\n*\r\nlate\r\n*\r\nlater\r\n")
            << QStringList{"k"} << QStringList{"d"};
        // Empty lines are skipped inside and outside the sections and give no empty entries. The
        // file has no third "*", so its end closes the death section.
        QTest::newRow("empty lines end no section")
            << head + "\r\n*\r\n\r\nk1\r\n\r\n\r\nk2\r\n*\r\n\r\nd\r\n\r\n"
            << QStringList{"k1", "k2"} << QStringList{"d"};
        QTest::newRow("no line end at the end")
            << QByteArray("*\r\nk\r\n*\r\nd") << QStringList{"k"} << QStringList{"d"};
        // A lone CR ends a line and a lone LF does not. The lines are therefore "*", then "k1" and
        // "k2" joined by the LF, then "*", LF, "*" as one single section line, and "d".
        QTest::newRow("lone LF is part of the line")
            << QByteArray("*\rk1\nk2\r*\n*\r\nd\r") << QStringList{"k1\nk2"} << QStringList{"d"};
        QTest::newRow("modification's own file without header")
            << QByteArray("# bot chat\r\n*\r\nYou suck!\r\nHa ha\r\n*\r\nI'll be back\r\n*\r\n")
            << QStringList{"You suck!", "Ha ha"} << QStringList{"I'll be back"};
        QTest::newRow("no section lines")
            << QByteArray("just\r\ntext\r\n") << QStringList{} << QStringList{};
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    }
    // Calls the reader directly, without a lab or prompts, so a failing row points at the parsing
    // and not at a dialog.
    void read() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, kill);
        QFETCH(QStringList, death);
        QTemporaryDir dir;
        TestFiles::write(dir.filePath("chat.cfg"), file);
        const ChatFile::Entries entries = ChatFile::readFile(dir.filePath("chat.cfg"));
        QCOMPARE(entries.kill, kill);
        QCOMPARE(entries.death, death);
    }

    void roundTrip() {
        TestContext t;
        ChatLab lab(t.context);
        // "first" stands here twice and one entry is indented: both must come back in place, which
        // shows that neither add nor the reader sorts, trims or drops repeats.
        const QStringList kill{"first", "  indented", "%, down you go", "first"};
        const QStringList death{"%, you killed me", "*lost", "and this"};
        for (const QString& k : kill) lab.add(Column::Kill, k);
        for (const QString& d : death) lab.add(Column::Death, d);
        const QString path = t.path("chat.cfg");
        t.prompts.chooseFile(path);
        lab.saveChatFile();

        // A second lab starts with empty lists, so what it holds after opening can only come from
        // the file.
        ChatLab empty(t.context);
        t.prompts.chooseFile(path);
        empty.openChatFile();
        QCOMPARE(empty.entries(Column::Kill), kill);
        // The death entry that starts with "*" is read as a section line: it and the ones
        // after it are gone.
        QCOMPARE(empty.entries(Column::Death), QStringList{"%, you killed me"});

        // Into filled lists, twice: the file's entries go after those already there.
        ChatLab filled(t.context);
        filled.add(Column::Kill, "mine");
        filled.add(Column::Death, "also mine");
        t.prompts.chooseFile(path).chooseFile(path);
        filled.openChatFile();
        filled.openChatFile();
        // Opening appends without looking for repeats: 1 + 4 + 4 = 9 kill entries.
        QCOMPARE(filled.entries(Column::Kill), QStringList{"mine"} + kill + kill);
        QCOMPARE(filled.entries(Column::Death),
                 (QStringList{"also mine", "%, you killed me", "%, you killed me"}));
        // A chat file asks no question.
        for (const auto& r : t.prompts.records()) QVERIFY(r.kind != Kind::Message);
    }

    // The header has to match a whole line exactly, but that line need not be the first. The body
    // is the same in all rows, so the lists read afterwards must be equal whether or not the
    // question came.
    void headerRecognition_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("asks");
        const QByteArray body = "*\r\nk\r\n*\r\nd\r\n*\r\n";
        QTest::newRow("first line") << "# TVZ ChatFile\r\n" + body << false;
        // The header stands behind the third section line, where no more entries are read, yet the
        // search for it goes that far.
        QTest::newRow("later line, behind chat lines") << body + "# TVZ ChatFile\r\n" << false;
        QTest::newRow("trailing blank") << "# TVZ ChatFile \r\n" + body << true;
        QTest::newRow("other case") << "# tvz chatfile\r\n" + body << true;
        // A header of another kind on an earlier line settles the matter: the chat header after it
        // no longer avoids the question.
        QTest::newRow("another header first")
            << "# TVZ Bot Collection\r\n# TVZ ChatFile\r\n" + body << true;
        QTest::newRow("no header") << body << true;
    }
    void headerRecognition() {
        QFETCH(QByteArray, file);
        QFETCH(bool, asks);
        TestContext t;
        ChatLab lab(t.context);
        const QString path = t.path("x.cfg");
        TestFiles::write(path, file);
        t.prompts.chooseFile(path);
        // Queued just for the rows that ask, since an unused answer would fail the check for
        // pending ones below.
        if (asks) t.prompts.answer(PromptAnswer::Yes);
        lab.openChatFile();
        QCOMPARE(t.prompts.pending(), 0);
        // One record is the file dialog, the second the question.
        QCOMPARE(t.prompts.records().size(), asks ? 2 : 1);
        if (asks) {
            const auto& q = t.prompts.last();
            QCOMPARE(q.title, QStringLiteral("Not a TVZ Chat File"));
            QCOMPARE(q.text,
                     QStringLiteral(
                         "This file is not a Talvik Launcher Chat File. \r\nIf this is a chat "
                         "file, such as the one that comes with the Talvik, or one made with a "
                         "previous version of the launcher, you may continue.  If it is not, "
                         "the program may crash.\r\nDo you wish to continue?"));
            QCOMPARE(q.icon, PromptIcon::Exclamation);
            QCOMPARE(q.buttons, PromptButtons::YesNo);
            QCOMPARE(q.defaultAnswer, PromptAnswer::Yes);
        }
        // Yes reads the file by the same rules.
        QCOMPARE(lab.entries(Column::Kill), QStringList{"k"});
        QCOMPARE(lab.entries(Column::Death), QStringList{"d"});
    }

    void noGoesBackToTheDialog() {
        TestContext t;
        ChatLab lab(t.context);
        lab.add(Column::Kill, "kept");
        const QString other = t.path("other.txt");
        const QString chat = t.path("chat.cfg");
        // Without the header this file brings up the question. Its entry "not" must stay out of
        // the list once No is answered.
        TestFiles::write(other, "*\r\nnot\r\n");
        TestFiles::write(chat, "# TVZ ChatFile\r\n*\r\nnew\r\n");
        // The order of asking: first dialog, question, second dialog, which become the records 0,
        // 1 and 2.
        t.prompts.chooseFile(other).answer(PromptAnswer::No).chooseFile(chat);
        lab.openChatFile();
        QCOMPARE(t.prompts.pending(), 0);
        QCOMPARE(lab.entries(Column::Kill), (QStringList{"kept", "new"}));
        // The second dialog starts with the name chosen in the first.
        QCOMPARE(t.prompts.records().at(2).kind, Kind::OpenFile);
        QCOMPARE(t.prompts.records().at(2).file.fileName, other);
    }

    void missingFileAsksAgain() {
        TestContext t;
        ChatLab lab(t.context);
        lab.add(Column::Death, "kept");
        const QString missing = t.path("missing.cfg");
        t.prompts.chooseFile(missing)
            .answer(PromptAnswer::Ok)
            .chooseFile(missing)
            .answer(PromptAnswer::Ok)
            .cancelFile();
        lab.openChatFile();
        QCOMPARE(t.prompts.pending(), 0);
        const auto& r = t.prompts.records();
        QCOMPARE(r.size(), 5);
        // Dialogs and boxes alternate: the records 0, 2 and 4 are open dialogs, 1 and 3 the boxes.
        // The final Cancel ends the command with no further box.
        for (int i : {1, 3}) {
            QCOMPARE(r[i].title, QStringLiteral("File Does Not Exist"));
            QCOMPARE(r[i].text, NotFoundText);
            QCOMPARE(r[i].icon, PromptIcon::Information);
            QCOMPARE(r[i].buttons, PromptButtons::Ok);
        }
        QCOMPARE(r[4].kind, Kind::OpenFile);
        QCOMPARE(lab.entries(Column::Death), QStringList{"kept"});
    }

    void dialogSettings() {
        TestContext t;
        ChatLab lab(t.context);
        t.prompts.cancelFile().cancelFile();
        lab.saveChatFile();
        lab.openChatFile();
        // Cancel is silent in both.
        QCOMPARE(t.prompts.records().size(), 2);
        for (const auto& r : t.prompts.records()) {
            QCOMPARE(r.file.filter, QStringLiteral("Bot Chat Files (*.cfg)|*.cfg"));
            QCOMPARE(r.file.initialFolder, t.context.programDir);
            QCOMPARE(r.file.fileName, QString());
        }
        QCOMPARE(t.prompts.records()[0].kind, Kind::SaveFile);
        QCOMPARE(t.prompts.records()[1].kind, Kind::OpenFile);

        // A name typed without extension is used as typed; the next dialog starts with it.
        const QString typed = t.path("program/mychat");
        // One queue serves two commands after this save: the save takes the typed name, then an
        // opening and another save are cancelled. They become the records 2, 3 and 4.
        t.prompts.chooseFile(typed).cancelFile().cancelFile();
        lab.saveChatFile();
        QCOMPARE(TestFiles::read(typed), EmptyFile);
        QVERIFY(!QFile::exists(typed + ".cfg"));
        lab.openChatFile();
        lab.saveChatFile();
        QCOMPARE(t.prompts.records()[3].file.fileName, typed);
        // Save and open dialogs share the remembered name, and the cancelled opening in between
        // did not clear it.
        QCOMPARE(t.prompts.records()[4].file.fileName, typed);
        // A new lab (a new opening of the window) remembers nothing.
        ChatLab fresh(t.context);
        t.prompts.cancelFile();
        fresh.openChatFile();
        QCOMPARE(t.prompts.last().file.fileName, QString());
    }

    void saveReplacesAndReportsFailures() {
        TestContext t;
        ChatLab lab(t.context);
        lab.add(Column::Kill, "k");
        const QString path = t.path("old.cfg");
        // Longer than the new content, so bytes left over from the old file would show in the
        // size.
        TestFiles::write(path, QByteArray(5000, 'x'));
        t.prompts.chooseFile(path);
        lab.saveChatFile();
        // The 162 bytes of the empty file, then "k" and its line end.
        QCOMPARE(TestFiles::read(path).size(), 162 + 3);

        // A save into a folder that does not exist ends in the error box with number 76, and the
        // lab keeps its entries.
        t.prompts.chooseFile(t.path("no") + "/such/folder/a.cfg").answer(PromptAnswer::Ok);
        lab.saveChatFile();
        QCOMPARE(t.prompts.last().title, QStringLiteral("Oops"));
        QVERIFY(t.prompts.last().text.contains(QStringLiteral("Error Number:  76")));
        QCOMPARE(lab.entries(Column::Kill), QStringList{"k"});
    }

    void unreadableFileReportsAndKeepsEntries() {
        TestContext t;
        ChatLab lab(t.context);
        lab.add(Column::Kill, "k");
        // A folder chosen as the file cannot be read: the error box, no retry.
        t.prompts.chooseFile(t.mkdir("afolder")).answer(PromptAnswer::Ok);
        lab.openChatFile();
        QCOMPARE(t.prompts.pending(), 0);
        QCOMPARE(t.prompts.last().title, QStringLiteral("Oops"));
        QCOMPARE(lab.entries(Column::Kill), QStringList{"k"});
    }

    void hostileFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QByteArray binary;
        // 7919 is odd, so any 256 steps in a row give all 256 byte values once, among them CR, LF,
        // NUL, "*" and "#". The largest product, 69999 * 7919, is about 554 million and fits an
        // int of 32 bits.
        for (int i = 0; i < 70000; ++i) binary += char((i * 7919) % 256);
        QTest::newRow("binary") << binary;
        QTest::newRow("binary in a section") << QByteArray("*\r\n") + binary + "\r\n*\r\n";
        // The length is given because the array would otherwise end at the first NUL. It counts
        // the 13 written characters and the literal's own closing NUL, so the second section holds
        // a line of two NULs.
        QTest::newRow("NUL bytes") << QByteArray("*\r\n\0\0k\0\r\n*\r\n\0", 14);
        // A lone CR ends a line, so these are 100000 empty lines and no entry.
        QTest::newRow("only CRs") << QByteArray(100000, '\r');
        QTest::newRow("many sections") << QByteArray("*\r\n").repeated(100000);
    }
    void hostileFiles() {
        QFETCH(QByteArray, file);
        TestContext t;
        ChatLab lab(t.context);
        lab.add(Column::Kill, "kill kept");
        lab.add(Column::Death, "death kept");
        const QString path = t.path("hostile.cfg");
        TestFiles::write(path, file);
        // None of these files has the header, so the question comes once for each. With nothing
        // pending afterwards, the Yes was really used.
        t.prompts.chooseFile(path).answer(PromptAnswer::Yes);
        lab.openChatFile();
        QCOMPARE(t.prompts.pending(), 0);
        // value(0) gives an empty string for an empty list, so a lost entry fails the comparison
        // and does not read out of range.
        QCOMPARE(lab.entries(Column::Kill).value(0), QStringLiteral("kill kept"));
        QCOMPARE(lab.entries(Column::Death).value(0), QStringLiteral("death kept"));
        // Whatever the bytes were, an entry has text and starts with neither "*" nor "#". The test
        // for empty has to come first, as front() needs a character.
        for (const QStringList& list : {lab.entries(Column::Kill), lab.entries(Column::Death)})
            for (const QString& entry : list)
                QVERIFY(!entry.isEmpty() && entry.front() != u'*' && entry.front() != u'#');
    }

    // A line over TextFile::LongLine that would change nothing past its first character is
    // read past; one that would be an entry fails the reading, which adds nothing.
    void longLines_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("kill");
        QTest::addColumn<QStringList>("death");
        QTest::addColumn<bool>("fails");
        // One byte over the limit, the shortest line that counts as long.
        const QByteArray huge(TextFile::LongLine + 1, 'a');
        QTest::newRow("no line ends at all") << huge << QStringList{} << QStringList{} << false;
        QTest::newRow("before the first section")
            << huge + "\r*\rk\r" << QStringList{"k"} << QStringList{} << false;
        QTest::newRow("a comment")
            << "*\r#" + huge + "\rk\r" << QStringList{"k"} << QStringList{} << false;
        // The first character is enough: the long line opens the death section, and "d" lands
        // there.
        QTest::newRow("a section line still counts")
            << "*\rk\r*" + huge + "\r\nd\r\n"
            << QStringList{"k"} << QStringList{"d"} << false;
        QTest::newRow("from the third section on")
            << "*\rk\r*\rd\r*\r" + huge << QStringList{"k"} << QStringList{"d"} << false;
        // "k" was read before the long line but must not be added either: the lab changes its
        // lists after the whole reading has worked, or not at all.
        QTest::newRow("a kill line")
            << "*\rk\r" + huge + "\r" << QStringList{} << QStringList{} << true;
        QTest::newRow("a death line, without an end")
            << "*\rk\r*\r" + huge << QStringList{} << QStringList{} << true;
    }
    void longLines() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, kill);
        QFETCH(QStringList, death);
        QFETCH(bool, fails);
        TestContext t;
        ChatLab lab(t.context);
        const QString path = t.path("long.cfg");
        TestFiles::write(path, file);
        // No row has the header, so the question comes first in all of them. In a failing row the
        // error box follows and needs its own answer.
        t.prompts.chooseFile(path).answer(PromptAnswer::Yes);
        if (fails) t.prompts.answer(PromptAnswer::Ok);
        lab.openChatFile();
        QCOMPARE(t.prompts.pending(), 0);
        // The last prompt tells the outcome: it is still the question when the reading worked.
        QCOMPARE(t.prompts.last().title,
                 fails ? QStringLiteral("Oops") : QStringLiteral("Not a TVZ Chat File"));
        if (fails) QVERIFY(t.prompts.last().text.contains(QStringLiteral("Error Number:  14")));
        QCOMPARE(lab.entries(Column::Kill), kill);
        QCOMPARE(lab.entries(Column::Death), death);
    }
};

// Starts a core application without a GUI, which is enough because the prompts are scripted. The
// moc include below is needed since a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(ChatFileTest)
#include "tst_chatfile.moc"
