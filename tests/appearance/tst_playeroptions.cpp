/*
 * Drives the Player Options window through its real buttons, sliders and timer, and checks what
 * reaches the configuration. A window takes its values from ConfigModel, its first activation
 * fills the shared ColourTable, the WaitaSecond tick seeds the colour pair and paints the squares,
 * and "Done..." writes model and colours back. The tests vary that order, since a tick, a pick or
 * a "Done..." may come early. ConfigModel, ColourTable and ColourPick outlive the windows, so they
 * carry state from one opening to the next within a test, and init() renews them between tests.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "appearance/ColourFillGroup.h"
#include "appearance/ColourPick.h"
#include "appearance/ColourSelWindow.h"
#include "appearance/ColourSquare.h"
#include "appearance/ColourTable.h"
#include "appearance/ModelPickerView.h"
#include "appearance/ModelPictures.h"
#include "appearance/PlayerOptionsWindow.h"
#include "config/ConfigModel.h"
#include "support/TestFiles.h"
#include "support/WindowDriver.h"

namespace {
// Objects released with deleteLater() normally wait for the event loop, which a test function does
// not return to. This destroys them now, so that a QPointer can be checked for null.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Hidden selectors are passed over, so a null result also serves as the check that the selector
// has closed.
ColourSelWindow* openSelector() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("frmColourSel") && window->isVisible())
            return qobject_cast<ColourSelWindow*>(window);
    return nullptr;
}
}  // namespace

class PlayerOptionsTest : public QObject {
    Q_OBJECT
private:
    // The model is built from the context's prompts, so init() makes the context first and
    // cleanup() releases it last.
    std::unique_ptr<TestContext> test;
    std::unique_ptr<ConfigModel> model;
    ColourTable table;
    ColourPick pick;

    // "Choose a Model...": the caller is set, the window loads, shows and becomes active.
    QPointer<PlayerOptionsWindow> choose(const QString& playerModel, const QString& top,
                                         const QString& bottom) {
        // The configuration must be set before the window is constructed, because the window takes
        // its starting values from it at the load.
        model->playerModel = playerModel;
        model->topColor = top;
        model->bottomColor = bottom;
        pick.colorCaller = ColourPick::PlayerOpt;
        auto* window = new PlayerOptionsWindow(test->context, *model, table, pick);
        window->show();
        // The event is sent by hand, so the tests need no window system that grants activation.
        // sendEvent() returns only after the handler has run, so the table is filled by the time
        // choose() returns.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        // The QPointer turns null when the window is destroyed, which roundTrip() uses to check
        // that a finished window deletes itself.
        return window;
    }
    // Runs the timer's handler without waiting the full second. The timer is still counting at
    // that moment, so its being inactive afterwards shows that the handler stops it, and no second
    // tick can come later. A failed check in here leaves only this helper, not the test that
    // called it.
    static void tick(PlayerOptionsWindow* window) {
        QVERIFY(window->WaitaSecond->isActive());
        QCOMPARE(window->WaitaSecond->interval(), 1000);
        QMetaObject::invokeMethod(window->WaitaSecond, "timeout");
        QVERIFY(!window->WaitaSecond->isActive());
    }
    // The Tag is the model key that "Done..." commits; it is kept as a dynamic property on the
    // picture's label.
    static QString tag(PlayerOptionsWindow* window) {
        return window->models->pctModels->property("Tag").toString();
    }
    // Makes a complete pick: the button opens the selector, the slider takes the colour number,
    // and the select button hands it over and closes the selector. The number reaches the window
    // that owns the clicked button, for the square whose button was clicked last.
    void pickColour(PlayerOptionsWindow* window, QPushButton* change, int number) {
        QTest::mouseClick(change, Qt::LeftButton);
        ColourSelWindow* selector = openSelector();
        QVERIFY(selector);
        selector->scrlColr->setValue(number);
        QTest::mouseClick(selector->cmdSelCol, Qt::LeftButton);
        QVERIFY(!openSelector());
        Q_UNUSED(window);
    }

private slots:
    // QTest calls this before each test function and before each data row. The table has to be a
    // new one every time, because it remembers that it has been filled and a later window would
    // then skip the fill.
    void init() {
        test = std::make_unique<TestContext>();
        model = std::make_unique<ConfigModel>(test->prompts);
        table = ColourTable();
        pick = ColourPick();
    }
    void cleanup() {
        // The windows go first, since they were given the model, the table, the pair and the
        // context and may still use them while they are destroyed.
        for (QWidget* window : QApplication::topLevelWidgets()) delete window;
        flushDeletes();
        model.reset();
        test.reset();
    }

    void controls() {
        auto window = choose(QString(), QString(), QString());
        QCOMPARE(window->objectName(), QStringLiteral("frmPlayerOptions"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Player Options"));
        QCOMPARE(window->lblHowto->text(),
                 QStringLiteral("Please choose a player model, and then select the colours "
                                "that you want to use with it."));
        QCOMPARE(window->Label3->text(), QStringLiteral("Top Colour:"));
        QCOMPARE(window->Label4->text(), QStringLiteral("Bottom Colour:"));
        QCOMPARE(window->cmdTopColourChange->text(), QStringLiteral("Change..."));
        QCOMPARE(window->cmdBottomColourChange->text(), QStringLiteral("Change..."));
        QCOMPARE(window->cmdDone->text(), QStringLiteral("Done..."));
        QCOMPARE(window->fill->lblPopArray->text(), QStringLiteral("Populating Colour Array"));
        QCOMPARE(window->findChild<QTimer*>(QStringLiteral("WaitaSecond")), window->WaitaSecond);
        for (const char* name : {"pctModels", "scrlModels", "shpTopCol", "shpBotCol", "pctSel",
                                 "pctSwash", "scrlColr", "cmdDone"})
            QVERIFY2(window->findChild<QWidget*>(QLatin1String(name)), name);
        // The fill group contains a slider of its own that stays hidden here even though the
        // window is shown.
        QVERIFY(!window->fill->scrlColr->isVisible());
        // One tick per window: a repeating timer would seed the pair again each second and undo
        // the player's picks.
        QVERIFY(window->WaitaSecond->isSingleShot());
    }

    void roundTrip() {
        auto window = choose(QStringLiteral("hgrunt"), QStringLiteral("10"), QStringLiteral("200"));
        // "hgrunt" is the seventh key, so it is picture 7 at slider position 6.
        QCOMPARE(window->models->picker().picture(), 7);
        QCOMPARE(window->models->scrlModels->value(), 6);
        QCOMPARE(tag(window), QStringLiteral("hgrunt"));
        // The activation filled the table from row 1 and hid the progress controls.
        QVERIFY(table.arrayPopulated(ColourTable::Filler::PlayerOptions));
        QCOMPARE(table.entry(200), qRgb(134, 21, 215));
        QVERIFY(!window->fill->pctSwash->isVisible());
        // Both colours are known from the load, but the squares stay unpainted until the tick.
        QVERIFY(!window->shpTopCol->isPainted() && !window->shpBotCol->isPainted());
        tick(window);
        QCOMPARE(window->shpTopCol->fillColour(), QColor(table.entry(10)));
        QCOMPARE(window->shpBotCol->fillColour(), QColor(134, 21, 215));
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QCOMPARE(model->playerModel, QStringLiteral("hgrunt"));
        QCOMPARE(model->topColor, QStringLiteral("10"));
        QCOMPARE(model->bottomColor, QStringLiteral("200"));
        QVERIFY(pick.colorCaller.isEmpty());
        QVERIFY(!window->isVisible());
        // Closing only posts the deletion, so the window is hidden at first and gone after the
        // flush.
        flushDeletes();
        QVERIFY(!window);
    }

    void allEmpty() {
        auto window = choose(QString(), QString(), QString());
        // An empty key shows the first model without choosing it. The Tag stays empty, so
        // "Done..." writes an empty model and not "barney".
        QCOMPARE(window->models->pctModels->pixmap().toImage(), ModelPictures::picture(1));
        QVERIFY(tag(window).isEmpty());
        tick(window);
        QVERIFY(!window->shpTopCol->isPainted() && !window->shpBotCol->isPainted());
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QVERIFY(model->playerModel.isEmpty());
        QVERIFY(model->topColor.isEmpty());
        QVERIFY(model->bottomColor.isEmpty());
    }

    void oneColourMissingPaintsNothing() {
        auto window = choose(QString(), QStringLiteral("150"), QString());
        tick(window);
        QVERIFY(!window->shpTopCol->isPainted() && !window->shpBotCol->isPainted());
        // The pair is seeded even though nothing is painted: the squares need both colours, the
        // numbers do not. "150" is therefore still what "Done..." would write.
        QCOMPARE(window->curTopColor(), QStringLiteral("150"));
        QVERIFY(window->curBottomColor().isEmpty());
    }

    void topColourPickedWithTheSelector() {
        auto window = choose(QString(), QString(), QString());
        tick(window);
        pickColour(window, window->cmdTopColourChange, 150);
        // A pick paints its own square at once from the selector's RGB value, even while the other
        // colour is empty. What the configuration receives is the colour number, "150", and not
        // the RGB value.
        QCOMPARE(window->shpTopCol->fillColour(), QColor(pick.selColorRGB));
        QVERIFY(!window->shpBotCol->isPainted());
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QCOMPARE(model->topColor, QStringLiteral("150"));
        QVERIFY(model->bottomColor.isEmpty());
        QVERIFY(model->playerModel.isEmpty());
    }

    void topThenBottomChangeSetsBottom() {
        auto window = choose(QStringLiteral("gina"), QStringLiteral("5"), QStringLiteral("6"));
        tick(window);
        // The selector stays open from the top button when the bottom button is clicked. The later
        // click decides which colour is set, so the top keeps "5" and the pick lands in the
        // bottom.
        QTest::mouseClick(window->cmdTopColourChange, Qt::LeftButton);
        pickColour(window, window->cmdBottomColourChange, 200);
        QCOMPARE(window->curTopColor(), QStringLiteral("5"));
        QCOMPARE(window->curBottomColor(), QStringLiteral("200"));
        // The square takes the selector's own colour for 200, with a red of 122. Painting the same
        // number from the table at the tick gives a red of 134, as roundTrip() shows.
        QCOMPARE(window->shpBotCol->fillColour(), QColor(122, 21, 215));
    }

    void sliderToThreeGivesGman() {
        auto window = choose(QStringLiteral("barney"), QString(), QString());
        window->models->scrlModels->setValue(3);
        QCOMPARE(window->models->pctModels->pixmap().toImage(), ModelPictures::picture(4));
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QCOMPARE(model->playerModel, QStringLiteral("gman"));
    }

    void emptyModelBecomesBarneyOnlyBySlider() {
        auto window = choose(QString(), QString(), QString());
        // A slider reports a change only when its value differs, and it stands at 0 from the
        // start. It has to leave 0 and come back before "barney" becomes the Tag.
        window->models->scrlModels->setValue(1);
        window->models->scrlModels->setValue(0);
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QCOMPARE(model->playerModel, QStringLiteral("barney"));
    }

    // Keys are matched by exact letter case, so "Gordon" is unknown: picture 13 is shown, the Tag
    // is empty, and "Done..." overwrites the configured name with that empty Tag.
    void unknownModelIsEmptiedByDone() {
        auto window = choose(QStringLiteral("Gordon"), QString(), QString());
        QCOMPARE(window->models->pctModels->pixmap().toImage(), ModelPictures::picture(13));
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QVERIFY(model->playerModel.isEmpty());
    }

    void closeBoxDiscards() {
        auto window = choose(QStringLiteral("robo"), QStringLiteral("1"), QStringLiteral("2"));
        tick(window);
        // The model and both colours are changed after the tick, so all three values differ from
        // the configuration when the window closes. None of them may reach it.
        window->models->scrlModels->setValue(0);
        pickColour(window, window->cmdTopColourChange, 100);
        pickColour(window, window->cmdBottomColourChange, 120);
        // This third selector is left open on purpose, so that closing the window has one to take
        // along.
        QTest::mouseClick(window->cmdTopColourChange, Qt::LeftButton);
        QVERIFY(openSelector());
        window->close();
        QCOMPARE(model->playerModel, QStringLiteral("robo"));
        QCOMPARE(model->topColor, QStringLiteral("1"));
        QCOMPARE(model->bottomColor, QStringLiteral("2"));
        QVERIFY(pick.colorCaller.isEmpty());
        // The selector that it opened goes with it.
        QVERIFY(!openSelector());
    }

    // The pair is seeded at the load too: a "Done..." before the tick commits the player's
    // own values, whatever another window left in the shared pair.
    void doneBeforeTheTickKeepsTheValues() {
        // Leftovers in the shared pair must not show up in this window: an empty bottom colour has
        // to come out empty and not as "78".
        pick.curTopColor = QStringLiteral("77");
        pick.curBottomColor = QStringLiteral("78");
        auto window = choose(QStringLiteral("helmet"), QStringLiteral("10"), QString());
        // The shared pair changes after the load, yet "Done..." still writes "10", so the commit
        // does not read the shared pair at that moment.
        pick.curTopColor = QStringLiteral("99");  // the lab selects a bot meanwhile
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QCOMPARE(model->topColor, QStringLiteral("10"));
        QVERIFY(model->bottomColor.isEmpty());
        QCOMPARE(model->playerModel, QStringLiteral("helmet"));
    }

    // The tick seeds the pair from the player's colours whatever was picked before it, and
    // repaints the squares only when both colours are set.
    void tickSeedsThePairAgain_data() {
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<bool>("repainted");
        QTest::newRow("both colours set") << "4" << true;
        QTest::newRow("bottom colour empty") << "" << false;
    }
    void tickSeedsThePairAgain() {
        QFETCH(QString, bottom);
        QFETCH(bool, repainted);
        auto window = choose(QString(), QStringLiteral("3"), bottom);
        // The pick comes before the tick here, so its number and colour are in place when the tick
        // arrives.
        pickColour(window, window->cmdTopColourChange, 180);
        QCOMPARE(window->curTopColor(), QStringLiteral("180"));
        const QColor picked(pick.selColorRGB);
        tick(window);
        QCOMPARE(window->curTopColor(), QStringLiteral("3"));
        QCOMPARE(window->curBottomColor(), bottom);
        // With bottom "4" both colours are set and the square is repainted from row 3. With an
        // empty bottom nothing is repainted, so the square keeps the colour of 180 while the
        // number is already "3" again.
        QCOMPARE(window->shpTopCol->fillColour(), repainted ? QColor(table.entry(3)) : picked);
        QCOMPARE(window->shpBotCol->isPainted(), repainted);
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        // The early pick is lost in both rows, since the commit takes the number that the tick
        // seeded.
        QCOMPARE(model->topColor, QStringLiteral("3"));
    }

    // Rows run from 0 to 220, so 300 is painted as row 220 and -4 as row 0. The limit applies to
    // painting only: the configured texts go back unchanged.
    void numbersOutsideTheTableShowItsEnds() {
        auto window = choose(QString(), QStringLiteral("300"), QStringLiteral("-4"));
        tick(window);
        QCOMPARE(window->shpTopCol->fillColour(), QColor(table.entry(220)));
        QCOMPARE(window->shpBotCol->fillColour(), QColor(table.entry(0)));
        QTest::mouseClick(window->cmdDone, Qt::LeftButton);
        QCOMPARE(model->topColor, QStringLiteral("300"));
        QCOMPARE(model->bottomColor, QStringLiteral("-4"));
    }

    void laterOpeningsDoNotFillAgain() {
        auto first = choose(QString(), QString(), QString());
        first->close();
        QVERIFY(pick.colorCaller.isEmpty());
        flushDeletes();
        // The lab filled the table from its row meanwhile.
        table.setEntry(2, qRgb(215, 56, 21));
        model->topColor = QStringLiteral("2");
        model->bottomColor = QStringLiteral("2");
        // Closing the first window emptied the caller, so it is set again as it is for every
        // opening.
        pick.colorCaller = ColourPick::PlayerOpt;
        auto* second = new PlayerOptionsWindow(test->context, *model, table, pick);
        second->show();
        // The progress controls are visible from the load until the first activation, even when
        // the table is already filled. The activation has to hide them although it has nothing to
        // fill.
        QVERIFY(second->fill->pctSwash->isVisible() && second->fill->lblPopArray->isVisible());
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(second, &activate);
        QVERIFY(!second->fill->pctSwash->isVisible() && !second->fill->pctSel->isVisible() &&
                !second->fill->lblPopArray->isVisible());
        tick(second);
        QCOMPARE(second->shpTopCol->fillColour(), QColor(215, 56, 21));
    }

    // A window that has not become active by the tick still paints from a filled table.
    void tickFillsWhenNotYetActivated() {
        model->topColor = QStringLiteral("2");
        model->bottomColor = QStringLiteral("200");
        auto* window = new PlayerOptionsWindow(test->context, *model, table, pick);
        // The window was neither shown nor activated, so the tick itself has to fill the table
        // before it paints.
        tick(window);
        QVERIFY(table.arrayPopulated(ColourTable::Filler::PlayerOptions));
        QCOMPARE(window->shpTopCol->fillColour(), QColor(215, 43, 21));
        QCOMPARE(window->shpBotCol->fillColour(), QColor(134, 21, 215));
        // Children of a window that was never shown are not visible in any case. isHidden() is
        // true only for those hidden explicitly, so it tells whether the tick hid them.
        QVERIFY(window->fill->pctSwash->isHidden() && window->fill->lblPopArray->isHidden());
        delete window;
    }

    // The tick can fall due while the first activation's fill lets events run; the squares are
    // then painted from the table once the fill has filled it.
    void tickDuringTheFillPaintsFromTheFilledTable() {
        model->topColor = QStringLiteral("2");
        model->bottomColor = QStringLiteral("200");
        auto* window = new PlayerOptionsWindow(test->context, *model, table, pick);
        bool tickedDuringTheFill = false;
        // The flag records whether the fill was running when the timer fired. Without it the test
        // could pass on a tick that came before or after the fill and prove nothing about the
        // overlap.
        connect(window->WaitaSecond, &QTimer::timeout, window,
                [&] { tickedDuringTheFill = window->fill->isFilling(); });
        window->WaitaSecond->start(0);  // due at the first chance to run events: in the fill
        window->show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activate);
        QVERIFY(tickedDuringTheFill);
        QVERIFY(!window->WaitaSecond->isActive());
        QVERIFY(table.arrayPopulated(ColourTable::Filler::PlayerOptions));
        QCOMPARE(window->shpTopCol->fillColour(), QColor(215, 43, 21));
        QCOMPARE(window->shpBotCol->fillColour(), QColor(134, 21, 215));
        QCOMPARE(window->curTopColor(), QStringLiteral("2"));
    }

    // With the keyboard alone: the model slider and both colours, through the selector, reach
    // what "Done..." commits.
    void keyboardAlone() {
        // Key presses go to the focused widget, and focus needs an active window. The event that
        // choose() sends does not make one, so the window is activated for real and waited for.
        auto window = choose(QString(), QString(), QString());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
        QCOMPARE(QApplication::focusWidget(), window->models->scrlModels);
        QStringList order;
        // Three tabs visit the buttons in order and the fourth returns to the slider, so the
        // hidden controls of the fill group take no part in the tab order.
        for (int i = 0; i < 4; ++i) {
            press(Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdTopColourChange", "cmdBottomColourChange", "cmdDone",
                                     "scrlModels"}));
        // End moves the slider to 11, "zombie", and Left takes it back to 10, "skeleton".
        press(Qt::Key_End);
        press(Qt::Key_Left);
        QCOMPARE(tag(window), QStringLiteral("skeleton"));

        press(Qt::Key_Tab);
        press(Qt::Key_Space);  // the top "Change..."
        ColourSelWindow* selector = openSelector();
        QVERIFY(selector);
        QVERIFY(QTest::qWaitForWindowActive(selector));
        QCOMPARE(QApplication::focusWidget(), selector->scrlColr);
        // End goes to the last colour number, 220, which is the top of the table.
        press(Qt::Key_End);
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), selector->cmdSelCol);
        press(Qt::Key_Space);
        QVERIFY(!openSelector());
        QCOMPARE(window->curTopColor(), QStringLiteral("220"));

        // The selector was the active window until it closed, so this window is activated again
        // before it is sent keys.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->cmdDone->setFocus();
        press(Qt::Key_Space);
        QCOMPARE(model->playerModel, QStringLiteral("skeleton"));
        QCOMPARE(model->topColor, QStringLiteral("220"));
    }

    // The captions in the launcher's light text; the slider keeps the desktop's colours, so
    // its arrows show. The progress label stands inside the window, above the swatch and its
    // marker.
    void coloursAndTheProgressLabelsPlace() {
        auto window = choose(QString(), QString(), QString());
        for (QWidget* caption :
             {window->lblHowto, window->Label3, window->Label4, window->fill->lblPopArray})
            QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(240, 240, 240));
        const QString mismatch = desktopColourMismatch(window->models->scrlModels);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        const QRect label = window->fill->lblPopArray->geometry();
        QVERIFY(window->rect().contains(label));
        QVERIFY(label.bottom() < window->fill->pctSwash->y());
        // QRect::bottom() is the last row inside the rectangle. A label that ends directly above
        // the marker has a bottom of y - 1, so this allows touching or overlapping but no gap.
        QVERIFY(label.bottom() >= window->fill->pctSel->y() - 1);
        QCOMPARE(label.center().x(), window->fill->pctSwash->geometry().center().x() + 1);
    }

    void realActivationFills() {
        auto window = choose(QString(), QString(), QString());
        Q_UNUSED(window);
        // The first window has already filled the table. Starting from a new one leaves the fill
        // to the second window, which gets its activation from the window system and not from a
        // sent event.
        table = ColourTable();
        auto* again = new PlayerOptionsWindow(test->context, *model, table, pick);
        again->show();
        again->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(again));
        // The activation arrives through the event loop, so the condition is polled and not
        // checked once.
        QTRY_VERIFY(table.arrayPopulated(ColourTable::Filler::PlayerOptions));
    }
};

QTEST_MAIN(PlayerOptionsTest)
#include "tst_playeroptions.moc"
