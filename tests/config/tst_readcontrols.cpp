/*
 * Checks how readControls turns the model's state into two texts of console settings, and which
 * files it copies on the way. Each test sets up a ConfigFixture, changes its model or its stored
 * mod directory, runs a build and compares the texts and the files on disk byte for byte. In Save
 * mode everything goes into the config text and chosen files are named by path; in Launch mode the
 * server lines go into a text of their own, and chosen files are copied into the mod directory and
 * named without a folder. The stored mod directory has to be written before the build, since it
 * replaces the one passed in.
 */
#include <QtTest>

#include "config/ConfigFixture.h"
#include "config/ReadControls.h"
#include "core/SettingsKeys.h"
#include "platform/LauncherError.h"

namespace {

// The bot lines of the design defaults up to the last weapon, as both modes write them.
const QString DefaultBotLines =
    "\r\nbotusefov  1\r\nwaypoints  1\r\nbothearing  1\r\nbotpain  1\r\nspeedup  0\r\nbot_ai  1"
    "\r\nbotaccuracy  10\r\nbotspeed  10\r\nbotfov  90\r\nbotmsec  0"
    "\r\nmsec_min  .1\r\nmsec_max  30\r\nbot_thinkspeed  .1\r\nbot_crowbar  0\r\nbotchat  0"
    "\r\nbot_tripmines  1\r\nbot_gauss  1\r\nbot_viewdelay  1\r\nbot_angleupdate  1"
    "\r\nbweap_crowbar  0\r\nbweap_glock  10\r\nbweap_python  16\r\nbweap_mp5  18"
    "\r\nbweap_shotgun  17\r\nbweap_crossbow  15\r\nbweap_rpg  20\r\nbweap_gauss  21"
    "\r\nbweap_egon  22\r\nbweap_hornet  12\r\nbweap_grenade  13\r\nbweap_snark  14"
    "\r\nbweap_satchel  11\r\nbweap_tripmine -10";

// Every line begins with its break, so blocks can be joined without a separator. The spacing
// carries meaning: a number keeps a place for its sign after the separating space, hence two
// spaces in "maxplayers  8" but one in "bweap_tripmine -10". Text values get a single space.
const QString DefaultServerLines =
    "\r\ndeathmatch  1\r\nmp_falldamage  0\r\nmp_weaponstay  0\r\nmp_forcerespawn  0"
    "\r\nmp_footsteps  1\r\nmp_autocrosshair  0\r\nmp_flashlight  1"
    "\r\nmaxplayers  8\r\nmp_fraglimit  0\r\nmp_timelimit  0";

// The two output texts of one build. A Save build leaves server empty; a Launch build splits the
// lines between both.
struct Built {
    QString config, server;
};

}  // namespace

class ReadControlsTest : public QObject {
    Q_OBJECT

    static Built build(ConfigFixture& f, CallingSub mode, QString modDir = QString()) {
        Built b;
        // readControls may replace modDir with the stored location. Here it changes only the
        // by-value parameter, so a test that needs the resulting directory has to call
        // readControls itself.
        readControls(mode, f.model, f.context, b.config, b.server, modDir);
        return b;
    }

    // The line of `key` in a built text, or a null text when there is none.
    static QString lineOf(const QString& text, const QString& key) {
        // The key must fill the whole line or be followed by a space, so a longer key that merely
        // begins with it doesn't match. The empty piece before the leading break matches no key
        // either.
        for (const QString& line : text.split("\r\n"))
            if (line == key || line.startsWith(key + ' ')) return line;
        // A found line holds at least its key and so is never empty. That keeps "no line"
        // distinct, although QString treats null and empty as equal in comparisons.
        return QString();
    }

private slots:
    void defaultsInBothModes() {
        ConfigFixture f;
        const QString program = f.context.programDir;
        Built save = build(f, CallingSub::Save);
        QCOMPARE(save.config, DefaultBotLines + "\r\nbotcfgfile " + program +
                                  "/BotConfigs/bots.cfg\r\nchatfile " + program +
                                  "/BotChatConfigs/botchat.cfg\r\nnostartexec  0" +
                                  DefaultServerLines);
        // 33 bot lines, 3 lines for the two files and nostartexec, and 10 server lines make 46.
        QCOMPARE(save.config.count("\r\n"), 46);
        QVERIFY(save.server.isEmpty());

        const QString modDir = f.mkdir("mod");
        Built launch = build(f, CallingSub::Launch, modDir);
        // The same two default files appear here by name alone, where Save writes their full paths
        // under the program directory.
        QCOMPARE(launch.config, DefaultBotLines +
                                    "\r\nbotcfgfile bots.cfg\r\nchatfile botchat.cfg"
                                    "\r\nnostartexec  0");
        QCOMPARE(launch.server, DefaultServerLines);
        QVERIFY(QDir(modDir).isEmpty());  // nothing chosen, nothing copied
    }

