#include "botlab/CustomLabWindow.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "appearance/ColourFillGroup.h"
#include "appearance/ColourPick.h"
#include "appearance/ColourSelWindow.h"
#include "appearance/ColourSquare.h"
#include "appearance/ColourTable.h"
#include "appearance/ModelPicker.h"
#include "appearance/ModelPickerView.h"
#include "assets/Pictures.h"
#include "botlab/BotCollectionFile.h"
#include "botlab/BotTable.h"
#include "core/AppContext.h"
#include "widgets/OneLineInput.h"
#include "widgets/WindowLayout.h"

using WindowLayout::fitCaption;
using WindowLayout::layoutFont;
using WindowLayout::px;
using WindowLayout::twips;

namespace {
const QString HowtoText = QStringLiteral(
    "Welcome to the Bot Customisation Lab.  This module allows you to create collections of "
    "bots, and customise their names, models, and colours.  Once you have saved a bot "
    "collection, you can tell the launcher to use it when you run the game; the bots you add "
    "then will come from your own customised collection.");
}  // namespace

CustomLabWindow::CustomLabWindow(AppContext& context, QWidget* mainWindow, BotTable& bots,
                                 ColourTable& colours, ColourPick& pick)
    : ToolWindow(context, mainWindow, QStringLiteral("frmCustomLab"),
                 QStringLiteral("Bot Construction Lab")),
      m_bots(bots),
      m_colours(colours),
      m_pick(pick),
      m_lab(context, bots, pick) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new QWidget(this);
    client->setFixedSize(twips(0, 0, 8835, 6420).size());
    // Must come before buildControls: the labels inherit this font and take their size from its
    // sizeHint.
    client->setFont(layoutFont(client->font()));
    layout->addWidget(client);
    buildControls(client);
    layout->setMenuBar(buildMenu());
    // Ties the window to the size of its content and menu bar, so the player cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The four captions and the explanation in the desktop's button-face colour.
    leaveTextToDesktop(this);
    setTextColour({Label1, Label2, Label3, Label4, lblHowto}, buttonFace());
    // The lab calls straight into the widgets once it has a view, so they must all exist by now.
    m_lab.setView(this);
    // The table outlives this window and may still hold the row index of an earlier opening. The
    // list starts empty, so the first commit has to go to row 0.
    m_lab.load();
}

