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
        QByteArray temp;      // the staged copy; empty when written in place
        QByteArray backup;    // a link to the old target while the batch commits
        QByteArray content;   // in place: the new bytes; otherwise the unwritten tail
        QByteArray oldBytes;  // in place: what the target held, once rewritten
        int fd = -1;
        qint64 written = 0;
        bool existed = false;
        bool inPlace = false;
        bool replaced = false;
    };
    void flushBuffer(Entry& entry);
    void writeInPlace(Entry& entry);
    void rollBack();
    Entry& current();

    std::vector<Entry> m_entries;
    bool m_open = false;  // the last entry still takes appends
};
