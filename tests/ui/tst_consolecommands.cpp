#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "config/Catalogue.h"
#include "core/SettingsKeys.h"
#include "support/TestFiles.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"

// The game runs "talvik.cfg" and the launcher's block of "autoexec.cfg" as console commands,
// and turns its "+" arguments into console text as well. Whatever a configuration file or the
// player puts into a setting, each line of those files must stay the one command of its
// setting, and no argument may hold a command break.

namespace {

// The commands that the console makes of one line: it ends one at each ";" and line end.
// Counted strictly: a ";" ends one here even between double quotes.
QList<QByteArray> commandsOf(const QByteArray& line) {
    QList<QByteArray> commands{{}};
    for (char c : line) {
        if (c == ';' || c == '\r' || c == '\n')
            commands.append(QByteArray());
        else
            commands.last().append(c);
    }
    return commands;
}

// The lines of a file whose every line ends with CR LF.
QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype from = 0;
    for (qsizetype end; (end = bytes.indexOf("\r\n", from)) >= 0; from = end + 2)
        lines << bytes.mid(from, end - from);
    if (from != bytes.size()) lines << bytes.mid(from);  // no line end: shows as a fault
    return lines;
}

// Every key that a launch line may begin with.
QSet<QByteArray> launchKeys() {
    QSet<QByteArray> keys;
    for (const Setting& s : Catalogue::settings())
        keys << (s.launchKey.isEmpty() ? s.key : s.launchKey).toLatin1();
    return keys;
}

// Each line is exactly one command, and that command sets one of the launcher's settings.
void checkOneSettingEach(const QList<QByteArray>& lines, const char* file) {
    static const QSet<QByteArray> keys = launchKeys();
    QVERIFY2(!lines.isEmpty(), file);
    for (const QByteArray& line : lines) {
        const QByteArray where = QByteArray(file) + ": " + line.toPercentEncoding(" ");
        QVERIFY2(commandsOf(line).size() == 1, where.constData());
        QVERIFY2(keys.contains(line.left(line.indexOf(' '))), where.constData());
    }
}

// The launch files of the modification folder, with the lines that the game runs as commands.
struct LaunchFiles {
    QByteArray talvik, autoexec;

    void checkCommands() const {
        // "talvik.cfg": an empty first line, then the commands.
        QVERIFY(talvik.startsWith("\r\n"));
        checkOneSettingEach(linesOf(talvik).mid(1), "talvik.cfg");
        // The block: the start marker, an empty line, the commands, the end marker.
        const QByteArray start = "// TVZ\r\n\r\n", end = "// END TVZ\r\n";
        const qsizetype from = autoexec.lastIndexOf(start);
        QVERIFY(from >= 0 && autoexec.endsWith(end));
        const qsizetype to = autoexec.size() - end.size();
        checkOneSettingEach(linesOf(autoexec.mid(from + start.size(), to - from - start.size())),
                            "autoexec.cfg");
    }
    bool holdsLine(const QByteArray& line) const {
        return linesOf(talvik).contains(line) || linesOf(autoexec).contains(line);
    }
};

// A game folder with the modification inside, a fake HL.exe that records how it was started,
// and the main window of one run.
struct LaunchScene {
    TestContext tc;
    QString gameDir = tc.mkdir("game");
    QString modDir = tc.mkdir("game/talvik");
    QString record = tc.path("record.txt");
    ProgramState state{tc.context};
    MainWindow* main;

    LaunchScene() {
        TestFiles::writeFakeGame(gameDir + "/HL.exe", record);
        TestFiles::write(modDir + "/config.cfg", "name Player\r\n");
        tc.settings.write(SettingsKeys::FileLocs, SettingsKeys::HalfLifeLocation, gameDir);
        tc.settings.write(SettingsKeys::FileLocs, SettingsKeys::TalvikLocation, modDir);
        main = new MainWindow(state);
        state.mainForm = main;
        main->show();
    }