void CustomLabWindow::buildControls(QWidget* client) {
    auto place = [](QWidget* widget, const char* name, QRect rect) {
        widget->setObjectName(QString::fromLatin1(name));
        widget->setGeometry(rect);
    };
    auto label = [&](const char* name, const QString& caption, int left, int top) {
        auto* l = new QLabel(caption, client);
        place(l, name, QRect(QPoint(px(left), px(top)), l->sizeHint()));
        return l;
    };
    auto button = [&](const char* name, const QString& caption, QRect rect) {
        auto* b = new QPushButton(caption, client);
        place(b, name, rect);
        return b;
    };
    auto square = [&](const char* name, QRect rect) {
        auto* f = new ColourSquare(client);
        place(f, name, rect);
        return f;
    };

    Picture1 = new QLabel(client);
    place(Picture1, "Picture1", twips(120, 120, 4545, 570));
    const QString heading = QStringLiteral("Bot Construction Lab");
    Picture1->setPixmap(Pictures::lettering(heading, QSize(303, 38)));
    Picture1->setAccessibleName(heading);

    // The picture follows the thumb when it is released, not while it is dragged.
    models =
        new ModelPickerView(client, twips(240, 720, 2415, 2895), ModelPickerView::Follow::Release);
    pctModels = models->pctModels;
    scrlModels = models->scrlModels;
    scrlModels->setGeometry(twips(240, 3600, 2415, 255));

    Label3 = label("Label3", QStringLiteral("Top Colour:"), 360, 4080);
    shpTopCol = square("shpTopCol", twips(1560, 4080, 615, 615));
    cmdTopColourChange =
        button("cmdTopColourChange", QStringLiteral("Change..."), QRect(px(360), px(4320), 65, 23));
    Label4 = label("Label4", QStringLiteral("Bottom Colour:"), 360, 5160);
    shpBotCol = square("shpBotCol", twips(1560, 5160, 615, 615));
    cmdBottomColourChange = button("cmdBottomColourChange", QStringLiteral("Change..."),
                                   QRect(px(360), px(5400), 65, 23));
    // The two "Change..." buttons say which colour they change.
    cmdTopColourChange->setAccessibleDescription(Label3->text());
    cmdBottomColourChange->setAccessibleDescription(Label4->text());

    // The captions must end before the squares that stand right of them.
    for (QLabel* caption : {Label3, Label4}) {
        caption->resize(shpTopCol->x() - caption->x(), caption->height());
        fitCaption(caption);
    }

    Label1 = label("Label1", QStringLiteral("Name of Bot:"), 3000, 720);
    txtBotName = new QLineEdit(BotLab::DesignBotName, client);
    place(txtBotName, "txtBotName", twips(3000, 960, 2175, 285));
    Label1->setBuddy(txtBotName);
    // A line break would end the bot's line in the file, and the format has no escape for a
    // double quote, which ends the name when the file is read.
    keepOneLine(txtBotName, QStringLiteral("\""));

    cmdNewBot = button("cmdNewBot", QStringLiteral("New Bot"), twips(3000, 1440, 1095, 495));
    cmdDelete = button("cmdDelete", QStringLiteral("Delete Bot"), twips(4320, 1440, 1215, 495));

    Label2 = label("Label2", QStringLiteral("Bot List:"), 5520, 720);
    cmboBotList = new QComboBox(client);
    // Named by its caption rather than by the entry it shows, before it holds any.
    cmboBotList->setAccessibleName(Label2->text());
    place(cmboBotList, "cmboBotList", twips(5520, 960, 2295, 315));
    buildListField();
    Label2->setBuddy(cmboBotList);

    fill = new ColourFillGroup(client, twips(3930, 3645, 2085, 210).topLeft());
    pctSwash = fill->pctSwash;
    pctSel = fill->pctSel;
    scrlColr = fill->scrlColr;
    lblPopArray = fill->lblPopArray;

    lblHowto = new QLabel(HowtoText, client);
    place(lblHowto, "lblHowto", twips(3360, 5040, 4695, 1095));
    lblHowto->setWordWrap(true);
    lblHowto->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaption(lblHowto);

    // The editor's row first, then the model and the colours under the picture.
    const QList<QWidget*> tabOrder{txtBotName,           cmdNewBot,  cmdDelete,
                                   cmboBotList,          scrlModels, cmdTopColourChange,
                                   cmdBottomColourChange};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(cmboBotList, &QComboBox::activated, this, [this](int index) {
        if (!m_fieldFinishing) run([&] { m_lab.select(index); });
    });
    connect(cmdNewBot, &QPushButton::clicked, this, [this] { run([&] { m_lab.newBot(); }); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { run([&] { m_lab.deleteBot(); }); });
    // Every change that is not the lab's own refresh (typed, pasted, or set through the
    // accessibility interface) is the player's.
    connect(txtBotName, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_lab.setBotName(text); });
    // The picker has taken the new position by now; the editor keeps its Tag.
    connect(scrlModels, &QScrollBar::valueChanged, this,
            [this] { m_lab.setModelTag(models->tag()); });
    connect(cmdTopColourChange, &QPushButton::clicked, this,
            [this] { ColourSelWindow::open(m_context, m_pick, *this, *this, ColourPick::Top); });
    connect(cmdBottomColourChange, &QPushButton::clicked, this,
            [this] { ColourSelWindow::open(m_context, m_pick, *this, *this, ColourPick::Bot); });
}

CustomLabWindow::~CustomLabWindow() {
    // The list's text field gives up the focus when the window's children go, after this
    // window's own parts: its handlers must not run then.
    if (QLineEdit* field = cmboBotList->lineEdit()) field->disconnect(this);
}

void CustomLabWindow::buildListField() {
    auto* field = new QLineEdit(cmboBotList);
    // The text field is read by no command: typing in it adds no entry, and typing or
    // completing an entry's text and leaving the field selects nothing. The combo box selects
    // an entry whose text the field holds when editing finishes; the two connections around
    // the combo box's own (slots run in the order of their connections) mark that activation
    // so that it is undone.
    connect(field, &QLineEdit::editingFinished, this, [this] { m_fieldFinishing = true; });
    cmboBotList->setLineEdit(field);
    connect(field, &QLineEdit::editingFinished, this, [this, field] {
        m_fieldFinishing = false;
        if (cmboBotList->currentIndex() == m_lab.selectedIndex()) return;
        // setCurrentIndex overwrites the field with the entry's text, so what the player typed is
        // kept aside and put back.
        const QString typed = field->text();
        const QSignalBlocker blockList(cmboBotList);
        cmboBotList->setCurrentIndex(m_lab.selectedIndex());
        field->setText(typed);
    });
    cmboBotList->setInsertPolicy(QComboBox::NoInsert);
    // Has to follow setLineEdit, which gives the field a default completer.
    cmboBotList->setCompleter(nullptr);
    keepOneLine(field);
    // Sets the visible text alone. The list still has no entry, so the first New Bot becomes bot1.
    cmboBotList->setEditText(BotCollectionFile::ListPlaceholder);
}

