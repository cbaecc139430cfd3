#pragma once

#include <QImage>

// The hue swatch that the colour numbers are sampled from, and the marker that runs above it.
namespace HueSwatch {

constexpr int Width = 139;
constexpr int Height = 14;
constexpr int MarkerWidth = 13;
constexpr int MarkerHeight = 11;
// Spreads the numbers 0 to 220 over the 139 columns; 220 x Factor stays below 139, which
// 139 / 220 would not.
constexpr double Factor = 0.63181;
constexpr int HighestNumber = 220;

// The stepped, dithered hue ramp (RGB32, every channel between 21 and 215).
const QImage& image();
// An orange triangle pointing down on black.
const QImage& marker();

// Where the marker's run stands for slider position `position`: the product in double
// precision kept in single precision, as the marker's place is.
float markerOffset(int position);
// The swatch column sampled for `position`: the whole part of the marker offset.
int column(int position);

}  // namespace HueSwatch
