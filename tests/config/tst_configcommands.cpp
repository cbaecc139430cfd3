/*
 * Runs the new, open, save and file choosing commands against a ConfigFixture and checks the
 * written bytes, the resulting model and the prompts. The model asks questions of its own through
 * the same scripted prompts as the commands, so setting a check box or loading a file can use up
 * answers too. Answers must therefore be queued before the call that needs them, in the order of
 * asking. Saving turns the model into lines of a key and a value; opening applies such lines one
 * after another, so a failure midway leaves the earlier ones in force. The two byte arrays are the
 * full text expected for the start values and for a blanked model.
 */
#include <QtTest>

#include "config/ConfigCommands.h"
#include "config/ConfigFixture.h"
#include "core/SettingsKeys.h"
#include "platform/TextFile.h"
#include "support/TestFiles.h"

namespace {

// A configuration file saved with the design defaults, "<P>" standing for the program folder.
const QByteArray DefaultFile =
    "// TVZ Config\r\n"
    "\r\n"
    "botusefov  1\r\nwaypoints  1\r\nbothearing  1\r\nbotpain  1\r\nspeedup  0\r\nbot_ai  1\r\n"
    "botaccuracy  10\r\nbotspeed  10\r\nbotfov  90\r\nbotmsec  0\r\n"
    "msec_min  .1\r\nmsec_max  30\r\nbot_thinkspeed  .1\r\nbot_crowbar  0\r\nbotchat  0\r\n"
    "bot_tripmines  1\r\nbot_gauss  1\r\nbot_viewdelay  1\r\nbot_angleupdate  1\r\n"
    "bweap_crowbar  0\r\nbweap_glock  10\r\nbweap_python  16\r\nbweap_mp5  18\r\n"
    "bweap_shotgun  17\r\nbweap_crossbow  15\r\nbweap_rpg  20\r\nbweap_gauss  21\r\n"
    "bweap_egon  22\r\nbweap_hornet  12\r\nbweap_grenade  13\r\nbweap_snark  14\r\n"
    "bweap_satchel  11\r\nbweap_tripmine -10\r\n"
    "botcfgfile <P>/BotConfigs/bots.cfg\r\nchatfile <P>/BotChatConfigs/botchat.cfg\r\n"
    "nostartexec  0\r\ndeathmatch  1\r\n"
    "mp_falldamage  0\r\nmp_weaponstay  0\r\nmp_forcerespawn  0\r\nmp_footsteps  1\r\n"
    "mp_autocrosshair  0\r\nmp_flashlight  1\r\n"
    "maxplayers  8\r\nmp_fraglimit  0\r\nmp_timelimit  0\r\n";

// The same after New: blanked, the map cycle kept.
const QByteArray BlankFile =
    "// TVZ Config\r\n"
    "\r\n"
    "botusefov  0\r\nwaypoints  0\r\nbothearing  0\r\nbotpain  0\r\nspeedup  0\r\nbot_ai  0\r\n"
    "botaccuracy  0\r\nbotspeed  0\r\nbotfov  0\r\nbotmsec  0\r\n"
    "msec_min  0\r\nmsec_max  0\r\nbot_thinkspeed  0\r\nbot_crowbar  0\r\nbotchat  0\r\n"
    "bot_tripmines  0\r\nbot_gauss  0\r\nbot_viewdelay  0\r\nbot_angleupdate  0\r\n"
    "botcfgfile <P>/BotConfigs/bots.cfg\r\nchatfile <P>/BotChatConfigs/botchat.cfg\r\n"
    "nostartexec  0\r\ndeathmatch  1\r\n"
    "mp_falldamage  0\r\nmp_weaponstay  0\r\nmp_forcerespawn  0\r\nmp_footsteps  0\r\n"
    "mp_autocrosshair  0\r\nmp_flashlight  0\r\n"
    "maxplayers  0\r\nmp_fraglimit  0\r\nmp_timelimit  0\r\nMapCyc /cycles/my.txt\r\n";

// Gives the rest of the line after "Error Number: " in the last box. The message has two blanks
// after the colon and the separator takes one, so "Error Number:  76" gives " 76" with a blank in
// front. If the last prompt was another one, the result names its title, which then shows up in
// the failed comparison.
QString oopsNumber(const ScriptedPrompts& prompts) {
    const auto& r = prompts.last();
    if (r.title != "Oops") return "no Oops box, last: " + r.title;
    return r.text.section("Error Number: ", 1).section("\r\n", 0, 0);
}

}  // namespace

