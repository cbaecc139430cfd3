#include <QtTest>

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "platform/LauncherError.h"
#include "support/ScriptedPrompts.h"

class ConfigModelTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueTagsAreUnique() {
        QSet<QString> tags, names;
        int tagged = 0;
        for (const ControlDef& def : Catalogue::controls()) {
            QVERIFY2(!names.contains(def.name), qPrintable(def.name));
            names << def.name;
            if (def.tag.isEmpty()) continue;
            QVERIFY2(!tags.contains(def.tag), qPrintable(def.tag));
            tags << def.tag;
            ++tagged;
        }
        // 46 control-held settings plus the Tag of the map cycle button.
        QCOMPARE(tagged, 47);
    }

    void constantEnablesNumberOfBots() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        QVERIFY(!model.isEnabled("txtNumBots"));
        QVERIFY(!model.isEnabled("lblNumBots"));
        model.setChecked("chkConstant", true);
        QVERIFY(model.isEnabled("txtNumBots"));
        QVERIFY(model.isEnabled("lblNumBots"));
        model.setChecked("chkConstant", false);
        QVERIFY(!model.isEnabled("txtNumBots"));
    }

    void externalFileButtonsFollowTheirBoxes() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setChecked("chkUseBotCFG", true);
        model.setChecked("chkUseBotCFG", true);  // no change, no Click
        QVERIFY(model.isEnabled("cmdSelectBotCFG"));
        QVERIFY(!model.isEnabled("cmdSelectBotChat"));
        model.setChecked("chkExternalChat", true);
        model.setChecked("chkUseBotCFG", false);
        QVERIFY(!model.isEnabled("cmdSelectBotCFG"));
        QVERIFY(model.isEnabled("cmdSelectBotChat"));
    }

    void limitsExcludeEachOther() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setChecked("chkFragLimit", true);
        QVERIFY(model.isEnabled("txtFragLimit"));
        QVERIFY(!model.isEnabled("txtTimeLimit"));
        model.setChecked("chkTimeLimit", true);
        QVERIFY(!model.isChecked("chkFragLimit"));
        QVERIFY(model.isEnabled("txtTimeLimit"));
        QVERIFY(!model.isEnabled("txtFragLimit"));
        // Unchecking keeps the box's own text box enabled.
        model.setChecked("chkTimeLimit", false);
        QVERIFY(!model.isChecked("chkFragLimit"));
        QVERIFY(model.isEnabled("txtTimeLimit"));
        QVERIFY(!model.isEnabled("txtFragLimit"));
    }

    void botChatAsksTwoQuestions() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setStartValues();
        prompts.type("2.5").cancelInput();
        model.setChecked("chkBotChat", true);
        QCOMPARE(prompts.titles(), (QStringList{"Chat on Death", "Chat on Kill"}));
        QCOMPARE(prompts.records()[0].text, ConfigModel::ChatDeathPrompt);
        QCOMPARE(prompts.records()[0].preset, QStringLiteral("5"));
        QCOMPARE(prompts.records()[1].preset, QStringLiteral("5"));
        QCOMPARE(model.chatFreqDied, QStringLiteral("2.5"));
        QCOMPARE(model.chatFreqKilled, QString());
        // Unchecking asks nothing and keeps the answers.
        model.setChecked("chkBotChat", false);
        QCOMPARE(prompts.records().size(), 2);
        QCOMPARE(model.chatFreqDied, QStringLiteral("2.5"));
    }

    void physicsQuestionsOnlyForTheSingleZero() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setText("txtPhyUpdSpd", "");
        for (const char* typed : {"1", "10", "00", "0.", " 0"})
            model.setText("txtPhyUpdSpd", typed);
        QCOMPARE(prompts.records().size(), 0);
        model.setText("txtPhyUpdSpd", "10");
        prompts.type(" 0.2 ").type("abc");
        model.setText("txtPhyUpdSpd", "0");  // the 1 deleted
        QCOMPARE(prompts.titles(), (QStringList{"msec_min", "msec_max"}));
        QCOMPARE(prompts.records()[0].preset, QStringLiteral("0.1"));
        QCOMPARE(prompts.records()[1].preset, QStringLiteral("30"));
        QCOMPARE(model.msecMin, QStringLiteral(" 0.2 "));
        QCOMPARE(model.msecMax, QStringLiteral("abc"));
        model.setText("txtPhyUpdSpd", "0");  // the same text: no change, no question
        QCOMPARE(prompts.records().size(), 2);
    }

    void unknownControlIsAnError() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        QVERIFY(!model.has("chkNothing"));
        QVERIFY_THROWS_EXCEPTION(LauncherError, model.setChecked("chkNothing", true));
        QVERIFY_THROWS_EXCEPTION(LauncherError, model.text("txtNothing"));
    }

    void changesAreSignalled() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        QStringList changed;
        connect(&model, &ConfigModel::controlChanged, this,
                [&](const QString& name) { changed << name; });
        model.setChecked("chkConstant", true);
        model.setText("txtBotAcc", "10");  // unchanged
        QCOMPARE(changed, (QStringList{"chkConstant", "txtNumBots", "lblNumBots"}));
    }
};

QTEST_GUILESS_MAIN(ConfigModelTest)
#include "tst_configmodel.moc"