    void playerSettingsAndMapCycle() {
        ConfigFixture f;
        const QString modDir = f.mkdir("mod");
        const QString cycle = f.path("cycles/my.txt");
        TestFiles::write(cycle, "crossfire.bsp\r\nstalkyard.bsp");
        f.model.setText(Control::txtPlayName, "Bob");
        f.model.playerModel = "gordon";
        f.model.topColor = "120";
        f.model.mapCycFile = cycle;
        // A negative section start counts from the end, so this takes the last five lines. Save
        // quotes the name and stores the full path of the cycle under MapCyc.
        QCOMPARE(build(f, CallingSub::Save).config.section("\r\n", -5),
                 "mp_timelimit  0\r\nname  \"Bob\"\r\nmodel  gordon\r\ntopcolor  120\r\nMapCyc " +
                     cycle);
        // Launch leaves the name unquoted and always points to mapcycle.txt, whatever the chosen
        // file is called: my.txt is copied under that fixed name.
        QCOMPARE(build(f, CallingSub::Launch, modDir).server.section("\r\n", -5),
                 "mp_timelimit  0\r\nname Bob\r\nmodel gordon\r\ntopcolor  120"
                 "\r\nmapcyclefile mapcycle.txt");
        // The copy ends every line with CR LF and adds one more break at the end, so a source
        // without a final break gains two.
        QCOMPARE(TestFiles::read(modDir + "/mapcycle.txt"),
                 QByteArray("crossfire.bsp\r\nstalkyard.bsp\r\n\r\n"));
    }

