#include "appearance/ColourTable.h"

#include <cmath>

#include "core/NumberText.h"

int ColourTable::entryNumber(const QString& colourNumber) {
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double number = std::nearbyint(NumberText::numericValue(colourNumber));
    // Compare before converting: a huge number would not fit an int. NaN goes to 0.
    if (!(number > 0)) return 0;
    if (number >= Size - 1) return Size - 1;
    return static_cast<int>(number);
}
