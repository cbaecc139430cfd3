#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <variant>

#include "platform/Prompts.h"

// Answers every box and dialog from a queue and records what was asked. A box asked with no
// answer left stops the test program with the box's title, so a missing or extra question
// cannot pass unnoticed.
class ScriptedPrompts : public Prompts {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile };

    struct Record {
        Kind kind;
        QString title;
        QString text;  // message text or input prompt
        PromptIcon icon = PromptIcon::None;
        PromptButtons buttons = PromptButtons::Ok;
        PromptAnswer defaultAnswer = PromptAnswer::Ok;
        QString preset;  // input preset
        FileDialogRequest file;
    };

    // Queue answers, in the order in which the boxes will be asked.
    ScriptedPrompts& answer(PromptAnswer button);      // a message box
    ScriptedPrompts& type(const QString& text);        // an input box, OK
    ScriptedPrompts& cancelInput();                    // an input box, Cancel
    ScriptedPrompts& chooseFile(const QString& path);  // a file dialog
    ScriptedPrompts& cancelFile();                     // a file dialog, Cancel

    const QList<Record>& records() const { return m_records; }
    const Record& last() const { return m_records.constLast(); }
    // The titles of every box asked so far, in order.
    QStringList titles() const;
    int pending() const { return int(m_answers.size()); }
    void clear();

    PromptAnswer message(const QString& title, const QString& text, PromptIcon icon,
                         PromptButtons buttons, PromptAnswer defaultAnswer) override;
    std::optional<QString> input(const QString& title, const QString& prompt,
                                 const QString& preset) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;

private:
    using Answer = std::variant<PromptAnswer, std::optional<QString>>;
    struct Queued {
        bool forFile;
        Answer answer;
    };
    Queued take(const Record& record);
    QList<Queued> m_answers;
    QList<Record> m_records;
};
