/*
 * Feeds configuration lines to readDataStr and checks what they do to the launcher's model. The
 * two data-driven tests take one line per row and compare snapshots of the model from before and
 * after the call, so a change that the row does not list fails it. The other tests send several
 * lines through one fixture, because the result then depends on their order. Prompts are scripted,
 * so a question raised during a load is answered from a queue and can be counted afterwards.
 */
#include <QtTest>

#include "config/ConfigFixture.h"
#include "config/ReadDataStr.h"
#include "platform/LauncherError.h"

class ReadDataStrTest : public QObject {
    Q_OBJECT

    // A model whose values differ from what the lines below set, so that every change shows.
    static void prepare(ConfigFixture& f) {
        // The Team box is set so that the deathmatch rows show both halves of the switch, and the
        // frag limit is 3 so that a zero written by "mp_fraglimit  0" would be noticed.
        f.model.setChecked(Control::chkFOV, false);
        f.model.setText(Control::txtPlayName, "Keep");
        f.model.setText(Control::txtFragLimit, "3");
        f.model.setChecked(Control::optTeam, true);
        f.model.playerModel = "gordon";
        f.model.mapCycFile = "/cycles/old.txt";
    }

    // The lines share one model and context, so each meets what the earlier ones left. An
    // exception is not caught here and ends the sequence.
    static void apply(ConfigFixture& f, const QStringList& lines) {
        for (const QString& line : lines) readDataStr(line, f.model, f.context);
    }

private slots:
    void linesThatChangeNothing_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("error");  // the failure that ends the load; 0: none
        QTest::newRow("header") << "// TVZ Config" << 0;
        QTest::newRow("empty line") << "" << 0;
        QTest::newRow("leading blank: empty key") << " botusefov  1" << 0;
        QTest::newRow("key in another case") << "Botusefov  1" << 0;
        QTest::newRow("unknown key") << "bot_skill  5" << 0;
        QTest::newRow("bot collection line") << "bot1 Al gordon 1 2" << 0;
        QTest::newRow("map cycle alone") << "MapCyc" << 0;
        QTest::newRow("frag limit 0") << "mp_fraglimit  0" << 0;
        QTest::newRow("time limit word") << "mp_timelimit soon" << 0;
        QTest::newRow("button tag") << "mapcycle 1" << 0;
        // A name of one double quote has no two quotes to lose.
        QTest::newRow("quote alone") << "name  \"" << ErrorNumber::InvalidArgument;
        QTest::newRow("quote alone after one blank") << "name \"" << ErrorNumber::InvalidArgument;
    }
    void linesThatChangeNothing() {
        QFETCH(QString, line);
        QFETCH(int, error);
        ConfigFixture f;
        prepare(f);
        const auto before = snapshot(f.model);
        int failed = 0;
        try {
            readDataStr(line, f.model, f.context);
        } catch (const LauncherError& e) {
            failed = e.number;
        }
        QCOMPARE(failed, error);
        // Compared after a failure too: a line that throws must leave no partial change behind.
        QCOMPARE(differences(before, snapshot(f.model)), QStringList());
    }

    void whatALineSets_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("changes");  // every entry of the snapshot that changes
        auto row = [](const char* line, QStringList changes) {
            QTest::newRow(line) << QString(line) << changes;
        };
        row("botusefov  1", {"chkFOV.checked: 0 -> 1"});
        row("botusefov 1", {"chkFOV.checked: 0 -> 1"});
        // The box starts checked, and a 1 with a blank after it, no value at all and the word true
        // each clear it.
        row("bot_ai  1 ", {"chkAI.checked: 1 -> 0"});
        row("bot_ai", {"chkAI.checked: 1 -> 0"});
        row("bot_ai  true", {"chkAI.checked: 1 -> 0"});
        // The first blank ends the key. A second one, which written numbers have in place of a
        // minus sign, is dropped here: "botfov  120" gives 120, just as "botaccuracy 12" gives 12.
        row("botfov  120", {"txtFOV.text: 90 -> 120"});
        row("botfov", {"txtFOV.text: 90 -> "});
        row("botaccuracy 12", {"txtBotAcc.text: 10 -> 12"});
        row("bot_thinkspeed  .50", {"txtThinkSpd.text: 0.1 -> .50"});
        row("bweap_crowbar -10", {"txtCrowbar.text: 0 -> -10"});
        row("maxplayers  16", {"txtMaxPlayer.text: 8 -> 16"});
        row("msec_max  40", {"msecMax: 30 -> 40"});
        row("chatfreq_killed", {"chatFreqKilled: 5 -> "});
        row("chatfreq_died  1 2", {"chatFreqDied: 5 -> 1 2"});
        row("bot_num  5", {"chkConstant.checked: 0 -> 1", "txtNumBots.text: 7 -> 5",
                           "txtNumBots.enabled: 0 -> 1", "lblNumBots.enabled: 0 -> 1"});
        // Neither a zero nor a missing value counts as a number of bots: the text stays 7 and the
        // box stays clear.
        row("bot_num  0", {});
        row("bot_num", {});
        // A file name is all that follows the first blank, so two blanks in the line leave one at
        // the front of the stored name.
        row("botcfgfile  /lab/b.cfg",
            {"chkUseBotCFG.checked: 0 -> 1", "cmdSelectBotCFG.enabled: 0 -> 1",
             "botCfgFile: bots.cfg ->  /lab/b.cfg"});
        // Without a value the default path under the program folder is stored, but the box and its
        // button stay as they were.
        row("botcfgfile", {"botCfgFile: bots.cfg -> <P>/BotConfigs/bots.cfg"});
        row("chatfile c:\\lab\\chat.cfg",
            {"chkExternalChat.checked: 0 -> 1", "cmdSelectBotChat.enabled: 0 -> 1",
             "chatFile: botchat.cfg -> c:\\lab\\chat.cfg"});
        row("chatfile", {"chatFile: botchat.cfg -> <P>/BotChatConfigs/botchat.cfg"});
        row("deathmatch", {"optDeath.checked: 0 -> 1", "optTeam.checked: 1 -> 0"});
        row("deathmatch 0", {"optDeath.checked: 0 -> 1", "optTeam.checked: 1 -> 0"});
        row("mp_fraglimit  20", {"chkFragLimit.checked: 0 -> 1", "txtFragLimit.text: 3 -> 20",
                                 "txtFragLimit.enabled: 0 -> 1"});
        row("mp_timelimit  30", {"chkTimeLimit.checked: 0 -> 1", "txtTimeLimit.text:  -> 30",
                                 "txtTimeLimit.enabled: 0 -> 1"});
        row("name  \"Bob\"", {"txtPlayName.text: Keep -> Bob"});
        row("name Bob", {"txtPlayName.text: Keep -> Bob"});
        // An opening quote costs the value its first and last characters, whatever the last one
        // is: "Bob becomes Bo, and three quotes become one. A lone quote is too short for that,
        // hence its error in the table further up.
        row("name  \"Bob", {"txtPlayName.text: Keep -> Bo"});
        row("name  \"\"\"", {"txtPlayName.text: Keep -> \""});
        row("name", {"txtPlayName.text: Keep -> "});
        row("model", {"playerModel: gordon -> "});
        row("model  robo", {"playerModel: gordon -> robo"});
        row("topcolor  120", {"topColor:  -> 120"});
        row("bottomcolor  -5", {"bottomColor:  -> -5"});
        row("MapCyc  /cycles/new.txt", {"mapCycFile: /cycles/old.txt ->  /cycles/new.txt"});
    }
    void whatALineSets() {
        QFETCH(QString, line);
        QFETCH(QStringList, changes);
        ConfigFixture f;
        prepare(f);
        // The comparison is between ordered lists, so the expected entries are sorted, once the
        // real folder is filled in.
        changes.replaceInStrings("<P>", f.context.programDir);
        changes.sort();
        const auto before = snapshot(f.model);
        readDataStr(line, f.model, f.context);
        QCOMPARE(differences(before, snapshot(f.model)), changes);
        QCOMPARE(f.prompts.records().size(), 0);
    }

    void questionsAskedMidLoadAreReplacedByLaterLines() {
        ConfigFixture f;
        f.model.setText(Control::txtPhyUpdSpd, "10");
        // The answers are taken in the order of the titles below: 9 for msec_min, 8 for msec_max,
        // 7 for Chat on Death and the cancel for Chat on Kill.
        f.prompts.type("9").type("8").type("7").cancelInput();
        apply(f, {"botmsec  0", "msec_min  .2", "msec_max  40", "botchat  1", "chatfreq_killed  3",
                  "chatfreq_died  4"});
        QCOMPARE(f.prompts.titles(),
                 (QStringList{"msec_min", "msec_max", "Chat on Death", "Chat on Kill"}));
        QCOMPARE(f.model.msecMin, ".2");
        QCOMPARE(f.model.msecMax, "40");
        QCOMPARE(f.model.chatFreqKilled, "3");
        QCOMPARE(f.model.chatFreqDied, "4");

        // The box already holds the single zero and the box is already checked: no questions.
        apply(f, {"botmsec  0", "botchat  1"});
        QCOMPARE(f.prompts.records().size(), 4);
    }

    void bothLimitsLeaveTheLastOneChecked() {
        ConfigFixture f;
        // The second limit clears the first one's box and disables its field, but leaves the text
        // 20 in it.
        apply(f, {"mp_fraglimit  20", "mp_timelimit  30"});
        QVERIFY(!f.model.isChecked(Control::chkFragLimit));
        QVERIFY(!f.model.isEnabled(Control::txtFragLimit));
        QCOMPARE(f.model.text(Control::txtFragLimit), "20");
        QVERIFY(f.model.isChecked(Control::chkTimeLimit));
        QVERIFY(f.model.isEnabled(Control::txtTimeLimit));
        QCOMPARE(f.model.text(Control::txtTimeLimit), "30");
    }

    void theLaterLineWins() {
        ConfigFixture f;
        // The bare botcfgfile stores the default path first, which the last line must replace.
        // With one blank in that line, the name has none in front.
        apply(f, {"botfov  100", "botusefov  0", "botfov  110", "botusefov  1", "botcfgfile",
                  "botcfgfile /x.cfg"});
        QCOMPARE(f.model.text(Control::txtFOV), "110");
        QVERIFY(f.model.isChecked(Control::chkFOV));
        QVERIFY(f.model.isChecked(Control::chkUseBotCFG));
        QVERIFY(f.model.isEnabled(Control::cmdSelectBotCFG));
        QCOMPARE(f.model.botCfgFile, "/x.cfg");
    }
};

QTEST_GUILESS_MAIN(ReadDataStrTest)
#include "tst_readdatastr.moc"
