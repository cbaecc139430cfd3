/*
 * Holds the chat entries and the typed line of each column, and moves the entries to and from
 * files through ChatFile. Editing changes memory only; the disk is written by saveChatFile()
 * alone. Opening appends to the entries already held, so replacing them takes a newChat() first.
 * Both file commands run inside runCommand() and share one remembered path.
 */
#include "chatlab/ChatLab.h"

#include "core/AppContext.h"
#include "core/FileType.h"
#include "core/MissingFile.h"
#include "core/RunCommand.h"
#include "platform/Prompts.h"

ChatLab::ChatLab(AppContext& context) : m_context(context) {}

QString ChatLab::notChatFileText() {
    return QStringLiteral(
        "This file is not a Talvik Launcher Chat File. \r\n"
        "If this is a chat file, such as the one that comes with the Talvik, "
        "or one made with a previous version of the launcher, you may "
        "continue.  If it is not, the program may crash.\r\n"
        "Do you wish to continue?");
}

const QStringList& ChatLab::entries(Column column) const {
    return column == Column::Kill ? m_entries.kill : m_entries.death;
}

QStringList& ChatLab::list(Column column) {
    return column == Column::Kill ? m_entries.kill : m_entries.death;
}

bool ChatLab::add(Column column, const QString& text) {
    if (text.isEmpty()) return false;
    list(column) << text;
    return true;
}

const QString& ChatLab::typed(Column column) const {
    return column == Column::Kill ? m_typedKill : m_typedDeath;
}

void ChatLab::setTyped(Column column, const QString& text) {
    (column == Column::Kill ? m_typedKill : m_typedDeath) = text;
}

bool ChatLab::addTyped(Column column) {
    // typed() returns a reference to the member that setTyped() empties below, so the entry must
    // be copied into the list first.
    if (!add(column, typed(column))) return false;
    setTyped(column, {});
    return true;
}

bool ChatLab::remove(Column column, int index) {
    QStringList& entries = list(column);
    if (index < 0 || index >= entries.size()) return false;
    entries.removeAt(index);
    return true;
}

// m_fileName is kept, so the next file dialog still gets the last path.
void ChatLab::newChat() {
    m_entries = {};
    m_typedKill.clear();
    m_typedDeath.clear();
}

FileDialogRequest ChatLab::dialogRequest() const {
    return {ChatFile::DialogFilter, m_context.programDir, m_fileName};
}

void ChatLab::openChatFile() {
    runCommand(m_context, [this] {
        MissingFile::retryOpen(m_context.prompts, [this] {
            const QString path = m_context.prompts.openFileOrCancel(dialogRequest());
            // Remembered before the type check and the reading, so a file that is refused or fails
            // is still the one the next dialog request carries.
            m_fileName = path;
            if (getFileType(path) != FileType::ChatFile &&
                m_context.prompts.message(NotChatFileTitle, notChatFileText(),
                                          PromptIcon::Exclamation, PromptButtons::YesNo,
                                          PromptAnswer::Yes) == PromptAnswer::No)
                return false;
            // Read whole before anything is appended: a file that fails half way adds
            // nothing and the lists keep what they held.
            const ChatFile::Entries read = ChatFile::readFile(path);
            // Three kill lines held and two read make five; duplicates are kept.
            m_entries.kill << read.kill;
            m_entries.death << read.death;
            return true;
        });
    });
}

void ChatLab::saveChatFile() {
    runCommand(m_context, [this] {
        const QString path = m_context.prompts.saveFileOrCancel(dialogRequest());
        // Set before the write, so the name also survives a failed save.
        m_fileName = path;
        ChatFile::write(path, m_entries);
    });
}