    // Walks with Next until `page` shows; the Run button appears on the way.
    void walkTo(QWidget* page) const {
        while (main->currentPage() != page) {
            QWidget* current = main->currentPage();
            const QList<QPushButton*> buttons = current->findChildren<QPushButton*>();
            auto next = std::find_if(buttons.cbegin(), buttons.cend(), [](QPushButton* b) {
                return b->objectName().startsWith(QStringLiteral("cmdNext"));
            });
            QVERIFY(next != buttons.cend());
            QTest::mouseClick(*next, Qt::LeftButton);
        }
    }
    // Opens a configuration of these lines; `answers` go to the questions that it asks.
    void openConfiguration(const QByteArray& lines, const QStringList& answers = {}) {
        const QString path = tc.path(QStringLiteral("program/LoadConfigs/friend.cfg"));
        TestFiles::write(path, "// TVZ Config\r\n\r\n" + lines + "\r\n");
        tc.prompts.chooseFile(path);
        for (const QString& answer : answers) tc.prompts.type(answer);
        main->itmOpenConfig->trigger();
    }
    // "Run the Talvik!"; the game's arguments, or none when it did not start. A game that
    // should not start gets a moment to show that it did.
    QStringList run(bool startExpected = true) {
        walkTo(main->frm7PlayerOpt);
        QTest::mouseClick(main->cmdLaunchString, Qt::LeftButton);
        const QByteArray bytes = TestFiles::waitForFile(record, startExpected ? 5000 : 100);
        QStringList arguments = QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts);
        if (!arguments.isEmpty()) arguments.removeLast();  // the working directory
        return arguments;
    }
    LaunchFiles files() const {
        return {TestFiles::read(modDir + "/talvik.cfg"), TestFiles::read(modDir + "/autoexec.cfg")};
    }
    QByteArray mod(const QString& name) const { return TestFiles::read(modDir + '/' + name); }
};

QStringList gameArguments(const QString& map, const QString& maxPlayers) {
    return {"-console",  "-game", "talvik", "+sv_lan",     "1",       "+connect",
            "127.0.0.1", "+map",  map,      "+maxplayers", maxPlayers};
}

// How a value reaches its setting.
enum class Way {
    Configuration,     // a line of a configuration file, through Open Configuration
    Typed,             // the keyboard, into the setting's box
    Pasted,            // the clipboard
    AccessibleInsert,  // an assistive tool inserts the text
    AccessibleValue,   // an assistive tool sets the box's value
    Asked,             // the answer to the setting's question
};

}  // namespace

class TestConsoleCommands : public QObject {
    Q_OBJECT
private slots:
    void textSettingsKeepOneCommandALine_data();
    void textSettingsKeepOneCommandALine();
    void savedConfigurationKeepsItsValues();
    void chosenFilesWithACommandBreakAreRefused_data();
    void chosenFilesWithACommandBreakAreRefused();
};

