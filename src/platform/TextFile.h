#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// Single-byte text files. Lines end at CR; an LF right after a CR belongs to the line end; a
// lone LF is an ordinary character; the last line needs no end. Every failure throws
// LauncherError.
namespace TextFile {

// The longest line a reader holds whole. No line of the launcher's formats comes near it, so
// a longer one is never built, whatever the size of the file.
inline constexpr qsizetype LongLine = 1024 * 1024;

// Called with each line, without its line end; answers false to stop the reading.
using LineHandler = std::function<bool(const QString& line)>;
// Called once for a line longer than the limit, with its first `limit` characters, as soon as
// the limit is passed; the rest of that line is read past and never kept. Answers false to stop
// the reading, or throws to fail it.
using LongLineHandler = std::function<bool(const QString& start)>;

// Reads the file a block at a time and hands over one line after the other, so a huge file
// costs no more memory than a block and one line. Only a regular file is opened: anything else
// (a folder, a device, a pipe) is error 75 before it is opened; a missing file is 53, a missing
// folder 76. A line longer than LongLine fails the reading (error 14) when it is met, after
// the lines before it have been handed over.
void forEachLine(const QString& path, const LineHandler& eachLine);
// The same, for a reader that knows what a line longer than `limit` means to it.
void forEachLine(const QString& path, const LineHandler& eachLine,
                 const LongLineHandler& eachLongLine, qsizetype limit = LongLine);

// The file's bytes with every line followed by CR LF (a line ended by a lone CR, and a last
// line without an end, get CR LF too), as a copy line by line would write them. Handed over a
// block at a time, so a line of any length is never held whole.
void forEachLineEndedBlock(const QString& path,
                           const std::function<void(const QByteArray& bytes)>& eachBlock);

// A byte for byte copy, all or nothing; the source must be a regular file.
void copyFile(const QString& source, const QString& target);

// Latin-1; a character outside it becomes "?".
QByteArray encode(const QString& text);

// Replaces the file whole, or leaves the old one byte for byte as it was when the write
// fails (see FileBatch).
void writeBytes(const QString& path, const QByteArray& bytes);
void writeText(const QString& path, const QString& text);

}  // namespace TextFile
