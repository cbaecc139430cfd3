/*
 * Picks readable colours by measured contrast. luminance() feeds contrast(), by which
 * buttonFaceText() and focusMark() keep the desktop's colour or take a fallback. setTextColour()
 * puts a chosen colour into a palette, with dimmed() supplying the disabled state.
 */
#include "widgets/LauncherPalette.h"

#include <QPalette>
#include <cmath>

namespace LauncherPalette {

namespace {
double linear(double channel) {
    // Undoes the sRGB transfer curve, since the luminance weights apply to linear light; channels
    // run from 0 to 1.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
}  // namespace

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor buttonFaceText(const QColor& background, const QPalette& desktop) {
    const QColor face = desktop.color(QPalette::Active, QPalette::Button);
    return contrast(face, background) >= TextContrast ? face : ClassicButtonFace;
}

QColor dimmed(const QColor& text, const QColor& background) {
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                  (text.blue() + background.blue()) / 2);
}

QColor focusMark(const QColor& background, const QPalette& desktop) {
    const QColor highlight = desktop.color(QPalette::Active, QPalette::Highlight);
    return contrast(highlight, background) >= MarkContrast ? highlight
                                                           : buttonFaceText(background, desktop);
}

void setTextColour(QPalette& palette, const QColor& colour) {
    palette.setColor(QPalette::Active, QPalette::WindowText, colour);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    // Reads the palette's Window colour, so that must be set beforehand; 240 on black dims to 120.
    palette.setColor(QPalette::Disabled, QPalette::WindowText,
                     dimmed(colour, palette.color(QPalette::Window)));
}

}  // namespace LauncherPalette
