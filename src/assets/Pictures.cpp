/*
 * Draws the program's lettering, icons and title pictures at run time, in orange and amber on
 * black. The functions are independent of one another apart from small helpers for the font, the
 * gradient and the single icon size, and they keep no state. They return pixmaps, so a
 * QGuiApplication must exist before they are called.
 */
#include "assets/Pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Pictures {

QPixmap lettering(const QString& text, QSize size, QColor colour) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // The largest size at which the words fit, with a small margin.
    qreal pixelSize = size.height() * 0.8;
    // A valid size for pictures so low that the loop below does not run, such as a height of 7. Qt
    // rejects a pixel size of 0 or less, hence the lower bound of 1.
    font.setPixelSize(std::max(1, int(pixelSize)));
    // Tries one pixel less at a time until the text fits. A height of 29 starts at 23.2, used as
    // 23, and the last size tried is 6. Text still too wide then keeps that size and is cut off at
    // the edges.
    while (pixelSize > 6) {
        font.setPixelSize(int(pixelSize));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= size.width() - 4 &&
            metrics.height() <= size.height())
            break;
        pixelSize -= 1;
    }
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

// All measures are fractions of `side`, so the sizes look alike. The ring is 1 pixel wide at 16
// and 4 at 64.
QPixmap iconPicture(int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Orange, std::max(1.0, side / 16.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(int(side * 0.62));
    painter.setFont(font);
    painter.setPen(Amber);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("T"));
    // Finishes painting before the pixmap is handed out.
    painter.end();
    return pixmap;
}

// Draws the sizes separately instead of scaling one, which keeps the thin ring sharp in the small
// ones.
QIcon appIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64}) icon.addPixmap(iconPicture(side));
    return icon;
}

}  // namespace Pictures

namespace Pictures {

namespace {
QFont boldFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// A vertical gradient for text, lighter at `top` and darker at `bottom`. Both are y positions on
// the picture, not in the text, and beyond them the end colours continue; they have to match the
// place where the text is drawn.
QBrush shaded(QColor colour, qreal top, qreal bottom) {
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour.darker(130));
    return QBrush(shade);
}
}  // namespace

QPixmap heading(const QString& text) {
    const QFont font = boldFont(19);
    const QFontMetrics metrics(font);
    // The picture is as wide as the text plus 8 pixels, so headings differ in width but share the
    // height of 26.
    const QSize size(metrics.horizontalAdvance(text) + 8, 26);
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    painter.setPen(QPen(shaded(Amber, 2, 22), 1));
    painter.drawText(QRect(2, 0, size.width() - 2, 24), Qt::AlignLeft | Qt::AlignVCenter, text);
    // A thin underline in orange ties the heading to the page.
    painter.fillRect(QRect(2, 24, size.width() - 4, 1), Orange.darker(140));
    return pixmap;
}

QPixmap logo() {
    const QSize size(450, 366);
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(225, 150);
    // A sight: two rings and four ticks around a large T.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Orange, 6));
    painter.drawEllipse(centre, 130, 130);
    painter.setPen(QPen(Orange.darker(150), 2));
    painter.drawEllipse(centre, 112, 112);
    painter.setPen(QPen(Orange, 5, Qt::SolidLine, Qt::FlatCap));
    // Unit directions from the centre. The ticks run from 118 to 146 and so cross the outer ring
    // at 130; the upper one goes from (225, 32) to (225, 4).
    for (const QPointF& d : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)})
        painter.drawLine(centre + d * 118, centre + d * 146);
    painter.setFont(boldFont(190));
    painter.setPen(QPen(shaded(Amber, 40, 260), 1));
    painter.drawText(QRectF(centre.x() - 130, centre.y() - 130, 260, 260), Qt::AlignCenter,
                     QStringLiteral("T"));
    painter.setFont(boldFont(56));
    painter.setPen(QPen(shaded(Amber, 290, 350), 1));
    painter.drawText(QRect(0, 292, size.width(), 64), Qt::AlignCenter, QStringLiteral("TALVIK"));
    return pixmap;
}

QPixmap splashTitle() {
    const QSize size(263, 156);
    QPixmap pixmap(size);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(boldFont(34));
    painter.setPen(QPen(shaded(Amber, 10, 50), 1));
    painter.drawText(QRect(0, 8, size.width(), 44), Qt::AlignCenter, QStringLiteral("Talvik"));
    // The second line gets a gradient of its own: with the first one, which ends at y 50, it would
    // come out entirely in the dark end colour.
    painter.setPen(QPen(shaded(Amber, 55, 95), 1));
    painter.drawText(QRect(0, 52, size.width(), 44), Qt::AlignCenter, QStringLiteral("Launcher"));
    painter.fillRect(QRect(40, 104, size.width() - 80, 2), Orange.darker(130));
    painter.setFont(boldFont(24));
    painter.setPen(Amber);
    painter.drawText(QRect(0, 112, size.width(), 36), Qt::AlignCenter,
                     QStringLiteral("Version 0.2"));
    return pixmap;
}

// Starts at 23 pixels for the height of 29 and shrinks if the words are too wide.
QPixmap aboutTitle() { return lettering(AboutTitleWords, {302, 29}, Orange); }

// Keys are compared exactly, including case. An unknown one gives a plain black square, not a null
// pixmap.
QPixmap toolbarIcon(const QString& key) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Amber, 1.4));
    if (key == u"New") {
        // A sheet with a folded corner.
        QPainterPath sheet;
        // Coordinates ending in .5 lie on pixel centres, which keeps the thin straight lines
        // crisp.
        sheet.moveTo(4.5, 2.5);
        sheet.lineTo(12.5, 2.5);
        sheet.lineTo(16.5, 6.5);
        sheet.lineTo(16.5, 17.5);
        sheet.lineTo(4.5, 17.5);
        sheet.closeSubpath();
        painter.drawPath(sheet);
        painter.drawPolyline(QPolygonF({{12.5, 2.5}, {12.5, 6.5}, {16.5, 6.5}}));
    } else if (key == u"Open") {
        // A folder, its lid open.
        painter.drawPolyline(
            QPolygonF({{2.5, 16.5}, {2.5, 4.5}, {7.5, 4.5}, {9.5, 6.5}, {15.5, 6.5}, {15.5, 9}}));
        painter.setBrush(Orange.darker(170));
        // The filled front is painted over the back, hiding its lower part.
        painter.drawPolygon(QPolygonF({{2.5, 16.5}, {6, 9.5}, {18.5, 9.5}, {15, 16.5}}));
    } else if (key == u"Save") {
        // A floppy disk.
        painter.setBrush(Orange.darker(190));
        painter.drawRoundedRect(QRectF(2.5, 2.5, 15, 15), 1.5, 1.5);
        painter.setBrush(Amber);
        painter.drawRect(QRectF(6, 2.5, 8, 5));
        painter.setBrush(Qt::black);
        painter.drawRect(QRectF(5.5, 11, 9, 6.5));
    }
    return pixmap;
}

}  // namespace Pictures
