#pragma once

#include <QString>
#include <QStringList>

#include "platform/Prompts.h"

// Answers every box the way that lets a reading go on: Yes to a question, the preset to an
// input box, and the one path it was given to the next file dialog. A second dialog is
// cancelled, so a command that asks again ends instead of looping.
class FuzzPrompts : public Prompts {
public:
    void reset(const QString& nextFile = {});

    // The titles of every box shown since the last reset.
    const QStringList& titles() const { return m_titles; }
    // The text of the last error box ("Oops"), empty when there was none.
    const QString& errorText() const { return m_errorText; }
    bool errorShown() const { return !m_errorText.isEmpty(); }

    PromptAnswer message(const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons, PromptAnswer defaultAnswer) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& preset) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;

private:
    std::optional<QString> takeFile();

    QString m_nextFile;
    QStringList m_titles;
    QString m_errorText;
};
