/*
 * Reduces a scene to the two colours finally seen and measures contrast on them. Shown_Pair blends
 * and then applies the vision, Scene_Ratio takes the ratio of that pair, and
 * Nearest_Passing_In_Scene repeats Scene_Ratio on copies of the scene with candidate text colours.
 */
#include "ShownContrast.h"

#include <algorithm>
#include <cmath>

namespace {

TCoords srgbOf(TColor color)
{
    return Srgb_Color(color).Coords;
}

} // namespace

TCoords Laid_Over(const TDrawnColor &Top, const TCoords &Below)
{
    const double a = std::clamp(Top.Alpha, 0.0, 1.0);
    TCoords out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = a * Top.Srgb[i] + (1 - a) * Below[i];
    return out;
}

TShownPair Shown_Pair(const TContrastScene &Scene)
{
    // The background is blended first because the text lies on the result, not directly on
    // Beneath.
    const TCoords background = Laid_Over(Scene.Background, Scene.Beneath);
    const TCoords text = Laid_Over(Scene.Text, background);
    return {Seen_As(Scene.Vision, text), Seen_As(Scene.Vision, background)};
}

double Relative_Luminance(const TCoords &Srgb)
{
    return Relative_Luminance(Srgb[0], Srgb[1], Srgb[2]);
}

double Contrast_Ratio_Of(const TCoords &First, const TCoords &Second)
{
    const double a = Relative_Luminance(First);
    const double b = Relative_Luminance(Second);
    // The lighter goes on top, so the order of the arguments does not matter; black and white give
    // 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double Scene_Ratio(const TContrastScene &Scene)
{
    const TShownPair shown = Shown_Pair(Scene);
    return Contrast_Ratio_Of(shown.Text, shown.Background);
}

std::optional<TPassingText> Nearest_Passing_In_Scene(const TContrastScene &Scene, double Threshold, TSuggestFor For)
{
    const auto passes = [&](TColor candidate) {
        // Only the text's colour changes in the copy; its alpha, the background and Beneath stay.
        // EveryVision replaces the scene's own vision with each of Checked_Visions at severity 1,
        // and one failure rejects the candidate.
        TContrastScene trial = Scene;
        trial.Text.Srgb = srgbOf(candidate);
        if (For == TSuggestFor::SceneVision)
            return Scene_Ratio(trial) >= Threshold;
        for (const TVisionKind kind : Checked_Visions) {
            trial.Vision = TVision{kind, 1};
            if (Scene_Ratio(trial) < Threshold)
                return false;
        }
        return true;
    };
    return Nearest_Passing_Lightness(Nearest_Levels(Scene.Text.Srgb), passes);
}
