// What every command does on a bad day: a full disk, a read-only file or folder, a missing
// folder, a folder or a pipe where the file should be, a device, a huge file. Each row checks
// the box and its number, that every earlier file kept its bytes, and that no game started.
#include <sys/stat.h>

#include <QtTest>
#include <functional>
#include <memory>

#include "appearance/ColourPick.h"
#include "botlab/BotLab.h"
#include "botlab/BotTable.h"
#include "chatlab/ChatLab.h"
#include "config/ConfigCommands.h"
#include "config/ConfigModel.h"
#include "core/SettingsKeys.h"
#include "launch/GameLaunch.h"
#include "mapcentre/MapCentre.h"
#include "platform/LauncherError.h"
#include "support/FaultFiles.h"
#include "support/NoRootOverride.h"
#include "support/TestFiles.h"
#include "support/TmpfsMount.h"
#include "ui/main/SetupSteps.h"

// What Scene::prepare makes of a row's target. Some tests build a fault themselves where the
// target is not a plain file in the work folder, such as a linked device or a broken source of a
// copy.
enum class Fault {
    None,
    FullDisk,
    ReadOnlyFile,
    ReadOnlyFolder,      // the target does not exist yet
    ReadOnlyFolderFile,  // the target exists and is writable
    MissingFolder,
    FolderInPlace,
    Fifo,
    DevZero,
    Huge,
};
// addColumn and QFETCH carry the value in a QVariant, which needs the type registered. The macro
// has to stand outside every namespace.
Q_DECLARE_METATYPE(Fault)

namespace {

// The content of files that exist before a command. It starts with none of the headers the
// commands write, so an overwritten file can be told from an untouched one.
const QByteArray OldBytes = "the player's own\r\nbytes\r\n";
constexpr int HugeMegabytes = 100;

// One row's folder and the fault made in it. Member order matters: the mount and the dropped
// rights go before the temporary folder is removed.
struct Scene : TestContext {
    QString work = mkdir("work");
    std::unique_ptr<TmpfsMount> disk;
    std::unique_ptr<NoRootOverride> noOverride;
    QString skip;  // why the row cannot be made here

    // This body runs before the members and the base are destroyed. The rights come back first,
    // then the folder is made writable again, because entries of a 0555 folder cannot be removed
    // without the override.
    ~Scene() {
        noOverride.reset();
        ::chmod(work.toLocal8Bit().constData(), 0755);
    }

    // Makes `fault` for the file `name` in the work folder and answers the path that the
    // command is to use. `oldFiles` are written first, as the player's earlier files.
    QString prepare(Fault fault, const QString& name, const QMap<QString, QByteArray>& oldFiles) {
        // The mount has to come before the first write: mounted later, it would hide the old files
        // beneath it. A failed mount only sets `skip`, and the caller must look at that before it
        // runs the command.
        if (fault == Fault::FullDisk) {
            disk = std::make_unique<TmpfsMount>(work, 64);
            if (!disk->mounted()) skip = disk->error();
        }
        // Written while the folder is still writable and the disk still has room, since the faults
        // below take away one or the other.
        for (auto it = oldFiles.begin(); it != oldFiles.end(); ++it)
            TestFiles::write(work + '/' + it.key(), it.value());
        QString target = work + '/' + name;
        switch (fault) {
            case Fault::FullDisk:
                // Filled only now, so that the old files found room first.
                if (disk->mounted()) disk->fill();
                break;
            case Fault::ReadOnlyFile:
                // Content first, then the mode, then the override: in another order the test could
                // lock itself out of its own preparation.
                TestFiles::write(target, OldBytes);
                ::chmod(target.toLocal8Bit().constData(), 0444);
                dropOverride();
                break;
            case Fault::ReadOnlyFolderFile:
                // The file keeps its own write permission and only the folder is closed. Opening
                // it for writing therefore works, while creating or renaming a file beside it does
                // not.
                TestFiles::write(target, OldBytes);
                [[fallthrough]];
            case Fault::ReadOnlyFolder:
                ::chmod(work.toLocal8Bit().constData(), 0555);
                dropOverride();
                break;
            case Fault::MissingFolder:
                // The folder `missing` is never made. The work folder itself stays, so its
                // snapshots can still be compared.
                target = work + QStringLiteral("/missing/") + name;
                break;
            case Fault::FolderInPlace:
                QDir().mkpath(target);
                break;
            case Fault::Fifo:
                FaultFiles::makeFifo(target);
                break;
            case Fault::DevZero:
                // The answered path lies outside the work folder, and `name` plays no part in it.
                target = QStringLiteral("/dev/zero");
                break;
            case Fault::Huge:
                FaultFiles::makeCrFile(target, HugeMegabytes);
                break;
            case Fault::None:
                break;
        }
        return target;
    }

