#pragma once

#include <QColor>

class QPalette;

// The colours that the launcher draws on its black windows, chosen so that they stay readable
// whatever palette the desktop has (a dark theme makes its button face dark).
namespace LauncherPalette {

// The contrast that text needs against its background, and a focus mark against its
// surroundings (WCAG 2).
constexpr double TextContrast = 4.5;
constexpr double MarkContrast = 3.0;

// The classic desktop's button face, the light grey that the captions were made for.
inline constexpr QColor ClassicButtonFace{212, 208, 200};

// The relative luminance of a colour, 0 for black to 1 for white.
double luminance(const QColor& colour);
// The contrast ratio of two colours, from 1 (alike) to 21 (black and white).
double contrast(const QColor& a, const QColor& b);

// The colour of a caption drawn in the desktop's button-face colour: that colour where it
// stands out against `background`, otherwise the classic button face.
QColor buttonFaceText(const QColor& background, const QPalette& desktop);
// Disabled text: half way from `text` to `background`, so always dimmer than enabled text.
QColor dimmed(const QColor& text, const QColor& background);
// The focus mark: the desktop's highlight where it stands out against `background`,
// otherwise the caption colour.
QColor focusMark(const QColor& background, const QPalette& desktop);

// Makes `colour` the text colour of `palette` (WindowText), with the dimmer disabled text, on
// the palette's own Window colour.
void setTextColour(QPalette& palette, const QColor& colour);

}  // namespace LauncherPalette
