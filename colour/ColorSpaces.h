#pragma once

#include "ColorArithmetic.h"

#include <QStringView>

#include <array>
#include <optional>

// The colour spaces a web page can name and what an sRGB screen shows of
// them, with the conversions of CSS Color 4 as its Editor's Draft of
// 2025 defines them (rec2020 with the pure 2.4 power of that revision):
// its matrices and transfer functions, and its gamut mapping for what lies
// outside sRGB (chroma reduced in OKLCH until the clipped colour is within
// a just-noticeable difference, then clipped).
//
// Every space is one row of a table (Space_Info): its names, its
// components, the space it converts through and the two conversions, and
// the functions that write it.  A conversion walks the rows up to the
// space both colours share and down again.

using TCoords = std::array<double, 3>;

// Every space a colour can be written in or mixed in, in the table's order.
enum class TCssSpace {
    Srgb, SrgbLinear, DisplayP3, A98Rgb, ProphotoRgb, Rec2020, XyzD50, XyzD65,
    Lab, Lch, Oklab, Oklch, Hsl, Hwb
};

// What a component stands for; a missing component stays missing in a
// space whose component stands for the same (CSS Color 4's analogous
// components).
enum class TComponentKind { Other, Red, Green, Blue, Lightness, Colorfulness, Hue, OpponentA, OpponentB };

struct TComponentInfo {
    // The channel keyword a relative colour names it by.
    const char *Keyword;
    // What 100% stands for; 0 for a hue, which takes no percentage.
    double Full;
    // The range CSS clamps it to when it reads it.
    double Least, Most;
    TComponentKind Kind;
};

// The commas of the legacy forms: rgb() of numbers alone or percentages
// alone, hsl() of percentages for saturation and lightness.
enum class TLegacyForm { None, Rgb, Hsl };

struct TSpaceInfo {
    TCssSpace Space;
    // Its names in color-mix()'s "in" and, where InColor, in color().
    std::array<const char *, 2> Names;
    bool InColor;
    std::array<TComponentInfo, 3> Components;
    // The space it is a view of or converts through; XYZ D65 is its own.
    TCssSpace Base;
    TCoords (*ToBase)(const TCoords &);
    TCoords (*FromBase)(const TCoords &);
    // The functions that write it on their own, and what their numbers
    // count to (rgb() counts to 255 where color(srgb) counts to 1).
    std::array<const char *, 2> Functions;
    double FunctionScale;
    TLegacyForm Legacy;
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

const TSpaceInfo &Space_Info(TCssSpace Space);
// The space color-mix()'s "in" or color() names, any case.
const TSpaceInfo *Space_Named(QStringView Name);
// The space whose function (rgb, hsla, oklch, ...) this is, any case.
const TSpaceInfo *Space_Of_Function(QStringView Name);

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
// The same before the rounding: sRGB, 1 the full channel, each within 0..1.
std::optional<TCoords> Shown_Srgb(const TCssColor &Color);
// sRGB (1 the full channel) to the 8-bit colour: each channel clipped to
// 0..1 and rounded to the nearest level, a half up (Round_Channel).
TColor Nearest_Levels(const TCoords &Srgb);
// Color with its components clamped as CSS clamps them when it reads them.
void Clamp_Components(TCssColor &Color);

// A percentage of a component whose 100% is Full.  Reading and writing
// share it, so that a written percentage reads back to the same number.
inline double Css_Percentage(double Percent, double Full)
{
    return Percent / 100.0 * Full;
}

inline TCssColor Css_Color(TCssSpace Space, const TCoords &Coords)
{
    TCssColor c;
    c.Space = Space;
    c.Coords = Coords;
    return c;
}
// A hue in degrees as its angle in [0, 360).
double Normal_Hue(double Hue);
// An 8-bit colour as sRGB, 1 the full channel.
TCssColor Srgb_Color(TColor Color, double Alpha = 1);
// An 8-bit sRGB colour as OKLCH: L 0 to 1, chroma, hue in degrees [0, 360).
TCoords Oklch_Of(TColor Color);
// Below this chroma an OKLCH colour has no hue: a grey, its chroma a
// rounding error.
inline constexpr double Oklch_Achromatic = 0.000004;
