/*
 * Lets the player choose a model and two colours, working on a private colour pair until done()
 * writes the result to the ConfigModel. The constructor seeds the window and starts a one-second
 * timer; doColours() then fills the colour table and paints both squares from it. Colours picked
 * later come back through takeTopColour() and takeBottomColour(). Filling the table lets events
 * run, so the window may be activated, or even closed, in the middle of it.
 */
#include "appearance/PlayerOptionsWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "appearance/ColourFillGroup.h"
#include "appearance/ColourPick.h"
#include "appearance/ColourSelWindow.h"
#include "appearance/ColourSquare.h"
#include "appearance/ColourTable.h"
#include "appearance/ModelPickerView.h"
#include "config/ConfigModel.h"

// The model, the table and the pick are kept as references and must outlive the window. The child
// widgets belong to the window through Qt's parent link and are deleted with it.
PlayerOptionsWindow::PlayerOptionsWindow(AppContext& context, ConfigModel& model,
                                         ColourTable& colours, ColourPick& pick)
    : ToolWindow(context, nullptr, QStringLiteral("frmPlayerOptions"),
                 QStringLiteral("Player Options")),
      lblHowto(new QLabel(QStringLiteral("Please choose a player model, and then select the "
                                         "colours that you want to use with it."),
                          this)),
      models(new ModelPickerView(this, QRect(16, 52, 161, 193), ModelPickerView::Follow::Drag)),
      Label3(new QLabel(QStringLiteral("Top Colour:"), this)),
      cmdTopColourChange(new QPushButton(QStringLiteral("Change..."), this)),
      shpTopCol(new ColourSquare(this)),
      Label4(new QLabel(QStringLiteral("Bottom Colour:"), this)),
      cmdBottomColourChange(new QPushButton(QStringLiteral("Change..."), this)),
      shpBotCol(new ColourSquare(this)),
      fill(new ColourFillGroup(this, QPoint(27, 318))),
      WaitaSecond(new QTimer(this)),
      cmdDone(new QPushButton(QStringLiteral("Done..."), this)),
      m_model(model),
      m_colours(colours),
      m_pick(pick) {
    setFixedSize(420, 352);
    leaveTextToDesktop(this);
    setTextColour({lblHowto, Label3, Label4}, lightText());

    lblHowto->setObjectName(QStringLiteral("lblHowto"));
    lblHowto->setWordWrap(true);
    lblHowto->setGeometry(16, 8, 388, 36);

    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(216, 64, 100, 17);
    cmdTopColourChange->setObjectName(QStringLiteral("cmdTopColourChange"));
    cmdTopColourChange->setGeometry(216, 86, 90, 27);
    // Both buttons read "Change...", so the label's text is what tells them apart for a screen
    // reader. The squares have no text at all and take it as their name.
    cmdTopColourChange->setAccessibleDescription(Label3->text());
    shpTopCol->setObjectName(QStringLiteral("shpTopCol"));
    shpTopCol->setGeometry(326, 64, 41, 41);
    shpTopCol->setAccessibleName(Label3->text());

    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(216, 136, 100, 17);
    cmdBottomColourChange->setObjectName(QStringLiteral("cmdBottomColourChange"));
    cmdBottomColourChange->setGeometry(216, 158, 90, 27);
    cmdBottomColourChange->setAccessibleDescription(Label4->text());
    shpBotCol->setObjectName(QStringLiteral("shpBotCol"));
    shpBotCol->setGeometry(326, 136, 41, 41);
    shpBotCol->setAccessibleName(Label4->text());

    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setGeometry(314, 310, 90, 30);

    // Both buttons open the same selector; Top or Bot says which half of the pair is to be
    // changed.
    connect(cmdTopColourChange, &QPushButton::clicked, this,
            [this] { ColourSelWindow::open(m_context, m_pick, *this, *this, ColourPick::Top); });
    connect(cmdBottomColourChange, &QPushButton::clicked, this,
            [this] { ColourSelWindow::open(m_context, m_pick, *this, *this, ColourPick::Bot); });
    connect(cmdDone, &QPushButton::clicked, this, &PlayerOptionsWindow::done);

    // The load: the model from PlayerModel, and the pair seeded now as well as at the tick,
    // so that a "Done..." before the tick commits the player's own values.
    models->lookup(m_model.playerModel, true);
    seedPair();
    WaitaSecond->setObjectName(QStringLiteral("WaitaSecond"));
    WaitaSecond->setInterval(1000);
    WaitaSecond->setSingleShot(true);
    connect(WaitaSecond, &QTimer::timeout, this, &PlayerOptionsWindow::doColours);
    // The timeout needs the event loop, so it cannot arrive before the constructor has finished.
    WaitaSecond->start();
}

bool PlayerOptionsWindow::event(QEvent* event) {
    // The base class goes first and its answer is kept in a local variable, so no member is
    // touched once the fill, which lets events run, has returned.
    const bool handled = ToolWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        fill->populateColourArray(m_colours, ColourTable::Filler::PlayerOptions);
    return handled;
}

// Also reached when the window is closed without done(), in which case the ConfigModel keeps its
// old values.
void PlayerOptionsWindow::closeEvent(QCloseEvent* event) {
    m_pick.colorCaller.clear();
    ToolWindow::closeEvent(event);
}

// Replaces whatever the pair held with the model's current values.
void PlayerOptionsWindow::seedPair() {
    m_curTopColor = m_model.topColor;
    m_curBottomColor = m_model.bottomColor;
}

void PlayerOptionsWindow::doColours() {
    // This method is entered from the timer or from the filled signal; stopping an idle timer does
    // nothing.
    WaitaSecond->stop();
    // The squares are painted from a filled table. A tick that comes while the activation's
    // fill lets events run paints when that fill ends. A window manager may not have made the
    // window active within the second; then the fill runs now, and the activation later only
    // hides the progress controls.
    if (fill->isFilling()) {
        // The connection ends after one signal. If it stayed, each later fill would run this
        // method again and seedPair() would throw away a colour the player had picked.
        connect(fill, &ColourFillGroup::filled, this, &PlayerOptionsWindow::doColours,
                Qt::SingleShotConnection);
        return;
    }
    // Becomes null when the window is destroyed, which makes it the one thing that can be checked
    // after the fill; reading a member would already be too late.
    const QPointer<PlayerOptionsWindow> alive(this);
    fill->populateColourArray(m_colours, ColourTable::Filler::PlayerOptions);
    if (!alive) return;  // the fill lets events run, which may have closed the window
    seedPair();
    // One missing colour leaves both squares unpainted: a top of "30" with an empty bottom paints
    // neither.
    if (m_model.bottomColor.isEmpty() || m_model.topColor.isEmpty()) return;
    shpTopCol->paintWith(m_colours.lookup(m_curTopColor));
    shpBotCol->paintWith(m_colours.lookup(m_curBottomColor));
}

// The number is kept for done() and the colour is shown at once; the ConfigModel is not touched
// here.
void PlayerOptionsWindow::takeTopColour(const QString& number, QRgb colour) {
    m_curTopColor = number;
    shpTopCol->paintWith(colour);
}

void PlayerOptionsWindow::takeBottomColour(const QString& number, QRgb colour) {
    m_curBottomColor = number;
    shpBotCol->paintWith(colour);
}

// The pair and the model's tag are written together, and close() comes last because nothing of the
// window is needed after it.
void PlayerOptionsWindow::done() {
    m_model.bottomColor = m_curBottomColor;
    m_model.topColor = m_curTopColor;
    m_model.playerModel = models->tag();
    m_pick.colorCaller.clear();
    close();
}
