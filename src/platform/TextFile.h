#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// Single-byte text files. Lines end at CR; an LF right after a CR belongs to the line end; a
// lone LF is an ordinary character; the last line needs no end. Every failure throws
// LauncherError.
namespace TextFile {

// Called with each line, without its line end; answers false to stop the reading.
using LineHandler = std::function<bool(const QString& line)>;

// The lines of `bytes` by the rule above.
QStringList splitLines(const QByteArray& bytes);
void forEachLine(const QByteArray& bytes, const LineHandler& eachLine);

// Reads the file a block at a time and hands over one line after the other, so a huge file
// costs no more memory than its longest line. Only a regular file is opened: anything else (a
// folder, a device, a pipe) is error 75 before it is opened; a missing file is 53, a missing
// folder 76.
void forEachLine(const QString& path, const LineHandler& eachLine);

// A byte for byte copy, all or nothing; the source must be a regular file.
void copyFile(const QString& source, const QString& target);

// Latin-1; a character outside it becomes "?".
QByteArray encode(const QString& text);

// Replaces the file whole, or leaves the old one byte for byte as it was when the write
// fails (see FileBatch).
void writeBytes(const QString& path, const QByteArray& bytes);
void writeText(const QString& path, const QString& text);

}  // namespace TextFile
