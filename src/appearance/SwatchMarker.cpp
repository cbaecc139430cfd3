/*
 * Sets up the swatch and its marker as two labels on the same window. The constructor fixes the
 * marker's height on the swatch's top edge, and moveTo() then shifts it sideways only.
 */
#include "appearance/SwatchMarker.h"

#include <QLabel>
#include <QPixmap>

#include "appearance/HueSwatch.h"

SwatchMarker::SwatchMarker(QWidget* window, QPoint swatchAt)
    : pctSwash(new QLabel(window)), pctSel(new QLabel(window)) {
    pctSwash->setObjectName(QStringLiteral("pctSwash"));
    pctSwash->setPixmap(QPixmap::fromImage(HueSwatch::image()));
    pctSwash->setGeometry(swatchAt.x(), swatchAt.y(), HueSwatch::Width, HueSwatch::Height);

    pctSel->setObjectName(QStringLiteral("pctSel"));
    pctSel->setPixmap(QPixmap::fromImage(HueSwatch::marker()));
    pctSel->setGeometry(swatchAt.x() - 6, swatchAt.y() - HueSwatch::MarkerHeight,
                        HueSwatch::MarkerWidth, HueSwatch::MarkerHeight);
}

void SwatchMarker::moveTo(int position) {
    // Rounded to whole pixels at the end: a swatch at x = 20 and an offset of 30.4 give 43.4, so
    // the marker goes to 43.
    const float left = pctSwash->x() - 7 + HueSwatch::markerOffset(position);
    pctSel->move(qRound(left), pctSel->y());
}