    // Permission bits do not bind root, so a read-only row run as root would succeed where it
    // should fail. The override stays dropped until ~Scene. If it cannot be dropped, `skip` tells
    // the caller to leave the row out.
    void dropOverride() {
        noOverride = std::make_unique<NoRootOverride>();
        if (!noOverride->works())
            skip = QStringLiteral("cannot make permission bits hold for root on this machine");
    }

    // The boxes titled "Oops" and the number each showed.
    QList<int> errorNumbers() const {
        // The pattern allows several blanks before the number, so "Error Number:  75" gives 75. A
        // box titled "Oops" without a readable number gives 0, which matches neither an expected
        // error nor the empty list of a success.
        QList<int> numbers;
        static const QRegularExpression number(QStringLiteral("Error Number: +(-?\\d+)\r\n"));
        for (const auto& record : prompts.records())
            if (record.title == u"Oops") numbers << number.match(record.text).captured(1).toInt();
        return numbers;
    }
};

// Queues the answers of one command: the file dialog, the type question if asked, the error box
// if one is expected.
void script(Scene& s, const QString& path, bool question, int number) {
    // The answers are queued in the order in which the command asks. checkOutcome later demands
    // that none is left over, so a question or box that did not appear fails the row as well.
    s.prompts.chooseFile(path);
    if (question) s.prompts.answer(PromptAnswer::Yes);
    if (number) s.prompts.answer(PromptAnswer::Ok);
}

// The checks every row makes after its command: the box, and the folder's files. A command
// that succeeded may have changed `written` (relative to the work folder), and nothing else.
void checkOutcome(Scene& s, int number, QMap<QString, QByteArray> before,
                  const QString& written = QString()) {
    // The whole list is compared, so a second error box fails the row even if its number is right.
    // Number 0 stands for no box at all.
    QCOMPARE(s.errorNumbers(), number ? QList<int>{number} : QList<int>{});
    QCOMPARE(s.prompts.pending(), 0);
    QMap<QString, QByteArray> after = FaultFiles::snapshot(s.work);
    // After an error nothing is exempt: the folder must match its earlier snapshot entirely, so a
    // half-written target or an extra file fails. After a success without a `written` name the
    // files are left to the caller.
    if (!number) {
        if (written.isEmpty()) return;
        // Taken out of both maps, because the file may be new, and so only in `after`, or
        // rewritten, and so in both. Removing an absent key does nothing.
        before.remove(written);
        after.remove(written);
    }
    QCOMPARE(after, before);
}

// The rows shared by the four Save tests. A number of 0 means that the Save has to succeed in
// spite of the fault.
void addSaveRows() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("number");
    QTest::newRow("save, full disk") << Fault::FullDisk << ErrorNumber::DiskFull;
    QTest::newRow("save, read-only file") << Fault::ReadOnlyFile << ErrorNumber::PermissionDenied;
    QTest::newRow("save, read-only folder, new file")
        << Fault::ReadOnlyFolder << ErrorNumber::PermissionDenied;
    // Here the Save must write into the existing file. A way that first creates another file in
    // the same folder would be refused by the folder's mode.
    QTest::newRow("save, read-only folder, writable file") << Fault::ReadOnlyFolderFile << 0;
    QTest::newRow("save, missing folder") << Fault::MissingFolder << ErrorNumber::PathNotFound;
    QTest::newRow("save, folder in its place")
        << Fault::FolderInPlace << ErrorNumber::PathFileAccess;
    QTest::newRow("save, pipe in its place") << Fault::Fifo << ErrorNumber::PathFileAccess;
    QTest::newRow("save, device") << Fault::DevZero << ErrorNumber::PathFileAccess;
}

// Open rows: `question` whether the type question comes before the reading.
void addOpenRows(bool huge, bool hugeQuestion, int hugeNumber) {
    // The first four rows fail before the type question, so their `question` is false. The huge
    // file can be opened, and its outcome differs between the commands, which is why the caller
    // gives its number and whether the question comes.
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("question");
    QTest::newRow("open, missing folder")
        << Fault::MissingFolder << ErrorNumber::PathNotFound << false;
    QTest::newRow("open, a folder") << Fault::FolderInPlace << ErrorNumber::PathFileAccess << false;
    QTest::newRow("open, a pipe") << Fault::Fifo << ErrorNumber::PathFileAccess << false;
    QTest::newRow("open, a device") << Fault::DevZero << ErrorNumber::PathFileAccess << false;
    if (huge) QTest::newRow("open, 100 MB of CR") << Fault::Huge << hugeNumber << hugeQuestion;
}

