#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "core/ProgramDirChoice.h"
#include "support/TestFiles.h"
#include "ui/UiTestSupport.h"
#include "ui/main/Main.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProgramState.h"
#include "ui/main/SetupWindow.h"
#include "widgets/DirListBox.h"

using namespace UiTest;

// Takes the place of the desktop's document opener and records what it was asked to open.
class OpenedDocuments : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// The launcher as `cmake --install` lays it out: the program in prefix/bin, its help text in
// prefix/share/talvik-launcher; the player's data folder is under the test's folder.
class TestInstalledRun : public QObject {
    Q_OBJECT
private slots:
    void firstRunFillsThePlayersDataFolder();
};

void TestInstalledRun::firstRunFillsThePlayersDataFolder() {
    TestContext tc;
    const QString prefix = tc.mkdir(QStringLiteral("prefix"));
    TestFiles::write(prefix + "/bin/talvik-launcher",
                     "\x7f"
                     "ELF");
    TestFiles::write(prefix + "/share/talvik-launcher/Contents.txt", "help\r\n");
    const ProgramDirChoice::Result places =
        ProgramDirChoice::settle({prefix + "/bin", QStringLiteral("../share/talvik-launcher"),
                                  tc.dir.filePath("data"), tc.dir.filePath("home")});
    tc.context.programDir = places.programDir;
    tc.context.helpDir = places.helpDir;
    const QString data = tc.dir.filePath("data/talvik-launcher");
    const QString mod = tc.mkdir(QStringLiteral("drive_c/hl/talvik"));
    TestFiles::write(tc.path("drive_c/hl/hl.exe"), "MZ");
    TestFiles::write(mod + "/Talvik.cfg", "x\r\n");
    TestFiles::write(mod + "/bots.cfg", "bot1\r\nbot2\r\n");
    TestFiles::write(mod + "/botchat.cfg", "# TVZ ChatFile\r\n");

    // The first run, as the start procedure opens it: the game, then the modification.
    tc.prompts.type(QStringLiteral("c"));
    const std::unique_ptr<ProgramState> state = runMain(tc.context);
    QVERIFY(state->setup);
    QVERIFY(state->setup->dirDirectory->setPath(tc.dir.filePath("drive_c/hl")));
    QVERIFY(state->setup->dirDirectory->setPath(mod));

    // The four folders and both copies are in the data folder; the installed folders are
    // as the install left them.
    QCOMPARE(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{"BotChatConfigs", "BotConfigs", "LoadConfigs", "MapCycs"}));
    QCOMPARE(TestFiles::read(data + "/BotConfigs/bots.cfg"), QByteArray("bot1\r\nbot2\r\n"));
    QCOMPARE(TestFiles::read(data + "/BotChatConfigs/botchat.cfg"),
             QByteArray("# TVZ ChatFile\r\n"));
    QCOMPARE(QDir(prefix + "/bin").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"talvik-launcher"});
    QCOMPARE(
        QDir(prefix + "/share/talvik-launcher").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList{"Contents.txt"});

    auto* splash = visibleWindow(QStringLiteral("frmSplash"));
    QVERIFY(splash);
    fire(splash->findChild<QTimer*>(QStringLiteral("GotoMain")));
    MainWindow* main = state->mainForm;
    QVERIFY(main);

    // Save Configuration starts in the data folder and names the copies made there.
    const QString saved = data + "/LoadConfigs/mine.cfg";
    tc.prompts.chooseFile(saved);
    main->itmSaveConfig->trigger();
    QCOMPARE(tc.prompts.last().file.initialFolder, data);
    const QByteArray bytes = TestFiles::read(saved);
    QVERIFY2(
        bytes.contains("\r\nbotcfgfile " + QFile::encodeName(data) + "/BotConfigs/bots.cfg\r\n"),
        bytes.constData());

    // Help > Contents opens the installed help text.
    OpenedDocuments documents;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &documents, "open");
    main->itmContents->trigger();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(documents.opened.size(), 1);
    QCOMPARE(documents.opened.first().toLocalFile(),
             prefix + "/share/talvik-launcher/Contents.txt");
}

QTEST_MAIN(TestInstalledRun)
#include "tst_installedrun.moc"
