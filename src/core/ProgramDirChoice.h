#pragma once

#include <QString>
#include <functional>

// Which folder a run uses as ProgramDir, the home of the player's four folders and the start of
// the file dialogs, and where it finds its help text. A launcher started from its build folder
// keeps everything beside the program. An installed launcher, or one whose folder the player
// cannot write, uses the player's own data folder instead: the program's folder is not the
// player's to fill there.
class ProgramDirChoice {
public:
    struct Inputs {
        // The folder of the program file.
        QString programFolder;
        // The installed help text's folder relative to the program's, as the install rules
        // place it (e.g. "../share/talvik-launcher").
        QString installedHelpDir;
        // $XDG_DATA_HOME as found, and the player's home folder for its default.
        QString dataHome;
        QString home;
        std::function<bool(const QString&)> writable = &ProgramDirChoice::canWrite;
    };
    struct Result {
        QString programDir;
        QString helpDir;
    };

    // Decides; makes nothing.
    static Result choose(const Inputs& inputs);
    // Decides and makes the data folder when it is chosen, so that the first run can make its
    // folders in it.
    static Result settle(const Inputs& inputs);
    // The player's data folder for the launcher: $XDG_DATA_HOME/talvik-launcher, or
    // ~/.local/share/talvik-launcher when that is unset or not an absolute path.
    static QString dataFolder(const QString& dataHome, const QString& home);
    // Whether this process may make files in the folder. Asks the system rather than reading
    // permission bits, so that a read-only file system stops root too.
    static bool canWrite(const QString& folder);
};
