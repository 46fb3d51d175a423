#pragma once

#include "ColorReader.h"
#include "Contrast.h"
#include "Vision.h"

#include <optional>

// Contrast as a page draws it and as an eye sees it.  The text is laid
// over the background, and a translucent background over what lies
// beneath it (the page's canvas: white unless set), by CSS Compositing's
// source-over in gamma-encoded sRGB as browsers draw, each channel
// a * top + (1 - a) * below, in floating point; then the colours shown are
// seen by Vision.  Every figure and verdict is taken of those two colours,
// never rounded to 8 bits first.

struct TContrastScene {
    TDrawnColor Text;
    TDrawnColor Background;
    TCoords Beneath{1, 1, 1}; // opaque
    TVision Vision;
};

struct TShownPair {
    TCoords Text{};
    TCoords Background{};
};

// Top laid over an opaque Below.
TCoords Laid_Over(const TDrawnColor &Top, const TCoords &Below);
// The two colours as the scene shows them: laid over, then seen.
TShownPair Shown_Pair(const TContrastScene &Scene);

// WCAG 2.2's relative luminance and contrast ratio of sRGB colours, 1 the
// full channel (their Lc is Apca_Contrast_Srgb).
double Relative_Luminance(const TCoords &Srgb);
double Contrast_Ratio_Of(const TCoords &First, const TCoords &Second);

// The ratio of the pair the scene shows.
double Scene_Ratio(const TContrastScene &Scene);

// The text nearest the scene's in OKLCH lightness, its alpha kept, whose
// pair as the scene shows it reaches Threshold: for the scene's vision, or
// with Every_Vision for typical vision and each of Checked_Visions at once.
// The colour is the text's 8-bit colour before its alpha.
enum class TSuggestFor { SceneVision, EveryVision };
std::optional<TPassingText> Nearest_Passing_In_Scene(const TContrastScene &Scene, double Threshold,
                                                    TSuggestFor For = TSuggestFor::SceneVision);