    void valueForms_data() {
        QTest::addColumn<CallingSub>("mode");
        QTest::addColumn<QStringList>("settings");  // control=text, or control=checked/unchecked
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("line");  // null: no line for the key
        // A null pointer for line becomes a null QString, which is how a row says that its key
        // must have no line.
        auto row = [](const char* name, CallingSub mode, QStringList settings, const char* key,
                      const char* line) {
            QTest::newRow(name) << mode << settings << key << (line ? QString(line) : QString());
        };
        row("max players 8, launch", CallingSub::Launch, {}, "maxplayers", "maxplayers  8");
        // Save reads the leading number of the box, so an empty text gives 0 and "12 max" gives
        // 12. Launch writes the text as it stands, which leaves the bare key when it is empty.
        row("max players empty, save", CallingSub::Save, {"txtMaxPlayer="}, "maxplayers",
            "maxplayers  0");
        row("max players empty, launch", CallingSub::Launch, {"txtMaxPlayer="}, "maxplayers",
            "maxplayers");
        row("max players word, save", CallingSub::Save, {"txtMaxPlayer=12 max"}, "maxplayers",
            "maxplayers  12");
        row("max players word, launch", CallingSub::Launch, {"txtMaxPlayer=12 max"}, "maxplayers",
            "maxplayers 12 max");
        // The limits are written while the physics text counts as zero, which holds for an empty
        // text and for a word as well as for 0. These texts ask no question, so the start values
        // .1 and 30 remain.
        row("physics empty: limits written", CallingSub::Save, {"txtPhyUpdSpd="}, "msec_max",
            "msec_max  30");
        row("physics word: limits written", CallingSub::Save, {"txtPhyUpdSpd=fast"}, "msec_min",
            "msec_min  .1");
        row("physics 5: no limits", CallingSub::Save, {"txtPhyUpdSpd=5"}, "msec_min", nullptr);
        // An emptied weapon box drops its line altogether, unlike an empty maxplayers, which still
        // writes its key.
        row("emptied weapon box", CallingSub::Save, {"txtGlock="}, "bweap_glock", nullptr);
        row("weapon text kept", CallingSub::Save, {"txtGlock=high"}, "bweap_glock",
            "bweap_glock high");
        row("constant bots", CallingSub::Save, {"chkConstant=checked", "txtNumBots=7 bots"},
            "bot_num", "bot_num  7");
        row("no constant bots", CallingSub::Save, {}, "bot_num", nullptr);
        // The cancelled questions leave both frequencies empty, and the key is written all the
        // same, without a value.
        row("chat frequencies unguarded", CallingSub::Launch, {"chkBotChat=checked"},
            "chatfreq_died", "chatfreq_died");
        // The text of the limit counts only while its box is checked: 25 is written here, but the
        // next row has the same text and gets 0.
        row("frag limit checked", CallingSub::Save, {"chkFragLimit=checked", "txtFragLimit=25"},
            "mp_fraglimit", "mp_fraglimit  25");
        row("frag limit text, unchecked", CallingSub::Save, {"txtFragLimit=25"}, "mp_fraglimit",
            "mp_fraglimit  0");
        row("no deathmatch", CallingSub::Save, {"optTeam=checked"}, "deathmatch", nullptr);
        row("checked bot file, empty path", CallingSub::Save, {"chkUseBotCFG=checked"},
            "botcfgfile", "botcfgfile");
        row("name with quotes, launch", CallingSub::Launch, {"txtPlayName=The \"One\""}, "name",
            "name The \"One\"");
        // A launch line is one console command.
        row("name with a semicolon, launch", CallingSub::Launch, {"txtPlayName=Bob;quit"}, "name",
            "name Bobquit");
        // CR, LF and the semicolon are each removed and nothing is put in their place, so the two
        // words run together on one line.
        row("weapon with CR LF, launch", CallingSub::Launch, {"txtGlock=lead\r\n;disconnect"},
            "bweap_glock", "bweap_glock leaddisconnect");
        // Cleaning comes before the test for a number: "1;5" becomes 15 and is then written in the
        // number form with two spaces.
        row("weapon that reads as a number once clean, launch", CallingSub::Launch,
            {"txtGlock=1;5"}, "bweap_glock", "bweap_glock  15");
        // Nothing is left after cleaning, yet the line stays as a bare key.
        row("weapon of a semicolon alone, launch", CallingSub::Launch, {"txtGlock=;"},
            "bweap_glock", "bweap_glock");
    }
    void valueForms() {
        QFETCH(CallingSub, mode);
        QFETCH(QStringList, settings);
        QFETCH(QString, key);
        QFETCH(QString, line);
        ConfigFixture f;
        // Cancel both chat questions: the frequencies stay empty.
        f.prompts.cancelInput().cancelInput();
        for (const QString& setting : settings) {
            const QString control = setting.section('=', 0, 0);
            // The value is everything after the first equals sign, so it may be empty or contain
            // spaces and quotes.
            const QString value = setting.section('=', 1);
            if (value == "checked")
                f.model.setChecked(controlNamed(control), true);
            else
                f.model.setText(controlNamed(control), value);
        }
        // Checking the box alone leaves the start value bots.cfg in place, so the path is cleared
        // here to get the empty case. Otherwise a Launch build would go looking for that file.
        if (f.model.isChecked(Control::chkUseBotCFG)) f.model.botCfgFile.clear();
        Built b = build(f, mode, f.mkdir("mod"));
        // Joining both texts lets a row name its key without knowing which of the two holds it in
        // that mode.
        QCOMPARE(lineOf(b.config + b.server, key), line);
    }

