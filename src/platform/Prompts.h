#pragma once

#include <QString>
#include <optional>

// Every message box, question, input box and file dialog of the launcher goes through this
// seam, so that tests can answer them and check what was asked.

enum class PromptIcon { None, Information, Exclamation, Question, Critical };
enum class PromptButtons { Ok, YesNo };
enum class PromptAnswer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
    // In the launcher's own form "Description (*.cfg)|*.cfg".
    QString filter;
    QString initialFolder;
    // The name the dialog starts with (empty, or the one last chosen in the window).
    QString fileName;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual PromptAnswer message(const QString& title, const QString& text, PromptIcon icon,
                                 PromptButtons buttons,
                                 PromptAnswer defaultAnswer = PromptAnswer::Ok) = 0;
    // One-line input box; no value means Cancel.
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& preset) = 0;
    // No value means Cancel. The open dialog also accepts a name of a file that does not exist.
    virtual std::optional<QString> openFile(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;

    // The same dialogs, with Cancel thrown as LauncherError 32755.
    QString openFileOrCancel(const FileDialogRequest& request);
    QString saveFileOrCancel(const FileDialogRequest& request);
};

// "Description (*.cfg)|*.cfg" becomes "Description (*.cfg)": the description already names the
// pattern.
QString qtFileFilter(const QString& filter);
