/*
 * Checks the small rules that the rest of the launcher builds on: how numbers become text and are
 * read back, how a key and its value are written as a line, how a file's type is found from its
 * header, how errors are shown, which folders are used and in what order windows close. The number
 * tests belong together, since addLine writes a value that reads as a number in the form
 * NumberText gives it and any other value unchanged. Files and settings live in temporary fixtures
 * made by each test, so the tests do not depend on one another.
 */
#include <QtTest>
#include <cfloat>
#include <cmath>

#include "core/AddLine.h"
#include "core/AppContext.h"
#include "core/FileType.h"
#include "core/NumberText.h"
#include "core/ReportError.h"
#include "core/SettingsKeys.h"
#include "platform/LauncherError.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

class CoreTest : public QObject {
    Q_OBJECT
private slots:
    void numberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // The first character is the sign's place: a blank for zero and above, a minus below. A
        // zero before the point is dropped, so 0.1 becomes a blank and .1.
        QTest::newRow("7") << 7.0 << " 7";
        QTest::newRow("0") << 0.0 << " 0";
        QTest::newRow("-10") << -10.0 << "-10";
        QTest::newRow("0.1") << 0.1 << " .1";
        QTest::newRow("-0.5") << -0.5 << "-.5";
        QTest::newRow("2.25") << 2.25 << " 2.25";
        QTest::newRow("-0 has no sign") << -0.0 << " 0";
        QTest::newRow("third") << 1.0 / 3 << " .333333333333333";
        QTest::newRow("large") << 1e20 << " 1E+20";
        // The 15 digits of these round up past the largest double; they are cut instead.
        QTest::newRow("largest double") << DBL_MAX << " 1.79769313486231E+308";
        QTest::newRow("largest negative") << -DBL_MAX << "-1.79769313486231E+308";
        // The largest double is about 1.7976931348623157E+308. Rounded to 15 digits it would end
        // in 232 and lie out of range, so the digits are cut to end in 231. This neighbour needs
        // the same treatment.
        QTest::newRow("a step below the largest")
            << std::nextafter(DBL_MAX, 0.0) << " 1.79769313486231E+308";
        QTest::newRow("below the rounding step") << 1.7976931348623e308 << " 1.7976931348623E+308";
    }
    void numberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(NumberText::of(value), text);
        // What is written reads back as a number, and as close to the value as 15 digits go.
        double back = 0;
        QVERIFY(NumberText::readsAsNumber(text, &back));
        // The tolerance grows with the value, since 15 digits give a relative precision. It has to
        // be "at most" and not "less than": for 0 both sides are 0.
        QVERIFY(std::fabs(back - value) <= std::fabs(value) * 1e-14);
        QCOMPARE(NumberText::numericValue(text), back);
    }

    void addLine_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        // The line break comes before the key, not after the value, and without a value no blank
        // follows the key.
        QTest::newRow("empty: key alone") << ""
                                          << "\r\nkey";
        QTest::newRow("text 18") << "18"
                                 << "\r\nkey  18";
        QTest::newRow("text -10") << "-10"
                                  << "\r\nkey -10";
        // A value that reads as a number is written anew, not copied: 0.10 loses its zeros and
        // gains the sign's blank, which makes two blanks after the key.
        QTest::newRow("text 0.10") << "0.10"
                                   << "\r\nkey  .1";
        QTest::newRow("blanks around a number") << " 5 "
                                                << "\r\nkey  5";
        QTest::newRow("exponent") << "1e2"
                                  << "\r\nkey  100";
        QTest::newRow("word") << "Bob"
                              << "\r\nkey Bob";
        // Blanks alone are text, so the three are kept behind the blank that follows the key: four
        // in all.
        QTest::newRow("blanks only") << "   "
                                     << "\r\nkey    ";
        QTest::newRow("two points") << "1.2.3"
                                    << "\r\nkey 1.2.3";
        QTest::newRow("point alone") << "."
                                     << "\r\nkey .";
        // A point needs a digit after it for the whole text to count as a number here, so "5." is
        // copied as it stands, although numericValue reads 5 from it.
        QTest::newRow("point after the digits") << "5."
                                                << "\r\nkey 5.";
        QTest::newRow("point before an exponent") << "5.e1"
                                                  << "\r\nkey 5.e1";
        QTest::newRow("point before the digits") << "-.5e1"
                                                 << "\r\nkey -5";
        QTest::newRow("hex is text") << "&H10"
                                     << "\r\nkey &H10";
        QTest::newRow("path") << "c:\\x\\bots.cfg"
                              << "\r\nkey c:\\x\\bots.cfg";
        QTest::newRow("too large for a number")
            << QString(400, '9') << "\r\nkey " + QString(400, '9');
        // Underflow and overflow part ways: 1e-400 becomes 0 and is still a number, while the 400
        // nines above fit no double and stay text.
        QTest::newRow("too small to tell from 0") << "1e-400"
                                                  << "\r\nkey  0";
    }
    void addLine() {
        QFETCH(QString, value);
        QFETCH(QString, line);
        QString text;
        ::addLine(text, "key", value);
        QCOMPARE(text, line);
    }

    void addLineNumbersAndNoValue() {
        QString text;
        ::addLine(text, "a", 0.0);
        ::addLine(text, "b");
        ::addLine(text, "c", -0.5);
        QCOMPARE(text, QStringLiteral("\r\na  0\r\nb\r\nc -.5"));
    }

    // Unlike readsAsNumber, which judges the whole text, numericValue takes the number at the
    // start and ignores the rest: "12 monkeys" gives 12. Where no number starts, the answer is 0,
    // not an error.
    void numericValue_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("90") << "90" << 90.0;
        QTest::newRow("number and word") << "12 monkeys" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("-10") << "-10" << -10.0;
        QTest::newRow("0.1") << "0.1" << 0.1;
        // Blanks, tabs and line feeds between digits are skipped, so the four digits join into one
        // number.
        QTest::newRow("blanks inside") << " 1 2\t3\n4" << 1234.0;
        QTest::newRow("exponent E") << "1.5E2x" << 150.0;
        QTest::newRow("exponent D") << "2d1" << 20.0;
        QTest::newRow("dangling exponent") << "3e" << 3.0;
        // Hex and octal prefixes are understood here, whereas addLine copies "&H10" as text.
        QTest::newRow("hex") << "&HFF" << 255.0;
        QTest::newRow("octal") << "&o17" << 15.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        // A typed number ends where its digits end, so a point after them counts for nothing.
        QTest::newRow("point after the digits") << "5." << 5.0;
        QTest::newRow("point before an exponent") << "5.e1" << 50.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("overflow") << "1e999" << 0.0;
        QTest::newRow("non-latin digits") << "\u0663" << 0.0;
    }
    void numericValue() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(NumberText::numericValue(text), value);
    }

    void anyTextIsSafe() {
        // Long, binary and odd texts go through every text rule without harm.
        QString junk;
        // The remainder keeps the characters below 0xD800, where surrogates begin, so no half of a
        // pair gets in. The text starts with character 0 and holds digits only further on.
        for (int i = 0; i < 100000; ++i) junk += QChar(char16_t(i % 0xD7FF));
        QString text;
        ::addLine(text, "k", junk);
        QVERIFY(text.endsWith(junk));
        // The digits inside the text do not count, because something else stands before them.
        QCOMPARE(NumberText::numericValue(junk), 0.0);
        QVERIFY(!NumberText::readsAsNumber(junk));
        // A number too large for a double reads as no number rather than as infinity.
        QCOMPARE(NumberText::numericValue(QString(5000, '9')), 0.0);
    }

    void reportErrorShowsFourLines() {
        ScriptedPrompts prompts;
        prompts.answer(PromptAnswer::Ok);
        reportError(prompts, LauncherError(53), "http://page");
        QCOMPARE(prompts.records().size(), 1);
        const auto& r = prompts.last();
        QCOMPARE(r.title, QStringLiteral("Oops"));
        QCOMPARE(r.icon, PromptIcon::Exclamation);
        QCOMPARE(r.buttons, PromptButtons::Ok);
        const QStringList lines = r.text.split("\r\n");
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("An error occurred:"));
        // Two blanks, because the number is written with its sign's place: one belongs to the
        // label, one to 53.
        QCOMPARE(lines[1], QStringLiteral("Error Number:  53"));
        QCOMPARE(lines[2], QStringLiteral("Error Message: File not found"));
        QCOMPARE(
            lines[3],
            QStringLiteral(
                "If you experience this error again, please fill in the bug report form at "
                "http://page, giving the error number and description, describing what you were "
                "trying to do when the error occurred."));
    }

    void reportErrorIsSilentOnCancel() {
        ScriptedPrompts prompts;
        // No answer is queued, as no box may ask for one.
        reportError(prompts, LauncherError(ErrorNumber::Cancelled));
        QVERIFY(prompts.records().isEmpty());
    }

    void fileType_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::newRow("empty") << QByteArray() << "UNKNOWN";
        QTest::newRow("config") << QByteArray("// TVZ Config\r\n\r\nbotfov  90\r\n") << "CONFIG";
        QTest::newRow("chat on line 5")
            << QByteArray("a\r\nb\r\nc\r\nd\r\n# TVZ ChatFile") << "CHATFILE";
        // A header must be its whole line, to the last character: one blank more and it is not
        // recognised.
        QTest::newRow("trailing blank")
            << QByteArray("a\r\nb\r\nc\r\nd\r\n# TVZ ChatFile ") << "UNKNOWN";
        QTest::newRow("first header wins")
            << QByteArray("x\r\ny\r\n# TVZ ChatFile\r\n4\r\n5\r\n6\r\n// TVZ Config\r\n")
            << "CHATFILE";
        // A line feed alone does not end a line, so the header runs on into the text after it and
        // no longer matches.
        QTest::newRow("lf only is one line")
            << QByteArray("// TVZ Config\n\nbotfov  90\n") << "UNKNOWN";
        QTest::newRow("map cycle") << QByteArray("// TVZ MapCyc\r\n") << "MAPCYC";
        QTest::newRow("bot collection") << QByteArray("# TVZ Bot Collection\r\n") << "BOTCOLL";
        QTest::newRow("other case") << QByteArray("# tvz chatfile\r\n") << "UNKNOWN";
        // The length is given because the bytes start with a zero, which would otherwise end the
        // literal at once.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01\r\x02", 5) << "UNKNOWN";
        // Of a line longer than every header only its start is kept, and it is no header.
        QTest::newRow("header with more on its line")
            << QByteArray("# TVZ Bot Collection!\r\n// TVZ Config and more") << "UNKNOWN";
        // A carriage return alone ends a line, and a header at the very end of the file needs no
        // line break after it.
        QTest::newRow("header after a line of many blocks")
            << QByteArray(300000, '#') + "\r# TVZ Bot Collection"
            << "BOTCOLL";
    }
    void fileType() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QTemporaryDir dir;
        TestFiles::write(dir.filePath("f"), bytes);
        QCOMPARE(getFileType(dir.filePath("f")), type);
    }

    void fileTypeOfMissingFileRaises53() {
        QTemporaryDir dir;
        try {
            getFileType(dir.filePath("missing.cfg"));
            QFAIL("no error");
        } catch (const LauncherError& e) {
            QCOMPARE(e.number, 53);
        }
    }

    void directoriesFromSettings() {
        TestContext t;
        auto& c = t.context;
        // The argument tells whether an unset location is replaced by the default under drive_c;
        // with false it stays empty. These checks must come before the write below, after which
        // both calls give the stored folder.
        QCOMPARE(c.modDir(false), QString());
        QCOMPARE(c.gameDir(false), QString());
        QCOMPARE(c.modDir(true), t.dir.filePath("drive_c") + "/sierra/half-life/talvik");
        QCOMPARE(c.gameDir(true), t.dir.filePath("drive_c") + "/sierra/half-life");
        t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, "/games/talvik");
        QCOMPARE(c.modDir(true), QStringLiteral("/games/talvik"));
        QCOMPARE(c.modDir(false), QStringLiteral("/games/talvik"));
    }

    void windowListClosesNewestFirst() {
        WindowList list;
        QStringList closed;
        QObject a, b, c;
        list.opened(&a, [&] { closed << "a"; });
        list.opened(&b, [&] { closed << "b"; });
        {
            // Destroyed at the end of this block while still listed. Its callback must not run
            // afterwards, so "gone" is missing from the expected list.
            QObject gone;
            list.opened(&gone, [&] { closed << "gone"; });
        }
        list.opened(&c, [&] { closed << "c"; });
        list.closeAllExcept(&a);
        QCOMPARE(closed, (QStringList{"c", "b"}));
    }
};

QTEST_GUILESS_MAIN(CoreTest)
#include "tst_core.moc"
