#pragma once

#include <QByteArray>
#include <QString>

// Small file helpers for tests that work in a QTemporaryDir.
namespace TestFiles {
void write(const QString& path, const QByteArray& bytes);
QByteArray read(const QString& path);  // empty when missing
// A fake game program: a shell script that writes its arguments (one a line) and then its
// working directory to `recordPath`.
void writeFakeGame(const QString& programPath, const QString& recordPath);
// Waits up to `ms` for a file to appear and be complete (ends with "\n"); returns its content.
QByteArray waitForFile(const QString& path, int ms = 5000);
}  // namespace TestFiles

// The context of a test: a settings file, scripted prompts and a program folder in one
// temporary folder.
#include <QTemporaryDir>
#include <memory>

#include "core/AppContext.h"
#include "platform/SettingsStore.h"
#include "support/ScriptedPrompts.h"

struct TestContext {
    QTemporaryDir dir;
    SettingsStore settings;
    ScriptedPrompts prompts;
    AppContext context;

    TestContext();
    // A path inside the temporary folder; folders on the way are made.
    QString path(const QString& relative) const;
    QString mkdir(const QString& relative) const;
};