    void externalFilesAreCopiedIntoTheStoredModDir() {
        ConfigFixture f;
        const QString launchDir = f.mkdir("launchmod");
        const QString storedDir = f.mkdir("storedmod");
        f.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, storedDir);
        const QString bots = f.path("lab/my bots.cfg");
        const QString chat = f.path("lab/chat.cfg");
        const QString cycle = f.path("lab/cycle.txt");
        // The sources mix their line ends on purpose. A lone LF stays inside its line, a lone CR
        // ends one, and an empty file still yields a single break.
        TestFiles::write(bots, "# TVZ Bot Collection\r\nbot1 a\nb\r\n");
        TestFiles::write(chat, "");
        TestFiles::write(cycle, "\r\nmap1.bsp\rmap2.bsp");
        f.model.setChecked(Control::chkUseBotCFG, true);
        f.model.botCfgFile = bots;
        f.model.setChecked(Control::chkExternalChat, true);
        f.model.chatFile = chat;
        f.model.mapCycFile = cycle;
        QString modDir = launchDir;
        Built b;
        readControls(CallingSub::Launch, f.model, f.context, b.config, b.server, modDir);
        // The stored directory wins over the one passed in and is handed back through the
        // reference, so the caller goes on with the directory that really holds the copies.
        QCOMPARE(modDir, storedDir);
        QVERIFY(QDir(launchDir).isEmpty());
        QCOMPARE(TestFiles::read(storedDir + "/my bots.cfg"),
                 QByteArray("# TVZ Bot Collection\r\nbot1 a\nb\r\n\r\n"));
        QCOMPARE(TestFiles::read(storedDir + "/chat.cfg"), QByteArray("\r\n"));
        QCOMPARE(TestFiles::read(storedDir + "/mapcycle.txt"),
                 QByteArray("\r\nmap1.bsp\r\nmap2.bsp\r\n\r\n"));
        // A file name with a space is written bare, without quotes.
        QCOMPARE(lineOf(b.config, "botcfgfile"), "botcfgfile my bots.cfg");
        QCOMPARE(lineOf(b.config, "chatfile"), "chatfile chat.cfg");
    }

    void copiesReplaceTheFilesWhateverTheirLetterCase() {
        ConfigFixture f;
        const QString modDir = f.mkdir("mod");
        f.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        // The existing files differ from the copies' names only in letter case. On a
        // case-sensitive file system a plain write would leave two of each, and the old one could
        // still be picked up.
        TestFiles::write(modDir + "/MapCycle.TXT", "old\r\n");
        TestFiles::write(modDir + "/BOTS.cfg", "old\r\n");
        TestFiles::write(f.path("lab/bots.cfg"), "new");
        TestFiles::write(f.path("lab/c.txt"), "new");
        f.model.setChecked(Control::chkUseBotCFG, true);
        f.model.botCfgFile = f.path("lab/bots.cfg");
        f.model.mapCycFile = f.path("lab/c.txt");
        build(f, CallingSub::Launch, modDir);
        // The old spelling survives and only the content changes.
        QCOMPARE(QDir(modDir).entryList(QDir::Files), (QStringList{"BOTS.cfg", "MapCycle.TXT"}));
        QCOMPARE(TestFiles::read(modDir + "/MapCycle.TXT"), QByteArray("new\r\n\r\n"));
        QCOMPARE(TestFiles::read(modDir + "/BOTS.cfg"), QByteArray("new\r\n\r\n"));
    }

    void aFileChosenFromModDirStaysIntact() {
        ConfigFixture f;
        const QString modDir = f.mkdir("mod");
        f.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        const QByteArray bots = "# TVZ Bot Collection\r\nbot1 Al gordon 1 2\r\n";
        const QByteArray cycle = "crossfire.bsp\r\n";
        TestFiles::write(modDir + "/bots.cfg", bots);
        TestFiles::write(modDir + "/mapcycle.txt", cycle);
        f.model.setChecked(Control::chkUseBotCFG, true);
        f.model.botCfgFile = modDir + "/bots.cfg";
        f.model.mapCycFile = modDir + "/mapcycle.txt";
        Built b = build(f, CallingSub::Launch, modDir);
        // Source and target are the same file here, so it must not be rewritten: a copy would add
        // another break at its end, and opening it for writing first would empty it.
        QCOMPARE(TestFiles::read(modDir + "/bots.cfg"), bots);
        QCOMPARE(TestFiles::read(modDir + "/mapcycle.txt"), cycle);
        // Skipping the copy doesn't skip the line; the server still has to be told about the file.
        QCOMPARE(lineOf(b.server, "mapcyclefile"), "mapcyclefile mapcycle.txt");
    }

    // The server turns each entry into a command: a cycle with a break in one is refused,
    // also when it is its own copy, and the copy keeps its bytes.
    void aMapCycleEntryWithACommandBreakIsRefused_data() {
        QTest::addColumn<bool>("ownCopy");
        QTest::newRow("another file") << false;
        QTest::newRow("its own copy") << true;
    }
    void aMapCycleEntryWithACommandBreakIsRefused() {
        QFETCH(bool, ownCopy);
        ConfigFixture f;
        const QString modDir = f.mkdir("mod");
        const QByteArray old = "\r\nstalkyard.bsp\r\n\r\n";
        // The first entry is fine and only the second has the break. The old file must survive
        // even so, which means that all entries are checked before the target is touched.
        const QByteArray bad = "\r\ncrossfire.bsp\r\nbounce.bsp;quit";
        TestFiles::write(modDir + "/mapcycle.txt", ownCopy ? bad : old);
        f.model.mapCycFile = ownCopy ? modDir + "/mapcycle.txt" : f.path("cycles/bad.txt");
        if (!ownCopy) TestFiles::write(f.model.mapCycFile, bad);
        QString dir = modDir;
        Built b;
        try {
            readControls(CallingSub::Launch, f.model, f.context, b.config, b.server, dir);
            // Reached only if nothing was thrown. QFAIL records the failure and leaves the test.
            QFAIL("the build went on");
        } catch (const LauncherError& error) {
            QCOMPARE(error.number, ErrorNumber::BadFileName);
        }
        QCOMPARE(TestFiles::read(modDir + "/mapcycle.txt"), ownCopy ? bad : old);
        QVERIFY(!b.server.contains("mapcyclefile"));
    }

    void aPathWithoutFolderIsOpenedInTheWorkingDirectory() {
        ConfigFixture f;
        const QString modDir = f.mkdir("mod");
        f.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        TestFiles::write(f.path("work/bots.cfg"), "bot1 Al");
        // A decoy in the folder that Save names for the default bot file: if the bare name were
        // resolved there, the copy would hold this text.
        TestFiles::write(f.path("program/BotConfigs/bots.cfg"), "not this one");
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(f.path("work")));
        f.model.setChecked(Control::chkUseBotCFG, true);  // "bots.cfg", the start value
        Built b = build(f, CallingSub::Launch, modDir);
        // The working directory belongs to the whole process. It is put back before the
        // comparisons, because a failing QCOMPARE returns at once and would leave later tests in
        // the wrong folder.
        QDir::setCurrent(before);
        QCOMPARE(lineOf(b.config, "botcfgfile"), "botcfgfile bots.cfg");
        QCOMPARE(TestFiles::read(modDir + "/bots.cfg"), QByteArray("bot1 Al\r\n\r\n"));
    }

    void aMissingChosenFileEndsTheBuild() {
        ConfigFixture f;
        const QString modDir = f.mkdir("mod");
        f.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        f.model.setChecked(Control::chkUseBotCFG, true);
        f.model.botCfgFile = f.path("lab/gone.cfg");
        Built b;
        QString dir = modDir;
        try {
            readControls(CallingSub::Launch, f.model, f.context, b.config, b.server, dir);
            QFAIL("the build went on");
        } catch (const LauncherError& error) {
            QCOMPARE(error.number, ErrorNumber::FileNotFound);
        }
        // Text is appended as the build goes along, so the lines written before the error stay in
        // the caller's strings. The bot file comes right after the weapons, so the text ends there
        // and the server part hasn't begun.
        QCOMPARE(b.config, DefaultBotLines);
        QVERIFY(b.server.isEmpty());
        QVERIFY(QDir(modDir).isEmpty());
    }
};

// The macro defines main(), so this class needs an executable of its own, apart from the other
// test. It creates a QCoreApplication, which needs no display.
QTEST_GUILESS_MAIN(ReadControlsTest)
#include "tst_readcontrols.moc"
