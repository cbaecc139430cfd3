#pragma once

#include <QRgb>
#include <QString>

// A window that asks the colour selector for a colour and receives the pick: `number` is the
// ColourNumber text ("0" to "220"), `colour` the sample that the selector showed.
class ColourReceiver {
public:
    virtual void takeTopColour(const QString& number, QRgb colour) = 0;
    virtual void takeBottomColour(const QString& number, QRgb colour) = 0;

protected:
    ~ColourReceiver() = default;
};
