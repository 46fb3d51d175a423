#pragma once

#include "ColorArithmetic.h"

#include <array>
#include <optional>

// The colour spaces a web page can name and what an sRGB screen shows of
// them, with the conversions of CSS Color 4 as its Editor's Draft of
// 2025 defines them (rec2020 with the pure 2.4 power of that revision):
// its matrices and transfer functions, and its gamut mapping for what lies outside sRGB (chroma
// reduced in OKLCH until the clipped colour is within a just-noticeable
// difference, then clipped).  Each function takes the components as the
// colour functions name them, after the clamping CSS does when it reads
// them, and gives the 8-bit colour, or nothing where a component is not a
// finite number or the conversion overflows.

using TCoords = std::array<double, 3>;

// The RGB spaces of color(): 1 is the full channel.
enum class TRgbSpace { Srgb, SrgbLinear, DisplayP3, A98Rgb, ProphotoRgb, Rec2020 };
// The white of color(xyz-d50 ...) and color(xyz-d65 ...) (and xyz).
enum class TWhite { D50, D65 };

// Every space a colour can be written in or mixed in.
enum class TCssSpace {
    Srgb, SrgbLinear, DisplayP3, A98Rgb, ProphotoRgb, Rec2020, XyzD50, XyzD65,
    Lab, Lch, Oklab, Oklch, Hsl, Hwb
};

// A colour as CSS computes it before it is shown.  The components are as
// the space's channel keywords name them: 0 to 1 for the RGB spaces (rgb()
// is sRGB), hsl()'s saturation and lightness and hwb()'s whiteness and
// blackness 0 to 100, lab()'s lightness 0 to 100, oklab()'s 0 to 1, hues
// in degrees.  A missing component (none) is the fourth flag for alpha.
struct TCssColor {
    TCssSpace Space = TCssSpace::Srgb;
    TCoords Coords{};
    double Alpha = 1;
    std::array<bool, 4> Missing{};
};

// Which component is a hue: -1 for a space without one.
int Hue_Index(TCssSpace Space);
// Color in Space.  A missing component counts as 0 unless the space stays
// the same; a hue that the converted colour leaves no part (a grey) is
// missing.  Alpha, missing or not, stays.
TCssColor Convert_Color(const TCssColor &Color, TCssSpace Space);
// What an sRGB screen shows of Color, its alpha aside: gamut mapped where
// it lies outside sRGB, each channel rounded; nothing where a component is
// not a finite number or the conversion overflows.
std::optional<TColor> Shown_Color(const TCssColor &Color);

// A percentage of a component whose 100% is Full.  Reading and writing
// share it, so that a written percentage reads back to the same number.
inline double Css_Percentage(double Percent, double Full)
{
    return Percent / 100.0 * Full;
}

// Degrees, percent, percent (saturation below 0 counts as 0).
std::optional<TColor> Color_From_Hsl(double Hue, double Saturation, double Lightness);
// Degrees, percent, percent.
std::optional<TColor> Color_From_Hwb(double Hue, double Whiteness, double Blackness);
std::optional<TColor> Color_From_Rgb_Space(TRgbSpace Space, const TCoords &Rgb);
std::optional<TColor> Color_From_Xyz(TWhite White, const TCoords &Xyz);
// L 0 to 100, a, b.
std::optional<TColor> Color_From_Lab(const TCoords &Lab);
// L 0 to 100, chroma, hue in degrees.
std::optional<TColor> Color_From_Lch(const TCoords &Lch);
// L 0 to 1, a, b.
std::optional<TColor> Color_From_Oklab(const TCoords &Oklab);
// L 0 to 1, chroma, hue in degrees.
std::optional<TColor> Color_From_Oklch(const TCoords &Oklch);

// An 8-bit sRGB colour as OKLCH: L 0 to 1, chroma, hue in degrees [0, 360).
TCoords Oklch_Of(TColor Color);
// Below this chroma an OKLCH colour has no hue: a grey, its chroma a
// rounding error.
inline constexpr double Oklch_Achromatic = 0.000004;
// OKLCH as sRGB, 1 the full channel, before any gamut mapping.
TCoords Srgb_Of_Oklch(const TCoords &Oklch);
