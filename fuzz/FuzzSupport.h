#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzPrompts.h"
#include "core/AppContext.h"
#include "platform/SettingsStore.h"

// What every fuzz program shares: a private folder for the files of one input, a context with
// prompts that keep a reading going, and a way to stop on a finding.
namespace Fuzz {

QByteArray bytes(const uint8_t* data, size_t size);
// The input as one text, byte for byte (the launcher's files are Latin-1).
QString text(const uint8_t* data, size_t size);

// The launcher's line rule, byte by byte: a line ends at CR, an LF right after the CR belongs
// to that end, a lone LF is an ordinary character, and a last line without an end is still a
// line. Kept apart from the reader that it checks.
QStringList lines(const QByteArray& bytes);

// Stops the run on a finding, so that libFuzzer keeps the input that caused it.
[[noreturn]] void fail(const char* what, const QString& detail = {});
inline void check(bool ok, const char* what, const QString& detail = {}) {
    if (!ok) fail(what, detail);
}

// One program-wide context over a temporary folder; the settings store is empty.
struct Context {
    QTemporaryDir dir;
    SettingsStore settings;
    FuzzPrompts prompts;
    AppContext context;

    Context();
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the input to the file `name` of the folder and answers its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;
};
Context& context();

}  // namespace Fuzz
