/*
 * Tests text files, the batch writer, drive letters, path lookup, program start and the settings
 * file, mostly against real files in temporary folders. QtTest calls the private slots in the
 * order of their declaration; where a slot has a twin ending in _data, the twin fills a table
 * first and the test runs once per row, taking its values by QFETCH. The class has no fields, so
 * tests share nothing but the process environment, which the drive table test changes and restores
 * to unset. Failures of the text and batch code arrive as LauncherError and are told apart by
 * number. Tests that need a full disk or binding permission bits ask TmpfsMount and NoRootOverride
 * first and skip where the machine cannot give them.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "platform/DriveTable.h"
#include "platform/FileBatch.h"
#include "platform/LauncherError.h"
#include "platform/Paths.h"
#include "platform/ProcessStart.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/TextFile.h"
#include "support/FaultFiles.h"
#include "support/NoRootOverride.h"
#include "support/TestFiles.h"
#include "support/TmpfsMount.h"

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    // One question mark stands for one character, not for one UTF-16 unit: the euro sign gives one
    // and U+1F600, a surrogate pair in a QString, gives one as well, so the file holds E9 3F 3F 78
    // 0D 0A. The line end is part of the text passed in and goes through as it is.
    void writeTextIsLatin1WithQuestionMarks() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.txt");
        TextFile::writeText(path, QStringLiteral("\u00e9\u20ac\U0001F600x\r\n"));
        QCOMPARE(TestFiles::read(path), QByteArray("\xe9??x\r\n"));
    }

    // A missing file and a missing folder have different numbers, so the reader must look at the
    // folder when the open finds nothing. Things that exist but are no regular file share
    // PathFileAccess.
    void readErrors_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "nothing.cfg" << ErrorNumber::FileNotFound;
        QTest::newRow("missing folder") << "nofolder/nothing.cfg" << ErrorNumber::PathNotFound;
        QTest::newRow("a folder") << "sub" << ErrorNumber::PathFileAccess;
        // Opening a FIFO for reading normally blocks until a writer comes, and none ever does
        // here. A reader that waits would hang the whole test program instead of failing this row.
        QTest::newRow("a pipe: refused, not waited on") << "pipe" << ErrorNumber::PathFileAccess;
        // An absolute path is taken as it stands by the test. /dev/zero never ends and holds no
        // line end, so it has to be refused by its kind, not by what is read from it.
        QTest::newRow("a device") << "/dev/zero" << ErrorNumber::PathFileAccess;
    }
    void readErrors() {
        QFETCH(QString, relative);
        QFETCH(int, number);
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("sub");
        FaultFiles::makeFifo(dir.filePath("pipe"));
        try {
            const QString path = relative.startsWith('/') ? relative : dir.filePath(relative);
            // The callback is expected never to run in these rows; the error has to come out of
            // forEachLine itself, as an exception.
            TextFile::forEachLine(path, [](const QString&) { return true; });
            QFAIL("no error");
        } catch (const LauncherError& e) {
            QCOMPARE(e.number, number);
            QVERIFY(!e.description.isEmpty());
        }
    }

    // The file reader goes by blocks of 64 KiB; a line end split between two blocks is still
    // one.
    void fileLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        // A CR ends a line with or without an LF behind it, while an LF alone is kept as a
        // character of the line. An LF therefore counts as part of a line end only directly after
        // a CR.
        QTest::newRow("lone cr ends a line") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("lone lf is a character")
            << QByteArray("a\nb\nc") << QStringList{QStringLiteral("a\nb\nc")};
        QTest::newRow("empty lines kept") << QByteArray("\r\n\r\nx") << QStringList{"", "", "x"};
        // The first CR ends "a"; the second one and its LF together end an empty line. Treating
        // the run as one line end would lose that line.
        QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("latin1 bytes") << QByteArray("\xe9t\xe9") << QStringList{"\u00e9t\u00e9"};
        // With 65535 bytes in front, the CR is byte 65536, the last of the first block, and
        // whatever follows opens the second. The reader has to remember across blocks that it has
        // just seen a CR.
        const QByteArray a(65535, 'a');
        const QString as = QString::fromLatin1(a);
        QTest::newRow("cr lf across blocks") << a + "\r\nb" << QStringList{as, "b"};
        // Here the second block opens with another CR, not with the LF that would complete the
        // first, so an empty line stands between the two.
        QTest::newRow("cr last in block, cr next") << a + "\r\rb\r\n" << QStringList{as, "", "b"};
        QTest::newRow("line longer than a block")
            << QByteArray(200000, 'x') + "\r\ny" << QStringList{QString(200000, 'x'), "y"};
        // The second block opens with "x", so the remembered CR must be forgotten at once;
        // otherwise the LF further on could be swallowed as its other half.
        QTest::newRow("lone lf after block") << a + "\r" + "x\ny" << QStringList{as, "x\ny"};
        // LongLine is itself an allowed length: only a line with more characters than that is too
        // long.
        QTest::newRow("line of the longest length")
            << QByteArray(TextFile::LongLine, 'x') + "\r"
            << QStringList{QString(TextFile::LongLine, 'x')};
    }
    void fileLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        TestFiles::write(dir.filePath("f"), bytes);
        QStringList read;
        TextFile::forEachLine(dir.filePath("f"), [&](const QString& line) {
            read << line;
            // Returning true asks for the next line; false ends the reading.
            return true;
        });
        QCOMPARE(read, lines);
    }

    // A line over the limit reaches the long-line handler once, with its first `limit`
    // characters, and the lines after it are read as usual. "|" stands for each long line.
    void longLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qsizetype>("limit");
        QTest::addColumn<QStringList>("lines");
        // "abcd" has exactly the four characters allowed and goes to the ordinary handler. In the
        // next row "abcde" has five, so the long-line handler gets "abcd" and the "e" is dropped.
        QTest::newRow("at the limit, whole")
            << QByteArray("abc\r\nabcd") << qsizetype(4) << QStringList{"abc", "abcd"};
        QTest::newRow("one over") << QByteArray("abcde\r\nx\r\n") << qsizetype(4)
                                  << QStringList{"|abcd", "x"};
        QTest::newRow("long last line without end")
            << QByteArray("x\rabcdefgh") << qsizetype(4) << QStringList{"x", "|abcd"};
        // After "ab" the rest up to the CR is skipped and the LF behind it belongs to that line
        // end. The second LF is then an ordinary character: "\nx" has two characters, just the
        // limit, and is passed on whole.
        QTest::newRow("lf of a long line's end is no character")
            << QByteArray("abcdefg\r\n\nx") << qsizetype(2) << QStringList{"|ab", "\nx"};
        // The sum is 65533 + 2 + 196608 = 262143 bytes before the CR, which is thus byte 262144,
        // or 4 * 65536. Its LF opens the fifth block, and must be dropped even though the reader
        // is still skipping the tail of a long line.
        const QByteArray big(3 * 65536, 'b');  // its CR ends the fourth block
        QTest::newRow("over several blocks, cr lf across their edge")
            << QByteArray(65536 - 3, 'a') + "\r\n" + big + "\r" + "\ny\r\n"
            << qsizetype(100000)
            << QStringList{QString(65536 - 3, 'a'), "|" + QString(100000, 'b'), "y"};
    }
    void longLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(qsizetype, limit);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        TestFiles::write(dir.filePath("f"), bytes);
        QStringList read;
        TextFile::forEachLine(
            dir.filePath("f"),
            [&](const QString& line) {
                read << line;
                return true;
            },
            [&](const QString& start) {
                // The bar records which of the two handlers was called, so a long line cut to its
                // start cannot pass for a short one.
                read << "|" + start;
                return true;
            },
            limit);
        QCOMPARE(read, lines);
    }

    // By default a line over LongLine fails the reading as soon as it is met; the lines
    // before it have been handed over, and a handler may stop the reading at a long line.
    void longLineFailsOrStops() {
        QTemporaryDir dir;
        const QString path = dir.filePath("f");
        // One character over the limit is enough. "last" stands behind the long line so that a
        // reader which carries on would betray itself in the collected list.
        TestFiles::write(path, "first\r\n" + QByteArray(TextFile::LongLine + 1, 'x') + "\r\nlast");
        QStringList read;
        const auto collect = [&](const QString& line) {
            read << line;
            return true;
        };
        try {
            TextFile::forEachLine(path, collect);
            QFAIL("no error");
        } catch (const LauncherError& e) {
            QCOMPARE(e.number, ErrorNumber::OutOfStringSpace);
            QCOMPARE(e.description, QStringLiteral("Out of string space"));
        }
        QCOMPARE(read, QStringList{"first"});
        read.clear();
        // With a handler given, the long line throws nothing. Its false ends the reading quietly,
        // so "last" is not collected here either.
        TextFile::forEachLine(path, collect, [](const QString&) { return false; });
        QCOMPARE(read, QStringList{"first"});
    }

    // What a copy line by line writes: every line followed by CR LF, the bytes of each line
    // untouched, whatever its length.
    void lineEndedBlocks_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("copy");
        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("crlf kept") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::newRow("last line gets its end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("lone cr") << QByteArray("a\r\rb\r") << QByteArray("a\r\n\r\nb\r\n");
        // The lengths are given because the bytes include a zero, at which a plain C string would
        // end. Neither LF follows a CR, so the four bytes make one line and only CR LF is added:
        // six bytes.
        QTest::newRow("lone lf and bytes stay")
            << QByteArray("\n\xff\0\n", 4) << QByteArray("\n\xff\0\n\r\n", 6);
        const QByteArray a(65535, 'a');
        QTest::newRow("cr lf across blocks") << a + "\r\nb" << a + "\r\nb\r\n";
        // The CR that closes the first block becomes CR LF before it is known what follows. The
        // next block opens with "x", so nothing is dropped, and the line "x\n" gets an end of its
        // own: "x\n\r\n".
        QTest::newRow("cr at the block's end, lf later") << a + "\r" + "x\n" << a + "\r\nx\n\r\n";
        // The file ends right after the CR, so the last line already has its end. Adding one more
        // for an unfinished line would write an empty line too many.
        QTest::newRow("cr at the block's end, nothing after") << a + "\r" << a + "\r\n";
        // At 327683 bytes this line is well over the 131072 that one piece may have, so a reader
        // that gathers whole lines before handing them on fails the size check.
        const QByteArray big(5 * 65536 + 3, 'z');
        QTest::newRow("line of many blocks") << big << big + "\r\n";
    }
    void lineEndedBlocks() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, copy);
        QTemporaryDir dir;
        TestFiles::write(dir.filePath("f"), bytes);
        QByteArray out;
        qsizetype largest = 0;
        TextFile::forEachLineEndedBlock(dir.filePath("f"), [&](const QByteArray& block) {
            out += block;
            // The largest piece is kept as well as the joined bytes, since the joined bytes alone
            // would not show how much was held in memory at a time.
            largest = qMax(largest, block.size());
        });
        QCOMPARE(out, copy);
        // One block in, at most twice that out (a block of lone CRs).
        QVERIFY(largest <= 2 * 65536);
    }

    // Two files replaced in place (their folder takes no new file) on a disk that fills up:
    // the second does not fit, and both keep their old bytes.
    void batchInPlaceRollsBack() {
        QTemporaryDir dir;
        // The small file system has to be too small for the 128 KiB staged for b.cfg below, while
        // the short texts fit. That makes the second write run out of room after the first file
        // has been changed.
        TmpfsMount disk(dir.filePath("disk"), 64);
        if (!disk.mounted()) QSKIP(qPrintable(disk.error()));
        const QString a = dir.filePath("disk/a.cfg"), b = dir.filePath("disk/b.cfg");
        TestFiles::write(a, "old a\r\n");
        TestFiles::write(b, "old b\r\n");
        ::chmod(dir.filePath("disk").toLocal8Bit().constData(), 0555);
        {
            // Root may create files in a folder of mode 0555, which would let the batch take its
            // usual way through temporary files. The bits must bind before the batch is made, or
            // the in-place path is not tested.
            NoRootOverride noOverride;
            if (!noOverride.works()) QSKIP("cannot make permission bits hold for root here");
            FileBatch batch;
            batch.stage(a, "new a\r\n");
            batch.stage(b, QByteArray(128 * 1024, 'b'));
            try {
                batch.commit();
                QFAIL("no error");
            } catch (const LauncherError& e) {
                QCOMPARE(e.number, ErrorNumber::DiskFull);
            }
        }
        ::chmod(dir.filePath("disk").toLocal8Bit().constData(), 0755);
        // Read only after the inner block, when the batch has been destroyed, so the check covers
        // what commit undid and whatever the destructor did.
        QCOMPARE(TestFiles::read(a), QByteArray("old a\r\n"));
        QCOMPARE(TestFiles::read(b), QByteArray("old b\r\n"));
    }

    // Staging the same path twice must leave one write, that of the later bytes, and the new file
    // must carry the mode of the one it replaces although it may be another inode.
    void batchKeepsModeAndLastStagingWins() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.cfg");
        TestFiles::write(path, "old");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        FileBatch batch;
        batch.stage(path, "first");
        batch.stage(path, "second");
        batch.commit();
        QCOMPARE(TestFiles::read(path), QByteArray("second"));
        // The mask drops 0x0700, the bits in which Qt repeats the rights of the user running the
        // test; they depend on who runs it. What stays is owner, group and others, here 0x4000 +
        // 0x2000 + 0x0040 = 0x6040.
        QCOMPARE(QFile::permissions(path) & 0x7077,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // QDir::Hidden is needed to see temporary and backup names, which begin with a dot. The
        // batch is still alive at this point, so commit itself has to have removed them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.cfg"});
    }

    void failedWriteLeavesOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("old.cfg");
        TestFiles::write(path, "old\r\n");
        // A target inside a missing folder fails before anything is touched.
        try {
            TextFile::writeText(dir.filePath("missing/new.cfg"), "x");
            QFAIL("no error");
        } catch (const LauncherError& e) {
            QCOMPARE(e.number, ErrorNumber::PathNotFound);
        }
        // Writing onto a folder fails and leaves it a folder.
        QDir(dir.path()).mkdir("folder");
        QVERIFY_THROWS_EXCEPTION(LauncherError, TextFile::writeText(dir.filePath("folder"), "x"));
        QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
        // old.cfg was a target of neither write; it shows that the failures did not touch a
        // neighbour in the same folder.
        QCOMPARE(TestFiles::read(path), QByteArray("old\r\n"));
    }

    void readOnlyFileIsPermissionDenied() {
        QTemporaryDir dir;
        const QString path = dir.filePath("config.cfg");
        TestFiles::write(path, "old\r\n");
        QFile::setPermissions(path, QFile::ReadOwner);
        // Made only after the file has been set up. The folder stays writable, and a rename onto
        // the file asks for rights on the folder alone, so a replacing writer has to look at the
        // rights of the file to refuse it.
        NoRootOverride noOverride;
        if (!noOverride.works()) QSKIP("root writes over a read-only file");
        try {
            TextFile::writeText(path, "x");
            QFAIL("no error");
        } catch (const LauncherError& e) {
            QCOMPARE(e.number, ErrorNumber::PermissionDenied);
        }
        QCOMPARE(TestFiles::read(path), QByteArray("old\r\n"));
    }

    // Backslashes turn into slashes only once a known drive has been found. In "/home/x\\y" the
    // backslash is a legal character of a Linux file name, and changing it would name another
    // file.
    void driveTableResolves_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("default mod dir") << "c:\\sierra\\half-life\\talvik"
                                         << "/drives/c/sierra/half-life/talvik";
        QTest::newRow("upper case letter") << "C:\\x"
                                           << "/drives/c/x";
        QTest::newRow("root") << "d:\\"
                              << "/mnt/d";
        QTest::newRow("unknown drive kept") << "q:\\x"
                                            << "q:\\x";
        QTest::newRow("plain path kept") << "/home/x\\y"
                                         << "/home/x\\y";
    }
    void driveTableResolves() {
        QFETCH(QString, path);
        QFETCH(QString, resolved);
        // One key is lower case and one upper case on purpose: "C:\\x" finds 'c' and "d:\\" finds
        // 'D', so case is ignored on both sides. The root of a drive resolves to "/mnt/d", with no
        // slash at the end.
        const DriveTable drives({{QChar('c'), "/drives/c"}, {QChar('D'), "/mnt/d"}});
        QCOMPARE(drives.resolve(path), resolved);
    }

    void driveTableFallsBackToRoot() {
        QTemporaryDir dir;
        // DriveTable::system() reads the prefix anew on each call, as the two different answers
        // below show. The folder is still empty here, so the table falls back to a single drive,
        // c, at the root.
        qputenv("WINEPREFIX", dir.path().toUtf8());
        const DriveTable none = DriveTable::system();
        QCOMPARE(none.drives().size(), 1);
        QCOMPARE(none.root('c'), QStringLiteral("/"));
        QDir(dir.path()).mkpath("dosdevices");
        QDir(dir.path()).mkpath("drive_c");
        // QFile::link takes the existing path first and the name of the link second. In a Wine
        // prefix the drives are such links, named by letter and colon.
        QFile::link(dir.filePath("drive_c"), dir.filePath("dosdevices/c:"));
        QFile::link("/", dir.filePath("dosdevices/z:"));
        const DriveTable wine = DriveTable::system();
        QCOMPARE(wine.drives().size(), 2);
        // The root is the folder the link leads to, not the link. The expected path is made
        // canonical too, as the temporary folder may itself lie behind a link.
        QCOMPARE(wine.root('c'), QFileInfo(dir.filePath("drive_c")).canonicalFilePath());
        QCOMPARE(wine.root('Z'), QStringLiteral("/"));
        // The variable belongs to the process and would otherwise reach the tests that run later.
        qunsetenv("WINEPREFIX");
    }

    void caseBlindLookup() {
        QTemporaryDir dir;
        TestFiles::write(dir.filePath("AutoExec.CFG"), "");
        TestFiles::write(dir.filePath("config.cfg"), "");
        QCOMPARE(Paths::findCaseBlind(dir.path(), "autoexec.cfg"), dir.filePath("AutoExec.CFG"));
        QCOMPARE(Paths::findCaseBlind(dir.path(), "config.cfg"), dir.filePath("config.cfg"));
        // With no match the wanted name comes back unchanged, joined to the folder, so a caller
        // can use the result to create the file. A folder that does not exist gives the same
        // answer, not an error.
        QCOMPARE(Paths::findCaseBlind(dir.path(), "talvik.cfg"), dir.filePath("talvik.cfg"));
        QCOMPARE(Paths::findCaseBlind(dir.filePath("nowhere"), "x"), dir.filePath("nowhere/x"));
    }

    void fileNameOf_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::newRow("backslashes") << "c:\\a\\b\\bots.cfg"
                                     << "bots.cfg";
        QTest::newRow("slashes") << "/a/b/x.cfg"
                                 << "x.cfg";
        QTest::newRow("no separator") << "bots.cfg"
                                      << "bots.cfg";
        // Nothing follows the last separator, so the name is empty; the folder's own name is not
        // taken instead.
        QTest::newRow("trailing separator") << "/a/"
                                            << "";
    }
    void fileNameOf() {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(Paths::fileNameOf(path), name);
    }

    void fileFilter() {
        // The part before the bar already shows the pattern in brackets and is used as it is;
        // "Maps" below has none, so the pattern behind the bar is added.
        QCOMPARE(qtFileFilter("Talvik Config Files (*.cfg)|*.cfg"),
                 QStringLiteral("Talvik Config Files (*.cfg)"));
        QCOMPARE(qtFileFilter("Maps|*.txt"), QStringLiteral("Maps (*.txt)"));
    }

    void windowsProgramRunsThroughWine() {
        QTemporaryDir dir;
        TestFiles::write(dir.filePath("HL.exe"), "MZ\x90\x00");
        TestFiles::write(dir.filePath("game.sh"), "#!/bin/sh\n");
        // commandFor only builds the list and starts nothing, so Wine need not be installed. The
        // program keeps its full path as the first argument to wine.
        QCOMPARE(ProcessStart::commandFor(dir.filePath("HL.exe"), {"-console"}),
                 (QStringList{"wine", dir.filePath("HL.exe"), "-console"}));
        QCOMPARE(ProcessStart::commandFor(dir.filePath("game.sh"), {"+map", "a b"}),
                 (QStringList{dir.filePath("game.sh"), "+map", "a b"}));
    }

    void processStartsWithoutShell() {
        QTemporaryDir dir;
        const QString record = dir.filePath("record.txt");
        TestFiles::writeFakeGame(dir.filePath("game"), record);
        // A shell would split "a;b" at the semicolon, put a path in place of "$HOME" and cut "x y"
        // in two. The record shows one line per argument, so the three must arrive untouched.
        QVERIFY(
            ProcessStart::startDetached(dir.filePath("game"), {"a;b", "$HOME", "x y"}, dir.path()));
        // The started program runs on its own, so the record appears some time after startDetached
        // returns and has to be waited for. Its last line also proves the working folder.
        QCOMPARE(TestFiles::waitForFile(record),
                 QByteArray("a;b\n$HOME\nx y\ncwd=" + dir.path().toUtf8() + "\n"));
        QVERIFY(!ProcessStart::startDetached(dir.filePath("missing"), {}, dir.path()));
    }

    void settingsReadWithDefaults() {
        QTemporaryDir dir;
        SettingsStore store = SettingsStore::atFile(dir.filePath("s.ini"));
        QCOMPARE(store.read("Misc", "Setup Done"), QString());
        QCOMPARE(store.read("FileLocs", "Talvik Location", "c:\\x"), QStringLiteral("c:\\x"));
        store.write("FileLocs", "Talvik Location", "/games/hl/talvik");
        // The first store is still alive when the second opens the file, so the value must have
        // been written by write() itself, not kept for the destructor.
        SettingsStore again = SettingsStore::atFile(dir.filePath("s.ini"));
        QCOMPARE(again.read("FileLocs", "Talvik Location", "c:\\x"),
                 QStringLiteral("/games/hl/talvik"));
    }

    // The launcher writes the INI text that QSettings writes, byte for byte, write after write:
    // the launcher's own keys in the order it stores them, and values that need escapes.
    void settingsWriteLikeQSettings() {
        // The order matters, as the files are compared after each entry. In "controls" the literal
        // is cut before "1f" because C++ would read those as more digits of \x01; an INI reader
        // has the same trouble, so the writer has to keep the escape and the digits apart. A text
        // beginning with "@" needs an escape too, or QSettings would take it for a typed value.
        // The last entry overwrites an earlier key.
        const QList<QStringList> writes{
            {"FileLocs", "Half-Life Location", "/games/Half Life"},
            {"FileLocs", "Talvik Location", "/games/Half Life/talvik"},
            {"Misc", "Setup Done", "1"},
            {"Settings", "MainLeft", " 1500"},
            {"Settings", "MainTop", "-15"},
            {"Settings", "MainWidth", " 9000"},
            {"Settings", "MainHeight", " 6000"},
            {"Awkward", "comma", "a,b"},
            {"Awkward", "semicolon and equals", "a;b=c"},
            {"Awkward", "controls", QStringLiteral("tab\there\r\n\x01") + "1f"},
            {"Awkward", "quotes and backslashes", "c:\\sierra \"hl\"\\"},
            {"Awkward", "not latin-1", QStringLiteral("caf\u00e9 \u20ac \U0001F600")},
            {"Awkward", "at", "@Rect(1 2 3 4)"},
            {"Awkward", "empty", ""},
            {"Awkward", "blank at the end", "end "},
            {"Awkward", "key/with%slash", "v"},
            {"A section", "k", "v"},
            {"FileLocs", "Talvik Location", "/elsewhere"},
        };
        QTemporaryDir dir;
        SettingsStore store = SettingsStore::atFile(dir.filePath("mine.ini"));
        QSettings qt(dir.filePath("qt.ini"), QSettings::IniFormat);
        for (const QStringList& w : writes) {
            QVERIFY(store.write(w[0], w[1], w[2]));
            qt.setValue(w[0] + '/' + w[1], w[2]);
            // QSettings holds changes in memory; without sync() its file would lag behind the one
            // compared with it.
            qt.sync();
            QCOMPARE(TestFiles::read(dir.filePath("mine.ini")),
                     TestFiles::read(dir.filePath("qt.ini")));
        }
        // And both read it back.
        const QSettings reader(dir.filePath("mine.ini"), QSettings::IniFormat);
        SettingsStore again = SettingsStore::atFile(dir.filePath("mine.ini"));
        for (const QStringList& w : writes.mid(1)) {
            // This key was written twice and holds the later value, which is checked after the
            // loop.
            if (w[0] == "FileLocs" && w[1] == "Talvik Location") continue;
            QCOMPARE(reader.value(w[0] + '/' + w[1]).toString(), w[2]);
            QCOMPARE(again.read(w[0], w[1]), w[2]);
        }
        QCOMPARE(again.read("FileLocs", "Talvik Location"), QStringLiteral("/elsewhere"));
    }

    // A file that a person wrote keeps every line but the one of the key written.
    void settingsWriteKeepsOtherLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.ini");
        TestFiles::write(path,
                         "; my notes\r\n[Settings]\r\nMainTop=1\r\nMainLeft = 2\r\n\r\n"
                         "[FileLocs]\r\nTalvik%20Location=/old\r\nzz=a, b\r\n");
        SettingsStore store = SettingsStore::atFile(path);
        QVERIFY(store.write("FileLocs", "Talvik Location", "/new"));
        QVERIFY(store.write("FileLocs", "Half-Life Location", "/hl"));
        QVERIFY(store.write("Misc", "Setup Done", "1"));
        QVERIFY(store.write("Settings", "MainLeft", " 30"));
        // The new section goes under the opening notes and above the old sections, the new key to
        // the head of its section. "MainLeft = 2" is rewritten in the usual form, with quotes that
        // guard the leading blank of " 30". The new lines end in CR LF like the old ones.
        QCOMPARE(TestFiles::read(path),
                 QByteArray("; my notes\r\n[Misc]\r\nSetup%20Done=1\r\n\r\n"
                            "[Settings]\r\nMainTop=1\r\nMainLeft=\" 30\"\r\n\r\n"
                            "[FileLocs]\r\nHalf-Life%20Location=/hl\r\nTalvik%20Location=/new\r\n"
                            "zz=a, b\r\n"));
        // The line was kept without quotes, and INI syntax would make a list of it; the store
        // still gives back the text as written.
        QCOMPARE(SettingsStore::atFile(path).read("FileLocs", "zz"), QStringLiteral("a, b"));
    }

    // On a full disk the settings file keeps its bytes, the value holds for the run, and the
    // next write that fits stores it too; the next start is no first run.
    void settingsWriteOnFullDisk() {
        QTemporaryDir dir;
        TmpfsMount disk(dir.filePath("disk"), 64);
        if (!disk.mounted()) QSKIP(qPrintable(disk.error()));
        // The folder of the file does not exist yet: the first write has to create it.
        const QString path = dir.filePath("disk/Talvik Launcher/Talvik Launcher.ini");
        {
            SettingsStore store = SettingsStore::atFile(path);
            QVERIFY(store.write("FileLocs", "Half-Life Location", "/games/hl"));
            QVERIFY(store.write("FileLocs", "Talvik Location", "/games/hl/talvik"));
            QVERIFY(store.write("Misc", "Setup Done", "1"));
        }
        const QByteArray old = TestFiles::read(path);
        QVERIFY(old.contains("Setup%20Done=1\n"));
        // One page of room: too little for the new text, enough for a buffered write to pass.
        disk.fill();
        const QString filler = dir.filePath("disk/.filler");
        // Shrinking the filler by 4096 bytes frees that much. The 8000 characters written next
        // cannot fit, but the first part of them could, so a writer that checks too little would
        // leave a cut file.
        QVERIFY(QFile::resize(filler, QFileInfo(filler).size() - 4096));
        SettingsStore store = SettingsStore::atFile(path);
        QVERIFY(!store.write("FileLocs", "Talvik Location", QString(8000, 'x')));
        // Six characters would fit, but the store still holds the 8000 that failed before, and
        // writes them along. The file would again be too long, so this write must report failure
        // as well.
        QVERIFY(!store.write("Settings", "MainLeft", " 1500"));
        QCOMPARE(TestFiles::read(path), old);
        QCOMPARE(QDir(dir.filePath("disk/Talvik Launcher")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Talvik Launcher.ini"});
        // The same store answers from memory with the value it could not save, while a store
        // opened afresh sees only the old file.
        QCOMPARE(store.read("FileLocs", "Talvik Location"), QString(8000, 'x'));
        QCOMPARE(SettingsStore::atFile(path).read("Misc", "Setup Done"), QStringLiteral("1"));
        QVERIFY(QFile::remove(filler));
        // The value is the one already in the file, yet the write may not be skipped as no change:
        // it has to carry along the two that are still waiting, as the fresh store below confirms.
        QVERIFY(store.write("Misc", "Setup Done", "1"));
        SettingsStore next = SettingsStore::atFile(path);
        QCOMPARE(next.read("FileLocs", "Talvik Location"), QString(8000, 'x'));
        QCOMPARE(next.read("Settings", "MainLeft"), QStringLiteral(" 1500"));
    }

    // Hand-edited values that the INI syntax reads as a list or another type come back as the
    // text that stands in the file, never as the empty text.
    void settingsReadHandWrittenValues_data() {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("text");
        QTest::newRow("comma and blank") << QByteArray("/games/a, b") << "/games/a, b";
        QTest::newRow("commas, blanks kept") << QByteArray("a,b ,  c") << "a,b ,  c";
        QTest::newRow("trailing comma") << QByteArray("/games/a,") << "/games/a,";
        // Quotes belong to the syntax and are taken off; a comma inside them makes no list. In the
        // next row the escapes are resolved, a doubled backslash to one and \t to a tab, while the
        // comma and its blank stay.
        QTest::newRow("quoted") << QByteArray("\"/games/a, b\"") << "/games/a, b";
        QTest::newRow("escapes and comma") << QByteArray("a\\\\b\\tc, d") << "a\\b\tc, d";
        // Text in the form of a typed value is neither decoded nor has its backslashes resolved;
        // it returns character for character.
        QTest::newRow("variant") << QByteArray("@Variant(\\0\\0\\0\\x7f)")
                                 << QStringLiteral(R"(@Variant(\0\0\0\x7f))");
        QTest::newRow("rect") << QByteArray("@Rect(1 2 3 4)") << "@Rect(1 2 3 4)";
        QTest::newRow("plain") << QByteArray("/games/hl/talvik") << "/games/hl/talvik";
    }
    void settingsReadHandWrittenValues() {
        QFETCH(QByteArray, written);
        QFETCH(QString, text);
        QTemporaryDir dir;
        // The same key stands in [Misc] with another value, so a lookup that ignores the section
        // gives "elsewhere". The plain key above the odd value checks that its neighbour does not
        // disturb it.
        TestFiles::write(dir.filePath("s.ini"),
                         "[Misc]\nTalvik%20Location=elsewhere\n"
                         "[FileLocs]\nHalf-Life%20Location=/hl\n"
                         "Talvik%20Location=" +
                             written + "\n");
        SettingsStore store = SettingsStore::atFile(dir.filePath("s.ini"));
        // The default is given so that a value the store fails to understand would show up as
        // "c:\\x" and not pass unnoticed.
        QCOMPARE(store.read("FileLocs", "Talvik Location", "c:\\x"), text);
        QCOMPARE(store.read("FileLocs", "Half-Life Location"), QStringLiteral("/hl"));
    }
};

// The guiless main makes a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
