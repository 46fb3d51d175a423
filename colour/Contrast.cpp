#include "Contrast.h"

#include "ColorSpaces.h"

#include <algorithm>
#include <cmath>

namespace {

// APCA 0.0.98G-4g's constants, as its published formula names them.
constexpr double apcaTrc = 2.4;
constexpr double redY = 0.2126729;
constexpr double greenY = 0.7151522;
constexpr double blueY = 0.0721750;
constexpr double normalBackground = 0.56;
constexpr double normalText = 0.57;
constexpr double reverseText = 0.62;
constexpr double reverseBackground = 0.65;
constexpr double blackThreshold = 0.022;
constexpr double blackClamp = 1.414;
constexpr double scale = 1.14;
constexpr double offset = 0.027;
constexpr double deltaYMin = 0.0005;
constexpr double lowClip = 0.1;

// APCA's screen luminance: a plain 2.4 power, black levels soft-clamped.
double apcaY(const TCoords &srgb)
{
    const auto lin = [](double v) { return std::pow(v, apcaTrc); };
    const double y = redY * lin(srgb[0]) + greenY * lin(srgb[1]) + blueY * lin(srgb[2]);
    return y > blackThreshold ? y : y + std::pow(blackThreshold - y, blackClamp);
}

constexpr int steps = int(1 / Contrast_Lightness_Step + 0.5);


} // namespace

TContrastVerdicts Contrast_Verdicts(double Ratio)
{
    TContrastVerdicts v;
    v.TextAA = Ratio >= Contrast_AA;
    v.TextAAA = Ratio >= Contrast_AAA;
    v.LargeAA = Ratio >= Contrast_Large_AA;
    v.LargeAAA = Ratio >= Contrast_AA;
    v.GraphicsAA = Ratio >= Contrast_Large_AA;
    return v;
}

QString Contrast_Ratio_Text(double Ratio)
{
    return QString::number(std::floor(Ratio * 100) / 100, 'f', 2);
}

double Apca_Contrast(TColor Text, TColor Background)
{
    return Apca_Contrast_Srgb(Srgb_Color(Text).Coords, Srgb_Color(Background).Coords);
}

double Apca_Contrast_Srgb(const TCoords &Text, const TCoords &Background)
{
    const double text = apcaY(Text);
    const double background = apcaY(Background);
    if (std::abs(background - text) < deltaYMin)
        return 0;
    double sapc;
    if (background > text) {
        sapc = (std::pow(background, normalBackground) - std::pow(text, normalText)) * scale;
        return sapc < lowClip ? 0 : (sapc - offset) * 100;
    }
    sapc = (std::pow(background, reverseBackground) - std::pow(text, reverseText)) * scale;
    return sapc > -lowClip ? 0 : (sapc + offset) * 100;
}

QString Apca_Contrast_Text(double Lc)
{
    const double rounded = std::round(Lc * 10) / 10;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 1);
}

std::optional<TPassingText> Nearest_Passing_Text(TColor Text, TColor Background, double Threshold)
{
    return Nearest_Passing_Lightness(Text, [&](TColor c) { return Contrast_Ratio(c, Background) >= Threshold; });
}

std::optional<TPassingText> Nearest_Passing_Lightness(TColor Text, const std::function<bool(TColor)> &Passes)
{
    const TCoords oklch = Oklch_Of(Text);
    if (Passes(Text))
        return TPassingText{Text, oklch[0]};
    const auto lightnessAt = [&](int step) { return std::clamp(oklch[0] + double(step) / steps, 0.0, 1.0); };
    // A grey's chroma is a rounding error from none: its path is the
    // greys, each channel the same, not greys tinted where one channel
    // rounds the other way first.
    const bool grey = oklch[1] < Oklch_Achromatic;
    const auto colourAt = [&](double lightness) {
        const std::optional<TColor> c = Shown_Color(Css_Color(TCssSpace::Oklch, {lightness, grey ? 0.0 : oklch[1], oklch[2]}));
        if (!c || !grey)
            return c;
        const int level = Unpack_Color(*c).Green;
        return std::optional<TColor>(Pack_Color(level, level, level));
    };
    const auto at = [&](int step) { return colourAt(lightnessAt(step)).value_or(Text); };
    const auto passes = [&](int step) { return Passes(at(step)); };
    // Darker and lighter: in each direction the colours that pass are those
    // past one lightness, so the first is found by halving, then checked
    // step by step against the steps before it.
    std::optional<TPassingText> best;
    for (const int direction : {-1, 1}) {
        const int farthest = direction < 0 ? int(std::ceil(oklch[0] * steps)) : int(std::ceil((1 - oklch[0]) * steps));
        if (farthest <= 0 || !passes(direction * farthest))
            continue;
        int low = 0; // fails
        int high = farthest; // passes
        while (high - low > 1) {
            const int middle = (low + high) / 2;
            (passes(direction * middle) ? high : low) = middle;
        }
        while (high > 1 && passes(direction * (high - 1)))
            --high;
        // Between the last step that fails and the first that passes an
        // 8-bit colour may pass already: the lightness is halved down to
        // where the rounded colour turns from failing to passing.
        double fails = lightnessAt(direction * (high - 1));
        double reaches = lightnessAt(direction * high);
        for (int i = 0; i < 40 && fails != reaches; ++i) {
            const double middle = (fails + reaches) / 2;
            const std::optional<TColor> c = colourAt(middle);
            (c && Passes(*c) ? reaches : fails) = middle;
        }
        const double distance = std::abs(reaches - oklch[0]);
        if (!best || distance < std::abs(best->Lightness - oklch[0]))
            best = TPassingText{colourAt(reaches).value_or(Text), reaches};
    }
    return best;
}
