#pragma once

#include "ColorArithmetic.h"

#include <QString>

#include <optional>

// Colour codes in the forms a web page writes them.  The hsl(), hwb() and
// oklch() forms are written in CSS's space syntax, hue in degrees without
// a unit.  By CSS's formulas each channel of what they write lies at least
// 0.02 of a level inside the interval that rounds to the colour's, so that
// every conforming reader shows that colour, whatever its floating point;
// of such texts each is the shortest, and of those equally short the
// closest to the colour.  Where the hue makes no difference (a grey), it
// is 0.

// "#C86432", without the quotes of Color_Code_Text.
QString Color_Hex_Text(TColor Color);
// "rgb(200, 100, 50)", as CSS writes it.
QString Color_Rgb_Text(TColor Color);
// "hsl(20 60% 49%)"
QString Color_Hsl_Text(TColor Color);
// "hwb(20 19.6% 21.6%)"
QString Color_Hwb_Text(TColor Color);
// "oklch(61.3% 0.142 45)", the lightness in percent; only numbers that
// give the colour within half a step of each channel before any gamut
// mapping, so that a screen of a wider gamut shows the same colour.
QString Color_Oklch_Text(TColor Color);
