// The all-or-nothing writer on file systems that are not ext4: no hard links, no permission
// bits, no owners; a rename that fails halfway; names at the length limit; what a killed writer
// left behind. The system calls that such disks refuse are failed here on purpose: this program
// brings its own rename, link, fchmod and fchown, which pass through to the C library unless a
// test arms them.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QtTest>
#include <cerrno>
#include <functional>

#include "platform/FileBatch.h"
#include "platform/LauncherError.h"
#include "platform/TextFile.h"
#include "support/FaultFiles.h"
#include "support/TestFiles.h"

namespace Refuse {
// Answers the errno with which a rename from `from` to `to` fails, or 0 to let it happen.
std::function<int(const QByteArray& from, const QByteArray& to)> rename;
int link = 0;
int fchmod = 0;
int fchown = 0;
int fchownCalls = 0;

void reset() {
    rename = nullptr;
    link = fchmod = fchown = fchownCalls = 0;
}

template <typename F>
F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}
}  // namespace Refuse

extern "C" {
int rename(const char* from, const char* to) noexcept {
    static const auto next = Refuse::real<int (*)(const char*, const char*)>("rename");
    if (Refuse::rename)
        if (const int error = Refuse::rename(from, to)) {
            errno = error;
            return -1;
        }
    return next(from, to);
}
int link(const char* from, const char* to) noexcept {
    static const auto next = Refuse::real<int (*)(const char*, const char*)>("link");
    if (Refuse::link) {
        errno = Refuse::link;
        return -1;
    }
    return next(from, to);
}
int fchmod(int fd, mode_t mode) noexcept {
    static const auto next = Refuse::real<int (*)(int, mode_t)>("fchmod");
    if (Refuse::fchmod) {
        errno = Refuse::fchmod;
        return -1;
    }
    return next(fd, mode);
}
int fchown(int fd, uid_t owner, gid_t group) noexcept {
    static const auto next = Refuse::real<int (*)(int, uid_t, gid_t)>("fchown");
    ++Refuse::fchownCalls;
    if (Refuse::fchown) {
        errno = Refuse::fchown;
        return -1;
    }
    return next(fd, owner, group);
}
}

namespace {

// Runs `body` and answers the error number it threw, 0 when it threw none.
int errorOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const LauncherError& e) {
        return e.number;
    }
    return 0;
}

QStringList hiddenFiles(const QString& folder) {
    return QDir(folder).entryList({".*"}, QDir::Files | QDir::Hidden | QDir::System);
}

}  // namespace

class FileBatchTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Refuse::reset(); }

    // Four files in one batch, the last of them new; one rename onto a target fails. Every
    // earlier file is put back byte for byte, the new one is gone, nothing is left behind.
    void renameFailsMidBatch_data() {
        QTest::addColumn<bool>("links");
        QTest::addColumn<QString>("failing");  // the target whose rename fails
        for (const bool links : {true, false}) {
            const char* kind = links ? "hard links" : "no hard links";
            QTest::addRow("%s, second file", kind) << links << "b.cfg";
            QTest::addRow("%s, third file", kind) << links << "c.cfg";
            QTest::addRow("%s, the new file", kind) << links << "new.cfg";
        }
    }
    void renameFailsMidBatch() {
        QFETCH(bool, links);
        QFETCH(QString, failing);
        QTemporaryDir dir;
        const QStringList old{"a.cfg", "b.cfg", "c.cfg"};
        for (const QString& name : old)
            TestFiles::write(dir.filePath(name), "old " + name.toLatin1() + "\r\n");
        const auto before = FaultFiles::snapshot(dir.path());
        if (!links) Refuse::link = EPERM;
        // A name beginning with "." stands for the start of a temporary name.
        const QByteArray marker = '/' + failing.toLocal8Bit();
        bool refused = false;
        Refuse::rename = [&](const QByteArray&, const QByteArray& to) {
            const bool hit = failing.startsWith('.') ? to.contains(marker) : to.endsWith(marker);
            // Once: putting the old file back is a rename onto the same target.
            if (!hit || refused) return 0;
            refused = true;
            return EIO;
        };
        {
            FileBatch batch;
            batch.stage(dir.filePath("a.cfg"), "new a\r\n");
            batch.stage(dir.filePath("b.cfg"), "new b\r\n");
            batch.stage(dir.filePath("new.cfg"), "new file\r\n");
            batch.stage(dir.filePath("c.cfg"), "new c\r\n");
            QCOMPARE(errorOf([&] { batch.commit(); }), ErrorNumber::PathFileAccess);
        }
        QVERIFY(refused);
        QCOMPARE(FaultFiles::snapshot(dir.path()), before);
    }

    // Without hard links the backup is a copy: the target's name never stands empty, so a
    // launcher killed at any moment of the commit leaves each target old or new, never gone.
    void targetStandsThroughoutWithoutLinks() {
        QTemporaryDir dir;
        for (const char* name : {"a.cfg", "b.cfg"})
            TestFiles::write(dir.filePath(name), QByteArray("old ") + name);
        Refuse::link = EPERM;
        QList<QByteArray> missing;
        Refuse::rename = [&](const QByteArray&, const QByteArray& to) {
            if (!QFileInfo::exists(QString::fromLocal8Bit(to))) missing << to;
            return 0;
        };
        {
            FileBatch batch;
            batch.stage(dir.filePath("a.cfg"), "new a");
            batch.stage(dir.filePath("b.cfg"), "new b");
            batch.commit();
        }
        QVERIFY2(missing.isEmpty(), missing.join(' ').constData());
        QCOMPARE(TestFiles::read(dir.filePath("a.cfg")), QByteArray("new a"));
        QCOMPARE(TestFiles::read(dir.filePath("b.cfg")), QByteArray("new b"));
        QCOMPARE(hiddenFiles(dir.path()), QStringList());
    }

    // FAT and exFAT keep no permission bits: the mode is kept where it can be, and a refusal
    // for that reason is no failure. Any other failure of it still is.
    void modeIsBestEffort_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("number");
        QTest::newRow("EPERM (vfat)") << EPERM << 0;
        QTest::newRow("ENOSYS (fusefat)") << ENOSYS << 0;
        QTest::newRow("EOPNOTSUPP") << EOPNOTSUPP << 0;
        QTest::newRow("EIO") << EIO << ErrorNumber::PathFileAccess;
    }
    void modeIsBestEffort() {
        QFETCH(int, error);
        QFETCH(int, number);
        QTemporaryDir dir;
        const QString path = dir.filePath("talvik.cfg"), created = dir.filePath("mybots.cfg");
        TestFiles::write(path, "old\r\n");
        Refuse::fchmod = error;
        FileBatch batch;
        QCOMPARE(errorOf([&] {
                     batch.stage(path, "new\r\n");
                     batch.stage(created, "bots\r\n");
                     batch.commit();
                 }),
                 number);
        QCOMPARE(TestFiles::read(path), number ? QByteArray("old\r\n") : QByteArray("new\r\n"));
        QCOMPARE(QFileInfo::exists(created), number == 0);
        QCOMPARE(hiddenFiles(dir.path()), QStringList());
    }

    // Rewritten by root, a player's file stays the player's; an owner that cannot be kept is
    // no failure.
    void ownerAndGroupStay_data() {
        QTest::addColumn<int>("refused");
        QTest::newRow("kept") << 0;
        QTest::newRow("refused (FAT)") << EPERM;
    }
    void ownerAndGroupStay() {
        QFETCH(int, refused);
        if (::geteuid() != 0) QSKIP("only root can give a file to another user");
        QTemporaryDir dir;
        const QString path = dir.filePath("autoexec.cfg");
        TestFiles::write(path, "old\r\n");
        QVERIFY(::chown(path.toLocal8Bit().constData(), 4321, 4322) == 0);
        QVERIFY(::chmod(path.toLocal8Bit().constData(), 0640) == 0);
        Refuse::fchown = refused;
        TextFile::writeBytes(path, "new\r\n");
        QCOMPARE(TestFiles::read(path), QByteArray("new\r\n"));
        QCOMPARE(Refuse::fchownCalls, 1);
        struct stat info;
        QVERIFY(::stat(path.toLocal8Bit().constData(), &info) == 0);
        QCOMPARE(info.st_uid, refused ? 0u : 4321u);
        QCOMPARE(info.st_gid, refused ? 0u : 4322u);
        QCOMPARE(info.st_mode & 07777, 0640u);
    }

    // A name at the limit of the file system is written like any other; the temporary names
    // are shortened to fit beside it.
    void longNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("252 bytes") << QString(248, 'b') + ".cfg";
        QTest::newRow("255 bytes") << QString(251, 'b') + ".cfg";
        QTest::newRow("255 bytes, two-byte characters") << QString(125, QChar(0xe9)) + "x.cfg";
        QTest::newRow("255 bytes, a four-byte character at the cut")
            << QString(241, 'b') + QStringLiteral("\U0001F600") + "x.cfg" + QString(5, 'c');
    }
    void longNames() {
        QFETCH(QString, name);
        QVERIFY(name.toLocal8Bit().size() >= 252 && name.toLocal8Bit().size() <= 255);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        TextFile::writeBytes(path, "first\r\n");
        TextFile::writeBytes(path, "second\r\n");  // with a backup beside it
        QCOMPARE(TestFiles::read(path), QByteArray("second\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }

    // What a killed writer left beside a target goes with the target's next write: its
    // temporary and backup names exactly, unless a living writer holds them. Nothing else.
    void leftoversOfAKilledWriter_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("short name") << "autoexec.cfg";
        QTest::newRow("255 bytes, shortened in the temporary names") << QString(251, 'b') + ".cfg";
    }
    void leftoversOfAKilledWriter() {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString stem = '.' + name.left(255 - 12) + '.';
        const QStringList leftovers{stem + "Ab3dE9", stem + "Ab3dE9.old", stem + "zzzzzz.old"};
        QStringList others{
            stem + "Ab3dE",          // one character short
            stem + "Ab3dE9x",        // one too many
            stem + "Ab3d_9",         // not of the random alphabet
            stem + "Ab3dE9.new",     // another ending
            stem + "Ab3dE9.old.x",   //
            stem.mid(1) + "Ab3dE9",  // not hidden
            ".other.cfg.Ab3dE9",     // another target's
            stem + "Locked",         // a living writer's
        };
        // Beside a long target, only the names that fit at all.
        others.removeIf([](const QString& file) { return file.toLocal8Bit().size() > 255; });
        for (const QString& file : leftovers + others)
            TestFiles::write(dir.filePath(file), "left " + file.toLocal8Bit());
        QDir(dir.path()).mkdir(stem + "Folder");
        QVERIFY(QFile::link(dir.filePath("autoexec.cfg.real"), dir.filePath(stem + "Link00")));
        TestFiles::write(dir.filePath("autoexec.cfg.real"), "linked");
        const int locked =
            ::open(dir.filePath(stem + "Locked").toLocal8Bit().constData(), O_RDONLY);
        QVERIFY(locked >= 0 && ::flock(locked, LOCK_EX) == 0);
        TestFiles::write(dir.filePath(name), "old\r\n");
        auto expected = FaultFiles::snapshot(dir.path());
        for (const QString& file : leftovers) QVERIFY(expected.remove(file));

        TextFile::writeBytes(dir.filePath(name), "new\r\n");
        ::close(locked);
        auto after = FaultFiles::snapshot(dir.path());
        QCOMPARE(after.take(name),
                 QByteArray("5 ") +
                     QCryptographicHash::hash("new\r\n", QCryptographicHash::Sha1).toHex());
        expected.remove(name);
        QCOMPARE(after, expected);
    }
};

QTEST_GUILESS_MAIN(FileBatchTest)
#include "tst_filebatch.moc"
