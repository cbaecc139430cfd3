#include <sys/mount.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/ProgramDirChoice.h"
#include "support/NoRootOverride.h"
#include "support/TestFiles.h"
#include "support/TmpfsMount.h"

namespace {
// Relative to the program's folder: from prefix/bin it leads to prefix/share/talvik-launcher.
const QString HelpFromBin = QStringLiteral("../share/talvik-launcher");

// A program folder in one of the shapes the launcher is found in, inside `root`:
// "build" (the help text beside the program), "installed" (bin/ and share/talvik-launcher/),
// "alone" (the program without any help text). Answers the program's folder.
QString makeLayout(const QString& root, const QString& layout) {
    const QString bin = root + (layout == QLatin1String("build") ? "/build" : "/prefix/bin");
    // The literal is split because a hex escape takes in all hex digits after it: written in one
    // piece, the E would become part of the escape.
    TestFiles::write(bin + "/talvik-launcher",
                     "\x7f"
                     "ELF");
    if (layout == QLatin1String("build")) TestFiles::write(bin + "/Contents.txt", "help\r\n");
    if (layout == QLatin1String("installed"))
        TestFiles::write(root + "/prefix/share/talvik-launcher/Contents.txt", "help\r\n");
    return bin;
}
}  // namespace

class TestProgramDir : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void dataFolder_data();
    void dataFolder();
    void unwritableFolderIsSeenAsSuch();
    void settleMakesOnlyTheDataFolder_data();
    void settleMakesOnlyTheDataFolder();
};

void TestProgramDir::choice_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("inDataFolder");
    QTest::addColumn<QString>("help");  // the help text's folder, relative to the test's root
    QTest::newRow("build folder") << "build" << true << false << "build";
    QTest::newRow("build folder, not the player's") << "build" << false << true << "build";
    // With the help text under share, the data folder is used even where the program's folder
    // could be written; in the other two layouts the write check decides.
    QTest::newRow("installed in the player's own prefix")
        << "installed" << true << true << "prefix/share/talvik-launcher";
    QTest::newRow("installed system-wide")
        << "installed" << false << true << "prefix/share/talvik-launcher";
    // With no help text anywhere, the program's own folder is named as the help folder.
    QTest::newRow("program alone, writable") << "alone" << true << false << "prefix/bin";
    QTest::newRow("program alone, not writable") << "alone" << false << true << "prefix/bin";
}

void TestProgramDir::choice() {
    QFETCH(QString, layout);
    QFETCH(bool, writable);
    QFETCH(bool, inDataFolder);
    QFETCH(QString, help);
    QTemporaryDir dir;
    const QString bin = makeLayout(dir.path(), layout);
    QStringList asked;
    // The lambda answers in place of the real write check and notes each folder it is asked about.
    // The folder is passed with a slash at its end, which must be gone from the folders compared
    // below.
    const ProgramDirChoice::Result result =
        ProgramDirChoice::choose({bin + "/", HelpFromBin, dir.filePath("data"),
                                  dir.filePath("home"), [&](const QString& folder) {
                                      asked << folder;
                                      return writable;
                                  }});
    QCOMPARE(result.programDir, inDataFolder ? dir.filePath("data/talvik-launcher") : bin);
    QCOMPARE(result.helpDir, dir.filePath(help));
    // Only the program's own folder is asked about, and only where it can decide.
    QCOMPARE(asked, layout == QLatin1String("installed") ? QStringList() : QStringList{bin});
}

void TestProgramDir::dataFolder_data() {
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("folder");
    // The slash at the end must not be doubled when the folder name is added.
    QTest::newRow("XDG_DATA_HOME set") << "/srv/data/"
                                       << "/srv/data/talvik-launcher";
    QTest::newRow("unset") << ""
                           << "/home/p/.local/share/talvik-launcher";
    // A relative XDG_DATA_HOME counts as unset, as the desktop conventions have it.
    QTest::newRow("relative") << "data"
                              << "/home/p/.local/share/talvik-launcher";
}

void TestProgramDir::dataFolder() {
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);
    QCOMPARE(ProgramDirChoice::dataFolder(dataHome, QStringLiteral("/home/p")), folder);
}

void TestProgramDir::unwritableFolderIsSeenAsSuch() {
    QTemporaryDir dir;
    QVERIFY(ProgramDirChoice::canWrite(dir.path()));
    {
        // Root passes permission bits, so the bits alone prove nothing for it.
        const QString locked = dir.filePath("locked");
        QVERIFY(QDir().mkpath(locked));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
        NoRootOverride noOverride;
        // Where root's override cannot be taken away, this check is left out instead of failing.
        // The guard ends with the block, before the mount below.
        if (noOverride.works()) QVERIFY(!ProgramDirChoice::canWrite(locked));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A read-only file system stops root too: the build folder there is not the player's.
    TmpfsMount disk(dir.filePath("disk"), 256);
    // The disk is declared after the temporary folder and so is destroyed before it. Without the
    // right to mount, only the rest of the test is skipped.
    if (!disk.mounted()) QSKIP(qPrintable(disk.error()));
    const QString bin = makeLayout(dir.filePath("disk"), QStringLiteral("build"));
    // Must hold first, so that the refusal after the remount can come only from the read-only
    // flag. The layout also has to be written while that is still possible.
    QVERIFY(ProgramDirChoice::canWrite(bin));
    QVERIFY2(::mount(nullptr, QFile::encodeName(dir.filePath("disk")).constData(), nullptr,
                     MS_REMOUNT | MS_RDONLY, nullptr) == 0,
             "cannot make the small file system read-only");
    QVERIFY(!ProgramDirChoice::canWrite(bin));
    // No write check is passed this time, so the real one runs. The data moves to the data folder,
    // while the help text is still read from the build folder.
    const ProgramDirChoice::Result result =
        ProgramDirChoice::choose({bin, HelpFromBin, dir.filePath("data"), dir.filePath("home")});
    QCOMPARE(result.programDir, dir.filePath("data/talvik-launcher"));
    QCOMPARE(result.helpDir, bin);
}

void TestProgramDir::settleMakesOnlyTheDataFolder_data() {
    QTest::addColumn<QString>("layout");
    QTest::newRow("installed") << "installed";
    QTest::newRow("build folder") << "build";
}

void TestProgramDir::settleMakesOnlyTheDataFolder() {
    QFETCH(QString, layout);
    QTemporaryDir dir;
    const QString bin = makeLayout(dir.path(), layout);
    // Listed before and compared at the end: settling must neither add an entry beside the program
    // nor remove one.
    const QStringList before = QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // XDG_DATA_HOME unset: the data folder and its parents are made under the home folder.
    const ProgramDirChoice::Result result =
        ProgramDirChoice::settle({bin, HelpFromBin, QString(), dir.filePath("home")});
    const bool installed = layout == QLatin1String("installed");
    QCOMPARE(QFileInfo(dir.filePath("home/.local/share/talvik-launcher")).isDir(), installed);
    // The home folder does not exist at the start, so for a build folder it must still be missing:
    // settling creates nothing that it does not use.
    QCOMPARE(QFileInfo::exists(dir.filePath("home")), installed);
    QCOMPARE(result.programDir,
             installed ? dir.filePath("home/.local/share/talvik-launcher") : bin);
    QCOMPARE(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

QTEST_GUILESS_MAIN(TestProgramDir)
#include "tst_programdir.moc"