// Runs one Save row: `save` is the command, `written` what a saved file begins with.
void saveRow(const QString& name, const std::function<void(Scene&)>& save,
             const QByteArray& written) {
    // QFETCH looks the value up by name in the current data row, so this helper can fetch what the
    // calling test's _data function added.
    QFETCH(Fault, fault);
    QFETCH(int, number);
    Scene s;
    // A neighbour of the target, there to show that a Save leaves other files alone.
    const QMap<QString, QByteArray> earlier{{QStringLiteral("earlier.cfg"), OldBytes}};
    const QString path = s.prepare(fault, name, earlier);
    // QSKIP returns from this helper only. That is enough here, as the calling tests do nothing
    // after it.
    if (!s.skip.isEmpty()) QSKIP(qPrintable(s.skip));
    // Taken after prepare, so that the fault itself does not count as a change.
    const auto before = FaultFiles::snapshot(s.work);
    script(s, path, false, number);
    save(s);
    checkOutcome(s, number, before, name);
    // In the row with a writable old file this also proves that the new content replaced OldBytes
    // from the first byte on.
    if (!number) QVERIFY(TestFiles::read(path).startsWith(written));
}

// The counterpart of saveRow. It does not look at `skip`, because the Open rows use none of the
// faults that can set it: those are the full disk and the read-only ones.
void openRow(const QString& name, const std::function<void(Scene&)>& open) {
    QFETCH(Fault, fault);
    QFETCH(int, number);
    QFETCH(bool, question);
    Scene s;
    const QString path = s.prepare(fault, name, {});
    const auto before = FaultFiles::snapshot(s.work);
    script(s, path, question, number);
    open(s);
    checkOutcome(s, number, before);
    // Opening changes no file, also when it succeeds.
    if (!number) QCOMPARE(FaultFiles::snapshot(s.work), before);
}

// The launch with a bot collection, a chat file and a map cycle chosen: every file that it
// writes lies in the modification folder, the row's work folder.
struct LaunchScene : Scene {
    ConfigModel model{prompts};
    // The game folder and the record are kept apart from the work folder, so a started game does
    // not alter the snapshots.
    QString gameDir = mkdir("game");
    QString record = path("record.txt");
    // What the launch finds in place: a talvik.cfg to replace, an autoexec.cfg with an old block
    // between the markers and a line outside it that has to stay, a config.cfg to extend, and a
    // cycle that the chosen one overwrites.
    QMap<QString, QByteArray> oldFiles{
        {"talvik.cfg", OldBytes},
        {"autoexec.cfg", "bind w +forward\r\n// TVZ\r\nold block\r\n// END TVZ\r\n"},
        {"config.cfg", "name Player\r\n"},
        {"mapcycle.txt", "\r\nold.bsp\r\n"}};

    LaunchScene() {
        TestFiles::writeFakeGame(gameDir + "/HL.exe", record);
        settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, gameDir);
        // The work folder acts as the modification folder, so the faults made by prepare hit the
        // very files that the launch writes.
        settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, work);
        model.setStartValues();
        model.setChecked(Control::chkUseBotCFG, true);
        // The chosen files lie outside the work folder. The launch has to copy them in, which
        // creates mybots.cfg and mychat.cfg there, as `oldFiles` holds neither.
        model.botCfgFile = path("choice/mybots.cfg");
        model.setChecked(Control::chkExternalChat, true);
        model.chatFile = path("choice/mychat.cfg");
        model.mapCycFile = path("choice/cycle.txt");
        TestFiles::write(model.botCfgFile,
                         "# TVZ Bot Collection\r\n\r\nbot1 \"Fred\" gordon 1 2\r\n");
        TestFiles::write(model.chatFile, "# TVZ ChatFile\r\n*\r\ngg\r\n*\r\n*\r\n");
        TestFiles::write(model.mapCycFile, "\r\nstalkyard.bsp\r\n");
    }
    // Runs before ~Scene, so the wait ends while the folders still exist.
    ~LaunchScene() {
        // A started game may still be writing its record.
        if (started) TestFiles::waitForFile(record);
    }
    // Kept in the scene and not in a local of the test, so that the destructor knows of the
    // started game even when a failed check leaves the test early.
    bool started = false;
};
}  // namespace

