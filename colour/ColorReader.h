#pragma once

#include "ColorArithmetic.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Reads a colour from text as a user pastes or drops it, or names it on
// the command line: any colour CSS Color 4 and 5 write with a value that
// needs no page (hex with three, four, six or eight digits; rgb() and hsl()
// in their comma and space forms, with rgba() and hsla(); hwb(), lab(),
// lch(), oklab(), oklch() and color() in the predefined RGB and XYZ spaces;
// the named colours; color-mix() and relative colours, "from" another;
// calc() and the other math functions in their components), six hex
// digits without '#', letters in any case, the white space and double
// quotes round it ignored.  The result is the 8-bit sRGB colour an sRGB
// screen shows for it: colours outside sRGB gamut mapped, then each channel
// rounded to the nearest of 0 to 255 (Round_Channel).
//
// Text of more than 4096 characters is refused unread, and so is colour
// text (once the white space and quotes round it are left out) longer than
// 1024 characters: room for a mix of relative colours, each component
// written with a double's every digit.

enum class TColorRefusal {
    None,
    NotAColour,  // by CSS's grammar, or not one Quorvel reads
    Transparent, // its alpha is below 1: Quorvel shows opaque colours only
    Evaluated,   // currentcolor, var(), attr(), em, vw, ...: only a page knows it
    SystemColor, // Canvas, ButtonText, ...: each browser and desktop chooses it
    TooLong,
};

struct TColorReading {
    std::optional<TColor> Color;
    TColorRefusal Refusal = TColorRefusal::None;
    // The first thing in the text that was refused: a token as written, a
    // function as its name and "()"; empty where the text as a whole was.
    QString Unread;
};

TColorReading Read_Color_Text(QStringView Text);

// A colour as a page draws it, its alpha with it: sRGB, 1 the full channel,
// gamut mapped into 0..1 and not rounded; alpha 0 to 1 (none counts as 0).
struct TDrawnColor {
    std::array<double, 3> Srgb{};
    double Alpha = 1;
};
struct TDrawnReading {
    std::optional<TDrawnColor> Color;
    TColorRefusal Refusal = TColorRefusal::None; // never Transparent
    QString Unread;
};
// The same text as Read_Color_Text reads, translucent colours taken.
TDrawnReading Read_Drawn_Color(QStringView Text);

// The colour alone, where why it was refused does not matter.
std::optional<TColor> Parse_Color_Text(QStringView Text);
