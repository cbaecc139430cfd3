/*
 * Works the colour selection window with mouse and keyboard and checks what it hands to the window
 * that asked. init gives each test a fresh context, pick and asker, and open() returns a new
 * selector, or the present one if it is still open. The slider's position decides the sample and
 * the marker's place; "Select" then passes number and colour to the asker's method for the top or
 * the bottom colour and closes the selector. A closed selector is deleted later, so flushDeletes
 * has to run before a test can expect it to be gone.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "appearance/ColourPick.h"
#include "appearance/ColourReceiver.h"
#include "appearance/ColourSelWindow.h"
#include "appearance/ColourSquare.h"
#include "support/TestFiles.h"
#include "support/WindowDriver.h"

namespace {

// A window that asks for colours, as Player Options and the lab do.
class Asker : public ToolWindow, public ColourReceiver {
public:
    explicit Asker(AppContext& context)
        : ToolWindow(context, nullptr, QStringLiteral("frmAsker"), QStringLiteral("Asker")) {}
    void takeTopColour(const QString& number, QRgb colour) override {
        // One line for each pick, such as "Top 0 #ff0000", lets a test compare target, number and
        // colour at once.
        picks << QStringLiteral("Top %1 %2").arg(number, QColor(colour).name());
    }
    void takeBottomColour(const QString& number, QRgb colour) override {
        picks << QStringLiteral("Bot %1 %2").arg(number, QColor(colour).name());
    }
    QStringList picks;
};

// Deferred deletions normally wait for the event loop, which a test body does not return to. A
// null receiver means the pending ones of all objects.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

class ColourSelectorTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TestContext> test;
    ColourPick pick;
    // Goes null when the window is deleted, so no test is left with a dangling asker.
    QPointer<Asker> asker;

    ColourSelWindow* open(const QString& target, Asker* by = nullptr) {
        // Without a window of its own, a call comes from the test's asker.
        if (!by) by = asker;
        return ColourSelWindow::open(test->context, pick, *by, *by, target);
    }

private slots:
    void init() {
        test = std::make_unique<TestContext>();
        pick = ColourPick();
        asker = new Asker(test->context);
        asker->show();
    }
    void cleanup() {
        // The windows go first, then the deletions still pending, and only then the context that
        // they were built on.
        for (QWidget* window : QApplication::topLevelWidgets()) delete window;
        flushDeletes();
        test.reset();
    }

    void opensAtTheStart() {
        ColourSelWindow* selector = open(ColourPick::Top);
        QCOMPARE(selector->objectName(), QStringLiteral("frmColourSel"));
        QCOMPARE(selector->windowTitle(), QStringLiteral("Colour Selection"));
        QVERIFY(selector->isVisible());
        QCOMPARE(pick.colorTarget, QStringLiteral("Top"));
        QCOMPARE(selector->scrlColr->minimum(), 0);
        QCOMPARE(selector->scrlColr->maximum(), 220);
        QCOMPARE(selector->scrlColr->value(), 0);
        // Not a colour of the swatch, whose channels stay within 21 to 215: until the slider
        // moves, the demo square shows this start colour.
        QCOMPARE(selector->shpDemo->fillColour(), QColor(255, 0, 0));
        // The starting place is 6 left of the swatch; once the slider moves, the offset is the
        // sampled column minus 7.
        QCOMPARE(selector->pctSel->x(), selector->pctSwash->x() - 6);
        QCOMPARE(selector->pctSel->y() + selector->pctSel->height(), selector->pctSwash->y());
        QCOMPARE(selector->cmdSelCol->text(), QStringLiteral("Select"));
    }

    // The offset is -7 plus the column sampled: position 2 falls on column 1, 92 on 58, 200 on 126
    // and 219 on 138. The colours are those of row 10, as in the lab's table.
    void sliderSamplesRowTen_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QColor>("sample");
        QTest::addColumn<int>("markerOffset");  // from the swatch's left edge
        QTest::newRow("2") << 2 << QColor(215, 56, 21) << -7 + 1;
        QTest::newRow("92") << 92 << QColor(43, 215, 21) << -7 + 58;
        QTest::newRow("200") << 200 << QColor(122, 21, 215) << -7 + 126;
        QTest::newRow("219") << 219 << QColor(175, 21, 215) << -7 + 138;
    }
    void sliderSamplesRowTen() {
        QFETCH(int, position);
        QFETCH(QColor, sample);
        QFETCH(int, markerOffset);
        ColourSelWindow* selector = open(ColourPick::Top);
        selector->scrlColr->setValue(position);
        QCOMPARE(selector->shpDemo->fillColour(), sample);
        QCOMPARE(selector->pctSel->x() - selector->pctSwash->x(), markerOffset);
    }

    void selectWithoutMoving() {
        // A QPointer, because the test goes on after the selector is deleted and checks that it
        // is.
        QPointer<ColourSelWindow> selector = open(ColourPick::Top);
        QTest::mouseClick(selector->cmdSelCol, Qt::LeftButton);
        QCOMPARE(asker->picks, QStringList{QStringLiteral("Top 0 #ff0000")});
        QCOMPARE(pick.selColorNum, QStringLiteral("0"));
        QCOMPARE(pick.selColorRGB, qRgb(255, 0, 0));
        // Hidden at once but deleted later, hence the flush before the next check.
        QVERIFY(!selector->isVisible());
        flushDeletes();
        QVERIFY(!selector);
        // The next opening starts afresh.
        ColourSelWindow* next = open(ColourPick::Bot);
        QCOMPARE(next->scrlColr->value(), 0);
        QCOMPARE(next->shpDemo->fillColour(), QColor(255, 0, 0));
    }

    void lastPositionKeepsTheSample() {
        ColourSelWindow* selector = open(ColourPick::Bot);
        selector->scrlColr->setValue(200);
        const int markerAt200 = selector->pctSel->x();
        // End jumps from 200 straight to 220. The last position takes no sample, so square and
        // marker stay as they were at 200.
        QTest::keyClick(selector->scrlColr, Qt::Key_End);
        QCOMPARE(selector->scrlColr->value(), 220);
        QCOMPARE(selector->shpDemo->fillColour(), QColor(122, 21, 215));
        QCOMPARE(selector->pctSel->x(), markerAt200);
        QTest::mouseClick(selector->cmdSelCol, Qt::LeftButton);
        // The number is the slider's and the colour is the square's: 220 goes out with #7a15d7,
        // which is (122, 21, 215), the sample of 200.
        QCOMPARE(asker->picks, QStringList{QStringLiteral("Bot 220 #7a15d7")});
        QCOMPARE(pick.selColorNum, QStringLiteral("220"));
    }

    // With the keyboard alone: the slider has the focus, moves with the arrows, Page Up/Down,
    // Home and End, and Tab leads to "Select".
    void keyboardAlone() {
        ColourSelWindow* selector = open(ColourPick::Top);
        // Only an active window has a focus widget, so the checks below have to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(selector));
        QCOMPARE(QApplication::focusWidget(), selector->scrlColr);
        // Positions follow from one another: arrows move by 1 and pages by 10, so Page Down goes
        // from 1 to 11 and Page Up back to 1.
        const QList<std::pair<Qt::Key, int>> keys{
            {Qt::Key_Right, 1},     {Qt::Key_Right, 2},  {Qt::Key_Left, 1},
            {Qt::Key_PageDown, 11}, {Qt::Key_PageUp, 1}, {Qt::Key_End, 220},
            {Qt::Key_Home, 0},      {Qt::Key_End, 220},  {Qt::Key_Left, 219}};
        for (const auto& [key, position] : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(selector->scrlColr->value(), position);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), selector->cmdSelCol);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Left from 220 lands on 219, which does take a sample: #af15d7 is (175, 21, 215).
        QCOMPARE(asker->picks, QStringList{QStringLiteral("Top 219 #af15d7")});
    }

    void captionInLightTextSliderInTheDesktopsColours() {
        ColourSelWindow* selector = open(ColourPick::Top);
        QCOMPARE(selector->Label1->palette().color(QPalette::WindowText), QColor(240, 240, 240));
        // Returns a description of what differs, empty when the colours match, so a failure prints
        // the reason.
        const QString mismatch = desktopColourMismatch(selector->scrlColr);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void secondOpeningTakesTheNewTarget() {
        ColourSelWindow* selector = open(ColourPick::Top);
        selector->scrlColr->setValue(46);
        // The open selector is reused with its position and sample; only the target changes, so
        // the pick below arrives as "Bot" although the first opening asked for "Top".
        QCOMPARE(open(ColourPick::Bot), selector);
        QCOMPARE(selector->scrlColr->value(), 46);
        QCOMPARE(selector->shpDemo->fillColour(), QColor(215, 215, 21));
        QTest::mouseClick(selector->cmdSelCol, Qt::LeftButton);
        QCOMPARE(asker->picks, QStringList{QStringLiteral("Bot 46 #d7d715")});
    }

    void closeBoxHandsNothing() {
        ColourSelWindow* selector = open(ColourPick::Top);
        selector->scrlColr->setValue(150);
        selector->close();
        flushDeletes();
        QVERIFY(asker->picks.isEmpty());
        // Moving the slider alone leaves the shared pick untouched; "Select" is what fills it.
        QVERIFY(pick.selColorNum.isEmpty());
        // A new selector, not the closed one: it stands at 0 instead of 150.
        QCOMPARE(open(ColourPick::Top)->scrlColr->value(), 0);
    }

    // The pick goes to the window that asked last, and the selector does not outlive it.
    void pickGoesToTheAskingWindow() {
        auto* other = new Asker(test->context);
        other->show();
        ColourSelWindow* selector = open(ColourPick::Top);
        QCOMPARE(open(ColourPick::Top, other), selector);
        selector->scrlColr->setValue(10);
        QTest::mouseClick(selector->cmdSelCol, Qt::LeftButton);
        QVERIFY(asker->picks.isEmpty());
        QCOMPARE(other->picks.size(), 1);
        // The blank after 10 ends the number, so 100 would not match; the colour is left open.
        QVERIFY(other->picks.first().startsWith(QStringLiteral("Top 10 ")));
    }

    void closesWithItsOpener() {
        QPointer<ColourSelWindow> selector = open(ColourPick::Top);
        auto* other = new Asker(test->context);
        other->show();
        other->close();  // a window that did not ask: the selector stays
        QVERIFY(selector->isVisible());
        asker->close();
        // Closing may delete the selector at once or only hide it for now; after the flush it has
        // to be gone.
        QVERIFY(!selector || !selector->isVisible());
        flushDeletes();
        QVERIFY(!selector);
    }
};

QTEST_MAIN(ColourSelectorTest)
#include "tst_colourselector.moc"
