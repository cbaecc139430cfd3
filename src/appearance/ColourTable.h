#pragma once

#include <QRgb>
#include <array>

// The 221 display colours of the colour numbers 0 to 220, sampled from the hue swatch.
class ColourTable {
public:
    static constexpr int Size = 221;
    QRgb entry(int number) const { return m_entries.at(number); }
    void setEntry(int number, QRgb colour) { m_entries.at(number) = colour; }

private:
    std::array<QRgb, Size> m_entries{};
};
