/*
 * Drives the launcher through its windows with simulated clicks and keys, from the first wizard
 * page to the start of a fake game. The stored locations and the game files are laid out before
 * the program state and the main window exist. The chosen values are then followed into
 * state.model, and on into the command line and the .cfg files that the launch leaves behind.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/SettingsKeys.h"
#include "support/TestFiles.h"
#include "ui/UiTestSupport.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"

using namespace UiTest;

// One player's way through the launcher, window by window, as far as the started game: the
// windows must hand their values on to the configuration and the launch.
class TestPlayerJourney : public QObject {
    Q_OBJECT
private slots:
    void nameModelAndColourReachTheGame();
};

// Finds a child widget by type and object name. A null window or a missing widget ends the whole
// run through qFatal, so callers use the result unchecked.
template <typename T>
static T* child(QWidget* window, const char* name) {
    T* found = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    if (!found) qFatal("no %s", name);
    return found;
}

void TestPlayerJourney::nameModelAndColourReachTheGame() {
    TestContext tc;
    const QString game = tc.mkdir("game"), mod = tc.mkdir("game/talvik");
    const QString record = tc.path("record.txt");
    TestFiles::writeFakeGame(game + "/HL.exe", record);
    TestFiles::write(mod + "/config.cfg", "name Player\r\n");
    tc.settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, game);
    tc.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, mod);

    ProgramState state(tc.context);
    auto* main = new MainWindow(state);
    state.mainForm = main;
    main->show();
    QVERIFY(QTest::qWaitForWindowExposed(main));

    // Walk the wizard to its last page.
    for (const char* next :
         {"cmdNext1", "cmdNext2", "cmdNext3", "cmdNext8", "cmdNext4", "cmdNext5", "cmdNext6"})
        QTest::mouseClick(child<QPushButton>(main, next), Qt::LeftButton);
    QTest::keyClicks(child<QLineEdit>(main, "txtPlayName"), "Bob");

    // Player Options: the soldier, and top colour 150 from the colour selector.
    QTest::mouseClick(child<QPushButton>(main, "cmdChooseMod"), Qt::LeftButton);
    QWidget* options = visibleWindow("frmPlayerOptions");
    QVERIFY(options);
    QVERIFY(main->isEnabled());
    // The clicks land 4 pixels inside the right edge at mid-height, on the arrow, and six of them
    // must select hgrunt.
    auto* models = child<QScrollBar>(options, "scrlModels");
    // Six clicks on the slider's right arrow.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(models, Qt::LeftButton, {},
                          QPoint(models->width() - 4, models->height() / 2));
    QTest::mouseClick(child<QPushButton>(options, "cmdTopColourChange"), Qt::LeftButton);
    QWidget* selector = visibleWindow("frmColourSel");
    QVERIFY(selector);
    child<QScrollBar>(selector, "scrlColr")->setValue(150);
    QTest::mouseClick(child<QPushButton>(selector, "cmdSelCol"), Qt::LeftButton);
    settle();
    QVERIFY(!visibleWindow("frmColourSel"));
    QTest::mouseClick(child<QPushButton>(options, "cmdDone"), Qt::LeftButton);
    settle();
    QVERIFY(!visibleWindow("frmPlayerOptions"));
    QCOMPARE(state.model.playerModel, QStringLiteral("hgrunt"));
    QCOMPARE(state.model.topColor, QStringLiteral("150"));
    // Only the top colour was picked, so the bottom one stays empty; colorCaller must be empty
    // again once the selector has closed.
    QCOMPARE(state.model.bottomColor, QString());
    QCOMPARE(state.pick.colorCaller, QString());

    // Run the Talvik!
    QTest::mouseClick(child<QPushButton>(main, "cmdLaunchString"), Qt::LeftButton);
    // The game runs as a process of its own, so its record has to be waited for.
    const QByteArray arguments = TestFiles::waitForFile(record);
    // The -game argument is the folder name talvik, not its full path, and the working directory
    // is the game folder.
    QCOMPARE(arguments, QByteArray("-console\n-game\ntalvik\n+sv_lan\n1\n+connect\n127.0.0.1\n"
                                   "+map\nboot_camp.bsp\n+maxplayers\n8\ncwd=") +
                            game.toUtf8() + "\n");
    const QByteArray autoexec = TestFiles::read(mod + "/autoexec.cfg");
    // Only the tail of autoexec.cfg is compared; a mismatch prints the whole file.
    QVERIFY2(autoexec.endsWith("\r\nmp_timelimit  0\r\nname Bob\r\nmodel hgrunt\r\n"
                               "topcolor  150\r\n// END TVZ\r\n"),
             autoexec.constData());
    // The existing name line is kept, and the exec line comes after it.
    QCOMPARE(TestFiles::read(mod + "/config.cfg"),
             QByteArray("name Player\r\nexec autoexec.cfg\r\n\r\n"));
}

QTEST_MAIN(TestPlayerJourney)
#include "tst_playerjourney.moc"
