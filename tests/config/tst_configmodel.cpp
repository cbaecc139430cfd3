/*
 * Checks the settings model and the tables of controls and settings behind it, without a window.
 * Each model test hands a fresh ScriptedPrompts to a ConfigModel, changes controls through
 * setChecked and setText, then reads back enabled states, stored answers and the questions asked.
 * Answers have to be queued before the change that triggers a question, because the question is
 * asked inside that call. The catalogue tests walk the static tables and pin down their row order,
 * their sizes and the uniqueness of names, tags and keys.
 */
#include <QtTest>

#include "config/Catalogue.h"
#include "config/ConfigModel.h"
#include "support/ScriptedPrompts.h"

class ConfigModelTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueTagsAreUnique() {
        // Names must differ in every row, while an empty tag may repeat: such a row is skipped
        // before the tag check and isn't counted.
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
        QVERIFY(!model.isEnabled(Control::txtNumBots));
        QVERIFY(!model.isEnabled(Control::lblNumBots));
        model.setChecked(Control::chkConstant, true);
        QVERIFY(model.isEnabled(Control::txtNumBots));
        QVERIFY(model.isEnabled(Control::lblNumBots));
        model.setChecked(Control::chkConstant, false);
        QVERIFY(!model.isEnabled(Control::txtNumBots));
    }

    void externalFileButtonsFollowTheirBoxes() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setChecked(Control::chkUseBotCFG, true);
        model.setChecked(Control::chkUseBotCFG, true);  // no change, no Click
        QVERIFY(model.isEnabled(Control::cmdSelectBotCFG));
        QVERIFY(!model.isEnabled(Control::cmdSelectBotChat));
        model.setChecked(Control::chkExternalChat, true);
        // With both boxes checked, clearing one must disable its own button alone and leave the
        // other pair as it was.
        model.setChecked(Control::chkUseBotCFG, false);
        QVERIFY(!model.isEnabled(Control::cmdSelectBotCFG));
        QVERIFY(model.isEnabled(Control::cmdSelectBotChat));
    }

    void limitsExcludeEachOther() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setChecked(Control::chkFragLimit, true);
        QVERIFY(model.isEnabled(Control::txtFragLimit));
        QVERIFY(!model.isEnabled(Control::txtTimeLimit));
        // Checking the second limit has to clear the first box and swap the enabled text boxes
        // within this one call, so at no point after it are both limits active.
        model.setChecked(Control::chkTimeLimit, true);
        QVERIFY(!model.isChecked(Control::chkFragLimit));
        QVERIFY(model.isEnabled(Control::txtTimeLimit));
        QVERIFY(!model.isEnabled(Control::txtFragLimit));
        // Unchecking keeps the box's own text box enabled.
        model.setChecked(Control::chkTimeLimit, false);
        QVERIFY(!model.isChecked(Control::chkFragLimit));
        QVERIFY(model.isEnabled(Control::txtTimeLimit));
        QVERIFY(!model.isEnabled(Control::txtFragLimit));
    }

    void botChatAsksTwoQuestions() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setStartValues();
        // The answers are used in order: 2.5 for the death question, a cancel for the kill
        // question. The cancel leaves an empty string, not the preset 5.
        prompts.type("2.5").cancelInput();
        model.setChecked(Control::chkBotChat, true);
        QCOMPARE(prompts.titles(), (QStringList{"Chat on Death", "Chat on Kill"}));
        QCOMPARE(prompts.records()[0].text, ConfigModel::ChatDeathPrompt);
        QCOMPARE(prompts.records()[0].preset, QStringLiteral("5"));
        QCOMPARE(prompts.records()[1].preset, QStringLiteral("5"));
        QCOMPARE(model.chatFreqDied, QStringLiteral("2.5"));
        QCOMPARE(model.chatFreqKilled, QString());
        // Unchecking asks nothing and keeps the answers.
        model.setChecked(Control::chkBotChat, false);
        QCOMPARE(prompts.records().size(), 2);
        QCOMPARE(model.chatFreqDied, QStringLiteral("2.5"));
    }

    void physicsQuestionsOnlyForTheSingleZero() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        model.setText(Control::txtPhyUpdSpd, "");
        // Each text differs from the one before, so each is a real change, yet none may ask. The
        // match is on the exact text: "00", "0." and " 0" equal zero as numbers and still aren't
        // the single "0".
        for (const char* typed : {"1", "10", "00", "0.", " 0"})
            model.setText(Control::txtPhyUpdSpd, typed);
        QCOMPARE(prompts.records().size(), 0);
        model.setText(Control::txtPhyUpdSpd, "10");
        // Both answers are kept as typed: the spaces around 0.2 stay and abc isn't rejected, so
        // whatever reads msecMin and msecMax has to cope with text that is no number.
        prompts.type(" 0.2 ").type("abc");
        model.setText(Control::txtPhyUpdSpd, "0");  // the 1 deleted
        QCOMPARE(prompts.titles(), (QStringList{"msec_min", "msec_max"}));
        QCOMPARE(prompts.records()[0].preset, QStringLiteral("0.1"));
        QCOMPARE(prompts.records()[1].preset, QStringLiteral("30"));
        QCOMPARE(model.msecMin, QStringLiteral(" 0.2 "));
        QCOMPARE(model.msecMax, QStringLiteral("abc"));
        model.setText(Control::txtPhyUpdSpd, "0");  // the same text: no change, no question
        QCOMPARE(prompts.records().size(), 2);
    }

    void everyControlAndSettingHasItsRow() {
        // Each control's row stands at its id, so a row left out or filled twice shows here.
        for (int i = 0; i < ControlCount; ++i) {
            const ControlDef& def = Catalogue::controls()[i];
            QCOMPARE(int(def.id), i);
            // No control stands on the welcome page: a row left out would.
            QVERIFY2(def.page != Page::frm1Welcome, qPrintable(def.name));
        }
        QCOMPARE(Catalogue::control(Control::txtPhyUpdSpd).name, QStringLiteral("txtPhyUpdSpd"));
        QCOMPARE(Catalogue::pages().size(), 8);
        // With 46 settings held by controls, 8 of the 54 are left to variables. A new setting
        // changes this count, and the tag count too when a control holds it.
        QCOMPARE(Catalogue::settings().size(), 54);
        QSet<QString> keys;
        for (const Setting& s : Catalogue::settings()) {
            QVERIFY2(!keys.contains(s.key), qPrintable(s.key));
            keys << s.key;
            // Held by a control or by a variable; a control's Tag is the key.
            QVERIFY2((s.holder != Control::None) || s.variable, qPrintable(s.key));
            if (s.holder != Control::None) QCOMPARE(Catalogue::control(s.holder).tag, s.key);
            // Addresses are compared, not contents: the lookup must return the row inside the
            // table itself, never a copy of it.
            QCOMPARE(Catalogue::setting(s.key), &s);
        }
        // A key without a row gives a null pointer, so a caller has to test the result before
        // using it.
        QVERIFY(!Catalogue::setting(QStringLiteral("mapcyclefile")));
        QCOMPARE(Catalogue::weaponBoxes().size(), 14);
    }

    void changesAreSignalled() {
        ScriptedPrompts prompts;
        ConfigModel model(prompts);
        QStringList changed;
        // Model and receiver live in the same thread, so the slot runs directly during the change
        // and the list is complete when setChecked returns.
        connect(&model, &ConfigModel::controlChanged, this,
                [&](Control control) { changed << Catalogue::control(control).name; });
        model.setChecked(Control::chkConstant, true);
        model.setText(Control::txtBotAcc, "10");  // unchanged
        // The order counts: the box reports itself first, then the two controls it has just
        // enabled. Setting the accuracy to the text it already holds adds nothing.
        QCOMPARE(changed, (QStringList{"chkConstant", "txtNumBots", "lblNumBots"}));
    }
};

QTEST_GUILESS_MAIN(ConfigModelTest)
#include "tst_configmodel.moc"
