#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "widgets/QtPrompts.h"

namespace {
// Works the input box once it is up, as the player would, then closes it with `accept`.
void whenInputBoxShows(const std::function<void(QLineEdit*)>& work, bool accept = true) {
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto* box = dialog->findChild<QLineEdit*>();
        QVERIFY(box);
        work(box);
        accept ? dialog->accept() : dialog->reject();
    });
}
}  // namespace

class QtPromptsTest : public QObject {
    Q_OBJECT
private slots:
    void inputBoxTakesOneLine_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("answer");
        // A number prompt: the pasted second line must not reach the configuration.
        QTest::newRow("number and a setting") << "" << 0 << "5\r\nmaxplayers 32"
                                              << "5";
        QTest::newRow("both sides stay") << "abc" << 1 << "X\nY"
                                         << "aXbc";
        QTest::newRow("no break") << "0.1" << 3 << "5"
                                  << "0.15";
    }
    void inputBoxTakesOneLine() {
        QFETCH(QString, preset);
        QFETCH(int, cursor);
        QFETCH(QString, clip);
        QFETCH(QString, answer);
        whenInputBoxShows([=](QLineEdit* box) {
            box->setCursorPosition(cursor);
            QGuiApplication::clipboard()->setText(clip);
            QTest::keySequence(box, QKeySequence::Paste);
        });
        QtPrompts prompts;
        const std::optional<QString> got =
            prompts.input(QStringLiteral("msec_min"), QStringLiteral("Minimum msec"), preset);
        QCOMPARE(got, std::optional<QString>(answer));
    }

    void cancelGivesNoAnswer() {
        whenInputBoxShows([](QLineEdit* box) { QTest::keyClicks(box, QStringLiteral("c")); },
                          false);
        QtPrompts prompts;
        QCOMPARE(prompts.input(QStringLiteral("Where's Talvik?"), QStringLiteral("drive"), {}),
                 std::nullopt);
    }
};

QTEST_MAIN(QtPromptsTest)
#include "tst_qtprompts.moc"