void TestConsoleCommands::textSettingsKeepOneCommandALine_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("box");  // the box, or the question's title
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");  // the setting's line in the launch files
    QTest::addColumn<QString>("playersArgument");

    struct TextSetting {
        QString key;
        QString box;          // the box, or the question, that sets it; empty: a configuration only
        QString head, tail;   // the value around its break; `tail` is the smuggled command
        QByteArray headLine;  // the setting's line when only `head` arrives
        QByteArray joinedLine;   // the line when the break is dropped
        QByteArray cutInFile{};  // the line when the file's CR ends the line; else `headLine`
    };
    QList<TextSetting> settings = {
        {"name", "txtPlayName", "Bob", "quit", "name Bob", "name Bobquit", "name Bo"},
        {"maxplayers", "txtMaxPlayer", "8", "quit", "maxplayers  8", "maxplayers 8quit"},
        {"model", "", "gordon", "exit", "model gordon", "model gordonexit"},
        {"topcolor", "", "120", "quit", "topcolor  120", "topcolor 120quit"},
        {"bottomcolor", "", "80", "quit", "bottomcolor  80", "bottomcolor 80quit"},
        {"chatfreq_killed", "Chat on Kill", "5", "quit", "chatfreq_killed  5",
         "chatfreq_killed 5quit"},
        {"chatfreq_died", "Chat on Death", "5", "quit", "chatfreq_died  5", "chatfreq_died 5quit"},
    };
    for (const Setting& s : Catalogue::settings()) {
        if (!Catalogue::weaponBoxes().contains(s.holder)) continue;
        settings.append({s.key, Catalogue::control(s.holder).name, "lead", "disconnect",
                         s.key.toLatin1() + " lead", s.key.toLatin1() + " leaddisconnect"});
    }

    const struct {
        const char* name;
        const char* text;
    } breaks[] = {{"semicolon", ";"}, {"LF", "\n"}, {"CR LF", "\r\n"}};
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::Configuration, "configuration"},
                {Way::Typed, "typed"},
                {Way::Pasted, "pasted"},
                {Way::AccessibleInsert, "accessible insert"},
                {Way::AccessibleValue, "accessible value"},
                {Way::Asked, "asked"}};

    // The weapon boxes are built alike: each takes one way into a box, in turn.
    int weapon = 0;
    for (const TextSetting& s : settings) {
        const bool question = s.box.contains(u' ');
        const bool isWeapon = s.key.startsWith(u"bweap_");
        const Way weaponWay = ways[1 + weapon % 4].way;
        weapon += isWeapon;
        for (const auto& w : ways) {
            const bool boxWay = w.way != Way::Configuration && w.way != Way::Asked;
            if ((boxWay && (s.box.isEmpty() || question)) || (w.way == Way::Asked && !question) ||
                (boxWay && isWeapon && w.way != weaponWay))
                continue;
            for (const auto& b : breaks) {
                const bool semicolon = *b.text == ';';
                // A box keeps what comes before a line break that enters it in one piece; the
                // keyboard types no line break at all; a line of a file ends at its CR.
                QByteArray line = s.joinedLine;
                if (!semicolon && boxWay && w.way != Way::Typed) line = s.headLine;
                if (w.way == Way::Configuration && QByteArray(b.text) == "\r\n")
                    line = s.cutInFile.isEmpty() ? s.headLine : s.cutInFile;
                const QString players =
                    s.key == u"maxplayers" ? QString(line).section(u' ', -1) : QStringLiteral("8");
                QTest::addRow("%s, %s, %s", qPrintable(s.key), w.name, b.name)
                    << w.way << s.key << s.box << s.head + b.text + s.tail << line << players;
            }
        }
    }
}