class FaultsTest : public QObject {
    Q_OBJECT
private slots:
    void configSave_data() { addSaveRows(); }
    void configSave() {
        saveRow(
            QStringLiteral("mine.cfg"),
            [](Scene& s) {
                ConfigModel model(s.prompts);
                model.setStartValues();
                ConfigCommands commands(s.context, model);
                commands.saveConfig();
                // A failed Save names no file in the caption.
                if (!s.errorNumbers().isEmpty()) QCOMPARE(model.configName(), "default.cfg");
            },
            "// TVZ Config\r\n\r\n");
    }
    // A file of 100 MB of carriage returns opens without an error here, after the type question
    // was answered with Yes.
    void configOpen_data() { addOpenRows(true, true, 0); }
    void configOpen() {
        openRow(QStringLiteral("mine.cfg"), [](Scene& s) {
            ConfigModel model(s.prompts);
            model.setStartValues();
            ConfigCommands commands(s.context, model);
            commands.openConfig();
            // The huge row ends without an error box, so there the caption has to name mine.cfg.
            // In the other rows the start name has to stay.
            QCOMPARE(model.configName(), s.errorNumbers().isEmpty() ? "mine.cfg" : "default.cfg");
        });
    }

    void botLab_data() {
        // Save rows, then Open rows: a file without bots ends in the empty-list error (380).
        addSaveRows();
    }
    void botLab() {
        saveRow(
            QStringLiteral("bots.cfg"),
            [](Scene& s) {
                BotTable bots;
                ColourPick pick;
                BotLab lab(s.context, bots, pick);
                // The collection gets one bot before the Save, so the expected beginning can reach
                // into the first bot line.
                lab.newBotCollection();
                lab.newBot();
                lab.saveBotCollection();
            },
            "# TVZ Bot Collection\r\n\r\nbot1 \"");
    }
    void botLabOpen_data() { addOpenRows(true, true, ErrorNumber::InvalidPropertyValue); }
    void botLabOpen() {
        openRow(QStringLiteral("bots.cfg"), [](Scene& s) {
            BotTable bots;
            ColourPick pick;
            BotLab lab(s.context, bots, pick);
            lab.openBotCollection();
            // Holds in every row: a failed Open adds nothing, and the huge file contains no bot.
            QVERIFY(lab.entries().isEmpty());
        });
    }

    void speechLab_data() { addSaveRows(); }
    void speechLab() {
        saveRow(
            QStringLiteral("chat.cfg"),
            [](Scene& s) {
                ChatLab lab(s.context);
                lab.add(ChatLab::Column::Kill, QStringLiteral("gg"));
                lab.saveChatFile();
            },
            "# TVZ ChatFile\r\n");
    }
    void speechLabOpen_data() { addOpenRows(true, true, 0); }
    void speechLabOpen() {
        openRow(QStringLiteral("chat.cfg"), [](Scene& s) {
            ChatLab lab(s.context);
            // An entry from before the Open. It must survive not only the failing rows but also
            // the huge file, which opens without an error and brings no entries.
            lab.add(ChatLab::Column::Kill, QStringLiteral("gg"));
            lab.openChatFile();
            QCOMPARE(lab.entries(ChatLab::Column::Kill), QStringList{"gg"});
        });
    }

    void mapCentre_data() { addSaveRows(); }
    void mapCentre() {
        saveRow(
            QStringLiteral("cycle.txt"),
            [](Scene& s) {
                // Nothing is added to the cycle, so the saved file is expected to begin with a
                // bare line end.
                MapCentre centre(s.context);
                centre.saveCycle();
            },
            "\r\n");
    }
    // Opening a map cycle asks no type question, so the third argument is false even for the huge
    // file.
    void mapCentreOpen_data() { addOpenRows(true, false, 0); }
    void mapCentreOpen() {
        openRow(QStringLiteral("cycle.txt"), [](Scene& s) {
            MapCentre centre(s.context);
            centre.openCycle();
            QVERIFY(centre.cycle().isEmpty());
        });
    }

