/*
 * Stands in for the user's side of the prompts: a test queues answers, and each box or dialog the
 * program opens takes the oldest one. take() is the common path; it records the request, then
 * hands out the answer. An empty queue or an answer of the wrong kind ends the program through
 * qFatal, so a script must match the prompts in number, order and kind.
 */
#include "support/ScriptedPrompts.h"

#include <QtGlobal>

ScriptedPrompts& ScriptedPrompts::answer(PromptAnswer button) {
    m_answers.append({false, button});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::type(const QString& text) {
    m_answers.append({false, std::optional<QString>(text)});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::cancelInput() {
    // An empty optional means cancelled, which differs from type("") where the user confirms an
    // empty text.
    m_answers.append({false, std::optional<QString>()});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::chooseFile(const QString& path) {
    m_answers.append({true, std::optional<QString>(path)});
    return *this;
}
ScriptedPrompts& ScriptedPrompts::cancelFile() {
    m_answers.append({true, std::optional<QString>()});
    return *this;
}

QStringList ScriptedPrompts::titles() const {
    QStringList titles;
    for (const Record& r : m_records) titles << r.title;
    return titles;
}

// Unused answers are dropped along with the records, so a test that wants to know about leftovers
// has to look before this call.
void ScriptedPrompts::clear() {
    m_answers.clear();
    m_records.clear();
}

ScriptedPrompts::Queued ScriptedPrompts::take(const Record& record) {
    // Recorded before the queue is checked and before the caller checks the kind, so records keep
    // the order in which the prompts opened.
    m_records.append(record);
    if (m_answers.isEmpty())
        qFatal("ScriptedPrompts: no answer scripted for the box titled \"%s\" (%s)",
               qPrintable(record.title), qPrintable(record.text.left(80)));
    return m_answers.takeFirst();
}

PromptAnswer ScriptedPrompts::message(const QString& title, const QString& text, PromptIcon icon,
                                      PromptButtons buttons, PromptAnswer defaultAnswer) {
    Record r{Kind::Message, title, text, icon, buttons, defaultAnswer, {}, {}};
    const Queued q = take(r);
    // An answer queued for a file dialog is refused by its flag, typed text or a cancelled input
    // by its type.
    if (q.forFile || !std::holds_alternative<PromptAnswer>(q.answer))
        qFatal("ScriptedPrompts: message box \"%s\" met a scripted answer of another kind",
               qPrintable(title));
    return std::get<PromptAnswer>(q.answer);
}

std::optional<QString> ScriptedPrompts::input(const QString& title, const QString& prompt,
                                              const QString& preset) {
    Record r{Kind::Input,      title,  prompt, PromptIcon::None, PromptButtons::Ok,
             PromptAnswer::Ok, preset, {}};
    const Queued q = take(r);
    // Typed text and a chosen path have the same type, so only the flag keeps a path from landing
    // in an input box.
    if (q.forFile || !std::holds_alternative<std::optional<QString>>(q.answer))
        qFatal("ScriptedPrompts: input box \"%s\" met a scripted answer of another kind",
               qPrintable(title));
    return std::get<std::optional<QString>>(q.answer);
}

std::optional<QString> ScriptedPrompts::openFile(const FileDialogRequest& request) {
    // A fixed title marks the dialog in titles(); the request itself is kept in the record's last
    // field.
    Record r{Kind::OpenFile,    QStringLiteral("<open>"), {}, PromptIcon::None,
             PromptButtons::Ok, PromptAnswer::Ok,         {}, request};
    const Queued q = take(r);
    if (!q.forFile) qFatal("ScriptedPrompts: an open dialog met a scripted box answer");
    return std::get<std::optional<QString>>(q.answer);
}

std::optional<QString> ScriptedPrompts::saveFile(const FileDialogRequest& request) {
    Record r{Kind::SaveFile,    QStringLiteral("<save>"), {}, PromptIcon::None,
             PromptButtons::Ok, PromptAnswer::Ok,         {}, request};
    const Queued q = take(r);
    // The flag alone is enough here: chooseFile() and cancelFile(), which set it, both store an
    // optional text, so the std::get below finds its type.
    if (!q.forFile) qFatal("ScriptedPrompts: a save dialog met a scripted box answer");
    return std::get<std::optional<QString>>(q.answer);
}
