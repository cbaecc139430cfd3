/*
 * Builds the two-column editor for chat lines and keeps its widgets in step with a ChatLab, which
 * owns the entries and the typed lines. Buttons and menu items call the lab first, and the lists
 * and text boxes are then refilled from the lab's state. In the other direction each edit of a
 * text box goes straight to the lab, so adding works from the lab's typed line and not from the
 * box. Both columns run through the same methods, with a Column value choosing the widgets.
 */
#include "chatlab/BotSpeechWindow.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>
#include <tuple>

#include "assets/Pictures.h"
#include "widgets/OneLineInput.h"
#include "widgets/OneRowDelegate.h"
#include "widgets/WindowLayout.h"

using namespace WindowLayout;

namespace {
// The words exist only as pixels in the label, so they are set as its accessible name too; without
// it a screen reader would find no text here. The lettering is drawn for the size of the place, so
// a new rectangle needs no other change.
QLabel* picture(QWidget* parent, const char* name, const QString& words, QRect place) {
    auto* label = placed<QLabel>(parent, name, place);
    label->setPixmap(Pictures::lettering(words, place.size()));
    label->setAccessibleName(words);
    return label;
}

// Each heading serves as the column's picture, as the accessible name of its list and text box and
// as the description of its buttons, so a change here reaches them all.
const QString KillHeading = QStringLiteral("Speak on Kill");
const QString DeathHeading = QStringLiteral("Speak on Death");
}  // namespace

// The order of the steps matters: the client area is built from the menu bar, and the connections
// and the tab order use the widget members, which hold no valid pointers until the widgets have
// been placed.
BotSpeechWindow::BotSpeechWindow(AppContext& context, QWidget* mainWindow)
    : ToolWindow(context, mainWindow, QStringLiteral("frmBotSpeech"),
                 QStringLiteral("Bot Speech Lab")),
      m_lab(context) {
    setFont(layoutFont(font()));
    menuBar = desktopMenuBar(this);
    mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    itmNewChat = mnuFile->addAction(QStringLiteral("&New Chat File"));
    itmNewChat->setObjectName(QStringLiteral("itmNewChat"));
    itmOpen = mnuFile->addAction(QStringLiteral("&Open Chat File"));
    itmOpen->setObjectName(QStringLiteral("itmOpen"));
    itmSave = mnuFile->addAction(QStringLiteral("&Save Chat File"));
    itmSave->setObjectName(QStringLiteral("itmSave"));
    itmBrk = mnuFile->addSeparator();
    itmBrk->setObjectName(QStringLiteral("itmBrk"));
    itmExit = mnuFile->addAction(QStringLiteral("E&xit"));
    itmExit->setObjectName(QStringLiteral("itmExit"));

    // Only the explanation has a colour of the launcher's; the lists' scroll bars follow the
    // desktop.
    leaveTextToDesktop(this);
    // The controls keep their places when the window is resized.
    QWidget* area = addClientArea(menuBar);

    Picture1 =
        picture(area, "Picture1", QStringLiteral("Bot Speech Lab"), twips(120, 0, 3465, 570));

    Label1 = placed<QLabel>(area, "Label1", twips(360, 600, 7335, 615));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setText(QStringLiteral(
        "Enter your chat messages.  The table on the left is for messages that the bots say "
        "when they kill something, the table on the right for when they are killed. Use the % "
        "symbol to represent a bot's name, for example \"%, you killed me\" would be replaced "
        "in the game by \"BOTNAME, you killed me\"."));
    setTextColour({Label1}, buttonFace());
    fitCaption(Label1);

    Picture2 = picture(area, "Picture2", KillHeading, twips(360, 1200, 1725, 345));
    Picture3 = picture(area, "Picture3", DeathHeading, twips(4320, 1200, 2175, 345));

    lstChatStringsKill =
        placed<QListWidget>(area, "lstChatStringsKill", twips(360, 1560, 3375, 2595));
    lstChatStringsDeath =
        placed<QListWidget>(area, "lstChatStringsDeath", twips(4320, 1560, 3375, 2595));

    cmdAddStringKill = placed<QPushButton>(area, "cmdAddStringKill", twips(360, 4200, 1335, 495));
    cmdRemoveChatStringKill =
        placed<QPushButton>(area, "cmdRemoveChatStringKill", twips(2400, 4200, 1335, 495));
    cmdAddChatStringDeath =
        placed<QPushButton>(area, "cmdAddChatStringDeath", twips(4320, 4200, 1335, 495));
    cmdRemoveChatStringDeath =
        placed<QPushButton>(area, "cmdRemoveChatStringDeath", twips(6360, 4200, 1335, 495));
    for (QPushButton* add : {cmdAddStringKill, cmdAddChatStringDeath})
        add->setText(QStringLiteral("Add Chat Line"));
    for (QPushButton* remove : {cmdRemoveChatStringKill, cmdRemoveChatStringDeath})
        remove->setText(QStringLiteral("Remove Chat Line"));
    for (QPushButton* button : {cmdAddStringKill, cmdRemoveChatStringKill, cmdAddChatStringDeath,
                                cmdRemoveChatStringDeath})
        fitCaption(button);
    // The two buttons of each caption say which column they work on.
    for (QPushButton* button : {cmdAddStringKill, cmdRemoveChatStringKill})
        button->setAccessibleDescription(KillHeading);
    for (QPushButton* button : {cmdAddChatStringDeath, cmdRemoveChatStringDeath})
        button->setAccessibleDescription(DeathHeading);

    txtChatStringKill = placed<QLineEdit>(area, "txtChatStringKill", twips(360, 4800, 3375, 285));
    txtChatStringDeath =
        placed<QLineEdit>(area, "txtChatStringDeath", twips(4320, 4800, 3375, 285));

    using Column = ChatLab::Column;
    for (auto [list, box, heading] :
         {std::tuple{lstChatStringsKill, txtChatStringKill, KillHeading},
          std::tuple{lstChatStringsDeath, txtChatStringDeath, DeathHeading}}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // A view does not take ownership of its delegate and should not share one with another
        // view, so each list gets its own and is passed to its constructor.
        list->setItemDelegate(new OneRowDelegate(list));
        list->setAccessibleName(heading);
        box->setAccessibleName(heading);
        box->setAccessibleDescription(QStringLiteral("The chat line to add"));
        keepOneLine(box);
    }
    // Every change of a box reaches the lab, also one made through the accessibility
    // interface; the window's own refresh is blocked.
    for (Column column : {Column::Kill, Column::Death})
        connect(textBoxOf(column), &QLineEdit::textChanged, this,
                [this, column](const QString& text) { m_lab.setTyped(column, text); });

    // Tab goes down each column: its list, the line being typed, then its two buttons.
    const QList<QWidget*> tabOrder{
        lstChatStringsKill,  txtChatStringKill,  cmdAddStringKill,      cmdRemoveChatStringKill,
        lstChatStringsDeath, txtChatStringDeath, cmdAddChatStringDeath, cmdRemoveChatStringDeath};
    // Each call puts the second widget directly after the first, so the pairs have to be linked
    // from front to back: eight widgets take seven calls, from 0 and 1 up to 6 and 7.
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(cmdAddStringKill, &QPushButton::clicked, this, [this] { addEntry(Column::Kill); });
    connect(cmdAddChatStringDeath, &QPushButton::clicked, this,
            [this] { addEntry(Column::Death); });
    connect(cmdRemoveChatStringKill, &QPushButton::clicked, this,
            [this] { removeEntry(Column::Kill); });
    connect(cmdRemoveChatStringDeath, &QPushButton::clicked, this,
            [this] { removeEntry(Column::Death); });
    // The lab does not notify the window of its changes, so the refresh has to follow the call.
    connect(itmNewChat, &QAction::triggered, this, [this] {
        m_lab.newChat();
        showAllEntries();
    });
    // openChatFile() returns no result, so the refresh also follows a cancelled or failed opening.
    // The entries are then the same as before, but the row selection is not carried over, because
    // showAllEntries() passes no row.
    connect(itmOpen, &QAction::triggered, this, [this] {
        m_lab.openChatFile();
        showAllEntries();
    });
    // Saving takes the lab's entries only: a line that is still in a text box and was not added is
    // left out. Nothing shown changes, so no refresh follows.
    connect(itmSave, &QAction::triggered, this, [this] { m_lab.saveChatFile(); });
    connect(itmExit, &QAction::triggered, this, &QWidget::close);

    // 383 is the height below the menu bar. The bar's size hint is added because its real height
    // is not settled before the window is laid out.
    resize(548, 383 + menuBar->sizeHint().height());
}

