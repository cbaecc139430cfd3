/*
 * Runs complete launches inside a temporary folder and checks what they leave behind: the
 * configuration files, the command line and working directory of the started process, the prompts
 * shown and the text on standard error. A test builds a LaunchFixture, changes its model, settings
 * or files, calls launch(), and then compares the results byte for byte. The started process is a
 * stand-alone fake that writes a record file, so a successful launch is confirmed by waiting for
 * that file through started(). Tests that expect a failure queue the answer to the error box
 * before they launch, because the box is shown while launch() is still running.
 */
#include <fcntl.h>
#include <unistd.h>

#include <QtTest>
#include <cstdio>
#include <optional>

#include "config/ConfigModel.h"
#include "core/SettingsKeys.h"
#include "launch/GameLaunch.h"
#include "platform/TextFile.h"
#include "support/NoRootOverride.h"
#include "support/TestFiles.h"

namespace {

// Begins with a line end but has none after the last value, so whatever is appended has to bring
// its own "\r\n". The comparison is exact, which makes the number of blanks between name and value
// part of the expectation.
const QByteArray BotLines =
    "\r\nbotusefov  1\r\nwaypoints  1\r\nbothearing  1\r\nbotpain  1\r\nspeedup  0\r\nbot_ai  1"
    "\r\nbotaccuracy  10\r\nbotspeed  10\r\nbotfov  90\r\nbotmsec  0"
    "\r\nmsec_min  .1\r\nmsec_max  30\r\nbot_thinkspeed  .1\r\nbot_crowbar  0\r\nbotchat  0"
    "\r\nbot_tripmines  1\r\nbot_gauss  1\r\nbot_viewdelay  1\r\nbot_angleupdate  1"
    "\r\nbweap_crowbar  0\r\nbweap_glock  10\r\nbweap_python  16\r\nbweap_mp5  18"
    "\r\nbweap_shotgun  17\r\nbweap_crossbow  15\r\nbweap_rpg  20\r\nbweap_gauss  21"
    "\r\nbweap_egon  22\r\nbweap_hornet  12\r\nbweap_grenade  13\r\nbweap_snark  14"
    "\r\nbweap_satchel  11\r\nbweap_tripmine -10";

// "talvik.cfg" of a launch with the design defaults.
const QByteArray DefaultTalvikCfg =
    BotLines + "\r\nbotcfgfile bots.cfg\r\nchatfile botchat.cfg\r\nnostartexec  0\r\n";

// The launcher's block in "autoexec.cfg" with the design defaults, from the start marker on.
const QByteArray DefaultBlock =
    "// TVZ\r\n"
    "\r\n"
    "deathmatch  1\r\nmp_falldamage  0\r\nmp_weaponstay  0\r\nmp_forcerespawn  0\r\n"
    "mp_footsteps  1\r\nmp_autocrosshair  0\r\nmp_flashlight  1\r\n"
    "maxplayers  8\r\nmp_fraglimit  0\r\nmp_timelimit  0\r\n"
    "// END TVZ\r\n";

// A game folder with the modification inside, a fake HL.exe that records how it was started,
// and the model of a freshly loaded main window.
struct LaunchFixture : TestContext {
    // Built on the prompts object of the base class, which exists before this member is
    // initialised. Boxes raised through the model and through the launch thus end up in the same
    // records.
    ConfigModel model{prompts};
    QString gameDir = mkdir("game");
    QString modDir = mkdir("game/talvik");
    QString record = path("record.txt");
    // Successful launches whose record has not been taken yet: launch() adds one, started()
    // subtracts one, and the destructor waits only if something is left.
    int pendingStarts = 0;

    // `storeFolders` false: a settings store that holds neither folder.
    explicit LaunchFixture(bool storeFolders = true) {
        model.setStartValues();
        if (storeFolders) {
            settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, gameDir);
            settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        }
        TestFiles::writeFakeGame(gameDir + "/HL.exe", record);
        // config.cfg has to exist before a launch: without it the launch ends with error 53, as
        // the "no config" row below expects.
        TestFiles::write(modDir + "/config.cfg", "name Player\r\n");
    }