// Each test makes its own fixture, and with it a model at its start values, so no test depends on
// another. ConfigCommands works on the fixture's model itself, not on a copy, so the fixture is
// declared first and outlives it.
class ConfigCommandsTest : public QObject {
    Q_OBJECT

    static QByteArray withProgramDir(QByteArray bytes, const ConfigFixture& f) {
        // The array comes in by value, so the replacement changes a copy and the shared constant
        // keeps its "<P>" marks. It has to run in each test because the program folder belongs to
        // the fixture. Standing outside the slots, it is not run as a test.
        return bytes.replace("<P>", f.context.programDir.toUtf8());
    }

private slots:
    void saveWritesTheWholeConfiguration() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        const QString path = f.path("LoadConfigs/mine");  // no extension: used as typed
        // The older content must be gone after the save, which the comparison of the whole file
        // shows.
        TestFiles::write(path, "an older file\r\n");
        f.prompts.chooseFile(path);
        commands.saveConfig();
        QCOMPARE(TestFiles::read(path), withProgramDir(DefaultFile, f));
        // The configuration is named by the last part of the path, without folder and with no
        // extension added.
        QCOMPARE(f.model.configName(), "mine");
        const auto& dialog = f.prompts.records().at(0);
        QCOMPARE(dialog.kind, ScriptedPrompts::Kind::SaveFile);
        QCOMPARE(dialog.file.filter, "Talvik Config Files (*.cfg)|*.cfg");
        QCOMPARE(dialog.file.initialFolder, f.context.programDir);
        // Nothing was chosen before, so the dialog starts without a name.
        QCOMPARE(dialog.file.fileName, QString());
        QCOMPARE(f.prompts.records().size(), 1);
    }

    void newBlanksTheModel() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        // The values set here differ from the start values, so a part that New forgets to clear
        // shows up below.
        f.model.setChecked(Control::chkConstant, true);
        f.model.setText(Control::txtNumBots, "12");
        f.model.setChecked(Control::chkUseBotCFG, true);
        f.model.setChecked(Control::chkFragLimit, true);
        f.model.setText(Control::txtFragLimit, "20");
        f.model.setText(Control::txtPlayName, "Bob");
        f.model.playerModel = "gordon";
        f.model.topColor = "1";
        f.model.bottomColor = "2";
        f.model.mapCycFile = "/cycles/my.txt";
        commands.newConfig();  // asks nothing: an unexpected box stops the test
        QCOMPARE(f.model.configName(), "blank.cfg");
        // New disables the box for the number of bots but leaves its text in place.
        QCOMPARE(f.model.text(Control::txtNumBots), "12");
        QVERIFY(!f.model.isEnabled(Control::txtNumBots));
        QVERIFY(!f.model.isEnabled(Control::cmdSelectBotCFG));
        // A limit's check box and its value box go together: unchecked means disabled and empty.
        // The frag limit had 20 in it, while the time limit was left alone, and both must end up
        // alike.
        for (const auto& [check, box] : {std::pair{Control::chkFragLimit, Control::txtFragLimit},
                                         std::pair{Control::chkTimeLimit, Control::txtTimeLimit}}) {
            QVERIFY(!f.model.isChecked(check));
            QVERIFY(!f.model.isEnabled(box));
            QCOMPARE(f.model.text(box), QString());
        }
        // The game type does not go blank: this option stays selected, and the blank file has its
        // "deathmatch  1" line.
        QVERIFY(f.model.isChecked(Control::optDeath));
        // Every variable but the map cycle is emptied, also those that no blank file shows.
        for (QString ConfigModel::*variable :
             {&ConfigModel::msecMin, &ConfigModel::msecMax, &ConfigModel::botCfgFile,
              &ConfigModel::chatFile, &ConfigModel::chatFreqKilled, &ConfigModel::chatFreqDied,
              &ConfigModel::playerModel, &ConfigModel::topColor, &ConfigModel::bottomColor})
            QVERIFY2((f.model.*variable).isEmpty(), qPrintable(f.model.*variable));

        // Saving shows how blank values are written: number settings as 0, no lines for the
        // weapons and the player name, and the standard bot and chat paths in the program folder
        // although both variables are empty.
        f.prompts.chooseFile(f.path("blank.cfg"));
        commands.saveConfig();
        QCOMPARE(TestFiles::read(f.path("blank.cfg")), withProgramDir(BlankFile, f));
    }

    void saveCancelledOrFailed() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        f.prompts.cancelFile();
        commands.saveConfig();
        QCOMPARE(f.prompts.records().size(), 1);  // no box after Cancel
        QCOMPARE(f.model.configName(), "default.cfg");

        f.prompts.chooseFile(f.dir.filePath("no such folder/a.cfg")).answer(PromptAnswer::Ok);
        commands.saveConfig();
        // A missing folder gives 76; below, a folder standing in the place of the file gives 75.
        QCOMPARE(oopsNumber(f.prompts), " 76");

        const QString folder = f.mkdir("a folder.cfg");
        f.prompts.chooseFile(folder).answer(PromptAnswer::Ok);
        commands.saveConfig();
        QCOMPARE(oopsNumber(f.prompts), " 75");
        // The failed save must not have removed or replaced the folder.
        QVERIFY(QFileInfo(folder).isDir());
        // The name follows a successful save; after two failures it is still the one from the
        // start.
        QCOMPARE(f.model.configName(), "default.cfg");
    }

    // Save, New, Open gives back the model, but for what the file format cannot keep.
    void roundTrip() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        ConfigModel& m = f.model;
        m.setChecked(Control::chkSpeedup, true);
        // The next three texts test how numbers are written: "010" is saved as 10, "0.50" as .5
        // and an empty text as 0, so all three come back changed.
        m.setText(Control::txtBotAcc, "010");
        m.setText(Control::txtThinkSpd, "0.50");
        m.setText(Control::txtMaxPlayer, "");
        // An empty weapon box gets no line in the file, and New empties the box as well, so it
        // matches after the load. "big" below is no number and comes back as typed.
        m.setText(Control::txtGlock, "");
        m.setText(Control::txtMagnum, "big");
        m.setChecked(Control::chkConstant, true);
        m.setText(Control::txtNumBots, "5");
        // Checking the box for bot chat asks two questions at once, so both answers must be in the
        // queue before.
        f.prompts.type("2").type("3");
        m.setChecked(Control::chkBotChat, true);
        m.setChecked(Control::chkTimeLimit, true);
        m.setText(Control::txtTimeLimit, "30");
        m.setText(Control::txtPlayName, "Bob");
        m.playerModel = "gordon";
        m.topColor = "120";
        m.bottomColor = "40";
        m.mapCycFile = "/cycles/my.txt";
        m.setChecked(Control::chkExternalChat, true);
        m.chatFile = "/lab/chat.cfg";
        // Taken before the save, so a change that saving itself made to the model would show up
        // too.
        const auto saved = snapshot(m);
        const QString path = f.path("LoadConfigs/trip.cfg");
        f.prompts.chooseFile(path);
        commands.saveConfig();

        // Blanking in between keeps old values from passing as loaded ones, apart from those that
        // New leaves in place, such as the map cycle.
        commands.newConfig();
        // The load checks "Bots Chat?" and puts "0" into the physics box: four questions,
        // whose answers the file's later lines replace.
        f.prompts.chooseFile(path).type("a").type("b").type("c").type("d");
        commands.openConfig();
        // The three records skipped are the two chat questions and the save dialog. The four
        // questions follow the lines of the file, where botmsec comes before botchat.
        QCOMPARE(f.prompts.titles().mid(3),
                 (QStringList{"<open>", "msec_min", "msec_max", "Chat on Death", "Chat on Kill"}));
        QCOMPARE(m.configName(), "trip.cfg");
        // The first three differences belong together: the file holds the full path of the bot
        // file, and loading it checks the box for an own bot file and enables its button. The
        // other four are number texts, saved without needless zeros or, when empty, as 0. The list
        // is sorted because differences sorts it.
        QCOMPARE(
            differences(saved, snapshot(m)),
            (QStringList{"botCfgFile: bots.cfg -> " + f.context.programDir + "/BotConfigs/bots.cfg",
                         "chkUseBotCFG.checked: 0 -> 1", "cmdSelectBotCFG.enabled: 0 -> 1",
                         "msecMin: 0.1 -> .1", "txtBotAcc.text: 010 -> 10",
                         "txtMaxPlayer.text:  -> 0", "txtThinkSpd.text: 0.50 -> .5"}));
    }

    void textsWithLeadingBlanksSurviveSaveAndOpen() {
        // The reader drops the blank of a number's sign position after the key; a text that
        // begins with blanks must still come back whole.
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        f.model.setText(Control::txtMagnum, "  big");
        // These answers just satisfy the two questions; the kill frequency is replaced on the next
        // lines.
        f.prompts.type("5").type("5");
        f.model.setChecked(Control::chkBotChat, true);
        f.model.chatFreqKilled = " often";
        f.model.topColor = "  ";
        f.model.bottomColor = " 40";  // a number: written as number text
        const QString path = f.path("blanks.cfg");
        f.prompts.chooseFile(path);
        commands.saveConfig();
        const QByteArray bytes = TestFiles::read(path);
        // Two blanks precede the text and two are its own, which makes four: one separates the
        // key, one fills the sign position that the reader drops. By the same count " often"
        // follows three blanks, and the color of two blanks leaves four at the line's end.
        QVERIFY(bytes.contains("\r\nbweap_python    big\r\n"));
        QVERIFY(bytes.contains("\r\nchatfreq_killed   often\r\n"));
        QVERIFY(bytes.contains("\r\ntopcolor    \r\n"));
        QVERIFY(bytes.contains("\r\nbottomcolor  40\r\n"));

        // A second fixture has a fresh model, so these texts can only come from the file.
        ConfigFixture g;
        // The four answers are for the same questions as in roundTrip: two for the physics box,
        // two for bot chat. The values checked below come from later lines and replace what was
        // typed.
        g.prompts.chooseFile(path).type("x").type("y").type("z").type("w");
        ConfigCommands(g.context, g.model).openConfig();
        QCOMPARE(g.model.text(Control::txtMagnum), "  big");
        QCOMPARE(g.model.chatFreqKilled, " often");
        QCOMPARE(g.model.topColor, "  ");
        // A number loses its blank, as it was written in number form and not as text.
        QCOMPARE(g.model.bottomColor, "40");
    }

    void openAsksAboutOtherFiles() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        const QString bots = f.path("BotConfigs/bots.cfg");
        // The file carries another header, and its last line has no line end but must still count.
        TestFiles::write(bots, "# TVZ Bot Collection\r\nbot1 Al gordon 1 2\r\nbotfov  45");
        // No leads back to the file dialog, and Cancel there ends the command with the model and
        // its name as they were.
        f.prompts.chooseFile(bots).answer(PromptAnswer::No).cancelFile();
        commands.openConfig();
        QCOMPARE(f.prompts.titles(), (QStringList{"<open>", "Not a TVZ Config", "<open>"}));
        const auto& question = f.prompts.records().at(1);
        QCOMPARE(question.text, ConfigCommands::NotConfigText);
        QVERIFY(question.text.startsWith("This file is not a Talvik Launcher Config File. \r\nIf"));
        QCOMPARE(question.icon, PromptIcon::Exclamation);
        QCOMPARE(question.buttons, PromptButtons::YesNo);
        QCOMPARE(question.defaultAnswer, PromptAnswer::Yes);
        QCOMPARE(f.model.text(Control::txtFOV), "90");
        QCOMPARE(f.model.configName(), "default.cfg");

        // Clearing the record makes the positions and counts below start from zero again.
        f.prompts.clear();
        // Yes loads the bot file as if it were a configuration: the lines that are no settings do
        // not stop the load, the botfov line is applied, and the name changes to that of this
        // file.
        f.prompts.chooseFile(bots).answer(PromptAnswer::Yes);
        commands.openConfig();
        QCOMPARE(f.model.text(Control::txtFOV), "45");
        QCOMPARE(f.model.configName(), "bots.cfg");

        // The header on a later line is enough.
        const QString later = f.path("later.cfg");
        // The search for the header does not stop at another comment line above it.
        TestFiles::write(later, "// written by hand\r\n// TVZ Config\r\nbotfov  60\r\n");
        f.prompts.clear();
        f.prompts.chooseFile(later);
        commands.openConfig();
        QCOMPARE(f.prompts.records().size(), 1);
        QCOMPARE(f.model.text(Control::txtFOV), "60");
    }

    void openAsksAgainForAMissingFile() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        const QString good = f.path("good.cfg");
        TestFiles::write(good, "// TVZ Config\r\n\r\nbotfov  70\r\n");
        // Each missing file takes two answers, the choice and the box, before the dialog comes
        // back. The records are therefore 0, 2 and 4 for the dialogs and 1 and 3 for the boxes.
        f.prompts.chooseFile(f.path("gone.cfg")).answer(PromptAnswer::Ok);
        f.prompts.chooseFile(f.path("gone too.cfg")).answer(PromptAnswer::Ok);
        f.prompts.chooseFile(good);
        commands.openConfig();
        QCOMPARE(f.prompts.titles(), (QStringList{"<open>", "File Does Not Exist", "<open>",
                                                  "File Does Not Exist", "<open>"}));
        const auto& box = f.prompts.records().at(1);
        QCOMPARE(box.text, "This file does not exist.  Please enter another filename.");
        QCOMPARE(box.icon, PromptIcon::Information);
        QCOMPARE(box.buttons, PromptButtons::Ok);
        // The third dialog starts without a name: the one that was not found is not offered again,
        // unlike in the chat file dialog after a No.
        QCOMPARE(f.prompts.records().at(4).file.fileName, QString());
        QCOMPARE(f.model.text(Control::txtFOV), "70");
        QCOMPARE(f.model.configName(), "good.cfg");

        // Cancel after the box ends the command without a word.
        f.prompts.clear();
        f.prompts.chooseFile(f.path("gone.cfg")).answer(PromptAnswer::Ok).cancelFile();
        commands.openConfig();
        QCOMPARE(f.prompts.titles(), (QStringList{"<open>", "File Does Not Exist", "<open>"}));
        // Still the name from the successful load above.
        QCOMPARE(f.model.configName(), "good.cfg");
    }

    void openFailureKeepsWhatWasLoaded() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        // A folder does exist, so it brings the error box and not the one for a missing file, and
        // the dialog does not return.
        f.prompts.chooseFile(f.mkdir("folder.cfg")).answer(PromptAnswer::Ok);
        commands.openConfig();
        QCOMPARE(oopsNumber(f.prompts), " 75");
        QCOMPARE(f.model.configName(), "default.cfg");

        // A name of one double quote ends the load: the lines before it stay applied.
        const QString path = f.path("quote.cfg");
        // Line by line: 100 is applied, the quotes around Bob are dropped, and the lone quote
        // fails. The second botfov and the model line after it are not reached, so the field of
        // view stays at 100 and the player model stays empty.
        TestFiles::write(path,
                         "// TVZ Config\r\n\r\nbotfov  100\r\nname  \"Bob\"\r\n"
                         "name \"\r\nbotfov  120\r\nmodel  robo\r\n");
        f.prompts.clear();
        f.prompts.chooseFile(path).answer(PromptAnswer::Ok);
        commands.openConfig();
        QCOMPARE(oopsNumber(f.prompts), " 5");
        QCOMPARE(f.model.text(Control::txtFOV), "100");
        QCOMPARE(f.model.text(Control::txtPlayName), "Bob");
        QCOMPARE(f.model.playerModel, QString());
        // The name stays although settings have changed, since it is set only by a load that got
        // through the whole file.
        QCOMPARE(f.model.configName(), "default.cfg");
    }

    // A line over TextFile::LongLine whose key is no setting changes nothing and is read
    // past, and a check box's or the game type's is applied by its start; one that would give
    // a setting its value ends the load with the error box, the lines before it applied, the
    // lines after it not, the caption unchanged.
    void openLongLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("fails");
        // One character over the limit, so the line counts as long even before a key is put in
        // front.
        const QByteArray huge(TextFile::LongLine + 1, 'x');
        QTest::newRow("no blank at all") << huge << false;
        QTest::newRow("unknown key") << "somekey " + huge << false;
        // The key is what stands before the first blank. With a blank in front it is empty, so
        // this is not the player name.
        QTest::newRow("leading blank, empty key") << " name " + huge << false;
        // Keys are compared with their case: "Name" is no setting, "name" is.
        QTest::newRow("key in other case") << "Name " + huge << false;
        // The whole rest of the line would become the value, so it cannot be judged by its start
        // and the load fails.
        QTest::newRow("the player name") << "name " + huge << true;
        QTest::newRow("a path") << "botcfgfile " + huge << true;
        // The value begins with 1 but goes on, so it is not the plain 1 that checks the box. The
        // box is checked at the start, so its clearing shows that the line was applied.
        QTest::newRow("a check box, unchecked by its start") << "bot_ai  1" + huge << false;
        QTest::newRow("the game type") << "deathmatch " + huge << false;
    }
    void openLongLines() {
        QFETCH(QByteArray, line);
        QFETCH(bool, fails);
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        const QString path = f.path("long.cfg");
        // The long line stands between two short ones. The 45 shows that the load got as far as
        // the long line; the bot speed, 7 or still 10, shows whether it went on behind it.
        TestFiles::write(path,
                         "// TVZ Config\r\n\r\nbotfov  45\r\n" + line + "\r\nbotspeed  7\r\n");
        f.prompts.chooseFile(path);
        if (fails) f.prompts.answer(PromptAnswer::Ok);
        commands.openConfig();
        QCOMPARE(f.prompts.pending(), 0);
        QCOMPARE(f.model.text(Control::txtFOV), "45");
        QCOMPARE(f.model.text(Control::txtPlayName), QString());
        // Still the start value in all rows: even the long path line must not leave a part of
        // itself here.
        QCOMPARE(f.model.botCfgFile, "bots.cfg");
        // Just the bot_ai row unchecks this box; in the others it keeps its start value.
        QCOMPARE(f.model.isChecked(Control::chkAI), !line.startsWith("bot_ai"));
        if (fails) {
            QCOMPARE(oopsNumber(f.prompts), " 14");
            QCOMPARE(f.model.text(Control::txtBotRunSpd), "10");
            QCOMPARE(f.model.configName(), "default.cfg");
        } else {
            // The file has the header and the load worked, so the open dialog is the one prompt.
            QCOMPARE(f.prompts.records().size(), 1);
            QCOMPARE(f.model.text(Control::txtBotRunSpd), "7");
            QCOMPARE(f.model.configName(), "long.cfg");
        }
    }

    void fileChoosersStoreThePath() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        f.model.setChecked(Control::chkUseBotCFG, true);
        // Two choices and then two cancels, used by the four calls below in turn. The test creates
        // no files at these paths: choosing stores the path and does not open the file.
        f.prompts.chooseFile("/lab/mine.cfg").chooseFile("/lab/talk.cfg").cancelFile().cancelFile();
        commands.selectBotFile();
        commands.selectChatFile();
        commands.selectBotFile();
        commands.selectChatFile();
        // The paths from the first round are still there, so Cancel does not empty a variable.
        QCOMPARE(f.model.botCfgFile, "/lab/mine.cfg");
        QCOMPARE(f.model.chatFile, "/lab/talk.cfg");
        QVERIFY(f.model.isChecked(Control::chkUseBotCFG));
        QCOMPARE(f.prompts.records().size(), 4);  // no box after Cancel
        for (const auto& r : f.prompts.records()) {
            QCOMPARE(r.kind, ScriptedPrompts::Kind::OpenFile);
            QCOMPARE(r.file.filter, "Talvik Config Files (*.cfg)|*.cfg");
            QCOMPARE(r.file.initialFolder, f.context.programDir);
        }
    }

    void chooseMapCycleCopiesIt() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        const QString modDir = f.mkdir("game/talvik");
        // The folder that receives the copy comes from this stored setting, so it must be written
        // before the command runs.
        f.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        const QString first = f.path("program/MapCycs/first.txt");
        const QString second = f.path("program/MapCycs/second.txt");
        TestFiles::write(first, "\r\ncrossfire.bsp\r\nbounce.bsp\r\n");
        // A single line without a line end, which the copy has to supply.
        TestFiles::write(second, "stalkyard.bsp");
        f.prompts.chooseFile(first).chooseFile(second);
        commands.chooseMapCycle();
        // The copy ends the lines with CR LF and adds one empty line at the end. The empty line at
        // the top is kept.
        QCOMPARE(TestFiles::read(modDir + "/mapcycle.txt"),
                 QByteArray("\r\ncrossfire.bsp\r\nbounce.bsp\r\n\r\n"));
        commands.chooseMapCycle();
        // 13 characters and two line ends make 17 bytes, where the copy before had 31: the old
        // content is replaced as a whole, with no rest left behind.
        QCOMPARE(TestFiles::read(modDir + "/mapcycle.txt"), QByteArray("stalkyard.bsp\r\n\r\n"));
        // The model remembers the file that was chosen, not the copy made from it.
        QCOMPARE(f.model.mapCycFile, second);
        QCOMPARE(f.prompts.last().file.filter, "Map Cycle Files (*.txt)|*.txt");
        QCOMPARE(f.prompts.last().file.initialFolder, f.context.programDir + "/MapCycs");

        // The copy in the modification folder itself stays as it is.
        f.prompts.chooseFile(modDir + "/mapcycle.txt");
        commands.chooseMapCycle();
        // Had the file been copied onto itself in the usual way, it would have grown by another
        // empty line.
        QCOMPARE(TestFiles::read(modDir + "/mapcycle.txt"), QByteArray("stalkyard.bsp\r\n\r\n"));
        QCOMPARE(f.model.mapCycFile, modDir + "/mapcycle.txt");
    }

    void chooseMapCycleFailures() {
        ConfigFixture f;
        ConfigCommands commands(f.context, f.model);
        f.model.mapCycFile = "/cycles/kept.txt";
        // No modification folder stored: nowhere to copy to, and no dialog.
        f.prompts.answer(PromptAnswer::Ok);
        commands.chooseMapCycle();
        QCOMPARE(f.prompts.titles(), QStringList{"Oops"});
        QCOMPARE(oopsNumber(f.prompts), " 76");

        const QString modDir = f.mkdir("game/talvik");
        f.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        TestFiles::write(modDir + "/mapcycle.txt", "old\r\n");
        // The queue covers two commands: a missing file with its error box, then a cancelled
        // dialog.
        f.prompts.chooseFile(f.path("gone.txt")).answer(PromptAnswer::Ok).cancelFile();
        commands.chooseMapCycle();
        // The missing map cycle ends the command with the error box; the dialog does not come back
        // as it does in openConfig.
        QCOMPARE(oopsNumber(f.prompts), " 53");
        commands.chooseMapCycle();
        QCOMPARE(f.prompts.last().kind, ScriptedPrompts::Kind::OpenFile);
        // The copy from before survives, so the target must not be emptied until the chosen file
        // has been read.
        QCOMPARE(TestFiles::read(modDir + "/mapcycle.txt"), QByteArray("old\r\n"));
        // Neither the failures nor the Cancel touch the remembered path, which changes with a
        // successful choice.
        QCOMPARE(f.model.mapCycFile, "/cycles/kept.txt");
    }
};

// No GUI application is started, so nothing here may open a real window; dialogs and boxes go
// through the scripted prompts.
QTEST_GUILESS_MAIN(ConfigCommandsTest)
#include "tst_configcommands.moc"
