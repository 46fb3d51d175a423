/*
 * Simulates how a colour looks to an eye with a colour vision deficiency, and maps between such
 * visions and their written names. Seen_As decodes sRGB to linear light, applies either a
 * luminance sum or a 3 by 3 matrix, clamps and encodes again. The matrix comes from one of three
 * tables by kind, interpolated by severity in matrixAt. Vision_Named turns a written percentage
 * into that 0 to 1 severity, and shares one name table with Vision_Names, so the names listed and
 * the names accepted stay in step.
 */
#include "Vision.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

using TMatrix = std::array<TCoords, 3>;
using TSeverities = std::array<TMatrix, 11>;

// The published matrices (the paper's supplementary material), severity
// 0, 0.1, ..., 1, rows times columns on linear-light sRGB.
constexpr TSeverities protan{{
{{{1.000000, 0.000000, 0.000000}, {0.000000, 1.000000, 0.000000}, {0.000000, 0.000000, 1.000000}}},
    {{{0.856167, 0.182038, -0.038205}, {0.029342, 0.955115, 0.015544}, {-0.002880, -0.001563, 1.004443}}},
    {{{0.734766, 0.334872, -0.069637}, {0.051840, 0.919198, 0.028963}, {-0.004928, -0.004209, 1.009137}}},
    {{{0.630323, 0.465641, -0.095964}, {0.069181, 0.890046, 0.040773}, {-0.006308, -0.007724, 1.014032}}},
    {{{0.539009, 0.579343, -0.118352}, {0.082546, 0.866121, 0.051332}, {-0.007136, -0.011959, 1.019095}}},
    {{{0.458064, 0.679578, -0.137642}, {0.092785, 0.846313, 0.060902}, {-0.007494, -0.016807, 1.024301}}},
    {{{0.385450, 0.769005, -0.154455}, {0.100526, 0.829802, 0.069673}, {-0.007442, -0.022190, 1.029632}}},
    {{{0.319627, 0.849633, -0.169261}, {0.106241, 0.815969, 0.077790}, {-0.007025, -0.028051, 1.035076}}},
    {{{0.259411, 0.923008, -0.182420}, {0.110296, 0.804340, 0.085364}, {-0.006276, -0.034346, 1.040622}}},
    {{{0.203876, 0.990338, -0.194214}, {0.112975, 0.794542, 0.092483}, {-0.005222, -0.041043, 1.046265}}},
    {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
}};
// Laid out as protan is: entry 0 is the identity, so severity 0 leaves a colour within range
// unchanged but for rounding.
constexpr TSeverities deutan{{
{{{1.000000, 0.000000, 0.000000}, {0.000000, 1.000000, 0.000000}, {0.000000, 0.000000, 1.000000}}},
    {{{0.866435, 0.177704, -0.044139}, {0.049567, 0.939063, 0.011370}, {-0.003453, 0.007233, 0.996220}}},
    {{{0.760729, 0.319078, -0.079807}, {0.090568, 0.889315, 0.020117}, {-0.006027, 0.013325, 0.992702}}},
    {{{0.675425, 0.433850, -0.109275}, {0.125303, 0.847755, 0.026942}, {-0.007950, 0.018572, 0.989378}}},
    {{{0.605511, 0.528560, -0.134071}, {0.155318, 0.812366, 0.032316}, {-0.009376, 0.023176, 0.986200}}},
    {{{0.547494, 0.607765, -0.155259}, {0.181692, 0.781742, 0.036566}, {-0.010410, 0.027275, 0.983136}}},
    {{{0.498864, 0.674741, -0.173604}, {0.205199, 0.754872, 0.039929}, {-0.011131, 0.030969, 0.980162}}},
    {{{0.457771, 0.731899, -0.189670}, {0.226409, 0.731012, 0.042579}, {-0.011595, 0.034333, 0.977261}}},
    {{{0.422823, 0.781057, -0.203881}, {0.245752, 0.709602, 0.044646}, {-0.011843, 0.037423, 0.974421}}},
    {{{0.392952, 0.823610, -0.216562}, {0.263559, 0.690210, 0.046232}, {-0.011910, 0.040281, 0.971630}}},
    {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
}};
// The entries do not move steadily with severity: the first one falls to 0.895720 at 0.2, climbs
// to 1.278864 at 0.9 and drops again at 1. Blending only the two end matrices would therefore not
// reproduce the steps between.
constexpr TSeverities tritan{{
{{{1.000000, 0.000000, 0.000000}, {0.000000, 1.000000, 0.000000}, {0.000000, 0.000000, 1.000000}}},
    {{{0.926670, 0.092514, -0.019184}, {0.021191, 0.964503, 0.014306}, {0.008437, 0.054813, 0.936750}}},
    {{{0.895720, 0.133330, -0.029050}, {0.029997, 0.945400, 0.024603}, {0.013027, 0.104707, 0.882266}}},
    {{{0.905871, 0.127791, -0.033662}, {0.026856, 0.941251, 0.031893}, {0.013410, 0.148296, 0.838294}}},
    {{{0.948035, 0.089490, -0.037526}, {0.014364, 0.946792, 0.038844}, {0.010853, 0.193991, 0.795156}}},
    {{{1.017277, 0.027029, -0.044306}, {-0.006113, 0.958479, 0.047634}, {0.006379, 0.248708, 0.744913}}},
    {{{1.104996, -0.046633, -0.058363}, {-0.032137, 0.971635, 0.060503}, {0.001336, 0.317922, 0.680742}}},
    {{{1.193214, -0.109812, -0.083402}, {-0.058496, 0.979410, 0.079086}, {-0.002346, 0.403492, 0.598854}}},
    {{{1.257728, -0.139648, -0.118081}, {-0.078003, 0.975409, 0.102594}, {-0.003316, 0.501214, 0.502102}}},
    {{{1.278864, -0.125333, -0.153531}, {-0.084748, 0.957674, 0.127074}, {-0.000989, 0.601151, 0.399838}}},
    {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
}};

// The matrix of a severity between two published ones, each entry interpolated.
TMatrix matrixAt(const TSeverities &published, double severity)
{
    // The tables step by 0.1, so ten times the severity is a position in them. Severity 0.25 gives
    // 2.5: low is 2, t is 0.5, and each entry is halfway between matrices 2 and 3.
    const double at = std::clamp(severity, 0.0, 1.0) * 10;
    // Capped at 9 because low + 1 is read below and the last index is 10. Severity 1 then gives
    // low 9 and t 1, which yields the last matrix itself.
    const std::size_t low = std::min<std::size_t>(std::size_t(std::floor(at)), 9);
    const double t = at - double(low);
    TMatrix m{};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c)
            m[r][c] = published[low][r][c] * (1 - t) + published[low + 1][r][c] * t;
    }
    return m;
}

struct TVisionName {
    const char *Name;
    TVisionKind Kind;
    bool Anomaly; // takes a severity: NAME:N
};

// A kind can stand here twice: the name without a severity means the full deficiency, the anomaly
// name takes a percentage. The order here is the order Vision_Names lists them in.
const TVisionName visionNames[] = {
    {"typical", TVisionKind::Typical, false},         {"protanopia", TVisionKind::Protan, false},
    {"deuteranopia", TVisionKind::Deutan, false},     {"tritanopia", TVisionKind::Tritan, false},
    {"achromatopsia", TVisionKind::Achromatopsia, false}, {"protanomaly", TVisionKind::Protan, true},
    {"deuteranomaly", TVisionKind::Deutan, true},     {"tritanomaly", TVisionKind::Tritan, true},
};

} // namespace