    // A started game still writing its record would keep the folder from being removed.
    ~LaunchFixture() {
        // This body runs before the base class is destroyed, so the folder is still there while it
        // waits.
        if (pendingStarts > 0) TestFiles::waitForFile(record);
    }

    // Builds a new GameLaunch for the call, so two launches in one test share only the model, the
    // context and the files on disk.
    bool launch() {
        GameLaunch launch(context, model);
        const bool started = launch.run();
        if (started) ++pendingStarts;
        return started;
    }
    // The fake game's record: its arguments, then "cwd=" and its working directory.
    QStringList started() {
        // The game runs as a process of its own and may still be writing when launch() returns,
        // hence the wait. The record is then removed, or a later call could take the old record
        // for that of the next launch.
        const QByteArray bytes = TestFiles::waitForFile(record);
        QFile::remove(record);
        --pendingStarts;
        // Empty parts are dropped, so an argument that is an empty string would not show up in
        // this list.
        return QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
    }
    QByteArray mod(const QString& name) const { return TestFiles::read(modDir + '/' + name); }
};

// An empty value leaves its option in place without a value. For example, an empty map with "8"
// players ends in "+map", "+maxplayers", "8". A value with blanks such as "8 or 16" stays one
// argument.
QStringList argumentsWith(const QString& map, const QString& maxPlayers) {
    QStringList args{"-console", "-game",    "talvik",    "+sv_lan",
                     "1",        "+connect", "127.0.0.1", "+map"};
    if (!map.isEmpty()) args << map;
    args << "+maxplayers";
    if (!maxPlayers.isEmpty()) args << maxPlayers;
    return args;
}

// What the program writes to standard error while one of these lives.
class StandardErrorCapture {
public:
    // Redirects at the level of the file descriptor, so the output is caught whether it goes
    // through stdio or is written directly.
    explicit StandardErrorCapture(const QString& path) : m_path(path) {
        // Text still buffered belongs to the time before the capture and must go to the old
        // target.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        const int fd = open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDERR_FILENO);
        // Descriptor 2 now refers to the same open file, so the first descriptor is no longer
        // needed.
        close(fd);
    }
    // Covers a test that leaves before take(); after take() there is nothing left to undo.
    ~StandardErrorCapture() { restore(); }
    // Ends the capture for good: the old target is back before the file is read, and later output
    // is not caught.
    QByteArray take() {
        restore();
        return TestFiles::read(m_path);
    }

private:
    // Can be called repeatedly, as take() and the destructor both do; the second call finds
    // m_saved at -1 and returns. The flush has to come before dup2, or buffered text would land in
    // the old target instead of the file.
    void restore() {
        if (m_saved < 0) return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    QString m_path;
    // Duplicate of the original descriptor, owned by this object; -1 once it has been put back and
    // closed.
    int m_saved = -1;
};

}  // namespace

// Qt Test runs the private slots, and a slot ending in "_data" supplies the rows for the slot of
// the same name. Column names there must match the QFETCH names. The fixture is a local variable,
// so a row starts with fresh folders and nothing carries over from the row before.
class GameLaunchTest : public QObject {
    Q_OBJECT
private slots:
    void launchWritesTheFilesAndStartsTheGame() {
        LaunchFixture f;
        QVERIFY(f.launch());
        QCOMPARE(f.started(), argumentsWith("boot_camp.bsp", "8") << "cwd=" + f.gameDir);
        QCOMPARE(f.mod("talvik.cfg"), DefaultTalvikCfg);
        QCOMPARE(f.mod("autoexec.cfg"), "\r\n" + DefaultBlock);  // created
        // The fixture's single line is kept and the exec line is added behind it, followed by an
        // empty line.
        QCOMPARE(f.mod("config.cfg"), QByteArray("name Player\r\nexec autoexec.cfg\r\n\r\n"));
        // The full listing also proves that no temporary or backup file stays behind.
        QCOMPARE(QDir(f.modDir).entryList(QDir::Files),
                 (QStringList{"autoexec.cfg", "config.cfg", "talvik.cfg"}));
        QCOMPARE(f.prompts.records().size(), 0);
    }

