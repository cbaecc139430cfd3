#pragma once

#include <QImage>
#include <QString>

// The model picker's pictures, drawn by code: twelve previews of player figures (164 x 200),
// "Model Not Supported in this Version" and the picture box's design picture (157 x 209).
namespace ModelPictures {

constexpr int PreviewWidth = 164;
constexpr int PreviewHeight = 200;
constexpr int TextWidth = 157;
constexpr int TextHeight = 209;

// Picture `number` of the picker: 0 is the design picture "Bot Collection File Not Loaded Or
// New Bot Not Specified", 1 to 12 the previews in ModelPicker::keys() order, 13 "Model Not
// Supported in this Version". Any other number gives a null image.
QImage picture(int number);
// What picture `number` shows, in words: the model's name, or the text of a text picture.
QString name(int number);

}  // namespace ModelPictures
