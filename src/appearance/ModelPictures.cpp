/*
 * Paints the pictures from flat shapes at fixed coordinates whenever one is asked for, and caches
 * none of them. `picture` sorts a number into a text picture, a figure or a null image; `preview`
 * prepares the canvas, runs one figure function from a table and writes the key below. Most figure
 * functions colour an Outfit, let `drawFigure` paint the plain body and then layer clothes, face
 * and props on it. Later shapes cover earlier ones, so the order of calls is part of the drawing.
 * The painter is shared state: shape helpers leave their pen and brush set on it.
 */
#include "appearance/ModelPictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

#include "appearance/ModelPicker.h"
#include "assets/Pictures.h"

namespace ModelPictures {
namespace {

// The figures are drawn centred on x = 82 with the feet at y = 178, and then moved up a
// little to make room for the model's key under them.
constexpr double Mid = PreviewWidth / 2.0;

// Lets the callers write points as nested braces. drawPolygon joins the last point to the first,
// so a list names a corner once; the corners must follow the outline in order, or the edges cross.
QPolygonF poly(std::initializer_list<QPointF> points) { return QPolygonF(points); }

// The outline is the fill colour with its brightness divided by 1.6, so a value of 226 becomes
// about 141. Pen and brush stay set afterwards: code that then draws directly on the painter
// starts with these unless it sets its own.
void fill(QPainter& p, const QPolygonF& shape, const QColor& colour) {
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPolygon(shape);
}

void fillEllipse(QPainter& p, const QRectF& rect, const QColor& colour) {
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawEllipse(rect);
}

// Unlike QPainter::fillRect this adds an outline and rounds the corners; a radius of 0 keeps them
// square.
void fillRect(QPainter& p, const QRectF& rect, const QColor& colour, double radius = 2) {
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawRoundedRect(rect, radius, radius);
}

// Draws `side` for the left half of the figure and again mirrored for the right half.
void bothSides(QPainter& p, const std::function<void()>& side) {
    // The first pass uses plain coordinates; in the second an x lands at 164 - x, so a hand at 45
    // to 56 reappears at 108 to 119. The mirroring is added to the transform already on the
    // painter, so the shift made by `preview` still applies.
    side();
    // Saved after the first pass, so the restore brings back the transform together with the pen
    // and brush that pass ended with. The second pass starts from them too, which is why a `side`
    // that changes pens midway has to set its first one itself.
    p.save();
    p.translate(PreviewWidth, 0);
    p.scale(-1, 1);
    side();
    p.restore();
}

// The body parts of a standing figure; a colour per part.
struct Outfit {
    // Outfits are filled by position, so two swapped colours still compile. This one paints the
    // head and neck; bare arms need the skin colour again in the arm and hand fields.
    QColor skin;
    QColor torso;
    QColor upperArm;
    QColor forearm;
    QColor hand;
    QColor legs;
    QColor boots;
    // Moves the arms and shapes the upper chest, while waist, hips and legs stay fixed. With 22 in
    // place of 26, both arms sit 4 pixels further in.
    double shoulders = 26;  // half the width across the shoulders
};

// Places the arm relative to the shoulder. At 26 the upper arm and forearm share the edge from
// (49, 93) to (60, 96), so no gap opens at the elbow when the width changes.
void drawArms(QPainter& p, const Outfit& o) {
    const double s = o.shoulders;
    bothSides(p, [&] {
        fill(p, poly({{Mid - s, 63}, {Mid - s + 10, 66}, {Mid - s + 4, 96}, {Mid - s - 7, 93}}),
             o.upperArm);
        fill(p, poly({{Mid - s - 7, 93}, {Mid - s + 4, 96}, {Mid - s, 124}, {Mid - s - 10, 121}}),
             o.forearm);
        fillEllipse(p, QRectF(Mid - s - 11, 120, 11, 12), o.hand);
    });
}

// The legs start at y 120 and the torso, painted later, reaches 124; that overlap hides the join.
// The left leg ends at x 81 and its mirror image begins at 83, which keeps the two apart.
void drawLegs(QPainter& p, const Outfit& o) {
    bothSides(p, [&] {
        fill(p, poly({{Mid - 20, 120}, {Mid - 1, 120}, {Mid - 3, 168}, {Mid - 18, 168}}), o.legs);
        fillRect(p, QRectF(Mid - 22, 164, 21, 13), o.boots, 4);
    });
}

// The neck goes first so that the collar covers its lower end.
void drawTorso(QPainter& p, const Outfit& o) {
    const double s = o.shoulders;
    fillRect(p, QRectF(Mid - 6, 50, 12, 14), o.skin);
    QPainterPath torso;
    // The outline runs from the left shoulder across the collar, down the right side and back up
    // the left. Its last curve ends on the starting point, so the path is closed without
    // closeSubpath.
    torso.moveTo(Mid - s + 2, 62);
    torso.quadTo(Mid, 56, Mid + s - 2, 62);
    torso.quadTo(Mid + s + 2, 64, Mid + s - 1, 72);
    torso.lineTo(Mid + 18, 112);
    torso.lineTo(Mid + 20, 124);
    torso.lineTo(Mid - 20, 124);
    torso.lineTo(Mid - 18, 112);
    torso.lineTo(Mid - s + 1, 72);
    torso.quadTo(Mid - s - 2, 64, Mid - s + 2, 62);
    p.setPen(QPen(o.torso.darker(160), 1));
    p.setBrush(o.torso);
    p.drawPath(torso);
}

// Leaves the face out, because figures with a mask, a visor or a full helmet have none.
void drawHead(QPainter& p, const QColor& skin) {
    fillEllipse(p, QRectF(Mid - 14, 20, 28, 34), skin);
}

// Call it after `drawFigure`, which would paint the head over it, and before any hair, hat or
// glasses that should overlap the eyes.
void drawFace(QPainter& p, const QColor& eyes = QColor(30, 30, 30), bool smile = false) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(Mid - 9, 33, 6, 4));
    p.drawEllipse(QRectF(Mid + 3, 33, 6, 4));
    p.setBrush(eyes);
    p.drawEllipse(QRectF(Mid - 7.5, 33.5, 3, 3));
    p.drawEllipse(QRectF(Mid + 4.5, 33.5, 3, 3));
    p.setPen(QPen(QColor(90, 40, 30), 1.4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. From 200
    // degrees over 140 the arc passes 270, the bottom of the ellipse, so the mouth curves upwards
    // at its ends.
    if (smile)
        p.drawArc(QRectF(Mid - 5, 40, 10, 6), 200 * 16, 140 * 16);
    else
        p.drawLine(QPointF(Mid - 4, 45), QPointF(Mid + 4, 45));
}

// Paints from back to front: the torso covers the tops of the legs and the inner edges of the
// arms, and the head covers the top of the neck.
void drawFigure(QPainter& p, const Outfit& o) {
    drawLegs(p, o);
    drawArms(p, o);
    drawTorso(p, o);
    drawHead(p, o.skin);
}

const QColor Skin(232, 190, 150);
const QColor DarkSkin(150, 98, 62);
const QColor Boots(40, 36, 32);
const QColor HevOrange(226, 120, 28);
const QColor HevGrey(82, 86, 92);

// A disc of radius 7 around `at`, with one long stroke and a short leg branching off at the
// centre.
void lambda(QPainter& p, QPointF at) {
    fillEllipse(p, QRectF(at.x() - 7, at.y() - 7, 14, 14), QColor(230, 160, 40));
    p.setPen(QPen(QColor(40, 30, 20), 2));
    p.drawLine(at + QPointF(-3, -4), at + QPointF(3, 5));
    p.drawLine(at + QPointF(0, 0), at + QPointF(-3, 5));
}

// The shared body of `gina`, `gordon` and `helmet`; it leaves the head bare, and they add the face
// or the helmet themselves.
void hevSuit(QPainter& p, double shoulders = 26) {
    Outfit o{Skin, HevOrange, HevOrange, HevGrey, QColor(60, 60, 64), HevGrey, Boots, shoulders};
    drawFigure(p, o);
    // Chest plates and the belt of the suit.
    bothSides(p, [&] {
        fill(p, poly({{Mid - 18, 68}, {Mid - 3, 68}, {Mid - 3, 90}, {Mid - 15, 88}}),
             QColor(200, 100, 20));
        fillRect(p, QRectF(Mid - 19, 128, 16, 20), HevOrange, 3);
    });
    fillRect(p, QRectF(Mid - 20, 110, 40, 7), QColor(50, 50, 54), 1);
    // Drawn once, outside `bothSides`: the mirrored pass would lay a reversed letter over this
    // one.
    lambda(p, QPointF(Mid, 98));
}

// Skin-coloured forearms under blue upper arms make short sleeves.
void barney(QPainter& p) {
    Outfit o{Skin, QColor(120, 150, 200), QColor(120, 150, 200), Skin, Skin, QColor(40, 50, 80),
             Boots};
    drawFigure(p, o);
    // Black vest with a badge, a belt and a holstered pistol.
    fill(p, poly({{Mid - 20, 64}, {Mid + 20, 64}, {Mid + 17, 110}, {Mid - 17, 110}}),
         QColor(30, 32, 38));
    fillEllipse(p, QRectF(Mid + 6, 72, 8, 9), QColor(220, 190, 60));
    fillRect(p, QRectF(Mid - 20, 110, 40, 6), QColor(20, 20, 20), 1);
    fillRect(p, QRectF(Mid + 12, 112, 9, 14), QColor(25, 25, 25));
    // Comes before the helmet, whose lower edge at y 34 then overlaps the top of the eyes at y 33.
    drawFace(p);
    // Security helmet with a visor band.
    QPainterPath helmet;
    helmet.moveTo(Mid - 17, 34);
    helmet.cubicTo(Mid - 17, 10, Mid + 17, 10, Mid + 17, 34);
    helmet.closeSubpath();
    p.setPen(QPen(QColor(20, 30, 60), 1));
    p.setBrush(QColor(40, 60, 110));
    p.drawPath(helmet);
    fillRect(p, QRectF(Mid - 18, 29, 36, 4), QColor(25, 35, 70), 1);
}

// Skin in all the body fields gives a bare figure, with a slightly darker shade for the feet. Left
// and right in these drawings are the sides of the picture, not of the person.
void cannibal(QPainter& p) {
    Outfit o{DarkSkin, DarkSkin, DarkSkin, DarkSkin, DarkSkin, DarkSkin, DarkSkin.darker(120)};
    drawFigure(p, o);
    // Spear held upright in the right hand.
    p.setPen(QPen(QColor(120, 80, 40), 3));
    p.drawLine(QPointF(Mid + 37, 40), QPointF(Mid + 37, 178));
    fill(p, poly({{Mid + 37, 22}, {Mid + 42, 42}, {Mid + 32, 42}}), QColor(200, 200, 190));
    // A second hand, painted over the shaft at Mid + 37 so that the fist closes around the spear.
    // The one from `drawArms` ends at that x and lies behind the shaft.
    fillEllipse(p, QRectF(Mid + 32, 120, 11, 12), DarkSkin);
    // Loincloth of hide and a necklace of teeth.
    fill(p, poly({{Mid - 21, 112}, {Mid + 21, 112}, {Mid + 14, 142}, {Mid, 134}, {Mid - 14, 142}}),
         QColor(140, 100, 50));
    p.setPen(QPen(QColor(235, 230, 210), 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(Mid - 14, 52, 28, 22), 200 * 16, 140 * 16);
    // Five teeth, 5 pixels apart, follow the curve of the string: the middle one starts at y 72,
    // its neighbours at 71.2 and the outer two at 68.8.
    for (int i = -2; i <= 2; ++i)
        fill(p,
             poly({{Mid + i * 5.0 - 1.5, 72 - (i * i) * 0.8},
                   {Mid + i * 5.0 + 1.5, 72 - (i * i) * 0.8},
                   {Mid + i * 5.0, 78 - (i * i) * 0.8}}),
             QColor(235, 230, 210));
    drawFace(p, QColor(20, 10, 5));
    // War paint and wild hair.
    p.setPen(QPen(QColor(210, 40, 30), 2));
    p.drawLine(QPointF(Mid - 11, 39), QPointF(Mid - 4, 41));
    p.drawLine(QPointF(Mid + 4, 41), QPointF(Mid + 11, 39));
    p.setPen(QPen(QColor(20, 15, 10), 1));
    p.setBrush(QColor(25, 18, 12));
    QPainterPath hair;
    hair.moveTo(Mid - 16, 34);
    // Nine points 4 pixels apart, from x 66 to 98. Odd ones rise to y 8 and even ones drop to 22,
    // which makes four spikes with a low point at both ends.
    for (int i = 0; i <= 8; ++i) {
        const double x = Mid - 16 + i * 4;
        hair.lineTo(x, i % 2 ? 8 : 22);
    }
    hair.lineTo(Mid + 16, 34);
    // The fringe bends up to y 27 in the middle and so leaves the eyes, which start at y 33,
    // uncovered.
    hair.quadTo(Mid, 20, Mid - 16, 34);
    p.drawPath(hair);
}

// The narrower shoulders set this figure apart from the others in the same suit.
void gina(QPainter& p) {
    hevSuit(p, 22);
    drawFace(p, QColor(40, 90, 60), true);
    // Red lips and an auburn ponytail.
    p.setPen(Qt::NoPen);
    // The lips cover the middle of the smile from `drawFace`; its ends stick out on both sides.
    p.setBrush(QColor(200, 60, 70));
    p.drawEllipse(QRectF(Mid - 3, 43, 6, 3));
    const QColor hair(150, 60, 30);
    QPainterPath top;
    top.moveTo(Mid - 15, 38);
    top.cubicTo(Mid - 17, 12, Mid + 17, 12, Mid + 15, 38);
    top.quadTo(Mid + 10, 26, Mid, 25);
    top.quadTo(Mid - 10, 26, Mid - 15, 38);
    p.setPen(QPen(hair.darker(150), 1));
    p.setBrush(hair);
    p.drawPath(top);
    QPainterPath tail;
    // Uses the pen and brush set for the hair above, and is painted last so that it falls in front
    // of the shoulder.
    tail.moveTo(Mid + 12, 24);
    tail.cubicTo(Mid + 30, 26, Mid + 30, 60, Mid + 22, 76);
    tail.cubicTo(Mid + 24, 58, Mid + 20, 36, Mid + 10, 30);
    tail.closeSubpath();
    p.drawPath(tail);
}

// Torso, arms and legs share one colour, so the lapels are a darker shade to stand out from the
// jacket.
void gman(QPainter& p) {
    const QColor suit(44, 52, 70);
    Outfit o{QColor(225, 200, 175), suit, suit, suit, QColor(225, 200, 175), suit,
             QColor(15, 15, 15)};
    drawFigure(p, o);
    // White shirt, a tie and lapels.
    fill(p, poly({{Mid - 8, 60}, {Mid + 8, 60}, {Mid, 96}}), QColor(235, 235, 235));
    // Lies on the shirt and under the lapels, so it has to be painted between them.
    fill(p, poly({{Mid - 2.5, 62}, {Mid + 2.5, 62}, {Mid + 3.5, 86}, {Mid, 92}, {Mid - 3.5, 86}}),
         QColor(120, 30, 40));
    bothSides(p, [&] {
        fill(p, poly({{Mid - 9, 59}, {Mid - 2, 72}, {Mid - 1, 96}, {Mid - 12, 68}}),
             suit.darker(130));
    });
    // Briefcase in the right hand.
    fillRect(p, QRectF(Mid + 26, 128, 28, 20), QColor(70, 45, 25), 2);
    // The handle is an outline without a brush, so the hand shows through it above the case.
    p.setPen(QPen(QColor(40, 25, 12), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(Mid + 35, 123, 10, 6), 2, 2);
    drawFace(p, QColor(30, 60, 40));
    // Slicked-back dark hair with a high forehead.
    QPainterPath hair;
    hair.moveTo(Mid - 14, 32);
    hair.cubicTo(Mid - 15, 14, Mid + 15, 14, Mid + 14, 32);
    hair.quadTo(Mid + 12, 24, Mid, 23);
    hair.quadTo(Mid - 12, 24, Mid - 14, 32);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(45, 35, 30));
    p.drawPath(hair);
}

void gordon(QPainter& p) {
    hevSuit(p);
    // Crowbar in the right hand.
    p.setPen(QPen(QColor(190, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(Mid + 36, 90), QPointF(Mid + 40, 168));
    // Half a turn from 0 degrees draws the upper half of the ellipse, the hook at the top of the
    // bar.
    p.drawArc(QRectF(Mid + 30, 82, 10, 12), 0, 180 * 16);
    drawFace(p, QColor(40, 80, 50));
    // Glasses, goatee and brown hair.
    p.setPen(QPen(QColor(20, 20, 20), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(Mid - 11, 31, 9, 7));
    p.drawRect(QRectF(Mid + 2, 31, 9, 7));
    p.drawLine(QPointF(Mid - 2, 33), QPointF(Mid + 2, 33));
    fill(p, poly({{Mid - 8, 44}, {Mid + 8, 44}, {Mid + 5, 53}, {Mid, 55}, {Mid - 5, 53}}),
         QColor(90, 55, 30));
    // The goatee, from y 44 to 55, has just covered the mouth that `drawFace` put at y 45, so a
    // lighter one is drawn on top.
    p.setPen(QPen(QColor(250, 200, 170), 1));
    p.drawLine(QPointF(Mid - 4, 46), QPointF(Mid + 4, 46));
    QPainterPath hair;
    hair.moveTo(Mid - 14, 31);
    hair.cubicTo(Mid - 16, 12, Mid + 16, 12, Mid + 14, 31);
    hair.quadTo(Mid, 22, Mid - 14, 31);
    p.setPen(QPen(QColor(60, 35, 20), 1));
    p.setBrush(QColor(100, 60, 30));
    p.drawPath(hair);
}

// The helmet ellipse shares its centre with the head and is larger both ways, so it hides the head
// completely and no face is needed.
void helmet(QPainter& p) {
    hevSuit(p);
    // Full helmet of the suit with a dark visor.
    fillEllipse(p, QRectF(Mid - 17, 16, 34, 42), HevOrange);
    fillRect(p, QRectF(Mid - 14, 50, 28, 10), HevGrey, 3);
    QPainterPath visor;
    visor.moveTo(Mid - 13, 30);
    visor.quadTo(Mid, 24, Mid + 13, 30);
    visor.lineTo(Mid + 11, 44);
    visor.quadTo(Mid, 48, Mid - 11, 44);
    visor.closeSubpath();
    p.setPen(QPen(QColor(10, 10, 10), 1));
    p.setBrush(QColor(30, 40, 50));
    p.drawPath(visor);
    p.setPen(QPen(QColor(150, 190, 220), 2));
    p.drawLine(QPointF(Mid - 8, 31), QPointF(Mid - 3, 30));
    fillEllipse(p, QRectF(Mid - 4, 17, 8, 6), QColor(250, 230, 120));
}

// The mask below uses the same rectangle as `drawHead` and repaints the whole head, which leaves
// the skin colour visible at the neck alone.
void hgrunt(QPainter& p) {
    const QColor camo(96, 110, 62);
    Outfit o{Skin, camo, camo, camo, QColor(40, 40, 35), camo, Boots};
    drawFigure(p, o);
    // Camouflage blots, a dark vest and a submachine gun across the body.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 40));
    for (const QPointF& at :
         {QPointF(Mid - 14, 130), QPointF(Mid + 8, 145), QPointF(Mid - 10, 155),
          QPointF(Mid + 12, 128), QPointF(Mid - 30, 80), QPointF(Mid + 28, 100)})
        p.drawEllipse(at, 4, 3);
    fill(p, poly({{Mid - 19, 64}, {Mid + 19, 64}, {Mid + 17, 112}, {Mid - 17, 112}}),
         QColor(50, 55, 40));
    // Pouches 8 wide at a step of 11, so 3 pixels of vest show between them.
    for (int i = 0; i < 3; ++i)
        fillRect(p, QRectF(Mid - 15 + i * 11, 96, 8, 12), QColor(70, 75, 50), 1);
    // The gun is described lying flat around its own origin and then tilted. A negative angle
    // turns it anticlockwise, so the muzzle at (34, 0) ends near (111, 83). Without the restore,
    // the mask and helmet would be shifted and tilted as well.
    p.save();
    p.translate(Mid, 100);
    p.rotate(-30);
    fillRect(p, QRectF(-34, -5, 56, 10), QColor(30, 30, 30), 1);
    fillRect(p, QRectF(-8, 4, 7, 14), QColor(30, 30, 30), 1);
    fillRect(p, QRectF(22, -2, 12, 4), QColor(50, 50, 50), 1);
    p.restore();
    // Gas mask with round eyepieces under a helmet.
    fillEllipse(p, QRectF(Mid - 14, 20, 28, 34), QColor(70, 75, 70));
    fillEllipse(p, QRectF(Mid - 11, 30, 9, 9), QColor(150, 60, 30));
    fillEllipse(p, QRectF(Mid + 2, 30, 9, 9), QColor(150, 60, 30));
    fillEllipse(p, QRectF(Mid - 6, 42, 12, 12), QColor(45, 45, 45));
    // Painted after the mask, whose eyepieces start at y 30, so the rim at y 31 overlaps their top
    // edge. Inside this function the name hides the figure function `helmet`.
    QPainterPath helmet;
    helmet.moveTo(Mid - 18, 31);
    helmet.cubicTo(Mid - 18, 8, Mid + 18, 8, Mid + 18, 31);
    helmet.closeSubpath();
    p.setPen(QPen(QColor(40, 50, 30), 1));
    p.setBrush(QColor(85, 100, 55));
    p.drawPath(helmet);
}

// Shades of one steel colour tell the limbs apart without further outlines.
void robo(QPainter& p) {
    const QColor steel(150, 158, 168);
    Outfit o{steel,
             steel.darker(115),
             steel,
             steel.darker(125),
             QColor(90, 95, 100),
             steel.darker(110),
             QColor(70, 75, 80)};
    drawFigure(p, o);
    // Joints, a chest panel with lights, and a square head with a glowing visor.
    bothSides(p, [&] {
        // This joint covers the seam between upper arm and forearm; the next one sits halfway down
        // the leg as a knee.
        fillEllipse(p, QRectF(Mid - 36, 90, 10, 10), QColor(70, 75, 80));
        fillEllipse(p, QRectF(Mid - 17, 138, 12, 10), QColor(70, 75, 80));
    });
    fillRect(p, QRectF(Mid - 13, 72, 26, 24), QColor(80, 86, 94), 2);
    // Lights at x 73, 80 and 87, the middle one green and the outer two yellow.
    for (int i = 0; i < 3; ++i)
        fillEllipse(p, QRectF(Mid - 9 + i * 7, 78, 4, 4),
                    i == 1 ? QColor(80, 220, 80) : QColor(240, 200, 40));
    p.setPen(QPen(QColor(40, 44, 50), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(Mid - 10, 86 + i * 3), QPointF(Mid + 10, 86 + i * 3));
    // Wipes out the round head from `drawFigure` with the background colour before the square one
    // is drawn. A smaller wipe would leave parts of the ellipse, which spans x 68 to 96 and y 20
    // to 54, showing around the new head.
    p.fillRect(QRectF(Mid - 16, 16, 32, 40), Qt::black);
    fillRect(p, QRectF(Mid - 15, 20, 30, 32), steel, 5);
    fillRect(p, QRectF(Mid - 12, 30, 24, 7), QColor(220, 30, 30), 3);
    fillEllipse(p, QRectF(Mid - 4, 31, 8, 5), QColor(255, 140, 120));
    p.setPen(QPen(QColor(120, 125, 130), 2));
    p.drawLine(QPointF(Mid, 20), QPointF(Mid, 13));
    fillEllipse(p, QRectF(Mid - 3, 9, 6, 6), QColor(240, 60, 40));
    p.setPen(QPen(QColor(60, 64, 70), 1));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(Mid - 7 + i * 4.5, 42), QPointF(Mid - 7 + i * 4.5, 48));
}

// The goggles cover both eyes from `drawFace`, so the mouth is what remains of it.
void recon(QPainter& p) {
    const QColor khaki(150, 130, 90);
    Outfit o{Skin, khaki, khaki, Skin, QColor(60, 50, 35), khaki.darker(115), Boots};
    drawFigure(p, o);
    // Backpack straps, pouches and a sniper rifle on the left.
    bothSides(p, [&] {
        fill(p, poly({{Mid - 16, 62}, {Mid - 10, 62}, {Mid - 8, 112}, {Mid - 14, 112}}),
             QColor(90, 75, 50));
        fillRect(p, QRectF(Mid - 19, 128, 12, 12), QColor(110, 95, 65), 2);
    });
    fillRect(p, QRectF(Mid - 20, 108, 40, 6), QColor(70, 55, 35), 1);
    // The rifle is drawn outside `bothSides`, or a second one would appear on the other side.
    p.setPen(QPen(QColor(35, 35, 35), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(Mid - 37, 50), QPointF(Mid - 37, 150));
    fillRect(p, QRectF(Mid - 42, 62, 10, 6), QColor(30, 30, 30), 1);
    drawFace(p);
    // Boonie hat and night-vision goggles.
    fillRect(p, QRectF(Mid - 10, 30, 8, 7), QColor(40, 60, 40), 2);
    fillRect(p, QRectF(Mid + 2, 30, 8, 7), QColor(40, 60, 40), 2);
    fillEllipse(p, QRectF(Mid - 8, 31.5, 4, 4), QColor(120, 255, 120));
    fillEllipse(p, QRectF(Mid + 4, 31.5, 4, 4), QColor(120, 255, 120));
    // The brim overlaps the top of the goggles, and the crown painted after it hides the middle of
    // the brim.
    fillEllipse(p, QRectF(Mid - 24, 22, 48, 10), QColor(110, 100, 60));
    QPainterPath hat;
    hat.moveTo(Mid - 14, 27);
    hat.cubicTo(Mid - 14, 8, Mid + 14, 8, Mid + 14, 27);
    hat.closeSubpath();
    p.setPen(QPen(QColor(70, 60, 35), 1));
    p.setBrush(QColor(125, 112, 70));
    p.drawPath(hat);
}

// The two coat panels stop 2 pixels apart at the middle, so the coat looks open down to y 146.
void scientist(QPainter& p) {
    Outfit o{Skin, QColor(240, 240, 240), QColor(240, 240, 240), QColor(240, 240, 240),
             Skin, QColor(110, 110, 115), QColor(90, 60, 35)};
    drawFigure(p, o);
    // The lab coat hangs to the knees, open over a blue shirt and tie.
    bothSides(p, [&] {
        fill(p, poly({{Mid - 20, 110}, {Mid - 1, 110}, {Mid - 3, 146}, {Mid - 23, 146}}),
             QColor(240, 240, 240));
    });
    fill(p, poly({{Mid - 7, 60}, {Mid + 7, 60}, {Mid + 4, 112}, {Mid - 4, 112}}),
         QColor(130, 170, 220));
    fill(p, poly({{Mid - 2, 62}, {Mid + 2, 62}, {Mid + 3, 88}, {Mid, 93}, {Mid - 3, 88}}),
         QColor(60, 60, 120));
    // A pen in the breast pocket.
    p.setPen(QPen(QColor(60, 60, 200), 1.5));
    p.drawLine(QPointF(Mid + 12, 74), QPointF(Mid + 12, 82));
    // Clipboard in the left hand.
    fillRect(p, QRectF(Mid - 47, 112, 18, 24), QColor(150, 110, 60), 1);
    fillRect(p, QRectF(Mid - 45, 116, 14, 18), QColor(245, 245, 235), 0);
    drawFace(p);
    // Bald head with grey hair at the sides, and round glasses.
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.setBrush(QColor(190, 190, 190));
    // A chord of 180 degrees from 90 is the left half of its ellipse, and the one from 270 is the
    // right half. The hair therefore bulges outwards and ends in a straight edge against the head.
    p.drawChord(QRectF(Mid - 15, 22, 8, 18), 90 * 16, 180 * 16);
    p.drawChord(QRectF(Mid + 7, 22, 8, 18), 270 * 16, 180 * 16);
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(Mid - 11, 30, 9, 9));
    p.drawEllipse(QRectF(Mid + 2, 30, 9, 9));
    p.drawLine(QPointF(Mid - 2, 34), QPointF(Mid + 2, 34));
}

// Does without an Outfit and `drawFigure`: the black background has to show between the bones.
void skeleton(QPainter& p) {
    const QColor bone(232, 228, 210);
    p.setPen(QPen(bone, 5, Qt::SolidLine, Qt::RoundCap));
    // Spine, arms and legs as long bones.
    p.drawLine(QPointF(Mid, 54), QPointF(Mid, 112));
    bothSides(p, [&] {
        // Set again because the mirrored pass begins with the thin dark outline pen that
        // `fillEllipse` left behind, and would draw the long bones with it.
        p.setPen(QPen(bone, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(Mid - 24, 64), QPointF(Mid - 30, 94));
        p.drawLine(QPointF(Mid - 30, 96), QPointF(Mid - 34, 122));
        p.drawLine(QPointF(Mid - 12, 122), QPointF(Mid - 13, 146));
        p.drawLine(QPointF(Mid - 13, 150), QPointF(Mid - 12, 172));
        p.setPen(QPen(bone, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(Mid - 2, 62), QPointF(Mid - 25, 64));
        fillEllipse(p, QRectF(Mid - 38, 121, 9, 10), bone);
        fillRect(p, QRectF(Mid - 21, 170, 15, 6), bone, 2);
        fillEllipse(p, QRectF(Mid - 17, 144, 8, 8), bone);
    });
    // Ribcage.
    p.setPen(QPen(bone, 2.5));
    p.setBrush(Qt::NoBrush);
    // The arcs move down 7 pixels at a time and lose 1 pixel on both sides, from x 64 to 100 for
    // the first to 68 to 96 for the last, so they stay centred while the cage narrows.
    for (int i = 0; i < 5; ++i)
        p.drawArc(QRectF(Mid - 18 + i, 66 + i * 7, 36 - 2 * i, 16), 20 * 16, 140 * 16);
    // Pelvis.
    QPainterPath pelvis;
    pelvis.moveTo(Mid - 18, 110);
    pelvis.quadTo(Mid, 104, Mid + 18, 110);
    pelvis.lineTo(Mid + 10, 126);
    pelvis.lineTo(Mid - 10, 126);
    pelvis.closeSubpath();
    p.setPen(QPen(bone.darker(140), 1));
    p.setBrush(bone);
    p.drawPath(pelvis);
    // Skull with dark sockets and teeth.
    fillEllipse(p, QRectF(Mid - 14, 18, 28, 30), bone);
    fillRect(p, QRectF(Mid - 8, 42, 16, 10), bone, 3);
    // Black matches the background, so the sockets and nose look like holes.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(Mid - 10, 29, 8, 9));
    p.drawEllipse(QRectF(Mid + 2, 29, 8, 9));
    p.drawPolygon(poly({{Mid, 39}, {Mid - 2, 43}, {Mid + 2, 43}}));
    p.setPen(QPen(Qt::black, 1));
    for (int i = -2; i <= 2; ++i) p.drawLine(QPointF(Mid + i * 3, 46), QPointF(Mid + i * 3, 51));
}

// Stains and tears are painted singly to look irregular, while the claws go through `bothSides`.
void zombie(QPainter& p) {
    const QColor flesh(140, 160, 120);
    const QColor coat(205, 205, 190);
    Outfit o{flesh, coat, coat, flesh, flesh, QColor(100, 100, 105), QColor(60, 45, 30)};
    drawFigure(p, o);
    // Torn, bloodied coat and claws.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 20, 20));
    p.drawEllipse(QRectF(Mid - 10, 76, 16, 20));
    p.drawEllipse(QRectF(Mid + 6, 100, 8, 10));
    p.setBrush(QColor(110, 30, 30));
    p.drawPolygon(poly({{Mid - 4, 80}, {Mid + 4, 80}, {Mid + 1, 98}}));
    bothSides(p, [&] {
        p.setPen(QPen(QColor(220, 220, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
        // Three claws, 3 pixels apart, start inside the hand, which ends at y 132, and slant
        // outwards to y 140.
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(Mid - 35 + i * 3, 130), QPointF(Mid - 37 + i * 3, 140));
    });
    drawFace(p, QColor(200, 30, 30));
    // A headcrab clamped on the head.
    fillEllipse(p, QRectF(Mid - 20, 12, 40, 26), QColor(200, 170, 120));
    fillEllipse(p, QRectF(Mid - 12, 14, 24, 12), QColor(225, 200, 150));
    p.setPen(QPen(QColor(150, 120, 80), 3, Qt::SolidLine, Qt::RoundCap));
    // These legs reach y 44, just above the mouth at y 45, which stays in view under the creature.
    bothSides(p, [&] {
        p.drawLine(QPointF(Mid - 17, 28), QPointF(Mid - 20, 40));
        p.drawLine(QPointF(Mid - 10, 33), QPointF(Mid - 12, 44));
    });
}

// Expects 1 to 12; `picture` checks the range, as the table below is indexed without a test.
QImage preview(int number) {
    QImage image(PreviewWidth, PreviewHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    using Figure = void (*)(QPainter&);
    // Must stay in the order of the picker's keys, since the caption is looked up by the same
    // number. Number 5 runs figures[4], `gordon`, and is labelled with key 5. A new figure needs
    // its entry here and its key in the same place.
    static constexpr Figure figures[] = {barney, cannibal, gina,  gman,      gordon,   helmet,
                                         hgrunt, robo,     recon, scientist, skeleton, zombie};
    // The picture boxes are a little smaller than a preview: the figure and its name keep
    // clear of the right and bottom edges.
    p.translate(-1, -6);
    // The floor is painted before the figure so that the boots stand on it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(Mid - 34, 172, 68, 10));  // the floor under the feet
    figures[number - 1](p);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(Pictures::Orange);
    // The shift still applies, so the caption occupies y 176 to 192 of the image, directly below
    // the floor.
    p.drawText(QRect(0, 182, PreviewWidth, 16), Qt::AlignCenter, ModelPicker::keyOf(number));
    return image;
}

// The text wraps at word boundaries inside a margin of 8 pixels, a box of 141 x 193, and is
// centred in it.
QImage words(const QString& text) {
    // Two lines of large letters read better than one small one.
    QImage image(TextWidth, TextHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(19);
    p.setFont(font);
    p.setPen(Pictures::Orange);
    p.drawText(QRect(8, 8, TextWidth - 16, TextHeight - 16), Qt::AlignCenter | Qt::TextWordWrap,
               text);
    return image;
}

}  // namespace

// Takes the wording of the text pictures from `name`, so the drawn text and the reported one
// cannot differ.
QImage picture(int number) {
    if (number == ModelPicker::DesignPicture || number == ModelPicker::NotSupported)
        return words(name(number));
    // Keeps negative and too large numbers away from the table in `preview`; they fall through to
    // the null image, which a caller can detect with isNull.
    if (number >= 1 && number < ModelPicker::NotSupported) return preview(number);
    return {};
}

// Does no range check of its own: a number other than the two text pictures goes straight to
// `ModelPicker::keyOf`.
QString name(int number) {
    if (number == ModelPicker::DesignPicture)
        return QStringLiteral("Bot Collection File Not Loaded Or New Bot Not Specified");
    if (number == ModelPicker::NotSupported)
        return QStringLiteral("Model Not Supported in this Version");
    return ModelPicker::keyOf(number);
}

}  // namespace ModelPictures
