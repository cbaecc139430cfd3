#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <array>

// The 221 display colours of the colour numbers 0 to 220, sampled from the hue swatch, and
// which of the two windows that fill it have done so in this run.
class ColourTable {
public:
    static constexpr int Size = 221;

    // The two windows that fill the table, each from its own row of the swatch.
    enum class Filler { PlayerOptions, CustomLab };
    static int sampledRow(Filler filler) { return filler == Filler::PlayerOptions ? 1 : 10; }

    QRgb entry(int number) const { return m_entries.at(number); }
    void setEntry(int number, QRgb colour) { m_entries.at(number) = colour; }

    // Whether `filler` has filled the table in this run (its ArrayPopulated flag).
    bool arrayPopulated(Filler filler) const { return m_populated.at(int(filler)); }
    void setArrayPopulated(Filler filler) { m_populated.at(int(filler)) = true; }

    // The entry that a ColourNumber text shows: its leading number (0 when it has none),
    // rounded half to even. A number outside 0 to 220, which only a file can bring, shows the
    // nearest end of the table, so that a square always gets a colour.
    static int entryNumber(const QString& colourNumber);
    QRgb lookup(const QString& colourNumber) const { return entry(entryNumber(colourNumber)); }

private:
    std::array<QRgb, Size> m_entries{};
    std::array<bool, 2> m_populated{};
};