void TestConsoleCommands::textSettingsKeepOneCommandALine() {
    QFETCH(Way, way);
    QFETCH(QString, key);
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QFETCH(QString, playersArgument);
    LaunchScene scene;
    MainWindow* main = scene.main;
    const bool chat = key.startsWith(QStringLiteral("chatfreq"));
    if (way == Way::Configuration) {
        QByteArray text = key.toLatin1() + "  " + value.toLatin1();
        if (key == u"name") text = "name  \"" + value.toLatin1() + '"';
        // The frequencies are written only while bots chat; turning it on asks both.
        if (chat) text = "botchat  1\r\n" + text;
        scene.openConfiguration(text, chat ? QStringList{"5", "5"} : QStringList());
        QCOMPARE(scene.tc.prompts.pending(), 0);
    } else if (way == Way::Asked) {
        // Death is asked first, then kill.
        const bool died = key == u"chatfreq_died";
        scene.tc.prompts.type(died ? value : QStringLiteral("5"))
            .type(died ? QStringLiteral("5") : value);
        scene.walkTo(main->frm3BotBehaviour);
        QTest::mouseClick(main->chkBotChat, Qt::LeftButton, {},
                          QPoint(6, main->chkBotChat->height() / 2));
        QCOMPARE(scene.tc.prompts.titles(), (QStringList{"Chat on Death", "Chat on Kill"}));
    } else {
        auto* edit = main->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        scene.walkTo(edit->parentWidget());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QVERIFY(edit->text().isEmpty());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(edit);
        switch (way) {
            case Way::Typed:
                // A line end is the Return key.
                for (QChar c : value) {
                    if (c == u'\r' || c == u'\n')
                        QTest::keyClick(edit, Qt::Key_Return);
                    else
                        QTest::keyClicks(edit, QString(c));
                }
                break;
            case Way::Pasted:
                QGuiApplication::clipboard()->setText(value);
                QTest::keySequence(edit, QKeySequence::Paste);
                break;
            case Way::AccessibleInsert:
                face->editableTextInterface()->insertText(0, value);
                break;
            case Way::AccessibleValue:
                face->setText(QAccessible::Value, value);
                break;
            default:
                break;
        }
        // The box refuses the break; what it shows is what the launch writes.
        QCOMPARE(edit->text().toLatin1(), line.mid(line.lastIndexOf(' ') + 1));
    }

    const QStringList arguments = scene.run();
    QCOMPARE(scene.tc.prompts.titles().count(QStringLiteral("Oops")), 0);
    QCOMPARE(arguments, gameArguments(QStringLiteral("boot_camp.bsp"), playersArgument));
    const LaunchFiles files = scene.files();
    files.checkCommands();
    QVERIFY2(files.holdsLine(line), line.constData());
}

// Save writes the values as the file gave them: the configuration is the player's.
void TestConsoleCommands::savedConfigurationKeepsItsValues() {
    LaunchScene scene;
    const QByteArray lines =
        "name  \"Bob;quit\"\r\nbweap_glock lead;disconnect\r\nmodel  gordon\nexit";
    scene.openConfiguration(lines);
    const QString saved = scene.tc.path(QStringLiteral("saved.cfg"));
    scene.tc.prompts.chooseFile(saved);
    scene.main->itmSaveConfig->trigger();
    const QByteArray bytes = TestFiles::read(saved);
    for (const QByteArray& line : lines.split('\r'))
        QVERIFY2(bytes.contains("\r\n" + line.trimmed() + "\r\n"), line.constData());
}

void TestConsoleCommands::chosenFilesWithACommandBreakAreRefused_data() {
    QTest::addColumn<QString>("setting");  // botcfgfile, chatfile or MapCyc
    QTest::addColumn<bool>("chooser");     // chosen with its button, else from a configuration
    QTest::addColumn<QString>("name");     // the chosen file's name
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("refused");
    const QByteArray bots = "# TVZ Bot Collection\r\nbot1 Al gordon 1 2\r\n";
    const QByteArray chat = "# TVZ ChatFile\r\n";
    const QByteArray cycle = "\r\ncrossfire.bsp\r\nbounce.bsp\r\n";
    for (bool chooser : {false, true}) {
        const char* how = chooser ? "chooser" : "configuration";
        QTest::addRow("bot file, semicolon in the name, %s", how)
            << "botcfgfile" << chooser << "x;quit.cfg" << bots << true;
        QTest::addRow("bot file, LF in the name, %s", how)
            << "botcfgfile" << chooser << "x\nquit.cfg" << bots << true;
        QTest::addRow("chat file, semicolon in the name, %s", how)
            << "chatfile" << chooser << "talk;quit.cfg" << chat << true;
        QTest::addRow("map cycle, semicolon in the name, %s", how)
            << "MapCyc" << chooser << "c;quit.txt" << cycle << true;
        QTest::addRow("map cycle, semicolon in the first entry, %s", how)
            << "MapCyc" << chooser << "c.txt" << QByteArray("\r\ncrossfire.bsp;quit\r\n") << true;
        QTest::addRow("map cycle, semicolon in a later entry, %s", how)
            << "MapCyc" << chooser << "c.txt"
            << QByteArray("\r\ncrossfire.bsp\r\nbounce.bsp;quit\r\n") << true;
        QTest::addRow("map cycle, LF in an entry, %s", how)
            << "MapCyc" << chooser << "c.txt" << QByteArray("\r\ncrossfire.bsp\nquit\r\n") << true;
        QTest::addRow("map cycle without a break, %s", how)
            << "MapCyc" << chooser << "c.txt" << cycle << false;
    }
}

