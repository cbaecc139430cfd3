#pragma once

#include <QPointer>

#include "appearance/SwatchMarker.h"
#include "widgets/ToolWindow.h"

class QLabel;
class QPushButton;
class QScrollBar;
class ColourReceiver;
class ColourSquare;
struct ColourPick;

// The colour selector: the player picks a colour number with a slider under the hue swatch
// and "Select" hands number and sample to the window whose "Change..." button opened it.
// There is one selector at a time; it closes when that window closes, so a pick never goes
// to a window that is gone.
class ColourSelWindow : public ToolWindow {
    Q_OBJECT
public:
    // The "Change..." buttons of Player Options and the lab call this. It opens the selector,
    // or brings the open one to the front with its position and sample kept, sets
    // pick.colorTarget to `target` (ColourPick::Top or ColourPick::Bot) and makes `receiver`
    // (normally `opener` itself) the one that gets the pick.
    static ColourSelWindow* open(AppContext& context, ColourPick& pick, ToolWindow& opener,
                                 ColourReceiver& receiver, const QString& target);

    ColourSelWindow(AppContext& context, ColourPick& pick);

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* pctSel;
    QLabel* pctSwash;
    QScrollBar* scrlColr;
    QPushButton* cmdSelCol;
    ColourSquare* shpDemo;

private:
    void askedBy(ToolWindow& opener, ColourReceiver& receiver);
    void positionChanged(int position);
    void select();

    SwatchMarker m_swatch;
    ColourPick& m_pick;
    QPointer<ToolWindow> m_opener;
    ColourReceiver* m_receiver = nullptr;
    QMetaObject::Connection m_openerClosed, m_openerGone;
    QRgb m_sample;
};