    void startMapAndPlayers_data() {
        QTest::addColumn<QByteArray>("cycle");  // empty: no cycle chosen
        QTest::addColumn<QString>("maxPlayers");
        QTest::addColumn<QString>("map");
        QTest::newRow("first line") << QByteArray("crossfire.bsp\r\nbounce.bsp\r\n") << "16"
                                    << "crossfire.bsp";
        // Both leading empty lines are skipped, and the last line counts although no line end
        // follows it.
        QTest::newRow("empty lines first") << QByteArray("\r\n\r\nstalkyard.bsp") << "8"
                                           << "stalkyard.bsp";
        // Only a line of length zero is skipped. Two blanks are a line with content and are passed
        // on untrimmed as the map.
        QTest::newRow("blanks are a line") << QByteArray("\r\n  \r\nx.bsp") << "8"
                                           << "  ";
        QTest::newRow("no map in the cycle") << QByteArray("\r\n\r\n") << "8"
                                             << "";
        QTest::newRow("typed players, one argument") << QByteArray("a b.bsp") << "8 or 16"
                                                     << "a b.bsp";
        // Without a chosen cycle the start map is boot_camp.bsp, and "+maxplayers" becomes the
        // last argument because no value follows it.
        QTest::newRow("no players typed") << QByteArray() << ""
                                          << "boot_camp.bsp";
    }
    void startMapAndPlayers() {
        QFETCH(QByteArray, cycle);
        QFETCH(QString, maxPlayers);
        QFETCH(QString, map);
        LaunchFixture f;
        if (!cycle.isEmpty()) {
            f.model.mapCycFile = f.path("program/MapCycs/c.txt");
            TestFiles::write(f.model.mapCycFile, cycle);
        }
        f.model.setText(Control::txtMaxPlayer, maxPlayers);
        QVERIFY(f.launch());
        QCOMPARE(f.started(), argumentsWith(map, maxPlayers) << "cwd=" + f.gameDir);
        // The configuration names mapcycle.txt although the chosen file is called c.txt. The line
        // ends on both sides make sure that a whole line is matched.
        if (!cycle.isEmpty())
            QVERIFY(f.mod("autoexec.cfg").contains("\r\nmapcyclefile mapcycle.txt\r\n"));
    }

