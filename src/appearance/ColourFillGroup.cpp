#include "appearance/ColourFillGroup.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>

#include "appearance/HueSwatch.h"

ColourFillGroup::ColourFillGroup(QWidget* window, QPoint swatchAt)
    : QObject(window),
      lblPopArray(new QLabel(QStringLiteral("Populating Colour Array"), window)),
      pctSel(new QLabel(window)),
      pctSwash(new QLabel(window)),
      scrlColr(new QScrollBar(Qt::Horizontal, window)),
      m_window(window) {
    lblPopArray->setObjectName(QStringLiteral("lblPopArray"));
    lblPopArray->setAlignment(Qt::AlignCenter);
    lblPopArray->setGeometry(swatchAt.x() - 40, swatchAt.y() - 30, HueSwatch::Width + 80, 17);

    pctSwash->setObjectName(QStringLiteral("pctSwash"));
    pctSwash->setPixmap(QPixmap::fromImage(HueSwatch::image()));
    pctSwash->setGeometry(swatchAt.x(), swatchAt.y(), HueSwatch::Width, HueSwatch::Height);

    pctSel->setObjectName(QStringLiteral("pctSel"));
    pctSel->setPixmap(QPixmap::fromImage(HueSwatch::marker()));
    pctSel->setGeometry(swatchAt.x() - 6, swatchAt.y() - HueSwatch::MarkerHeight,
                        HueSwatch::MarkerWidth, HueSwatch::MarkerHeight);

    scrlColr->setObjectName(QStringLiteral("scrlColr"));
    scrlColr->setRange(0, HueSwatch::HighestNumber);
    scrlColr->setGeometry(swatchAt.x() + 2, swatchAt.y() + HueSwatch::Height - 1,
                          HueSwatch::Width - 2, 17);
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
    m_filling = true;
    const QPointer<ColourFillGroup> alive(this);
    QCoreApplication::processEvents();  // so that the window and the label are painted first
    if (!alive) return;
    pctSwash->show();

    const QImage& swatch = HueSwatch::image();
    const int row = ColourTable::sampledRow(filler);
    const int swatchLeft = pctSwash->x();
    for (int v = 0; v < ColourTable::Size; ++v) {
        scrlColr->setValue(v);
        const int p = scrlColr->value();
        const float left = swatchLeft - 7 + HueSwatch::markerOffset(p);
        pctSel->move(qRound(left), pctSel->y());
        table.setEntry(v, swatch.pixel(HueSwatch::column(p), row));
    }
    hideProgress();
    table.setArrayPopulated(filler);
    m_filling = false;
}