    void launch_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("setup");  // what else the row changes
        QTest::addColumn<int>("number");
        QTest::newRow("healthy") << Fault::None << "" << 0;
        QTest::newRow("full disk") << Fault::FullDisk << "" << ErrorNumber::DiskFull;
        QTest::newRow("read-only talvik.cfg")
            << Fault::ReadOnlyFile << "talvik.cfg" << ErrorNumber::PermissionDenied;
        QTest::newRow("read-only folder, copies not there yet")
            << Fault::ReadOnlyFolder << "" << ErrorNumber::PermissionDenied;
        QTest::newRow("read-only folder, every file writable")
            << Fault::ReadOnlyFolderFile << "mybots.cfg" << 0;
        QTest::newRow("missing folder") << Fault::MissingFolder << "" << ErrorNumber::PathNotFound;
        QTest::newRow("talvik.cfg is a folder")
            << Fault::FolderInPlace << "talvik.cfg" << ErrorNumber::PathFileAccess;
        QTest::newRow("autoexec.cfg is a pipe")
            << Fault::Fifo << "autoexec.cfg" << ErrorNumber::PathFileAccess;
        QTest::newRow("config.cfg is a device")
            << Fault::DevZero << "config.cfg" << ErrorNumber::PathFileAccess;
        QTest::newRow("chosen bot collection is a pipe")
            << Fault::Fifo << "choice" << ErrorNumber::PathFileAccess;
        QTest::newRow("chosen map cycle is its own copy") << Fault::None << "own copy" << 0;
        QTest::newRow("chosen map cycle gone")
            << Fault::None << "no cycle" << ErrorNumber::FileNotFound;
        QTest::newRow("empty modification folder setting")
            << Fault::None << "empty mod" << ErrorNumber::PathNotFound;
        QTest::newRow("empty game folder setting")
            << Fault::None << "empty game" << ErrorNumber::PathNotFound;
    }
    void launch() {
        QFETCH(Fault, fault);
        QFETCH(QString, setup);
        QFETCH(int, number);
        LaunchScene s;
        QMap<QString, QByteArray> old = s.oldFiles;
        if (fault == Fault::ReadOnlyFolderFile) {
            // Every file that the launch writes is there already.
            old.insert("mybots.cfg", OldBytes);
            old.insert("mychat.cfg", OldBytes);
        }
        const QString name = setup.isEmpty() || setup.contains(' ') ? "talvik.cfg" : setup;
        if (fault == Fault::FolderInPlace || fault == Fault::Fifo || fault == Fault::ReadOnlyFile)
            old.remove(name);
        if (setup == "choice") {
            QFile::remove(s.model.botCfgFile);
            FaultFiles::makeFifo(s.model.botCfgFile);
            s.prepare(Fault::None, name, old);
        } else if (fault == Fault::DevZero) {
            old.remove(name);
            s.prepare(Fault::None, name, old);
            QFile::link("/dev/zero", s.work + '/' + name);
        } else {
            const QString path = s.prepare(fault, name, old);
            if (fault == Fault::MissingFolder)
                s.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation,
                                 QFileInfo(path).absolutePath());
        }
        if (!s.skip.isEmpty()) QSKIP(qPrintable(s.skip));
        if (setup == "no cycle") QFile::remove(s.model.mapCycFile);
        if (setup == "own copy") s.model.mapCycFile = s.work + "/mapcycle.txt";
        if (setup == "empty mod")
            s.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, "");
        if (setup == "empty game")
            s.settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, "");
        const auto before = FaultFiles::snapshot(s.work);
        if (number) s.prompts.answer(PromptAnswer::Ok);

        GameLaunch launch(s.context, s.model);
        s.started = launch.run();

        checkOutcome(s, number, before);
        QCOMPARE(s.started, number == 0);
        if (number) {
            QTest::qWait(50);
            QVERIFY2(!QFileInfo::exists(s.record), "a game was started");
        } else {
            const QByteArray talvik = TestFiles::read(s.work + "/talvik.cfg");
            QVERIFY(talvik.startsWith("\r\n") && talvik.contains("botcfgfile mybots.cfg\r\n"));
            QCOMPARE(TestFiles::read(s.work + "/mybots.cfg"),
                     TestFiles::read(s.model.botCfgFile) + "\r\n");
            QVERIFY(
                TestFiles::read(s.work + "/autoexec.cfg").startsWith("bind w +forward\r\n\r\n"));
            QCOMPARE(TestFiles::read(s.work + "/config.cfg"),
                     "name Player\r\nexec autoexec.cfg\r\n\r\n");
            // A cycle that is its own copy stays whole, and its first map starts.
            const bool own = setup == "own copy";
            if (own)
                QCOMPARE(TestFiles::read(s.work + "/mapcycle.txt"), s.oldFiles["mapcycle.txt"]);
            QVERIFY(TestFiles::waitForFile(s.record).contains(own ? "old.bsp" : "stalkyard.bsp"));
        }
        // Nothing is left behind in the folder but the files themselves.
        for (const QString& left : FaultFiles::snapshot(s.work).keys())
            QVERIFY2(!left.startsWith('.') || left == ".filler", qPrintable(left));
    }

    // A chosen bot collection whose name is as long as the disk allows is copied like any
    // other: the writer's temporary names beside it fit too.
    void launchWithLongFileName() {
        LaunchScene s;
        s.prepare(Fault::None, QStringLiteral("talvik.cfg"), s.oldFiles);
        const QString name = QString(248, 'b') + ".cfg";
        const QString chosen = s.path("choice/" + name);
        QVERIFY(QFile::rename(s.model.botCfgFile, chosen));
        s.model.botCfgFile = chosen;
        s.started = GameLaunch(s.context, s.model).run();
        QCOMPARE(s.errorNumbers(), QList<int>{});
        QVERIFY(s.started);
        QCOMPARE(TestFiles::read(s.work + '/' + name), TestFiles::read(chosen) + "\r\n");
    }

    // The setup's copies fail silently by design; they must never leave half a file.
    void setupCopies_data() {
        QTest::addColumn<Fault>("fault");
        // What genBat returns. The checks at the end tie it to the files: from 6 on bots.cfg must
        // be in BotConfigs, at 7 also botchat.cfg in BotChatConfigs, and at 5 neither.
        QTest::addColumn<int>("done");
        QTest::newRow("healthy") << Fault::None << 7;
        QTest::newRow("full disk") << Fault::FullDisk << 5;
        QTest::newRow("read-only program folder") << Fault::ReadOnlyFolder << 1;
        // Only bots.cfg is broken in these three rows, yet 5 also means that botchat.cfg is not
        // copied: the first failed copy ends the work.
        QTest::newRow("bots.cfg missing") << Fault::MissingFolder << 5;
        QTest::newRow("bots.cfg is a folder") << Fault::FolderInPlace << 5;
        QTest::newRow("bots.cfg is a pipe") << Fault::Fifo << 5;
    }
    void setupCopies() {
        QFETCH(Fault, fault);
        QFETCH(int, done);
        Scene s;
        const QString mod = s.mkdir("mod");
        const QByteArray bots = "bot1 Fred gordon 1 2\r\n", chat = "*\r\ngg\r\n*\r\n";
        TestFiles::write(mod + "/botchat.cfg", chat);
        // These faults hit the source in `mod`. The full disk and the read-only folder hit the
        // target folder and are made by prepare below.
        if (fault == Fault::FolderInPlace)
            QDir().mkpath(mod + "/bots.cfg");
        else if (fault == Fault::Fifo)
            FaultFiles::makeFifo(mod + "/bots.cfg");
        else if (fault != Fault::MissingFolder)
            TestFiles::write(mod + "/bots.cfg", bots);
        // Neither of these two faults creates its target, so the name "x" never becomes a file.
        if (fault == Fault::FullDisk || fault == Fault::ReadOnlyFolder) s.prepare(fault, "x", {});
        if (!s.skip.isEmpty()) QSKIP(qPrintable(s.skip));
        // Kept so that a change of the working directory during genBat can be undone before the
        // following checks and tests.
        const QString cwd = QDir::currentPath();
        QCOMPARE(SetupSteps::genBat(s.work, mod), done);
        QDir::setCurrent(cwd);
        const auto after = FaultFiles::snapshot(s.work);
        for (auto it = after.begin(); it != after.end(); ++it) {
            // The snapshot gives "folder" as the content of a folder, and .filler is what used up
            // the disk. Neither is a copy.
            if (it.value() == "folder" || it.key() == ".filler") continue;
            // Every file there is a whole copy.
            const QByteArray source = it.key().endsWith("botchat.cfg") ? chat : bots;
            // Comparing the full content is what catches a copy that broke off halfway.
            QCOMPARE(TestFiles::read(s.work + '/' + it.key()), source);
        }
        QCOMPARE(after.contains("BotConfigs/bots.cfg"), done >= 6);
        QCOMPARE(after.contains("BotChatConfigs/botchat.cfg"), done >= 7);
    }
};

// Nothing here shows a window, since the prompts are scripted, so a main function without a GUI
// application is enough.
QTEST_GUILESS_MAIN(FaultsTest)
#include "tst_faults.moc"
