#pragma once

#include <QString>
#include <QStringList>

#include "chatlab/ChatFile.h"

struct AppContext;
struct FileDialogRequest;

// What the Bot Speech Lab edits: the kill and the death entries, and the file name that its
// file dialog remembers while the window is open.
class ChatLab {
public:
    enum class Column { Kill, Death };

    explicit ChatLab(AppContext& context);

    const QStringList& entries(Column column) const;
    const ChatFile::Entries& entries() const { return m_entries; }

    // Appends `text` unchanged; an empty text adds nothing. True when an entry was added.
    bool add(Column column, const QString& text);
    // The line in a column's text box, however it got there.
    const QString& typed(Column column) const;
    void setTyped(Column column, const QString& text);
    // Add Chat Line: appends the column's typed line and empties it. True when an entry was
    // added.
    bool addTyped(Column column);
    // Removes the entry at `index`; an index with no entry (no selection) does nothing.
    bool remove(Column column, int index);
    // Empties both lists and both typed lines.
    void newChat();

    // The File menu's commands. Each reports its own failures; Cancel ends one silently.
    void openChatFile();
    void saveChatFile();

    inline static const QString NotChatFileTitle = QStringLiteral("Not a TVZ Chat File");
    static QString notChatFileText();

private:
    QStringList& list(Column column);
    FileDialogRequest dialogRequest() const;

    AppContext& m_context;
    ChatFile::Entries m_entries;
    QString m_typedKill, m_typedDeath;
    QString m_fileName;
};
