#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// Writes several files all or nothing. Each new content goes to a temporary file beside its
// target and is written, flushed to the disk and checked there (a buffered write can report
// success on a full disk); only when every file is staged does commit() replace the targets.
// A failing step throws LauncherError and leaves every target byte for byte as it was; the
// temporary files go with the batch.
//
// The new file keeps the old one's mode, owner and group where the file system and the rights
// allow it; a disk without permission bits (FAT, exFAT) is no failure. While the batch commits,
// each old file has a second name to be put back from: a hard link, or on a disk without links
// the old file itself, moved aside. The temporary names ".NAME.XXXXXX" and ".NAME.XXXXXX.old"
// fit wherever the target's name fits (NAME shortened if need be); the first write of a target
// removes those that a killed writer left beside it, and no other file.
//
// A folder that refuses the temporary file (read-only, or out of file slots) while the target
// itself is writable gets the target rewritten in place at commit, still checked; its old bytes
// are kept to put back when that write fails.
class FileBatch {
public:
    FileBatch() = default;
    ~FileBatch();
    FileBatch(const FileBatch&) = delete;
    FileBatch& operator=(const FileBatch&) = delete;

    // The new content of `path`, given whole or in pieces (begin, append..., finish). Staging
    // a target again replaces what was staged for it.
    void stage(const QString& path, const QByteArray& bytes);
    void begin(const QString& path);
    void append(const QByteArray& bytes);
    void finish();

    // Replaces every staged target. On failure the targets replaced so far are put back.
    void commit();

private:
    struct Entry {
        QString path;         // as the caller named it, for the error
        QByteArray target;    // the file that is replaced
        QByteArray temp;      // the staged copy; empty when written in place or once renamed
        QByteArray backup;    // the old target's second name while the batch commits
        QByteArray content;   // in place: the new bytes; otherwise the unwritten tail
        QByteArray oldBytes;  // in place: what the target held, once rewritten
        int fd = -1;          // the staged copy, locked until the batch ends
        int oldFd = -1;       // the old target, locked so that its backup is known to be in use
        int backupFd = -1;    // without hard links: the backup copy, locked likewise
        qint64 written = 0;
        bool existed = false;
        bool inPlace = false;
        bool replaced = false;  // the new file stands under the target's name
    };
    void removeLeftovers(const QByteArray& folder, const QByteArray& stem) const;
    void flushBuffer(Entry& entry);
    void writeInPlace(Entry& entry);
    void replace(Entry& entry);
    void rollBack();
    void release(Entry& entry);
    Entry& current();

    std::vector<Entry> m_entries;
    bool m_open = false;  // the last entry still takes appends
};
