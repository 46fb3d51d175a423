#pragma once

#include "ColorArithmetic.h"
#include "ColorSpaces.h"

#include <QString>

#include <functional>
#include <optional>

// Whether text in one colour reads on another.
//
// The figure is WCAG 2.2's contrast ratio (Contrast_Ratio): shown with two
// decimals cut off, never rounded up, so that 4.478:1 reads 4.47:1 and
// fails; each verdict is decided on the ratio itself.  Beside it, the
// lightness contrast Lc of APCA 0.0.98G-4g, the method of the WCAG 3
// drafts: a second figure, with no verdict.

struct TContrastVerdicts {
    bool TextAA = false;     // 4.5:1 for normal text
    bool TextAAA = false;    // 7:1
    bool LargeAA = false;    // 3:1 for large text (24 px, or 18.66 px bold)
    bool LargeAAA = false;   // 4.5:1
    bool GraphicsAA = false; // 3:1 for user-interface components and graphics
};

inline constexpr double Contrast_AA = 4.5;
inline constexpr double Contrast_AAA = 7;
inline constexpr double Contrast_Large_AA = 3;

TContrastVerdicts Contrast_Verdicts(double Ratio);
// "4.47": the ratio with two decimals, cut off.
QString Contrast_Ratio_Text(double Ratio);
// APCA's Lc of Text on Background: positive for dark text on a light
// background, negative for light on dark, 0 below its noise floor.
double Apca_Contrast(TColor Text, TColor Background);
// The same of sRGB colours, 1 the full channel.
double Apca_Contrast_Srgb(const TCoords &Text, const TCoords &Background);
// "63.1", one decimal, as APCA's own tools show it.
QString Apca_Contrast_Text(double Lc);

// The 8-bit colour nearest to Text in OKLCH, only its lightness moved
// (hue and chroma kept where sRGB allows them, as CSS's gamut mapping
// keeps them), whose ratio against Background reaches Threshold; Text
// itself where it already does; nothing where no lightness does.  The
// search moves the lightness in steps of 0.1% (Contrast_Lightness_Step),
// then closes in on the lightness where the rounded colour first passes:
// no colour at a lightness closer to Text's passes.
struct TPassingText {
    TColor Color = 0;
    double Lightness = 0; // the OKLCH lightness it was found at, 0 to 1
};
inline constexpr double Contrast_Lightness_Step = 0.001;
std::optional<TPassingText> Nearest_Passing_Text(TColor Text, TColor Background, double Threshold);
// The same search for any test that passes from some lightness on, in
// either direction: the 8-bit colour nearest Text in OKLCH lightness that
// Passes.
std::optional<TPassingText> Nearest_Passing_Lightness(TColor Text, const std::function<bool(TColor)> &Passes);
