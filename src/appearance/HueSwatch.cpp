#include "appearance/HueSwatch.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <vector>

namespace HueSwatch {
namespace {

constexpr int Low = 21;
constexpr int High = 215;

// One stretch of columns in which a single channel climbs or falls through `levels`. Level k
// begins at first + k * width / spread; on the dithered rows (the even ones) boundary k moves
// by `shift[k - 1]` columns, so neighbouring rows step at slightly different places.
struct Ramp {
    int channel;  // 0 red, 1 green, 2 blue
    int first, last;
    std::vector<int> levels;
    int spread;
    std::vector<int> shift;
};

const std::vector<int> Rising = {43, 56, 69, 82, 95, 108, 121, 134, 147, 160, 173, 186, 199, 215};
const std::vector<int> Falling = {199, 186, 173, 160, 147, 134, 121, 108, 95, 82, 69, 56, 43};

std::vector<int> alternate(int count, int by) {
    std::vector<int> shifts(count);
    for (int k = 1; k <= count; ++k) shifts[k - 1] = k % 2 ? by : 0;
    return shifts;
}

const std::vector<Ramp>& ramps() {
    static const std::vector<Ramp> list = {
        {1, 1, 27, Rising, 14, std::vector<int>(13, -1)},
        {0, 33, 58, Falling, 12, std::vector<int>(12, -1)},
        {2, 59, 85, Rising, 14, alternate(13, 1)},
        {1, 91, 116, Falling, 12, alternate(12, -1)},
        // Red climbs quickly to the middle violet and then slowly to the end.
        {0, 118, 126, {33, 46, 58, 71, 84, 96, 109, 122, 134}, 9, std::vector<int>(8, 1)},
        {0, 127, 138, {147, 161, 175, 188}, 4, {1, 1, 3}},
    };
    return list;
}

// The fixed channels of a column; -1 marks the channel that a ramp sets.
std::array<int, 3> fixedChannels(int column) {
    if (column == 0) return {High, Low, Low};
    if (column <= 27) return {High, -1, Low};
    if (column <= 32) return {High, High, Low};
    if (column <= 58) return {-1, High, Low};
    if (column <= 85) return {Low, High, -1};
    if (column <= 90) return {Low, High, High};
    if (column <= 116) return {Low, -1, High};
    if (column == 117) return {Low, Low, High};
    return {-1, Low, High};
}

QRgb pixelAt(int column, bool dithered) {
    std::array<int, 3> rgb = fixedChannels(column);
    for (const Ramp& ramp : ramps()) {
        if (column < ramp.first || column > ramp.last) continue;
        const int width = ramp.last - ramp.first + 1;
        int level = ramp.levels.front();
        for (int k = 1; k < int(ramp.levels.size()); ++k) {
            const int begins =
                ramp.first + k * width / ramp.spread + (dithered ? ramp.shift[k - 1] : 0);
            if (column >= begins) level = ramp.levels[k];
        }
        rgb[ramp.channel] = level;
    }
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

QImage makeSwatch() {
    QImage swatch(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) swatch.setPixel(x, y, pixelAt(x, y % 2 == 0));
    return swatch;
}

QImage makeMarker() {
    QImage marker(MarkerWidth, MarkerHeight, QImage::Format_RGB32);
    marker.fill(Qt::black);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 200, 80), 1));
    painter.setBrush(QColor(255, 128, 0));
    painter.drawPolygon(QPolygonF({QPointF(0.5, 0.5), QPointF(MarkerWidth - 0.5, 0.5),
                                   QPointF(MarkerWidth / 2.0, MarkerHeight - 0.5)}));
    return marker;
}

}  // namespace

const QImage& image() {
    static const QImage swatch = makeSwatch();
    return swatch;
}

const QImage& marker() {
    static const QImage picture = makeMarker();
    return picture;
}

float markerOffset(int position) { return static_cast<float>(position * Factor); }

int column(int position) { return static_cast<int>(markerOffset(position)); }

}  // namespace HueSwatch
