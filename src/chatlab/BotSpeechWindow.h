#pragma once

#include "chatlab/ChatLab.h"
#include "widgets/ToolWindow.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

// The Bot Speech Lab: two columns of chat lines, what bots say after a kill and after being
// killed. Each opening starts with empty lists.
class BotSpeechWindow : public ToolWindow {
    Q_OBJECT
public:
    BotSpeechWindow(AppContext& context, QWidget* mainWindow);

    const ChatLab& lab() const { return m_lab; }

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* itmNewChat;
    QAction* itmOpen;
    QAction* itmSave;
    QAction* itmBrk;
    QAction* itmExit;

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Picture2;
    QLabel* Picture3;
    QListWidget* lstChatStringsKill;
    QListWidget* lstChatStringsDeath;
    QPushButton* cmdAddStringKill;
    QPushButton* cmdRemoveChatStringKill;
    QPushButton* cmdAddChatStringDeath;
    QPushButton* cmdRemoveChatStringDeath;
    QLineEdit* txtChatStringKill;
    QLineEdit* txtChatStringDeath;

private:
    QListWidget* listOf(ChatLab::Column column) const;
    QLineEdit* textBoxOf(ChatLab::Column column) const;
    void addEntry(ChatLab::Column column);
    void removeEntry(ChatLab::Column column);
    void showEntries(ChatLab::Column column, int selected = -1);
    void showAllEntries();

    ChatLab m_lab;
};