TCoords Seen_As(const TVision &Vision, const TCoords &Srgb)
{
    const TCoords lin{Srgb_Linear(Srgb[0]), Srgb_Linear(Srgb[1]), Srgb_Linear(Srgb[2])};
    // Typical vision returns the input itself, neither clamped nor passed through decoding and
    // encoding, so no rounding creeps in.
    if (Vision.Kind == TVisionKind::Typical)
        return Srgb;
    // Severity plays no part here. The weights are those of relative luminance and sum to 1, so
    // white stays white; the sum must be taken on linear values, before encoding.
    if (Vision.Kind == TVisionKind::Achromatopsia) {
        const double y = 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2];
        const double grey = Srgb_Encoded(std::clamp(y, 0.0, 1.0));
        return {grey, grey, grey};
    }
    const TSeverities &published = Vision.Kind == TVisionKind::Protan ? protan
                                   : Vision.Kind == TVisionKind::Deutan ? deutan
                                                                         : tritan;
    const TMatrix m = matrixAt(published, Vision.Severity);
    TCoords out{};
    // The matrices have negative entries, so a result can leave the 0 to 1 range and is clamped
    // before encoding. Full red under protan at severity 1 gives linear 0.152286, 0.114503 and
    // -0.003882, the last becoming 0.
    for (std::size_t r = 0; r < 3; ++r)
        out[r] = Srgb_Encoded(std::clamp(m[r][0] * lin[0] + m[r][1] * lin[1] + m[r][2] * lin[2], 0.0, 1.0));
    return out;
}

std::optional<TVision> Vision_Named(QStringView Name)
{
    const qsizetype colon = Name.indexOf(u':');
    const QStringView word = colon < 0 ? Name : Name.left(colon);
    for (const TVisionName &v : visionNames) {
        // The match is exact, case included, and a colon must be present just when the entry takes
        // a severity: protanopia:50 and a bare protanomaly both give nothing.
        if (word != QLatin1String(v.Name) || v.Anomaly != (colon >= 0))
            continue;
        if (!v.Anomaly)
            return TVision{v.Kind, 1};
        const QStringView digits = Name.mid(colon + 1);
        // One to three ASCII digits, checked by hand because toInt would also take a sign. The
        // length limit also keeps the value far from overflow; leading zeros pass, so 007 is 7.
        if (digits.isEmpty() || digits.size() > 3
            || !std::all_of(digits.begin(), digits.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
            return std::nullopt;
        const int percent = digits.toInt();
        if (percent > 100)
            return std::nullopt;
        // A whole percentage becomes a fraction: protanomaly:60 gives severity 0.6, and 0 is
        // allowed.
        return TVision{v.Kind, percent / 100.0};
    }
    return std::nullopt;
}

QStringList Vision_Names()
{
    QStringList names;
    // The N stands for the percentage to fill in; Vision_Named refuses the listed form as it
    // stands, since N is not a digit.
    for (const TVisionName &v : visionNames)
        names << QLatin1String(v.Name) + (v.Anomaly ? QStringLiteral(":N") : QString());
    return names;
}
