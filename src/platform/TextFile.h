#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Single-byte text files. Lines end at CR; an LF right after a CR belongs to the line end; a
// lone LF is an ordinary character; the last line needs no end. Every failure throws
// LauncherError.
namespace TextFile {

// The lines of `bytes` by the rule above.
QStringList splitLines(const QByteArray& bytes);

// Reads the whole file. A missing file is error 53.
QByteArray readBytes(const QString& path);
QStringList readLines(const QString& path);

// Latin-1; a character outside it becomes "?".
QByteArray encode(const QString& text);

// Replaces the file whole, or leaves the old one as it was when the write fails.
void writeBytes(const QString& path, const QByteArray& bytes);
void writeText(const QString& path, const QString& text);

// Each line followed by CR LF, then one more CR LF: the layout of every copy into the
// modification folder. The source is read whole before the target is touched, so a file
// copied onto itself stays intact (it only gains the closing empty line).
void copyWithLineLayout(const QString& source, const QString& target);

}  // namespace TextFile
