#pragma once

#include "ColorArithmetic.h"

#include <QStringView>

#include <optional>

// Reads a colour from text as a user pastes or drops it, or names it on
// the command line: any colour CSS Color 4 writes with a fixed value (hex
// with three, four, six or eight digits; rgb() and hsl() in their comma and
// space forms, with rgba() and hsla(); hwb(), lab(), lch(), oklab(),
// oklch() and color() in the predefined RGB and XYZ spaces; the named
// colours), six hex digits without '#', letters in any case, the white
// space and double quotes round it ignored.  The result is the 8-bit sRGB
// colour an sRGB screen shows for it: colours outside sRGB gamut mapped,
// then each channel rounded to the nearest of 0 to 255.
//
// Text of more than 4096 characters is refused unread, and so is colour
// text (once the white space and quotes round it are left out) longer than
// 64 characters.

enum class TColorRefusal {
    None,
    NotAColour,  // by CSS's grammar, or not one Quorvel reads
    Transparent, // its alpha is below 1: Quorvel shows opaque colours only
    Evaluated,   // currentcolor, calc() and the other functions, var(), from ...
    SystemColor, // Canvas, ButtonText, ...: each browser and desktop chooses it
    TooLong,
};

struct TColorReading {
    std::optional<TColor> Color;
    TColorRefusal Refusal = TColorRefusal::None;
};

TColorReading Read_Color_Text(QStringView Text);

// The colour alone, where why it was refused does not matter.
std::optional<TColor> Parse_Color_Text(QStringView Text);
