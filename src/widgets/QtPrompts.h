#pragma once

#include "platform/Prompts.h"

// The real dialogs. Qt's own file dialog is used so that it behaves alike on every desktop. It
// sits above the platform layer because its input box is one of the launcher's one-line boxes.
class QtPrompts : public Prompts {
public:
    PromptAnswer message(const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons, PromptAnswer defaultAnswer) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& preset) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
};