void TestConsoleCommands::chosenFilesWithACommandBreakAreRefused() {
    QFETCH(QString, setting);
    QFETCH(bool, chooser);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, refused);
    LaunchScene scene;
    MainWindow* main = scene.main;
    const bool cycle = setting == u"MapCyc";
    const QString path = scene.tc.path(QStringLiteral("program/chosen/") + name);
    TestFiles::write(path, content);
    // What the modification folder held before.
    const QByteArray oldCycle = "\r\nstalkyard.bsp\r\n\r\n";
    TestFiles::write(scene.modDir + "/mapcycle.txt", oldCycle);
    TestFiles::write(scene.modDir + "/talvik.cfg", "botfov  45\r\n");
    TestFiles::write(scene.modDir + "/autoexec.cfg", "bind x jump\r\n");
    QMap<QString, QByteArray> before;
    for (const QString& file : QDir(scene.modDir).entryList(QDir::Files))
        before[file] = scene.mod(file);

    // The map cycle chooser refuses a bad cycle at once and keeps no choice; the launch then
    // runs without one. Anything else is refused by the launch, and no game starts.
    const bool refusedByChooser = refused && chooser && cycle;
    if (chooser) {
        scene.tc.prompts.chooseFile(path);
        if (refusedByChooser) scene.tc.prompts.answer(PromptAnswer::Ok);
        if (cycle) {
            scene.walkTo(main->frm6DeathMSet);
            QTest::mouseClick(main->cmdChooseCyc, Qt::LeftButton);
        } else {
            scene.walkTo(main->frm4BotMisc);
            QCheckBox* use = setting == u"botcfgfile" ? main->chkUseBotCFG : main->chkExternalChat;
            QTest::mouseClick(use, Qt::LeftButton, {}, QPoint(6, use->height() / 2));
            QTest::mouseClick(
                setting == u"botcfgfile" ? main->cmdSelectBotCFG : main->cmdSelectBotChat,
                Qt::LeftButton);
        }
    } else {
        scene.openConfiguration(setting.toLatin1() + ' ' + path.toLatin1());
    }
    QCOMPARE(scene.tc.prompts.pending(), 0);

    if (refused && !refusedByChooser) scene.tc.prompts.answer(PromptAnswer::Ok);
    const QStringList arguments = scene.run(!refused || refusedByChooser);
    if (refused) {
        QCOMPARE(scene.tc.prompts.titles().count(QStringLiteral("Oops")), 1);
        QVERIFY(scene.tc.prompts.last().text.contains("Error Number:  52\r\n"));
        QCOMPARE(scene.mod("mapcycle.txt"), oldCycle);
    }
    if (refused && !refusedByChooser) {
        QVERIFY(arguments.isEmpty());
        QCOMPARE(QDir(scene.modDir).entryList(QDir::Files), before.keys());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(scene.mod(it.key()), it.value());
        return;
    }
    if (refusedByChooser) {
        QCOMPARE(scene.state.model.mapCycFile, QString());
        QCOMPARE(arguments, gameArguments(QStringLiteral("boot_camp.bsp"), QStringLiteral("8")));
    } else {
        QCOMPARE(arguments, gameArguments(QStringLiteral("crossfire.bsp"), QStringLiteral("8")));
        QCOMPARE(scene.mod("mapcycle.txt"), content + "\r\n");
    }
    scene.files().checkCommands();
}

QTEST_MAIN(TestConsoleCommands)
#include "tst_consolecommands.moc"
