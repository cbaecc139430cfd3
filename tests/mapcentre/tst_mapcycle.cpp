/*
 * Tests the map cycle logic without a window: MapCentre holds the maps of the modification folder
 * and the chosen cycle, and MapCycleFile turns a cycle into a file and back. Most tests queue
 * prompt answers, call one command, then compare the cycle, the recorded prompts and the file. A
 * saved file starts with an empty line and gives each entry a line of its own; reading skips empty
 * lines, so the two agree. The setting for the folder must be written before a MapCentre is built.
 */
#include <QtTest>

#include "core/SettingsKeys.h"
#include "mapcentre/MapCentre.h"
#include "mapcentre/MapCycleFile.h"
#include "platform/TextFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"

using Kind = ScriptedPrompts::Kind;

namespace {
const QString NotFoundText =
    QStringLiteral("This file does not exist.  Please enter another filename.");

// A cycle saved through the Map Centre's Save command, read back as bytes.
QByteArray saved(TestContext& t, MapCentre& centre, const QString& name) {
    // Each call records one more prompt and leaves the name remembered in the centre, which
    // matters to tests that count prompts or check the name a dialog starts with.
    const QString path = t.path(name);
    t.prompts.chooseFile(path);
    centre.saveCycle();
    return TestFiles::read(path);
}
}  // namespace

