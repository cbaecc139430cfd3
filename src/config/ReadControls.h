#pragma once

#include <QString>

struct AppContext;
class FileBatch;
class ConfigModel;

// The configuration text of the model, one line per setting (key and value), appended to the
// texts that the caller prepared.
//
// "Save": every line goes to `configText`, the body of a configuration file.
// "Launch": the bot part goes to `configText` ("talvik.cfg"), the server and player part to
// `serverText` (the block of "autoexec.cfg"); the chosen external bot collection, chat file and
// map cycle are copied into `modDir` on the way, and `modDir` is read again from the settings
// store before each bot or chat copy.
// Any other `callingSub`: the bot lines only, without the external file lines.
//
// The copies go into `copies` when given, to be committed with the launch's other files;
// otherwise each is written at once.
//
// A failing step throws LauncherError; the texts keep the lines appended before it.
void readControls(const QString& callingSub, const ConfigModel& model, const AppContext& context,
                  QString& configText, QString& serverText, QString& modDir,
                  FileBatch* copies = nullptr);

// The copy that lands in the modification folder: every line of `source` followed by CR LF,
// then one more CR LF. A source that is its own target is left as it is. Staged in `copies`
// when given, otherwise written at once; either way all or nothing.
void copyIntoModDir(const QString& source, const QString& target, FileBatch* copies = nullptr);

// `ModDir` read again from the settings store without a default. A store that holds no
// modification folder leaves `modDir` as it was, so that every file of one launch lands in
// the same folder rather than in the root folder.
void rereadModDir(const AppContext& context, QString& modDir);