QListWidget* BotSpeechWindow::listOf(ChatLab::Column column) const {
    return column == ChatLab::Column::Kill ? lstChatStringsKill : lstChatStringsDeath;
}

QLineEdit* BotSpeechWindow::textBoxOf(ChatLab::Column column) const {
    return column == ChatLab::Column::Kill ? txtChatStringKill : txtChatStringDeath;
}

// The lab refuses an empty line, and then the widgets stay untouched. After a success the lab's
// typed line is empty, so the refresh also clears the text box. With row 1 of three selected, the
// new entry becomes row 3 and row 1 is still the right one to select.
void BotSpeechWindow::addEntry(ChatLab::Column column) {
    // Appending keeps the selection.
    if (m_lab.addTyped(column)) showEntries(column, selectedRow(listOf(column)));
}

void BotSpeechWindow::removeEntry(ChatLab::Column column) {
    QListWidget* list = listOf(column);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // The empty test must come first, since constFirst() needs an element. The row is used as the
    // lab's index, so the list has to show the entries in the lab's order.
    if (selected.isEmpty() || !m_lab.remove(column, list->row(selected.constFirst()))) return;
    // No row is passed: after the removal the old number would belong to the following entry, and
    // a second click would remove that one.
    showEntries(column);
}

void BotSpeechWindow::showEntries(ChatLab::Column column, int selected) {
    showList(listOf(column), m_lab.entries(column), selected);
    // Only a changed line is set: setting a text moves the cursor and clears the undo steps.
    QLineEdit* box = textBoxOf(column);
    if (box->text() == m_lab.typed(column)) return;
    // Without the block, setText() would emit textChanged and send the lab's own text back to it
    // through setTyped().
    const QSignalBlocker blocker(box);
    box->setText(m_lab.typed(column));
}

void BotSpeechWindow::showAllEntries() {
    showEntries(ChatLab::Column::Kill);
    showEntries(ChatLab::Column::Death);
}
