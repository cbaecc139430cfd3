#pragma once

#include <QObject>
#include <QPoint>

#include "appearance/ColourTable.h"
#include "appearance/SwatchMarker.h"

class QLabel;
class QScrollBar;
class QWidget;

// The progress label, marker, swatch and hidden slider with which a window fills the colour
// table on its first activation in a run. Player Options and the Bot Construction Lab each
// have one.
class ColourFillGroup : public QObject {
    Q_OBJECT
public:
    // Builds the controls on `window`, the swatch's top-left corner at `swatchAt`; the marker
    // stands on the swatch, the label above it and the slider under it.
    ColourFillGroup(QWidget* window, QPoint swatchAt);

    QLabel* lblPopArray;
    QLabel* pctSel;
    QLabel* pctSwash;
    QScrollBar* scrlColr;

    // PopulateColourArray: samples the swatch row of `filler` into the table unless `filler`
    // has done so in this run; either way the label, marker and swatch are hidden after.
    void populateColourArray(ColourTable& table, ColourTable::Filler filler);
    // True while a fill lets the window's events run, before it samples.
    bool isFilling() const { return m_filling; }

signals:
    // A fill has put all its samples into the table.
    void filled();

private:
    void hideProgress();
    SwatchMarker m_swatch;
    bool m_filling = false;
};
