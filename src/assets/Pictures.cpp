#include "assets/Pictures.h"

#include <QFont>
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
    font.setPixelSize(std::max(1, int(pixelSize)));
    while (pixelSize > 6) {
        font.setPixelSize(int(pixelSize));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= size.width() - 4 &&
            metrics.height() <= size.height())
            break;
        pixelSize -= 1;
    }
    painter.setFont(font);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, colour.lighter(130));
    shade.setColorAt(1, colour.darker(125));
    painter.setPen(QPen(QBrush(shade), 1));
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, text);
    return pixmap;
}

QIcon appIcon() {
    QIcon icon;
    for (int side : {16, 32, 48, 64}) {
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
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace Pictures
