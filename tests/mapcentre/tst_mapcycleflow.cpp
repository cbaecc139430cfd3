/*
 * Drives one map cycle from the editor window to the arguments the game is started with. The
 * window saves a cycle file, the wizard's command takes that file and writes the mod's
 * mapcycle.txt, and the launch reads the same ConfigModel. The steps share the folders and
 * scripted prompts of one TestContext, so their order matters: each step works on what the one
 * before left on disk or in the model.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "config/ConfigCommands.h"
#include "config/ConfigModel.h"
#include "core/SettingsKeys.h"
#include "launch/GameLaunch.h"
#include "mapcentre/MapCentreWindow.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

// A cycle built in the Map Centre, chosen on the wizard and launched starts the game on the
// cycle's first map.
class MapCycleFlowTest : public QObject {
    Q_OBJECT
private slots:
    void cycleGivesTheStartMap() {
        TestContext t;
        const QString gameDir = t.mkdir("game");
        const QString modDir = t.mkdir("game/talvik");
        for (const char* map : {"bounce.bsp", "crossfire.bsp", "stalkyard.bsp"})
            TestFiles::write(modDir + "/maps/" + map, "map");
        TestFiles::write(modDir + "/config.cfg", "");
        const QString record = t.path("record.txt");
        TestFiles::writeFakeGame(gameDir + "/HL.exe", record);
        t.settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, gameDir);
        t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);

        QWidget mainWindow;
        mainWindow.setEnabled(false);
        auto* centre = new MapCentreWindow(t.context, &mainWindow);
        centre->show();
        auto* maps = centre->findChild<QListWidget*>("fileMapList");
        // Row 2 is stalkyard.bsp, the last of the three by name. Added first, it heads the cycle,
        // and adding the whole list then appends bounce, crossfire and stalkyard again, so a start
        // map taken from the list order would be bounce.bsp and fail.
        maps->setCurrentRow(2);
        QTest::mouseClick(centre->findChild<QPushButton*>("cmdAddMap"), Qt::LeftButton);
        QTest::mouseClick(centre->findChild<QPushButton*>("cmdAddAllMaps"), Qt::LeftButton);
        const QString cycle = t.path("program/MapCycs/mine.txt");
        // The answer must be queued before the action runs, since ScriptedPrompts aborts the test
        // when a dialog opens with none waiting.
        t.prompts.chooseFile(cycle);
        centre->findChild<QAction*>("itmSaveCycle")->trigger();
        centre->findChild<QAction*>("itmExit")->trigger();
        QVERIFY(mainWindow.isEnabled());
        QCOMPARE(
            TestFiles::read(cycle),
            QByteArray("\r\nstalkyard.bsp\r\nbounce.bsp\r\ncrossfire.bsp\r\nstalkyard.bsp\r\n"));

        ConfigModel model(t.prompts);
        model.setStartValues();
        t.prompts.chooseFile(cycle);
        ConfigCommands(t.context, model).chooseMapCycle();
        QVERIFY(TestFiles::read(modDir + "/mapcycle.txt").contains("\r\nstalkyard.bsp\r\n"));

        QVERIFY(GameLaunch(t.context, model).run());
        const QStringList started =
            QString::fromUtf8(TestFiles::waitForFile(record)).split('\n', Qt::SkipEmptyParts);
        const qsizetype map = started.indexOf(QStringLiteral("+map"));
        QVERIFY(map >= 0);
        // The fake game records one argument per line, so the map name is the entry after "+map".
        // value() gives an empty text if that entry is absent.
        QCOMPARE(started.value(map + 1), QStringLiteral("stalkyard.bsp"));
        QCOMPARE(t.prompts.pending(), 0);
        // Two records are the save dialog and the open dialog; the launch itself asked nothing.
        QCOMPARE(t.prompts.records().size(), 2);
    }
};

QTEST_MAIN(MapCycleFlowTest)
#include "tst_mapcycleflow.moc"
