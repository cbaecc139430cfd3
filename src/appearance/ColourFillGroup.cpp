/*
 * Fills a ColourTable by stepping a hidden slider through the colour numbers and storing the
 * swatch pixel that belongs to each. The constructor places the controls on the window;
 * populateColourArray does the sampling once per filler, with the done flag kept in the table, and
 * emits filled() at the end.
 */
#include "appearance/ColourFillGroup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>

#include "appearance/HueSwatch.h"
#include "widgets/SliderKeys.h"
#include "widgets/ToolWindow.h"
#include "widgets/WindowLayout.h"

namespace {
// The label stands over the slider's width, just above the marker.
constexpr int LabelAboveSwatch = 27;
constexpr int RowHeight = 17;
}  // namespace

ColourFillGroup::ColourFillGroup(QWidget* window, QPoint swatchAt)
    : QObject(window),
      lblPopArray(new QLabel(QStringLiteral("Populating Colour Array"), window)),
      m_swatch(window, swatchAt) {
    pctSel = m_swatch.pctSel;
    pctSwash = m_swatch.pctSwash;
    const QRect sliderWidth(swatchAt.x() + 2, 0, HueSwatch::Width - 2, RowHeight);

    lblPopArray->setObjectName(QStringLiteral("lblPopArray"));
    lblPopArray->setAlignment(Qt::AlignCenter);
    ToolWindow::setTextColour({lblPopArray}, ToolWindow::lightText());
    lblPopArray->setGeometry(sliderWidth.translated(0, swatchAt.y() - LabelAboveSwatch));
    WindowLayout::fitCaption(lblPopArray);

    scrlColr = new QScrollBar(Qt::Horizontal, window);
    scrlColr->setObjectName(QStringLiteral("scrlColr"));
    scrlColr->setRange(0, HueSwatch::HighestNumber);
    scrlColr->setGeometry(sliderWidth.translated(0, swatchAt.y() + HueSwatch::Height - 1));
    takeKeyboard(scrlColr);
    scrlColr->hide();
}

void ColourFillGroup::hideProgress() {
    pctSwash->hide();
    pctSel->hide();
    lblPopArray->hide();
}

void ColourFillGroup::populateColourArray(ColourTable& table, ColourTable::Filler filler) {
    if (table.arrayPopulated(filler)) {
        hideProgress();
        return;
    }
    // Letting events run below may activate the window again; that must not start a second
    // fill inside this one.
    if (m_filling) return;
    // Set before events run, because a nested activation calls this method again and must find the
    // flag up.
    m_filling = true;
    const QPointer<ColourFillGroup> alive(this);
    QCoreApplication::processEvents();  // so that the window and the label are painted first
    // The events may have deleted the window and this group with it; from here on no member could
    // be touched.
    if (!alive) return;
    pctSwash->show();

    const QImage& swatch = HueSwatch::image();
    const int row = ColourTable::sampledRow(filler);
    for (int v = 0; v < ColourTable::Size; ++v) {
        scrlColr->setValue(v);
        const int p = scrlColr->value();
        m_swatch.moveTo(p);
        // Number 100 gives 100 x 0.63181 = 63.181, so column 63; number 220 gives 138.998, so
        // column 138, the last one.
        table.setEntry(v, swatch.pixel(HueSwatch::column(p), row));
    }
    hideProgress();
    // Marked only after the last entry is stored, so a fill that ended early does not count as
    // done.
    table.setArrayPopulated(filler);
    // Cleared before the signal, so that slots of filled() see isFilling() as false.
    m_filling = false;
    emit filled();
}