    void autoexecKeepsTheLinesOutsideTheBlock_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("kept");
        // The three lines from start to end marker vanish. The last line had no line end and gets
        // one when it is written back.
        QTest::newRow("lines around an old block")
            << QByteArray("bind x jump\r\n// TVZ\r\nmaxplayers 4\r\n// END TVZ\r\nsensitivity 3")
            << QByteArray("bind x jump\r\nsensitivity 3\r\n");
        // An end marker counts only after a start marker; here it is kept like any other line.
        QTest::newRow("stray end marker")
            << QByteArray("a\r\n// END TVZ\r\nb\r\n") << QByteArray("a\r\n// END TVZ\r\nb\r\n");
        // A marker has to match the whole line exactly, so a trailing blank or small letters make
        // it ordinary text.
        QTest::newRow("markers with a blank or in another case")
            << QByteArray("// TVZ \r\nx\r\n// tvz\r\n y\r\n")
            << QByteArray("// TVZ \r\nx\r\n// tvz\r\n y\r\n");
        // From the first start marker on everything is dropped, including the second marker and
        // "c", as no end marker closes the block.
        QTest::newRow("start without end drops the rest")
            << QByteArray("a\r\n// TVZ\r\nb\r\n// TVZ\r\nc") << QByteArray("a\r\n");
        QTest::newRow("two blocks")
            << QByteArray("// TVZ\r\nx\r\n// END TVZ\r\nm\r\n// TVZ\r\ny\r\n// END TVZ\r\n")
            << QByteArray("m\r\n");
        // Lines end at "\r\n" only. "// TVZ\n// END TVZ" is therefore one line that equals neither
        // marker, and it is kept with its line feed.
        QTest::newRow("lone line feeds are ordinary")
            << QByteArray("a\nb\r\n// TVZ\n// END TVZ\r\n")
            << QByteArray("a\nb\r\n// TVZ\n// END TVZ\r\n");
        // An empty file has no lines, not one empty line, so the result equals that of a file that
        // did not exist.
        QTest::newRow("empty file") << QByteArray() << QByteArray();
    }
    void autoexecKeepsTheLinesOutsideTheBlock() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, kept);
        LaunchFixture f;
        TestFiles::write(f.modDir + "/autoexec.cfg", before);
        QVERIFY(f.launch());
        QCOMPARE(f.mod("autoexec.cfg"), kept + "\r\n" + DefaultBlock);
    }

    void twoLaunchesInARow() {
        LaunchFixture f;
        TestFiles::write(f.modDir + "/autoexec.cfg", "bind x jump");
        TestFiles::write(f.modDir + "/config.cfg", "name Player\r\nbind w +forward");
        QVERIFY(f.launch());
        // Takes the first record before the second launch, so that the next call waits for the new
        // one.
        QVERIFY(!f.started().isEmpty());
        QVERIFY(f.launch());
        QVERIFY(!f.started().isEmpty());
        // The first launch writes the bind line, an empty line and the block. The second replaces
        // the block but keeps that empty line as a line outside it, and puts its own empty line in
        // front of the new block, which makes two.
        QCOMPARE(f.mod("autoexec.cfg"), "bind x jump\r\n\r\n\r\n" + DefaultBlock);
        // The exec line is appended per launch without looking for an earlier one, so two launches
        // leave two of them. talvik.cfg, in contrast, is written anew as a whole.
        QCOMPARE(f.mod("config.cfg"), QByteArray("name Player\r\nbind w +forward\r\n"
                                                 "exec autoexec.cfg\r\n\r\n"
                                                 "exec autoexec.cfg\r\n\r\n"));
        QCOMPARE(f.mod("talvik.cfg"), DefaultTalvikCfg);
    }

    void externalFilesAreCopiedAndNamed() {
        LaunchFixture f;
        TestFiles::write(f.path("program/BotConfigs/mine.cfg"), "# TVZ Bot Collection\r\nbot1 Al");
        TestFiles::write(f.path("program/BotChatConfigs/talk.cfg"), "# TVZ ChatFile\r\n");
        f.model.setChecked(Control::chkUseBotCFG, true);
        f.model.botCfgFile = f.path("program/BotConfigs/mine.cfg");
        f.model.setChecked(Control::chkExternalChat, true);
        f.model.chatFile = f.path("program/BotChatConfigs/talk.cfg");
        QVERIFY(f.launch());
        // The copy ends its last line and adds an empty one. "bot1 Al" had no line end and gains
        // two; the chat file already ended in one and gains one more.
        QCOMPARE(f.mod("mine.cfg"), QByteArray("# TVZ Bot Collection\r\nbot1 Al\r\n\r\n"));
        QCOMPARE(f.mod("talk.cfg"), QByteArray("# TVZ ChatFile\r\n\r\n"));
        // The files are named without their folder, since the game is to read the copies in the
        // modification folder.
        QVERIFY(f.mod("talvik.cfg")
                    .endsWith("\r\nbotcfgfile mine.cfg\r\nchatfile talk.cfg\r\n"
                              "nostartexec  0\r\n"));
    }

    // The game's and the modification's files are found whatever their letter case.
    void filesInAnotherLetterCase() {
        LaunchFixture f;
        // The usual spellings have to go first, or on a case-sensitive file system both would
        // exist and the search would prove nothing.
        QFile::remove(f.gameDir + "/HL.exe");
        QFile::remove(f.modDir + "/config.cfg");
        TestFiles::writeFakeGame(f.gameDir + "/hl.exe", f.record);
        TestFiles::write(f.modDir + "/Talvik.cfg", "old\r\n");
        TestFiles::write(f.modDir + "/AUTOEXEC.CFG", "bind x jump\r\n");
        TestFiles::write(f.modDir + "/Config.cfg", "");
        QVERIFY(f.launch());
        QVERIFY(!f.started().isEmpty());
        // Three names in their old spelling show that the existing files were rewritten and no
        // lower-case twins were created beside them.
        QCOMPARE(QDir(f.modDir).entryList(QDir::Files),
                 (QStringList{"AUTOEXEC.CFG", "Config.cfg", "Talvik.cfg"}));
        QCOMPARE(f.mod("Talvik.cfg"), DefaultTalvikCfg);
        QCOMPARE(f.mod("AUTOEXEC.CFG"), "bind x jump\r\n\r\n" + DefaultBlock);
        QCOMPARE(f.mod("Config.cfg"), QByteArray("exec autoexec.cfg\r\n\r\n"));
    }

    // Without a stored modification folder the launch uses the built-in one, also for the
    // copies, whose own reading of the store finds nothing.
    void noStoredFoldersUsesTheDefaults() {
        LaunchFixture f(false);
        // The built-in folders are expected below the test's own folder, so they can be created
        // here without touching the real system.
        const QString game = f.mkdir("drive_c/sierra/half-life");
        const QString mod = f.mkdir("drive_c/sierra/half-life/talvik");
        TestFiles::writeFakeGame(game + "/HL.exe", f.record);
        TestFiles::write(mod + "/config.cfg", "");
        TestFiles::write(f.path("lab/b.cfg"), "bot1 Al");
        f.model.setChecked(Control::chkUseBotCFG, true);
        f.model.botCfgFile = f.path("lab/b.cfg");
        QVERIFY(f.launch());
        QCOMPARE(f.started().constLast(), "cwd=" + game);
        // b.cfg in this listing shows that the copy went to the same built-in folder as the
        // written files.
        QCOMPARE(QDir(mod).entryList(QDir::Files),
                 (QStringList{"autoexec.cfg", "b.cfg", "config.cfg", "talvik.cfg"}));
    }

    // "fault" selects the branch that damages the set-up, and "number" keeps the blank that
    // precedes it in the message. "unchanged" lists files that come after the failing step and
    // must stay as they were: a failure at autoexec.cfg, for instance, leaves only config.cfg in
    // the list. Files not listed are not compared.
    void failuresStartNoGame_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("unchanged");  // files of the modification folder
        const QStringList all{"talvik.cfg", "autoexec.cfg", "config.cfg"};
        QTest::newRow("chosen bot file deleted") << "bot file"
                                                 << " 53" << all;
        QTest::newRow("chosen map cycle deleted") << "map cycle"
                                                  << " 53" << all;
        QTest::newRow("talvik.cfg cannot be written")
            << "talvik dir"
            << " 75" << QStringList{"autoexec.cfg", "config.cfg"};
        QTest::newRow("autoexec.cfg cannot be read") << "autoexec dir"
                                                     << " 75" << QStringList{"config.cfg"};
        QTest::newRow("missing config.cfg") << "no config"
                                            << " 53" << QStringList();
        QTest::newRow("config.cfg cannot be written") << "config dir"
                                                      << " 75" << QStringList();
        QTest::newRow("missing HL.exe") << "no game"
                                        << " 53" << QStringList();
        QTest::newRow("HL.exe cannot be started") << "game not executable"
                                                  << " 75" << QStringList();
        QTest::newRow("missing modification folder") << "no mod"
                                                     << " 76" << QStringList();
        // A folder that refuses new files still lets its writable files be rewritten; a file
        // that has to be created there cannot be.
        QTest::newRow("read-only modification folder, talvik.cfg missing")
            << "read-only"
            << " 70" << QStringList{"autoexec.cfg", "config.cfg"};
    }
    void failuresStartNoGame() {
        QFETCH(QString, fault);
        QFETCH(QString, number);
        QFETCH(QStringList, unchanged);
        LaunchFixture f;
        // Empty except for the read-only row. Declared after the fixture, it is destroyed first,
        // so the fixture's clean-up runs with the usual rights.
        std::optional<NoRootOverride> noOverride;
        TestFiles::write(f.modDir + "/talvik.cfg", "botfov  45\r\n");
        TestFiles::write(f.modDir + "/autoexec.cfg", "bind x jump\r\n");
        QMap<QString, QByteArray> before;
        // Read before the damage is done, so a row must not list a file that its own fault
        // removes.
        for (const QString& name : unchanged) before[name] = f.mod(name);

        if (fault == "bot file" || fault == "map cycle") {
            const QString chosen = f.path("program/chosen.txt");  // chosen, then deleted
            f.model.setChecked(Control::chkUseBotCFG, fault == "bot file");
            // The path is set for both faults, but the box is ticked only for "bot file"; in the
            // other row the missing map cycle is the fault under test.
            f.model.botCfgFile = chosen;
            if (fault == "map cycle") f.model.mapCycFile = chosen;
        } else if (fault.endsWith(" dir")) {
            // "talvik dir" becomes "talvik.cfg". A folder of that name takes the file's place, so
            // opening it as a file fails, even for root.
            const QString name = fault.section(' ', 0, 0) + ".cfg";
            QFile::remove(f.modDir + '/' + name);
            QDir().mkpath(f.modDir + '/' + name);
        } else if (fault == "no config") {
            QFile::remove(f.modDir + "/config.cfg");
        } else if (fault == "no game") {
            QFile::remove(f.gameDir + "/HL.exe");
        } else if (fault == "game not executable") {
            // Without any execute permission not even root can start it.
            QFile::setPermissions(f.gameDir + "/HL.exe", QFile::ReadOwner | QFile::WriteOwner);
        } else if (fault == "no mod") {
            QDir(f.modDir).removeRecursively();
        } else if (fault == "read-only") {
            QFile::remove(f.modDir + "/talvik.cfg");
            // Without the write permission the folder can still be listed and entered, but no file
            // can be created in it.
            QFile::setPermissions(f.modDir, QFile::ReadOwner | QFile::ExeOwner);
            noOverride.emplace();
            if (!noOverride->works()) {
                // QSKIP returns from the function, so the rights have to be restored before it; a
                // folder left read-only could not be emptied at the end.
                noOverride.reset();
                QFile::setPermissions(f.modDir,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QSKIP("root writes into a read-only folder");
            }
        }
        f.prompts.answer(PromptAnswer::Ok);
        const bool started = f.launch();
        // Undone before the first check, because a failing check returns at once and would leave
        // the folder read-only.
        noOverride.reset();
        QFile::setPermissions(f.modDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!started);
        QCOMPARE(f.prompts.titles(), QStringList{"Oops"});
        // Cuts out the rest of the line behind "Error Number: ". From "Error Number:  53\r\n" this
        // leaves " 53" with its second blank, which is why the rows carry one.
        QCOMPARE(f.prompts.last().text.section("Error Number: ", 1).section("\r\n", 0, 0), number);
        QCOMPARE(f.prompts.last().icon, PromptIcon::Exclamation);
        for (const QString& name : unchanged) QCOMPARE(f.mod(name), before[name]);
        QTest::qWait(100);  // a game started by mistake would record by now
        QVERIFY(!QFileInfo::exists(f.record));
    }

    void windowsGameRunsThroughWine_data() {
        QTest::addColumn<bool>("wineInstalled");
        QTest::newRow("wine installed") << true;
        QTest::newRow("wine missing") << false;
    }
    void windowsGameRunsThroughWine() {
        QFETCH(bool, wineInstalled);
        LaunchFixture f;
        // "MZ" is the mark at the start of a Windows executable, which replaces the fake game that
        // could be started directly.
        TestFiles::write(f.gameDir + "/HL.exe", "MZ\x90\x00");
        // PATH holds only a folder with a fake wine, or with nothing.
        const QString bin = f.mkdir("bin");
        if (wineInstalled) {
            TestFiles::writeFakeGame(f.path("fakegame"), f.record);
            // The script inherits the PATH that holds only the bin folder, so it sets a usable one
            // for the fake game. "$@" passes the arguments on unchanged, blanks included.
            TestFiles::write(bin + "/wine", "#!/bin/sh\nPATH=/usr/bin:/bin exec '" +
                                                f.path("fakegame").toUtf8() + "' \"$@\"\n");
            QFile::setPermissions(bin + "/wine", QFile::ReadOwner | QFile::ExeOwner);
        }
        const QByteArray path = qgetenv("PATH");
        // Replaces PATH for this whole process, which keeps a wine installed on the machine from
        // being found.
        qputenv("PATH", bin.toLocal8Bit());
        f.prompts.answer(PromptAnswer::Ok);
        StandardErrorCapture standardError(f.path("stderr.txt"));
        const bool started = f.launch();
        const QByteArray written = standardError.take();
        // Both the captured standard error and PATH are back to normal before the checks, as a
        // failing one leaves the function.
        qputenv("PATH", path);

        QCOMPARE(started, wineInstalled);
        if (wineInstalled) {
            // With wine the path of HL.exe comes first, followed by the same arguments as in a
            // direct start, and the working directory is still the game folder.
            QCOMPARE(f.started(), QStringList(f.gameDir + "/HL.exe")
                                      << argumentsWith("boot_camp.bsp", "8") << "cwd=" + f.gameDir);
            QCOMPARE(written, QByteArray());
            QCOMPARE(f.prompts.records().size(), 0);
            return;
        }
        // The error box stays as for any game that cannot be started ...
        QCOMPARE(f.prompts.titles(), QStringList{"Oops"});
        QVERIFY(f.prompts.last().text.contains("Error Number:  75\r\n"));
        QVERIFY(!f.prompts.last().text.contains("wine"));
        // ... and one line on standard error names what is missing.
        QCOMPARE(written.count('\n'), 1);
        // Together with the count of one, this means a single, complete line.
        QVERIFY(written.endsWith('\n'));
        QVERIFY2(written.contains("HL.exe") && written.contains("\"wine\" is not installed"),
                 written.constData());
    }

    // A line over TextFile::LongLine: a chosen file is copied a block at a time, byte for
    // byte; a file whose lines the launch reads (the kept lines, the start map) fails the
    // launch with error 14 and changes nothing.
    void longLines_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("starts");
        QTest::newRow("the chosen bot collection") << "bot file" << true;
        QTest::newRow("the chosen chat file") << "chat file" << true;
        QTest::newRow("autoexec.cfg") << "autoexec.cfg" << false;
        QTest::newRow("config.cfg") << "config.cfg" << false;
        QTest::newRow("the map cycle's first map") << "map cycle" << false;
    }
    void longLines() {
        QFETCH(QString, file);
        QFETCH(bool, starts);
        LaunchFixture f;
        // The lone "\r" tests the line ends of the copy: it comes out as "\r\n" below. The second
        // line is four characters longer than TextFile::LongLine.
        const QByteArray huge = "x\rlong" + QByteArray(TextFile::LongLine, 'y') + "\r\nz";
        const QString chosen = f.path("program/chosen.cfg");
        TestFiles::write(f.modDir + "/talvik.cfg", "botfov  45\r\n");
        TestFiles::write(f.modDir + "/autoexec.cfg", "bind x jump\r\n");
        if (file == "bot file" || file == "chat file" || file == "map cycle") {
            // For the map cycle "x\r" is cut off, so that the long line comes first and is the one
            // read as the start map.
            TestFiles::write(chosen, file == "map cycle" ? huge.mid(2) : huge);
            f.model.setChecked(Control::chkUseBotCFG, file == "bot file");
            // The bot and chat paths both point to the chosen file; the ticked box decides which
            // of them is tested.
            f.model.botCfgFile = chosen;
            f.model.setChecked(Control::chkExternalChat, file == "chat file");
            f.model.chatFile = chosen;
            if (file == "map cycle") f.model.mapCycFile = chosen;
        } else {
            TestFiles::write(f.modDir + '/' + file, huge);
        }
        // Taken after the long line is in place, so the comparison at the end covers the whole
        // modification folder, including the long file itself.
        QMap<QString, QByteArray> before;
        for (const QString& name : QDir(f.modDir).entryList(QDir::Files))
            before[name] = f.mod(name);
        if (!starts) f.prompts.answer(PromptAnswer::Ok);
        QCOMPARE(f.launch(), starts);
        if (starts) {
            QCOMPARE(f.mod("chosen.cfg"),
                     "x\r\nlong" + QByteArray(TextFile::LongLine, 'y') + "\r\nz\r\n\r\n");
            // One entry more than the arguments, for the "cwd=" line. The call also takes the
            // record, so the destructor has nothing to wait for.
            QCOMPARE(f.started().size(), argumentsWith("boot_camp.bsp", "8").size() + 1);
            return;
        }
        QCOMPARE(f.prompts.titles(), QStringList{"Oops"});
        QVERIFY(f.prompts.last().text.contains("Error Number:  14\r\n"));
        // Compares two sorted lists: the folder listing by name and the keys of the map. An added
        // or a missing file would show here.
        QCOMPARE(QDir(f.modDir).entryList(QDir::Files), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(f.mod(it.key()), it.value());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The include below brings in the
// meta-object code, which a Q_OBJECT class defined in a source file needs.
QTEST_GUILESS_MAIN(GameLaunchTest)
#include "tst_gamelaunch.moc"
