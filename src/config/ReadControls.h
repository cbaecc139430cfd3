#pragma once

#include <QString>

#include "config/Catalogue.h"

struct AppContext;
class FileBatch;
class ConfigModel;

// The two callers of the text builder.
enum class CallingSub {
    Save,    // every line goes to `configText`, the body of a configuration file
    Launch,  // the bot part to `configText` ("talvik.cfg"), the server and player part to
             // `serverText` (the block of "autoexec.cfg")
};

// The configuration text of the model, one line per setting (key and value), appended to the
// texts that the caller prepared.
//
// In Launch the chosen external bot collection, chat file and map cycle are copied into
// `modDir` on the way, and `modDir` is read again from the settings store before each bot or
// chat copy. The game runs every line as console text, so a text value there loses each
// character that would end a command, and a chosen file whose name holds one is refused
// (error 52) before anything is copied. Save keeps every value as it is: the file is the
// player's, and it opens again to the same boxes.
//
// The copies go into `copies` when given, to be committed with the launch's other files;
// otherwise each is written at once.
//
// A failing step throws LauncherError; the texts keep the lines appended before it.
void readControls(CallingSub callingSub, const ConfigModel& model, const AppContext& context,
                  QString& configText, QString& serverText, QString& modDir,
                  FileBatch* copies = nullptr);

// The chosen map cycle `chosenPath` copied to "mapcycle.txt" of `modDir` (see readControls for
// `copies`): every line followed by CR LF, then one more CR LF; a cycle that is its own copy
// stays as it is. The server turns each entry into a console command, so a cycle whose name or
// any entry holds a command break is refused (error 52) and nothing is written.
void copyMapCycle(const QString& chosenPath, const AppContext& context, const QString& modDir,
                  FileBatch* copies = nullptr);

// `ModDir` read again from the settings store without a default. A store that holds no
// modification folder leaves `modDir` as it was, so that every file of one launch lands in
// the same folder rather than in the root folder.
void rereadModDir(const AppContext& context, QString& modDir);

// The game's console ends a command at a ";" and at a line end.
namespace ConsoleText {
inline const QString CommandBreaks = QStringLiteral(";\r\n");
bool holdsBreak(const QString& text);
// `text` without any command break.
QString oneCommand(const QString& text);
// Throws error 52 for a text that holds a command break.
void refuseBreak(const QString& text);
// Whether a launch writes the text of `box` into its line as it stands, so that a command
// break typed there would reach the game.
bool launchesAsText(Control box);
}  // namespace ConsoleText
