/*
 * Mixes two colours in a chosen space and folds a list of weighted colours into one. Mix_Items
 * turns percentages into weights and calls Mix_Colors once for each colour after the first.
 * Mix_Colors converts both sides, settles missing components and the hue arc, and only then
 * interpolates, since each step needs the one before it.
 */
#include "ColorMix.h"

#include <algorithm>
#include <cmath>

namespace {

TComponentKind kindOf(TCssSpace space, std::size_t i)
{
    return Space_Info(space).Components[i].Kind;
}

TCssColor inSpace(const TCssColor &color, TCssSpace space)
{
    TCssColor out = Convert_Color(color, space);
    if (color.Space == space)
        return out;
    for (std::size_t from = 0; from < 3; ++from) {
        // Only components of a named kind have an analogue to carry to; Other has none.
        if (!color.Missing[from] || kindOf(color.Space, from) == TComponentKind::Other)
            continue;
        for (std::size_t to = 0; to < 3; ++to) {
            if (kindOf(space, to) == kindOf(color.Space, from))
                out.Missing[to] = true;
        }
    }
    return out;
}

// The two hues moved by whole turns so that the straight way from one to
// the other is the method's arc.
void fixHues(double &a, double &b, THueMethod method)
{
    // Both hues start within one turn, so d lies between -360 and 360. Shorter from 350 to 10
    // gives d = -340, and b becomes 370, an arc of 20. Longer with equal hues makes a full turn.
    a = Normal_Hue(a);
    b = Normal_Hue(b);
    const double d = b - a;
    switch (method) {
    case THueMethod::Shorter:
        if (d > 180)
            a += 360;
        else if (d < -180)
            b += 360;
        break;
    case THueMethod::Longer:
        if (d > 0 && d < 180)
            a += 360;
        else if (d > -180 && d <= 0)
            b += 360;
        break;
    case THueMethod::Increasing:
        if (b < a)
            b += 360;
        break;
    case THueMethod::Decreasing:
        if (a < b)
            a += 360;
        break;
    }
}

} // namespace

TCssColor Mix_Colors(TCssSpace Space, THueMethod Method, const TCssColor &First, const TCssColor &Second,
                     double Weight)
{
    TCssColor a = inSpace(First, Space);
    TCssColor b = inSpace(Second, Space);
    // A component missing in one colour takes the other's.
    for (std::size_t i = 0; i < 4; ++i) {
        double &ca = i < 3 ? a.Coords[i] : a.Alpha;
        double &cb = i < 3 ? b.Coords[i] : b.Alpha;
        // After this loop a component is missing in both colours or in neither, which is why the
        // code below asks a alone.
        if (a.Missing[i] && !b.Missing[i]) {
            ca = cb;
            a.Missing[i] = false;
        } else if (b.Missing[i] && !a.Missing[i]) {
            cb = ca;
            b.Missing[i] = false;
        }
    }
    const int hue = Hue_Index(Space);
    if (hue >= 0 && !a.Missing[std::size_t(hue)])
        fixHues(a.Coords[std::size_t(hue)], b.Coords[std::size_t(hue)], Method);

    TCssColor out;
    out.Space = Space;
    const bool noAlpha = a.Missing[3];
    const double alphaA = noAlpha ? 1 : a.Alpha;
    const double alphaB = noAlpha ? 1 : b.Alpha;
    const double alpha = alphaA * Weight + alphaB * (1 - Weight);
    for (std::size_t i = 0; i < 3; ++i) {
        out.Missing[i] = a.Missing[i];
        if (a.Missing[i])
            continue;
        if (int(i) == hue) {
            out.Coords[i] = Normal_Hue(a.Coords[i] * Weight + b.Coords[i] * (1 - Weight));
            continue;
        }
        // Weighting by alpha keeps a transparent colour from tinting the mix: with alphas 1 and 0
        // at equal weight, the division by 0.5 gives back the first colour's coordinate. The hue
        // above is an angle and is not premultiplied.
        const double premultiplied = a.Coords[i] * alphaA * Weight + b.Coords[i] * alphaB * (1 - Weight);
        out.Coords[i] = alpha == 0 ? premultiplied : premultiplied / alpha;
    }
    out.Alpha = noAlpha ? 0 : alpha;
    out.Missing[3] = noAlpha;
    return out;
}

TCssColor Mix_Items(TCssSpace Space, THueMethod Method, const std::vector<TMixItem> &Items)
{
    double specified = 0;
    std::size_t omitted = 0;
    for (const TMixItem &item : Items) {
        specified += item.Percentage.value_or(0);
        omitted += item.Percentage ? 0 : 1;
    }
    // The cap keeps the omitted shares from going negative. With 20% and two omitted, each of
    // those gets 40.
    specified = std::min(specified, 100.0);
    std::vector<double> weights;
    double total = 0;
    for (const TMixItem &item : Items) {
        weights.push_back(item.Percentage.value_or((100 - specified) / double(std::max<std::size_t>(omitted, 1))));
        total += weights.back();
    }
    // 30% and 30% total 60: each weighs half, and alpha is multiplied by 0.6.
    const double alphaMultiplier = std::min(total, 100.0) / 100;
    // Percentages that are all 0% mix as if equal, and leave no alpha.
    const double scale = total > 0 ? 1 / total : 1;
    TCssColor mixed = inSpace(Items[0].Color, Space);
    double weightSoFar = weights[0] * scale;
    for (std::size_t i = 1; i < Items.size(); ++i) {
        const double weight = weights[i] * scale;
        const double together = weightSoFar + weight;
        const double progress = together == 0 ? 0.5 : weight / together;
        // Mix_Colors weights its first argument, here the mix so far. Three equal colours give a
        // progress of 1/2, then 1/3, so each ends with a third.
        mixed = Mix_Colors(Space, Method, mixed, Items[i].Color, 1 - progress);
        weightSoFar = together;
    }
    mixed.Alpha *= alphaMultiplier;
    return mixed;
}
