/*
 * Data-driven Qt tests that open the launcher's windows and check how assistive technology and the
 * keyboard reach them. Each data row carries an Opener, a function that builds one window from a
 * Run, together with the name or tab order expected of it. The test slot fetches the row, creates
 * a new Run, calls the Opener on it and inspects the window it gets back. The splash test calls
 * its opener directly and also checks the timer. The Run must outlive the window checks, because
 * the windows are built from its context and state.
 */
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "appearance/ColourSelWindow.h"
#include "appearance/PlayerOptionsWindow.h"
#include "botlab/CustomLabWindow.h"
#include "chatlab/BotSpeechWindow.h"
#include "core/SettingsKeys.h"
#include "mapcentre/MapCentreWindow.h"
#include "support/TestFiles.h"
#include "ui/UiTestSupport.h"
#include "ui/main/AboutWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"
#include "ui/main/SetupWindow.h"
#include "ui/main/SplashWindow.h"

using namespace UiTest;

namespace {
// One run's state; it deletes every window that a test opened when it goes.
struct Run {
    // Declared before state because members are built in this order and destroyed in reverse:
    // ProgramState is constructed from tc.context, and is gone before tc is.
    TestContext tc;
    std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>(tc.context);

    // Builds the main window on first use and keeps it in state->mainForm, so later calls in the
    // same run return that same window. Rows whose window takes the main window as an argument get
    // it created on the way.
    MainWindow& mainWindow() {
        if (!state->mainForm) state->mainForm = new MainWindow(*state);
        return *state->mainForm;
    }
};

using Opener = std::function<QWidget*(Run&)>;
}  // namespace
// Lets QTest::addColumn and QFETCH carry an Opener through QVariant. The macro specialises a Qt
// template and so must stand at global scope, which is why the unnamed namespace is closed before
// it and reopened after.
Q_DECLARE_METATYPE(Opener)
namespace {

QWidget* openSetup(Run& run) {
    run.tc.prompts.type(QStringLiteral("c"));
    run.state->openSetup();
    return run.state->setup;
}
QWidget* openSplash(Run& run) {
    run.state->showSplash();
    return visibleWindow(QStringLiteral("frmSplash"));
}

// The objectNames of the controls that Tab visits from the window's first control, in order,
// until it comes back to the first one.
QStringList tabOrder(QWidget* window) {
    // Key presses go to the widget with focus, so the window must be shown and active first. The
    // marker text makes a failed activation differ from an empty list, which is a valid result for
    // a window without tab stops.
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) return {QStringLiteral("<not active>")};
    // The focus chain is a ring that includes the window itself. Arriving back at the window means
    // that no widget accepts Tab, and the result is empty.
    QWidget* first = window->nextInFocusChain();
    while (first != window && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    if (first == window) return {};
    first->setFocus(Qt::TabFocusReason);
    QStringList order{first->objectName()};
    // The limit stops a focus loop that never returns to the first control. With eight controls,
    // seven presses add names and the eighth lands on the first and returns; a lone control
    // returns after one press with just its own name.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == first) return order;
        order << (now ? now->objectName() : QStringLiteral("<none>"));
    }
    return order << QStringLiteral("<no way back>");
}
}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The function is repeated for each row, with a new Run every time.
class TestWindowAccess : public QObject {
    Q_OBJECT
private slots:
    void windowsAreAnnouncedAsWindows_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("name");
        QTest::newRow("setup") << Opener(openSetup) << "Welcome to the Launcher";
        // The splash has no caption; it is announced by the program's name.
        QTest::newRow("splash") << Opener(openSplash) << "Talvik Launcher";
        QTest::newRow("main") << Opener([](Run& run) -> QWidget* { return &run.mainWindow(); })
                              << "Talvik Launcher - default.cfg";
        QTest::newRow("about") << Opener([](Run& run) -> QWidget* {
            return new AboutWindow(run.tc.context, &run.mainWindow());
        }) << "About TalvikLauncher";
        QTest::newRow("speech lab") << Opener([](Run& run) -> QWidget* {
            return new BotSpeechWindow(run.tc.context, &run.mainWindow());
        }) << "Bot Speech Lab";
        QTest::newRow("map centre") << Opener([](Run& run) -> QWidget* {
            return new MapCentreWindow(run.tc.context, &run.mainWindow());
        }) << "Map Centre";
        QTest::newRow("construction lab") << Opener([](Run& run) -> QWidget* {
            ProgramState& s = *run.state;
            return new CustomLabWindow(run.tc.context, &run.mainWindow(), s.bots, s.colours,
                                       s.pick);
        }) << "Bot Construction Lab";
        QTest::newRow("player options") << Opener([](Run& run) -> QWidget* {
            ProgramState& s = *run.state;
            return new PlayerOptionsWindow(run.tc.context, s.model, s.colours, s.pick);
        }) << "Player Options";
        QTest::newRow("colour selector") << Opener([](Run& run) -> QWidget* {
            return new ColourSelWindow(run.tc.context, run.state->pick);
        }) << "Colour Selection";
    }
    void windowsAreAnnouncedAsWindows() {
        QFETCH(Opener, open);
        QFETCH(QString, name);
        Run run;
        QWidget* window = open(run);
        // QVERIFY leaves the function on failure, so the null test here protects the calls below.
        QVERIFY(window && window->isWindow());
        window->show();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Window);
        QCOMPARE(face->text(QAccessible::Name), name);
        // An empty caption is skipped, as in the splash row, where the accessible name alone is
        // compared. Otherwise the caption and the accessible name must be the same text.
        if (!window->windowTitle().isEmpty()) QCOMPARE(window->windowTitle(), name);
    }

    void splashWaitsTwoPreciseSeconds() {
        Run run;
        QWidget* splash = openSplash(run);
        QVERIFY(splash);
        auto* timer = splash->findChild<QTimer*>(QStringLiteral("GotoMain"));
        // The timer is checked before tabOrder(), which processes events while it waits for the
        // window and could let the timer run on.
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        // Qt's coarse timers may be off by 5 percent, which for 2000 ms is up to 100 ms either
        // way; a precise timer aims at millisecond accuracy.
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        // Nothing in it takes the keyboard.
        QCOMPARE(tabOrder(splash), QStringList{});
    }

    // The lists hold objectNames and are compared whole, so a control that is added, renamed,
    // removed or moved in the tab order of these windows needs its row changed too.
    void tabVisitsEveryControl_data() {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("setup") << Opener(openSetup) << QStringList{"drvDrive", "dirDirectory"};
        QTest::newRow("about") << Opener([](Run& run) -> QWidget* {
            return new AboutWindow(run.tc.context, &run.mainWindow());
        }) << QStringList{"cmdOK"};
        // Each column from its list down: the line is typed, then added, or an entry removed.
        QTest::newRow("speech lab") << Opener([](Run& run) -> QWidget* {
            return new BotSpeechWindow(run.tc.context, &run.mainWindow());
        }) << QStringList{"lstChatStringsKill",    "txtChatStringKill",
                          "cmdAddStringKill",      "cmdRemoveChatStringKill",
                          "lstChatStringsDeath",   "txtChatStringDeath",
                          "cmdAddChatStringDeath", "cmdRemoveChatStringDeath"};
        QTest::newRow("map centre") << Opener([](Run& run) -> QWidget* {
            return new MapCentreWindow(run.tc.context, &run.mainWindow());
        }) << QStringList{"fileMapList",      "cmdAddMap",    "cmdAddAllMaps",
                          "cmdRemoveAllMaps", "cmdRemoveMap", "lstSelectedMaps"};
    }
    void tabVisitsEveryControl() {
        QFETCH(Opener, open);
        QFETCH(QStringList, order);
        Run run;
        QWidget* window = open(run);
        QVERIFY(window);
        QCOMPARE(tabOrder(window), order);
    }
};

// Supplies main() with the application object that the widgets need before any of them is created.
QTEST_MAIN(TestWindowAccess)
#include "tst_windowaccess.moc"
