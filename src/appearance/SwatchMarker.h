#pragma once

#include <QPoint>

class QLabel;
class QWidget;

// The hue swatch pctSwash and the marker pctSel that stands on its top edge. The colour
// selector shows them to pick a colour; the colour table fill runs the marker across while it
// samples.
class SwatchMarker {
public:
    // Builds both on `window`, the swatch's top-left corner at `swatchAt` and the marker's left
    // edge 6 pixels left of the swatch's.
    SwatchMarker(QWidget* window, QPoint swatchAt);

    QLabel* pctSwash;
    QLabel* pctSel;

    // Puts the marker over slider position `position`: its left edge at the swatch's left
    // edge - 7 + position x the swatch factor.
    void moveTo(int position);
};
