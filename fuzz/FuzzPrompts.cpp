/*
 * Answers prompts without a user and records what was shown. reset() arms one file path and clears
 * the records, so it has to run before each command under test.
 */
#include "FuzzPrompts.h"

void FuzzPrompts::reset(const QString& nextFile) {
    m_nextFile = nextFile;
    m_titles.clear();
    m_errorText.clear();
}

PromptAnswer FuzzPrompts::message(const QString& title, const QString& text, PromptIcon,
                                  PromptButtons buttons, PromptAnswer) {
    m_titles << title;
    if (title == u"Oops") m_errorText = text;
    // The caller's default answer is ignored: a box other than Yes/No gets Ok.
    return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
}

std::optional<QString> FuzzPrompts::input(const QString& title, const QString&,
                                          const QString& preset) {
    m_titles << title;
    return preset;
}

std::optional<QString> FuzzPrompts::takeFile() {
    if (m_nextFile.isEmpty()) return std::nullopt;
    // Hands the path out and empties the member in one step, which makes the next dialog a cancel.
    return std::exchange(m_nextFile, QString());
}

std::optional<QString> FuzzPrompts::openFile(const FileDialogRequest&) { return takeFile(); }

std::optional<QString> FuzzPrompts::saveFile(const FileDialogRequest&) { return takeFile(); }