class MapCycleTest : public QObject {
    Q_OBJECT
private slots:
    void format_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("two maps") << QStringList{"a.bsp", "b.bsp"}
                                  << QByteArray(
                                         "\x0d\x0a\x61\x2e\x62\x73\x70\x0d\x0a"
                                         "\x62\x2e\x62\x73\x70\x0d\x0a");
        QTest::newRow("empty cycle") << QStringList{} << QByteArray("\r\n");
        // A cycle may name the same map more than once, and both the order and the repeats
        // survive.
        QTest::newRow("duplicates")
            << QStringList{"x.bsp", "x.bsp"} << QByteArray("\r\nx.bsp\r\nx.bsp\r\n");
        QTest::newRow("blanks and case kept")
            << QStringList{"  ", " Crossfire.BSP "} << QByteArray("\r\n  \r\n Crossfire.BSP \r\n");
        QTest::newRow("number text stays as written")
            << QStringList{"10"} << QByteArray("\r\n10\r\n");
    }
    void format() {
        QFETCH(QStringList, entries);
        QFETCH(QByteArray, bytes);
        TestContext t;
        const QString path = t.path("c.txt");
        MapCycleFile::write(path, entries);
        QCOMPARE(TestFiles::read(path), bytes);
        // Two bytes for the opening line break and two more for each entry: the two-map row gives
        // 2 + 10 + 4 = 16. This counts one byte for a character, which holds for the plain ASCII
        // entries above.
        QCOMPARE(TestFiles::read(path).size(),
                 2 + entries.join(QString()).size() + 2 * entries.size());
        // Every non-empty entry reads back as saved.
        QCOMPARE(MapCycleFile::readFile(path), entries);
    }

    void read_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty lines anywhere")
            << QByteArray("\r\n\r\na.bsp\r\n\r\nb.bsp\r\n\r\n\r\n")
            << QStringList{"a.bsp", "b.bsp"};
        // Only a line with no characters at all is skipped; blanks alone make an entry and are not
        // trimmed.
        QTest::newRow("blank-only line is an entry")
            << QByteArray("\r\na.bsp\r\n   \r\n") << QStringList{"a.bsp", "   "};
        // No line is treated as a comment or header, so this one becomes the first entry.
        QTest::newRow("header line is an entry") << QByteArray("// TVZ MapCyc\r\nc1a0.bsp\r\n")
                                                 << QStringList{"// TVZ MapCyc", "c1a0.bsp"};
        // Neither the opening empty line nor a line end after the last entry is needed for
        // reading.
        QTest::newRow("written by hand, last line without end")
            << QByteArray("crossfire\r\nbounce.bsp") << QStringList{"crossfire", "bounce.bsp"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }
    // Goes through the Open command instead of calling readFile, so the dialog and the replacing
    // of the cycle are covered too.
    void read() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        TestContext t;
        const QString path = t.path("in.txt");
        TestFiles::write(path, file);
        MapCentre centre(t.context);
        t.prompts.chooseFile(path);
        centre.openCycle();
        QCOMPARE(centre.cycle(), entries);
        // The dialog is the only prompt: even an empty file opens without a message.
        QCOMPARE(t.prompts.records().size(), 1);
    }

    void openReplacesTheCycle() {
        TestContext t;
        t.mkdir("mod/maps");
        TestFiles::write(t.path("mod/maps/a.bsp"), "");
        t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, t.path("mod"));
        MapCentre centre(t.context);
        centre.addAllMaps();
        centre.addAllMaps();
        QCOMPARE(saved(t, centre, "twice.txt"), QByteArray("\r\na.bsp\r\na.bsp\r\n"));
        // Makes the cycle three entries long. The two found after the Open show that it replaces
        // the cycle, as appending would give five.
        centre.addMap(0);
        t.prompts.chooseFile(t.path("twice.txt"));
        centre.openCycle();
        QCOMPARE(centre.cycle(), (QStringList{"a.bsp", "a.bsp"}));
    }

    void dialogSettingsAndTypedName() {
        TestContext t;
        MapCentre centre(t.context);
        // No modification folder is set, so this adds nothing, and the save further down writes
        // just a line break.
        centre.addAllMaps();
        t.prompts.cancelFile();
        centre.saveCycle();
        QCOMPARE(t.prompts.records().size(), 1);
        const auto& r = t.prompts.last();
        QCOMPARE(r.kind, Kind::SaveFile);
        QCOMPARE(r.file.filter, QStringLiteral("Map Cycle Files (*.txt)|*.txt"));
        QCOMPARE(r.file.initialFolder, t.context.programDir);
        // A cancelled Save starts with no name and leaves none remembered.
        QCOMPARE(r.file.fileName, QString());

        // Typed without extension: saved under exactly that name; both dialogs start with it.
        const QString typed = t.path("program/mycycle");
        QCOMPARE(saved(t, centre, "program/mycycle"), QByteArray("\r\n"));
        // The filter offers *.txt, but no extension is added to a name typed without one.
        QVERIFY(!QFile::exists(typed + ".txt"));
        // One cancel for the Save and one for the Open. With the two earlier saves they make four
        // records, so indexes 2 and 3 below are these two dialogs.
        t.prompts.cancelFile().cancelFile();
        centre.saveCycle();
        centre.openCycle();
        QCOMPARE(t.prompts.records().size(), 4);
        QCOMPARE(t.prompts.records()[2].file.fileName, typed);
        QCOMPARE(t.prompts.records()[3].kind, Kind::OpenFile);
        QCOMPARE(t.prompts.records()[3].file.fileName, typed);
        QCOMPARE(t.prompts.records()[3].file.filter,
                 QStringLiteral("Map Cycle Files (*.txt)|*.txt"));
    }

    void saveReplacesWithoutQuestion() {
        TestContext t;
        MapCentre centre(t.context);
        TestFiles::write(t.path("old.txt"), "\r\nold1.bsp\r\nold2.bsp\r\nold3.bsp\r\n");
        // The new cycle is empty, so the two bytes left show that the old content was replaced
        // whole and not just overwritten at its start.
        QCOMPARE(saved(t, centre, "old.txt"), QByteArray("\r\n"));
        // Just the file dialog: the command asks no question of its own about the existing file.
        QCOMPARE(t.prompts.records().size(), 1);
    }

    void cancelledCommands() {
        TestContext t;
        const QString path = t.path("c.txt");
        TestFiles::write(path, "\r\na.bsp\r\nb.bsp\r\n");
        MapCentre centre(t.context);
        t.prompts.chooseFile(path);
        centre.openCycle();
        // Cancelling Save changes nothing; cancelling Open leaves the cycle empty.
        t.prompts.cancelFile();
        centre.saveCycle();
        QCOMPARE(centre.cycle(), (QStringList{"a.bsp", "b.bsp"}));
        // The remembered file is untouched as well, since a cancelled Save doesn't fall back to
        // it.
        QCOMPARE(TestFiles::read(path), QByteArray("\r\na.bsp\r\nb.bsp\r\n"));
        t.prompts.cancelFile();
        centre.openCycle();
        QCOMPARE(centre.cycle(), QStringList{});
        QCOMPARE(t.prompts.records().size(), 3);
    }

    void missingFileAsksAgain() {
        TestContext t;
        const QString missing = t.path("missing.txt");
        const QString real = t.path("real.txt");
        TestFiles::write(real, "\r\nr.bsp\r\n");
        MapCentre centre(t.context);
        // Dialogs and not-found boxes alternate, so the boxes land at records 1 and 3. The command
        // keeps asking until a file exists or the dialog is cancelled.
        t.prompts.chooseFile(missing)
            .answer(PromptAnswer::Ok)
            .chooseFile(missing)
            .answer(PromptAnswer::Ok)
            .chooseFile(real);
        centre.openCycle();
        QCOMPARE(t.prompts.pending(), 0);
        const auto& r = t.prompts.records();
        QCOMPARE(r.size(), 5);
        for (int i : {1, 3}) {
            QCOMPARE(r[i].title, QStringLiteral("File Does Not Exist"));
            QCOMPARE(r[i].text, NotFoundText);
            QCOMPARE(r[i].icon, PromptIcon::Information);
            QCOMPARE(r[i].buttons, PromptButtons::Ok);
        }
        // The dialog comes back with the name that wasn't found, ready to be corrected.
        QCOMPARE(r[2].file.fileName, missing);
        QCOMPARE(centre.cycle(), QStringList{"r.bsp"});

        // Cancelling the dialog shown again ends the command silently, with an empty cycle.
        t.prompts.clear();
        // The cycle still holds r.bsp from the first part, so the empty result shows that the old
        // entries don't return after a cancel.
        t.prompts.chooseFile(missing).answer(PromptAnswer::Ok).cancelFile();
        centre.openCycle();
        QCOMPARE(t.prompts.pending(), 0);
        QCOMPARE(t.prompts.records().size(), 3);
        QCOMPARE(centre.cycle(), QStringList{});
    }

    void otherFailuresAreReported() {
        TestContext t;
        MapCentre centre(t.context);
        centre.addAllMaps();
        // The folders above the file don't exist. The Save fails with one error box and does not
        // show its dialog again.
        t.prompts.chooseFile(t.path("x") + "/no/such/c.txt").answer(PromptAnswer::Ok);
        centre.saveCycle();
        QCOMPARE(t.prompts.last().title, QStringLiteral("Oops"));
        QVERIFY(t.prompts.last().text.contains(QStringLiteral("Error Number:  76")));

        // A folder exists, so it is not treated as a missing file: the error box ends the command,
        // and one answer is enough.
        t.prompts.chooseFile(t.mkdir("folder")).answer(PromptAnswer::Ok);
        centre.openCycle();
        QCOMPARE(t.prompts.pending(), 0);
        QCOMPARE(t.prompts.last().title, QStringLiteral("Oops"));
    }

    // Every line would be an entry: a line over TextFile::LongLine ends the Open with the
    // error box, and the cycle, emptied first, stays empty.
    void longLineFailsTheOpen() {
        TestContext t;
        MapCentre centre(t.context);
        centre.addAllMaps();
        const QString path = t.path("long.txt");
        // One character over the limit. The valid a.bsp before it must not appear in the cycle, as
        // a failed read keeps none of the lines it had already passed.
        TestFiles::write(path, "\r\na.bsp\r\n" + QByteArray(TextFile::LongLine + 1, 'm'));
        t.prompts.chooseFile(path).answer(PromptAnswer::Ok);
        centre.openCycle();
        QCOMPARE(t.prompts.pending(), 0);
        QCOMPARE(t.prompts.last().title, QStringLiteral("Oops"));
        QVERIFY(t.prompts.last().text.contains(QStringLiteral("Error Number:  14")));
        QCOMPARE(centre.cycle(), QStringList{});
    }

    void mapList_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("maps");
        // Capitals count neither in the sorting nor in the extension: datacore.BSP is listed
        // between crossfire and stalkyard. The extension must end the name, so x.bsp.bak is left
        // out.
        QTest::newRow("alphabetical, bsp only")
            << "maps" << QStringList{"stalkyard.bsp", "Bounce.bsp", "crossfire.bsp",
                                     "a.txt",         "x.bsp.bak",  "datacore.BSP"}
            << QStringList{"Bounce.bsp", "crossfire.bsp", "datacore.BSP", "stalkyard.bsp"};
        // The folder is found whatever the case of its name, also where the file system tells
        // cases apart.
        QTest::newRow("folder in other case")
            << "MAPS" << QStringList{"b.bsp", "a.bsp"} << QStringList{"a.bsp", "b.bsp"};
        QTest::newRow("no maps") << "maps" << QStringList{"readme.txt"} << QStringList{};
        QTest::newRow("no maps folder") << "other" << QStringList{"a.bsp"} << QStringList{};
    }
    void mapList() {
        QFETCH(QString, folder);
        QFETCH(QStringList, files);
        QFETCH(QStringList, maps);
        TestContext t;
        t.mkdir("mod/" + folder);
        for (const QString& f : files) TestFiles::write(t.path("mod/" + folder + "/" + f), "x");
        // A folder whose name matches the pattern is no map.
        t.mkdir("mod/" + folder + "/sub.bsp");
        t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, t.path("mod"));
        // The list is filled when the object is built, so the files and the setting have to be in
        // place by now.
        QCOMPARE(MapCentre(t.context).maps(), maps);
    }

    void noModificationFolder() {
        TestContext t;
        // With the setting absent, a "maps" folder at the root must not be listed.
        QCOMPARE(MapCentre(t.context).maps(), QStringList{});
        QCOMPARE(MapCentre::listMaps(QString()), QStringList{});
        // A folder that no longer exists gives an empty list and no prompt, the same as a missing
        // setting.
        t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, t.path("gone"));
        MapCentre centre(t.context);
        QCOMPARE(centre.maps(), QStringList{});
        centre.addAllMaps();
        QCOMPARE(centre.cycle(), QStringList{});
    }

    void buttons() {
        TestContext t;
        t.mkdir("mod/maps");
        for (const char* f : {"c.bsp", "a.bsp", "b.bsp"})
            TestFiles::write(t.path(QStringLiteral("mod/maps/") + f), "");
        t.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, t.path("mod"));
        MapCentre centre(t.context);
        QCOMPARE(centre.maps(), (QStringList{"a.bsp", "b.bsp", "c.bsp"}));

        // No selection: the messages, nothing changes.
        t.prompts.answer(PromptAnswer::Ok).answer(PromptAnswer::Ok);
        // -1 is the row a Qt list reports when nothing is current, so the window can pass its row
        // on unchecked.
        centre.addMap(-1);
        centre.removeMap(-1);
        QCOMPARE(centre.cycle(), QStringList{});
        QCOMPARE(t.prompts.records().size(), 2);
        QCOMPARE(t.prompts.records()[0].title, QStringLiteral("Select a Map"));
        QCOMPARE(t.prompts.records()[0].text, QStringLiteral("Please select a map to add"));
        QCOMPARE(t.prompts.records()[0].icon, PromptIcon::None);
        QCOMPARE(t.prompts.records()[0].buttons, PromptButtons::Ok);
        QCOMPARE(t.prompts.records()[1].title, QStringLiteral("Select a Map"));
        QCOMPARE(t.prompts.records()[1].text, QStringLiteral("Please select a map to remove."));
        QCOMPARE(t.prompts.records()[1].icon, PromptIcon::None);

        // Row 2 is c.bsp. Added twice and followed by all three maps it gives five entries, and
        // removing row 1 then takes the second c.bsp and leaves the others in order.
        centre.addMap(2);
        centre.addMap(2);
        centre.addAllMaps();
        QCOMPARE(centre.cycle(), (QStringList{"c.bsp", "c.bsp", "a.bsp", "b.bsp", "c.bsp"}));
        centre.removeMap(1);
        QCOMPARE(centre.cycle(), (QStringList{"c.bsp", "a.bsp", "b.bsp", "c.bsp"}));
        // A row past the end is no selection.
        t.prompts.answer(PromptAnswer::Ok).answer(PromptAnswer::Ok);
        // The first rows past the end: three maps allow rows 0 to 2, and the four cycle entries
        // allow 0 to 3. Each call asks for a selection, which brings the records from two to four.
        centre.addMap(3);
        centre.removeMap(4);
        QCOMPARE(t.prompts.records().size(), 4);
        QCOMPARE(centre.cycle().size(), 4);
        centre.clearCycle();
        QCOMPARE(centre.cycle(), QStringList{});
        // Clearing empties the cycle alone; the maps stay available for adding.
        QCOMPARE(centre.maps().size(), 3);
    }
};

// No widgets are created and the prompts are scripted, so a core application without a display is
// enough.
QTEST_GUILESS_MAIN(MapCycleTest)
#include "tst_mapcycle.moc"
