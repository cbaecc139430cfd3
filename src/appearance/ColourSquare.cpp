/*
 * Paints a grey-edged square in the colour last given to paintWith, or in the palette's button
 * colour before the first call.
 */
#include "appearance/ColourSquare.h"

#include <QPainter>

ColourSquare::ColourSquare(QWidget* parent) : QWidget(parent) {}

QColor ColourSquare::fillColour() const {
    return m_painted ? m_colour : palette().color(QPalette::Button);
}

void ColourSquare::paintWith(QRgb colour) {
    m_colour = QColor::fromRgb(colour);
    m_painted = true;
    update();
}

void ColourSquare::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fillColour());
    painter.setPen(QColor(128, 128, 128));
    // Shrunk by one because drawRect's outline reaches one pixel further.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
