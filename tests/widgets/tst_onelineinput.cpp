/*
 * Checks that `keepOneLine` holds a QLineEdit to a single line by cutting at the first CR or LF,
 * and that it keeps out refused characters. Each test attaches it to a fresh box, feeds in text by
 * one or more routes and compares what is left. Paste cuts just the clipboard's text, while the
 * other routes cut the box's whole text.
 */
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include "widgets/OneLineInput.h"

// Every way a text reaches a one-line box: the clipboard, the accessibility interface, the
// keyboard, the program itself.
class OneLineInputTest : public QObject {
    Q_OBJECT
private slots:
    void pasteKeepsBothSides_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selected");  // characters selected from the cursor on
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        // "X\nY" is cut to "X" before it goes in after the "a", so "bc" survives and the cursor
        // moves from 1 to 2.
        QTest::newRow("LF in the middle") << "abc" << 1 << 0 << "X\nY"
                                          << "aXbc" << 2;
        QTest::newRow("CR LF") << "abc" << 1 << 0 << "X\r\nY"
                               << "aXbc" << 2;
        QTest::newRow("lone CR") << "" << 0 << 0 << "Bob\rmaxplayers 32"
                                 << "Bob" << 3;
        // Nothing stands before the break, so nothing is inserted and the cursor stays.
        QTest::newRow("break first") << "ab" << 2 << 0 << "\nY"
                                     << "ab" << 2;
        // The two selected characters, "cd", give way to "X", which puts the cursor at 2 + 1 = 3.
        QTest::newRow("over a selection") << "abcdef" << 2 << 2 << "X\nY"
                                          << "abXef" << 3;
        QTest::newRow("no break") << "ab" << 1 << 0 << "XY"
                                  << "aXYb" << 3;
    }
    void pasteKeepsBothSides() {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(int, selected);
        QFETCH(QString, clip);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        QLineEdit box(before);
        keepOneLine(&box);
        // Attached before the paste, so a passing state with a line break in it would be recorded
        // even if it were cut right afterwards.
        QSignalSpy changed(&box, &QLineEdit::textChanged);
        box.setCursorPosition(cursor);
        if (selected) box.setSelection(cursor, selected);
        QGuiApplication::clipboard()->setText(clip);
        QTest::keySequence(&box, QKeySequence::Paste);
        QCOMPARE(box.text(), after);
        QCOMPARE(box.cursorPosition(), cursorAfter);
        // The cut text is the only one the box announces.
        for (const auto& args : changed) QVERIFY(!args.at(0).toString().contains(u'\n'));
    }

    void accessibleInsertAndReplace() {
        QLineEdit box(QStringLiteral("abc"));
        keepOneLine(&box);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        QVERIFY(face && face->editableTextInterface());
        // Here the whole text "aX\nYbc" is cut at its break, so "bc" goes as well, unlike with a
        // paste.
        face->editableTextInterface()->insertText(1, QStringLiteral("X\nY"));
        QCOMPARE(box.text(), QStringLiteral("aX"));
        face->editableTextInterface()->replaceText(0, 2, QStringLiteral("Bob\r\nmaxplayers 32"));
        QCOMPARE(box.text(), QStringLiteral("Bob"));
    }

    void programTextAndEarlierTextAreCut() {
        QLineEdit box(QStringLiteral("one\ntwo"));
        // Text already in the box is cut at once, without waiting for a change.
        keepOneLine(&box);
        QCOMPARE(box.text(), QStringLiteral("one"));
        box.setText(QStringLiteral("three\rfour"));
        QCOMPARE(box.text(), QStringLiteral("three"));
    }

    void refusedCharactersNeverEnter() {
        QLineEdit box;
        keepOneLine(&box, QStringLiteral("\""));
        box.show();
        QTest::keyClicks(&box, QStringLiteral("a\"b"));
        QCOMPARE(box.text(), QStringLiteral("ab"));
        box.setCursorPosition(1);
        // The quotes are dropped and the rest is cut at the break, so just "X" lands between "a"
        // and "b".
        QGuiApplication::clipboard()->setText(QStringLiteral("\"X\"\nY\""));
        QTest::keySequence(&box, QKeySequence::Paste);
        QCOMPARE(box.text(), QStringLiteral("aXb"));
        QCOMPARE(box.cursorPosition(), 2);
    }
};

QTEST_MAIN(OneLineInputTest)
#include "tst_onelineinput.moc"