QMenuBar* CustomLabWindow::buildMenu() {
    QMenuBar* bar = desktopMenuBar(this);
    mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    auto item = [this](const char* name, const QString& caption) {
        QAction* action = mnuFile->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    itmNewCol = item("itmNewCol", QStringLiteral("&New Bot Collection"));
    itmOpenColl = item("itmOpenColl", QStringLiteral("&Open Bot Collection"));
    itmSaveColl = item("itmSaveColl", QStringLiteral("&Save Bot Collection"));
    itmBrk = mnuFile->addSeparator();
    itmBrk->setObjectName(QStringLiteral("itmBrk"));
    itmExit = item("itmExit", QStringLiteral("E&xit to Launcher"));

    connect(itmNewCol, &QAction::triggered, this,
            [this] { run([&] { m_lab.newBotCollection(); }); });
    connect(itmOpenColl, &QAction::triggered, this,
            [this] { run([&] { m_lab.openBotCollection(); }); });
    connect(itmSaveColl, &QAction::triggered, this,
            [this] { run([&] { m_lab.saveBotCollection(); }); });
    connect(itmExit, &QAction::triggered, this, [this] { close(); });
    return bar;
}

// The refresh comes after the command because the lab may have changed entries, selection and name
// together. Opening and saving report their LauncherError themselves and so still reach showLab;
// an exception that leaves the command skips it.
template <typename Command>
void CustomLabWindow::run(Command command) {
    command();
    showLab();
}

void CustomLabWindow::showLab() {
    const QSignalBlocker blockList(cmboBotList);
    if (m_lab.takeEntriesChanged()) {
        cmboBotList->clear();
        cmboBotList->addItems(m_lab.entries());
    }
    cmboBotList->setCurrentIndex(m_lab.selectedIndex());
    const QSignalBlocker blockName(txtBotName);
    txtBotName->setText(m_lab.botName());
}

bool CustomLabWindow::event(QEvent* event) {
    const bool handled = ToolWindow::event(event);
    // The table is shared with the rest of the program, so it is filled again at each activation
    // rather than once in the constructor.
    if (event->type() == QEvent::WindowActivate)
        fill->populateColourArray(m_colours, ColourTable::Filler::CustomLab);
    return handled;
}

// The Tag is handed over explicitly because valueChanged stays silent when the scroll bar does not
// move. Without this the next commit could store the model of the row shown before.
void CustomLabWindow::doPictures(int row) {
    models->lookup(m_bots.botArray.at(row).botModel, false);
    m_lab.setModelTag(models->tag());
}

// The pair holds colours as texts; the table turns them into the values to paint.
void CustomLabWindow::paintColours() {
    shpTopCol->paintWith(m_colours.lookup(m_pick.curTopColor));
    shpBotCol->paintWith(m_colours.lookup(m_pick.curBottomColor));
}

void CustomLabWindow::resetModelScroll() {
    // From any other position this emits valueChanged, which gives the lab the Tag of the model at
    // 0. At 0 already, nothing is emitted and the Tag stays.
    scrlModels->setValue(0);
    scrlModels->repaint();
}

// Unlike doPictures, this passes no Tag to the lab.
void CustomLabWindow::showUnsupportedModel() { models->showPicture(ModelPicker::NotSupported); }

// Stores the number for the lab's next commit and paints the given colour directly, without a
// lookup. The table row keeps its old colour until that commit.
void CustomLabWindow::takeTopColour(const QString& number, QRgb colour) {
    m_pick.curTopColor = number;
    shpTopCol->paintWith(colour);
}

// The same for the other half of the pair; the top colour is left as it is.
void CustomLabWindow::takeBottomColour(const QString& number, QRgb colour) {
    m_pick.curBottomColor = number;
    shpBotCol->paintWith(colour);
}
