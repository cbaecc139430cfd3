/*
 * Lets the player pick a colour number with a slider and passes number and sample to the window
 * that asked. open() reuses a visible selector or creates one, then binds it to the opener and
 * stores the target in the shared ColourPick. Slider moves update the sample and the demo square;
 * select() writes the pick, hands it over by target and closes.
 */
#include "appearance/ColourSelWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "appearance/ColourPick.h"
#include "appearance/ColourReceiver.h"
#include "appearance/ColourSquare.h"
#include "appearance/HueSwatch.h"
#include "assets/Pictures.h"
#include "core/AppContext.h"
#include "widgets/SliderKeys.h"

namespace {
constexpr QPoint SwatchAt(59, 92);
// The same row that ColourTable samples for CustomLab. PlayerOptions samples row 1, where the
// ramps step at slightly different columns, so one number can have two slightly different colours.
constexpr int SampledRow = 10;
// Shown and handed over until the slider first moves. It is no swatch pixel: column 0 of the
// swatch is 215, 21, 21.
const QRgb StartSample = qRgb(255, 0, 0);
}  // namespace

ColourSelWindow* ColourSelWindow::open(AppContext& context, ColourPick& pick, ToolWindow& opener,
                                       ColourReceiver& receiver, const QString& target) {
    ColourSelWindow* selector = nullptr;
    for (QObject* window : context.windows.openWindows()) {
        auto* open = qobject_cast<ColourSelWindow*>(window);
        // A closed selector waits for deletion hidden; it no longer counts.
        if (open && open->isVisible()) selector = open;
    }
    if (selector) {
        selector->raise();
        selector->activateWindow();
    } else {
        selector = new ColourSelWindow(context, pick);
        selector->show();
    }
    // Done for a reused selector as well, so the pick goes to the latest window that asked and no
    // longer to the one before.
    selector->askedBy(opener, receiver);
    pick.colorTarget = target;
    return selector;
}

ColourSelWindow::ColourSelWindow(AppContext& context, ColourPick& pick)
    : ToolWindow(context, nullptr, QStringLiteral("frmColourSel"),
                 QStringLiteral("Colour Selection")),
      Picture1(new QLabel(this)),
      Label1(new QLabel(QStringLiteral("Select a Colour:"), this)),
      scrlColr(new QScrollBar(Qt::Horizontal, this)),
      cmdSelCol(new QPushButton(QStringLiteral("Select"), this)),
      shpDemo(new ColourSquare(this)),
      m_swatch(this, SwatchAt),
      m_pick(pick),
      m_sample(StartSample) {
    setFixedSize(257, 252);
    pctSel = m_swatch.pctSel;
    pctSwash = m_swatch.pctSwash;

    Picture1->setObjectName(QStringLiteral("Picture1"));
    const QString heading = QStringLiteral("Colour Selection");
    Picture1->setPixmap(Pictures::lettering(heading, QSize(233, 35), Pictures::Orange));
    Picture1->setAccessibleName(heading);
    Picture1->setGeometry(12, 8, 233, 35);

    leaveTextToDesktop(this);
    setTextColour({Label1}, lightText());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(12, 54, 233, 17);

    scrlColr->setObjectName(QStringLiteral("scrlColr"));
    scrlColr->setRange(0, HueSwatch::HighestNumber);
    scrlColr->setSingleStep(1);
    scrlColr->setPageStep(10);
    scrlColr->setGeometry(SwatchAt.x(), SwatchAt.y() + HueSwatch::Height, HueSwatch::Width, 17);
    scrlColr->setAccessibleName(Label1->text());
    takeKeyboard(scrlColr);
    // valueChanged also comes while the thumb is dragged: the sample follows the thumb.
    connect(scrlColr, &QScrollBar::valueChanged, this, &ColourSelWindow::positionChanged);

    cmdSelCol->setObjectName(QStringLiteral("cmdSelCol"));
    cmdSelCol->setGeometry(88, 134, 81, 27);
    connect(cmdSelCol, &QPushButton::clicked, this, &ColourSelWindow::select);

    shpDemo->setObjectName(QStringLiteral("shpDemo"));
    shpDemo->setGeometry(68, 176, 121, 57);
    shpDemo->paintWith(StartSample);
}

void ColourSelWindow::askedBy(ToolWindow& opener, ColourReceiver& receiver) {
    // Without these disconnects, closing an earlier opener would also close the selector that now
    // serves another window. On the first call both connections are still empty and disconnecting
    // them does nothing.
    disconnect(m_openerClosed);
    disconnect(m_openerGone);
    m_opener = &opener;
    // A plain pointer that does not notice deletion. The receiver must live as long as the opener,
    // whose QPointer stands guard for both in select().
    m_receiver = &receiver;
    m_openerClosed = connect(&opener, &ToolWindow::closed, this, &QWidget::close);
    m_openerGone = connect(&opener, &QObject::destroyed, this, &QWidget::close);
}

void ColourSelWindow::positionChanged(int position) {
    // The last position shares column 138 with 219 and keeps what the sample showed.
    if (position == HueSwatch::HighestNumber) return;
    m_swatch.moveTo(position);
    // Position 110 gives 110 x 0.63181 = 69.4991, so the pixel at column 69.
    m_sample = HueSwatch::image().pixel(HueSwatch::column(position), SampledRow);
    shpDemo->paintWith(m_sample);
}

void ColourSelWindow::select() {
    m_pick.selColorRGB = m_sample;
    // Taken from the slider and not from the sample, since several positions share a column: 0 and
    // 1 both fall on column 0.
    m_pick.selColorNum = QString::number(scrlColr->value());
    // m_opener turns null when the opener is destroyed; the pick is then still stored in m_pick,
    // but nobody is called.
    if (m_opener && m_receiver) {
        if (m_pick.colorTarget == ColourPick::Top)
            m_receiver->takeTopColour(m_pick.selColorNum, m_pick.selColorRGB);
        else if (m_pick.colorTarget == ColourPick::Bot)
            m_receiver->takeBottomColour(m_pick.selColorNum, m_pick.selColorRGB);
    }
    close();
}
