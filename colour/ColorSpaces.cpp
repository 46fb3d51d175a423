/*
 * Converts colours between the CSS colour spaces and turns one into the sRGB levels a screen can
 * show. Each row of the spaces table names a base space and the two functions that lead to it and
 * back; a conversion climbs the rows from the source to the first space both sides share, then
 * walks down to the target. Shown_Srgb zeroes missing components, converts to sRGB and returns a
 * result already inside 0..1; otherwise it takes the colour through OKLab into gamutMapped.
 * Infinite or NaN values give no colour, while a NaN hue leaves Convert_Color as a missing
 * component. The tables are constant and some inverse matrices are worked out on first use, so
 * calls need no order.
 */
#include "ColorSpaces.h"

#include <QLatin1String>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using TMatrix = std::array<TCoords, 3>;

constexpr double pi = 3.14159265358979323846;

// Takes v as a column, so in a * each(b * v, f) the matrix b is applied first: the conversions
// below read from right to left.
TCoords operator*(const TMatrix &m, const TCoords &v)
{
    TCoords out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

template <typename F>
TCoords each(const TCoords &v, F f)
{
    return {f(v[0]), f(v[1]), f(v[2])};
}

// False for NaN as well as for infinities. Shown_Srgb asks this after each stage, because clip
// would let a NaN through to the 8-bit rounding.
bool finite(const TCoords &v)
{
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

// A transfer function mirrored for negative values, as CSS extends them.
template <typename F>
double mirrored(double v, F onMagnitude)
{
    // The curve sees only the magnitude: std::pow of a negative number to a fractional power is
    // NaN. So linSrgb(-0.5) is -0.214, the negative of linSrgb(0.5).
    return std::copysign(onMagnitude(std::abs(v)), v);
}

// The matrices of CSS Color 4's sample code, rows times columns.
const TMatrix linSrgbToXyz{{{0.41239079926595934, 0.357584339383878, 0.1804807884018343},
                            {0.21263900587151027, 0.715168678767756, 0.07219231536073371},
                            {0.01933081871559182, 0.11919477979462598, 0.9505321522496607}}};
// The inverse of linSrgbToXyz written out, so the two must be changed together or sRGB colours no
// longer survive the trip to XYZ and back.
const TMatrix xyzToLinSrgb{{{3.2409699419045226, -1.537383177570094, -0.4986107602930034},
                            {-0.9692436362808796, 1.8759675015077202, 0.04155505740717559},
                            {0.05563007969699366, -0.20397695888897652, 1.0569715142428786}}};
const TMatrix linP3ToXyz{{{0.4865709486482162, 0.26566769316909306, 0.1982172852343625},
                          {0.2289745640697488, 0.6917385218365064, 0.079286914093745},
                          {0.0, 0.04511338185890264, 1.043944368900976}}};
// Leads to XYZ relative to D50, unlike the other RGB matrices here; the prophoto-rgb row therefore
// has XyzD50 as its base.
const TMatrix linProphotoToXyzD50{{{0.7977604896723027, 0.13518583717574031, 0.0313493495815248},
                                   {0.2880711282292934, 0.7118432178101014, 0.00008565396060525902},
                                   {0.0, 0.0, 0.8251046025104601}}};
const TMatrix linA98ToXyz{{{0.5766690429101305, 0.1855582379065463, 0.1882286462349947},
                           {0.29734497525053605, 0.6273635662554661, 0.07529145849399788},
                           {0.02703136138641234, 0.07068885253582723, 0.9913375368376388}}};
const TMatrix lin2020ToXyz{{{0.6369580483012914, 0.14461690358620832, 0.1688809751641721},
                            {0.2627002120112671, 0.6779980715188708, 0.05930171646986196},
                            {0.0, 0.028072693049087428, 1.060985057710791}}};
// Bradford chromatic adaptation.
const TMatrix d50ToD65{{{0.9554734527042182, -0.023098536874261423, 0.0632593086610217},
                        {-0.028369706963208136, 1.0099954580058226, 0.021041398966943008},
                        {0.012314001688319899, -0.020507696433477912, 1.3303659366080753}}};
const TMatrix xyzToLms{{{0.8190224432164319, 0.3619062562801221, -0.12887378261216414},
                        {0.0329836671980271, 0.9292868468965546, 0.03614466816999844},
                        {0.048177199566046255, 0.26423952494422764, 0.6335478258136937}}};
// Works on the cube roots of the LMS values, not on the values themselves; oklabToLms gives those
// roots back, and xyzOfOklab cubes them.
const TMatrix lmsToOklab{{{0.2104542553, 0.7936177850, -0.0040720468},
                          {1.9779984951, -2.4285922050, 0.4505937099},
                          {0.0259040371, 0.7827717662, -0.8086757660}}};
const TMatrix lmsToXyz{{{1.2268798733741557, -0.5578149965554813, 0.28139105017721583},
                        {-0.04057576262431372, 1.1122868293970594, -0.07171106666151701},
                        {-0.07637294974672142, -0.4214933239627914, 1.5869240244272418}}};
// The first column is 1 only to within 6e-8, so OKLab white comes back a hair away from sRGB
// white; gamutMapped allows for this at both ends of the lightness.
const TMatrix oklabToLms{{{0.99999999845051981432, 0.39633779217376785678, 0.21580375806075880339},
                          {1.0000000088817607767, -0.1055613423236563494, -0.063854174771705903402},
                          {1.0000000546724109177, -0.089484182094965759684, -1.2914855378640917399}}};

// The D50 white of Lab, from its 4-figure chromaticity.
const TCoords whiteD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// Encoded sRGB to linear light: 0.5 gives (0.555 / 1.055) ^ 2.4, about 0.214. Display P3 shares
// this curve.
double linSrgb(double v)
{
    return mirrored(v, [](double a) { return a < 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4); });
}

// The inverse of linSrgb. The branches change at 0.0031308, which is 0.04045 / 12.92, so both
// directions use the same branch for the same colour.
double gamSrgb(double v)
{
    return mirrored(v, [](double a) { return a > 0.0031308 ? 1.055 * std::pow(a, 1 / 2.4) - 0.055 : 12.92 * a; });
}

// At 16/512 both branches give 1/512, since 2^-5 to the power 1.8 is 2^-9. The curve has no step
// there, and gamProphoto changes branch at that same 1/512.
double linProphoto(double v)
{
    return mirrored(v, [](double a) { return a <= 16.0 / 512 ? a / 16 : std::pow(a, 1.8); });
}

double linA98(double v)
{
    return mirrored(v, [](double a) { return std::pow(a, 563.0 / 256); });
}

double gamProphoto(double v)
{
    return mirrored(v, [](double a) { return a >= 1.0 / 512 ? std::pow(a, 1 / 1.8) : 16 * a; });
}

double gamA98(double v)
{
    return mirrored(v, [](double a) { return std::pow(a, 256.0 / 563); });
}

// Since the 2025 revision a pure power, as BT.1886 displays it; earlier
// editions used the camera curve of BT.2020.
double lin2020(double v)
{
    return mirrored(v, [](double a) { return std::pow(a, 2.4); });
}

double gam2020(double v)
{
    return mirrored(v, [](double a) { return std::pow(a, 1 / 2.4); });
}

// The adjugate divided by the determinant. The determinant must not be zero; the callers pass only
// the fixed matrices above.
TMatrix inverse(const TMatrix &m)
{
    const double a = m[0][0], b = m[0][1], c = m[0][2];
    const double d = m[1][0], e = m[1][1], f = m[1][2];
    const double g = m[2][0], h = m[2][1], i = m[2][2];
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    return {{{(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det},
             {(f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det},
             {(d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det}}};
}

// std::cbrt takes negative numbers, which colours far outside sRGB can give as LMS values;
// std::pow with 1.0 / 3 would make them NaN.
TCoords oklabOfXyz(const TCoords &xyz)
{
    return lmsToOklab * each(xyzToLms * xyz, [](double c) { return std::cbrt(c); });
}

TCoords xyzOfOklab(const TCoords &oklab)
{
    return lmsToXyz * each(oklabToLms * oklab, [](double c) { return c * c * c; });
}

TCoords srgbOfOklab(const TCoords &oklab)
{
    return each(xyzToLinSrgb * xyzOfOklab(oklab), gamSrgb);
}

TCoords oklabOfSrgb(const TCoords &srgb)
{
    return oklabOfXyz(linSrgbToXyz * each(srgb, linSrgb));
}

// Lightness, chroma and a hue in degrees to lightness, a and b, for both LCH and OKLCH. {0.7, 0.1,
// 90} becomes {0.7, 0, 0.1} but for rounding. Any number of turns in the hue is fine, the cosine
// and sine being periodic.
TCoords rectangular(const TCoords &polar)
{
    const double h = polar[2] * pi / 180;
    return {polar[0], polar[1] * std::cos(h), polar[1] * std::sin(h)};
}

// Has no tolerance: a channel of 1.0000001 is outside. Such a colour goes on to gamutMapped, which
// finds the clipped colour close enough and returns it. NaN counts as outside.
bool inGamut(const TCoords &srgb)
{
    return std::all_of(srgb.begin(), srgb.end(), [](double c) { return c >= 0 && c <= 1; });
}

TCoords clip(const TCoords &srgb)
{
    return each(srgb, [](double c) { return std::clamp(c, 0.0, 1.0); });
}

// The plain distance between two colours, both of which must be in OKLab.
double deltaEOK(const TCoords &one, const TCoords &two)
{
    return std::hypot(one[0] - two[0], one[1] - two[1], one[2] - two[2]);
}

// Expects channels within 0..1; both callers see to that first. 0.2 becomes level 51.
TColor eightBit(const TCoords &srgb)
{
    const auto channel = [](double c) { return Round_Channel(c * 255); };
    return Pack_Color(channel(srgb[0]), channel(srgb[1]), channel(srgb[2]));
}

// CSS Color 4's gamut mapping to sRGB of a colour outside it, given as
// OKLab: binary search on the chroma with local MINDE.
TCoords gamutMapped(const TCoords &originOklab)
{
    // White and black come out of the matrices a rounding error from 1
    // and 0: within it they are white and black still, as the reference
    // implementation has them.
    constexpr double matricesError = 1e-6;
    // At either end of the lightness the chroma is ignored: the answer is plain white or black.
    const double lightness = originOklab[0];
    if (lightness >= 1 - matricesError)
        return {1, 1, 1};
    if (lightness <= matricesError)
        return {0, 0, 0};
    // Two colours nearer than jnd in OKLab count as looking the same. Epsilon is both the chroma
    // interval at which the search stops and how near to jnd a clipped colour must come to be
    // accepted at once.
    constexpr double jnd = 0.02;
    constexpr double epsilon = 0.0001;
    // Lightness and hue stay fixed during the search and only the chroma is lowered, which keeps
    // the colour from drifting to another hue as clipping alone could.
    const double hue = std::atan2(originOklab[2], originOklab[1]) * 180 / pi;
    const auto oklabAtChroma = [&](double chroma) { return rectangular({lightness, chroma, hue}); };

    TCoords current = originOklab;
    TCoords clipped = clip(srgbOfOklab(current));
    double e = deltaEOK(oklabOfSrgb(clipped), current);
    // A colour just outside sRGB needs no search, since clipping it makes no visible difference.
    if (e < jnd)
        return clipped;
    double min = 0;
    // The search runs from grey up to the colour's own chroma. Finite a and b can still overflow
    // here; the NaN returned for that makes Shown_Srgb give no colour.
    double max = std::hypot(originOklab[1], originOklab[2]);
    // True while min is a chroma known to fit in sRGB. Once min has moved to one that fits only
    // after clipping, the gamut test is skipped and the distance alone decides.
    bool minInGamut = true;
    // Halving a finite interval ends; an infinite chroma has no middle.
    if (!std::isfinite(max))
        return {std::nan(""), 0, 0};
    // Each pass halves the interval: a chroma of 0.4 needs at most 12 passes, as 0.4 / 4096 is the
    // first width below 0.0001.
    while (max - min > epsilon) {
        const double chroma = (min + max) / 2;
        current = oklabAtChroma(chroma);
        const TCoords srgb = srgbOfOklab(current);
        if (minInGamut && inGamut(srgb)) {
            min = chroma;
            continue;
        }
        clipped = clip(srgb);
        e = deltaEOK(oklabOfSrgb(clipped), current);
        if (e < jnd) {
            // Clipping now costs between 0.0199 and 0.02, as much as is allowed, so no more chroma
            // can be gained.
            if (jnd - e < epsilon)
                return clipped;
            minInGamut = false;
            // Clipping is still invisible at this chroma, so the search goes higher to keep more
            // of the colour.
            min = chroma;
        } else {
            max = chroma;
        }
    }
    // The clipped colour of the last pass that reached the clipping, or the first one if none did;
    // passes that continue leave it alone.
    return clipped;
}

// Each channel is the same curve read at its own offset: 0 for red, 8 for green, 4 for blue. Hue
// 120, saturation 100 and lightness 50 give a = 0.5 and k = 4, 0 and 8, hence 0, 1 and 0: pure
// green. A negative saturation counts as 0, but lightness is not limited, so results can lie
// outside 0..1.
TCoords srgbOfHsl(double hue, double saturation, double lightness)
{
    // Brings the hue into one turn from 0, so that k below is not negative; std::fmod would keep a
    // minus sign.
    const double h = Normal_Hue(hue);
    const double s = std::max(saturation, 0.0) / 100;
    const double l = lightness / 100;
    const auto f = [&](double n) {
        const double k = std::fmod(n + h / 30, 12.0);
        const double a = s * std::min(l, 1 - l);
        return l - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {f(0), f(8), f(4)};
}

// The slope of Lab's straight part near black; labEpsilon is the relative luminance where the cube
// root takes over. Their product is 8, the lightness at which the two parts meet.
constexpr double labKappa = 24389.0 / 27;
constexpr double labEpsilon = 216.0 / 24389;

// Undoes labOfXyzD50. Lightness 100 with a and b at 0 gives f1 = 1 for all three, which is
// whiteD50 itself.
TCoords xyzD50OfLab(const TCoords &lab)
{
    const double l = lab[0];
    const double f1 = (l + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto cubedOrLinear = [](double f) { return f * f * f > labEpsilon ? f * f * f : (116 * f - 16) / labKappa; };
    const TCoords relative{cubedOrLinear(f0), l > labKappa * labEpsilon ? f1 * f1 * f1 : l / labKappa,
                           cubedOrLinear(f2)};
    return {relative[0] * whiteD50[0], relative[1] * whiteD50[1], relative[2] * whiteD50[2]};
}

// The cube root applies above labEpsilon, a straight line below. At the joint the root is 6/29,
// and 116 * 6/29 - 16 is the lightness 8 that xyzD50OfLab tests for.
TCoords labOfXyzD50(const TCoords &xyz)
{
    const auto f = [](double v) { return v > labEpsilon ? std::cbrt(v) : (labKappa * v + 16) / 116; };
    const double f0 = f(xyz[0] / whiteD50[0]);
    const double f1 = f(xyz[1] / whiteD50[1]);
    const double f2 = f(xyz[2] / whiteD50[2]);
    return {116 * f1 - 16, 500 * (f0 - f1), 200 * (f1 - f2)};
}

double nan()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// Rectangular to polar; a hue is NaN where the chroma is within Epsilon of
// none, as CSS Color 4's sample code has it.
TCoords polar(const TCoords &rect, double epsilon)
{
    const double chroma = std::hypot(rect[1], rect[2]);
    // atan2 gives -180 to 180, so an angle of -90 becomes 270.
    double hue = std::atan2(rect[2], rect[1]) * 180 / pi;
    if (hue < 0)
        hue += 360;
    // Near grey the angle is only rounding noise. The NaN reaches no further conversion, as no row
    // has a polar space for its base; Convert_Color turns it into a missing hue.
    return {rect[0], chroma, chroma <= epsilon ? nan() : hue};
}

constexpr double labHueEpsilon = 0.0015;
constexpr double hslEpsilon = 1e-5;

// Hue counts sixths of a turn from the largest channel: (1, 0.5, 0) gives 0.5 * 60 = 30 degrees,
// saturation 100 and lightness 50. For (1, 0, 0.5) the 6 is added to -0.5, giving 330 instead of
// -30. Equal channels leave the hue NaN.
TCoords hslOfSrgb(const TCoords &rgb)
{
    const double max = std::max({rgb[0], rgb[1], rgb[2]});
    const double min = std::min({rgb[0], rgb[1], rgb[2]});
    const double l = (min + max) / 2;
    const double d = max - min;
    double hue = nan();
    double s = 0;
    if (d != 0) {
        // At lightness 0 or 1 the divisor would be 0. That can happen with unequal channels when
        // some lie outside 0..1.
        s = (l == 0 || l == 1) ? 0 : (max - l) / std::min(l, 1 - l);
        if (max == rgb[0])
            hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6 : 0);
        else if (max == rgb[1])
            hue = (rgb[2] - rgb[0]) / d + 2;
        else
            hue = (rgb[0] - rgb[1]) / d + 4;
        hue *= 60;
    }
    // Outside sRGB the saturation can come out negative: the opposite hue.
    if (s < 0) {
        // For (1.2, 1, 1) the lightness is 1.1 and the saturation 0.1 / -0.1 = -1; it becomes
        // saturation 1 at hue 180. The sum stays below 540, so one subtraction of 360 is enough
        // afterwards.
        hue += 180;
        s = -s;
    }
    if (hue >= 360)
        hue -= 360;
    // Differences this small come from matrix rounding, and a hue taken from them would be
    // arbitrary.
    if (std::abs(s) < hslEpsilon)
        hue = nan();
    return {hue, s * 100, l * 100};
}

// (0.8, 0.4, 0.2) gives hue 20, whiteness 20 and blackness 20. White and black add up to 1 where
// the largest and smallest channels are equal, which is grey and has no hue.
TCoords hwbOfSrgb(const TCoords &rgb)
{
    const TCoords hsl = hslOfSrgb(rgb);
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1 - std::max({rgb[0], rgb[1], rgb[2]});
    return {white + black >= 1 - hslEpsilon ? nan() : hsl[0], white * 100, black * 100};
}

TCoords srgbOfHwb(double hue, double whiteness, double blackness)
{
    const double w = whiteness / 100;
    const double b = blackness / 100;
    // Too much white and black are scaled down to add up to 1, which leaves a grey: 60 and 60 give
    // 0.5. Below that sum the pure hue is squeezed into what they leave, so hue 20 with 20 and 20
    // gives (0.8, 0.4, 0.2) again.
    if (w + b >= 1) {
        const double grey = w / (w + b);
        return {grey, grey, grey};
    }
    const TCoords pure = srgbOfHsl(hue, 100, 50);
    return each(pure, [&](double c) { return c * (1 - w - b) + w; });
}


// Fills both function slots of the XYZ D65 row, which is its own base. No conversion in converted
// calls it, as the chains end there.
TCoords same(const TCoords &c)
{
    return c;
}

TCoords xyzOfXyzD50(const TCoords &c)
{
    return d50ToD65 * c;
}

TCoords xyzD50OfXyz(const TCoords &c)
{
    // Worked out on the first call and kept, so that it cannot disagree with d50ToD65. The other
    // static matrices below do the same for their spaces.
    static const TMatrix d65ToD50 = inverse(d50ToD65);
    return d65ToD50 * c;
}

TCoords xyzOfLinSrgb(const TCoords &c)
{
    return linSrgbToXyz * c;
}

TCoords linSrgbOfXyz(const TCoords &c)
{
    return xyzToLinSrgb * c;
}

TCoords linSrgbOfSrgb(const TCoords &c)
{
    return each(c, linSrgb);
}

TCoords srgbOfLinSrgb(const TCoords &c)
{
    return each(c, gamSrgb);
}

// Display P3 differs from sRGB in its primaries, not in its curve, hence linSrgb here and gamSrgb
// on the way back.
TCoords xyzOfP3(const TCoords &c)
{
    return linP3ToXyz * each(c, linSrgb);
}

TCoords p3OfXyz(const TCoords &c)
{
    static const TMatrix xyzToLinP3 = inverse(linP3ToXyz);
    return each(xyzToLinP3 * c, gamSrgb);
}

TCoords xyzOfA98(const TCoords &c)
{
    return linA98ToXyz * each(c, linA98);
}

TCoords a98OfXyz(const TCoords &c)
{
    static const TMatrix xyzToLinA98 = inverse(linA98ToXyz);
    return each(xyzToLinA98 * c, gamA98);
}

TCoords xyzD50OfProphoto(const TCoords &c)
{
    return linProphotoToXyzD50 * each(c, linProphoto);
}

TCoords prophotoOfXyzD50(const TCoords &c)
{
    static const TMatrix xyzD50ToLinProphoto = inverse(linProphotoToXyzD50);
    return each(xyzD50ToLinProphoto * c, gamProphoto);
}

TCoords xyzOf2020(const TCoords &c)
{
    return lin2020ToXyz * each(c, lin2020);
}

TCoords rec2020OfXyz(const TCoords &c)
{
    static const TMatrix xyzToLin2020 = inverse(lin2020ToXyz);
    return each(xyzToLin2020 * c, gam2020);
}

TCoords lchOfLab(const TCoords &c)
{
    return polar(c, labHueEpsilon);
}

TCoords oklchOfOklab(const TCoords &c)
{
    return polar(c, Oklch_Achromatic);
}

TCoords srgbOfHslCoords(const TCoords &c)
{
    return srgbOfHsl(c[0], c[1], c[2]);
}

TCoords srgbOfHwbCoords(const TCoords &c)
{
    return srgbOfHwb(c[0], c[1], c[2]);
}

// As a limit, infinity makes Clamp_Components leave that side of a component as it is.
constexpr double unbounded = std::numeric_limits<double>::infinity();
using K = TComponentKind;

constexpr TComponentInfo channel(const char *keyword, K kind)
{
    return {keyword, 1, -unbounded, unbounded, kind};
}

// The 0 stands where other components have the value CSS gives to 100%, as a hue takes no
// percentage. It has no limits either, since angles of more than a turn are valid.
constexpr TComponentInfo hue(const char *keyword)
{
    return {keyword, 0, -unbounded, unbounded, K::Hue};
}

constexpr std::array<TComponentInfo, 3> rgbChannels{
    {channel("r", K::Red), channel("g", K::Green), channel("b", K::Blue)}};
// x, y and z have the kinds of r, g and b because CSS Color 4 treats each pair as analogous
// components.
constexpr std::array<TComponentInfo, 3> xyzChannels{
    {channel("x", K::Red), channel("y", K::Green), channel("z", K::Blue)}};

// In TCssSpace's order.
const TSpaceInfo spaces[] = {
    {TCssSpace::Srgb, {"srgb"}, true, rgbChannels, TCssSpace::SrgbLinear, linSrgbOfSrgb, srgbOfLinSrgb,
     {"rgb", "rgba"}, 255, TLegacyForm::Rgb},
    {TCssSpace::SrgbLinear, {"srgb-linear"}, true, rgbChannels, TCssSpace::XyzD65, xyzOfLinSrgb, linSrgbOfXyz,
     {}, 1, TLegacyForm::None},
    {TCssSpace::DisplayP3, {"display-p3"}, true, rgbChannels, TCssSpace::XyzD65, xyzOfP3, p3OfXyz, {}, 1,
     TLegacyForm::None},
    {TCssSpace::A98Rgb, {"a98-rgb"}, true, rgbChannels, TCssSpace::XyzD65, xyzOfA98, a98OfXyz, {}, 1,
     TLegacyForm::None},
    {TCssSpace::ProphotoRgb, {"prophoto-rgb"}, true, rgbChannels, TCssSpace::XyzD50, xyzD50OfProphoto,
     prophotoOfXyzD50, {}, 1, TLegacyForm::None},
    {TCssSpace::Rec2020, {"rec2020"}, true, rgbChannels, TCssSpace::XyzD65, xyzOf2020, rec2020OfXyz, {}, 1,
     TLegacyForm::None},
    {TCssSpace::XyzD50, {"xyz-d50"}, true, xyzChannels, TCssSpace::XyzD65, xyzOfXyzD50, xyzD50OfXyz, {}, 1,
     TLegacyForm::None},
    {TCssSpace::XyzD65, {"xyz-d65", "xyz"}, true, xyzChannels, TCssSpace::XyzD65, same, same, {}, 1,
     TLegacyForm::None},
    {TCssSpace::Lab, {"lab"}, false,
     {{{"l", 100, 0, 100, K::Lightness}, {"a", 125, -unbounded, unbounded, K::OpponentA},
       {"b", 125, -unbounded, unbounded, K::OpponentB}}},
     TCssSpace::XyzD50, xyzD50OfLab, labOfXyzD50, {"lab"}, 1, TLegacyForm::None},
    {TCssSpace::Lch, {"lch"}, false,
     {{{"l", 100, 0, 100, K::Lightness}, {"c", 150, 0, unbounded, K::Colorfulness}, hue("h")}},
     TCssSpace::Lab, rectangular, lchOfLab, {"lch"}, 1, TLegacyForm::None},
    {TCssSpace::Oklab, {"oklab"}, false,
     {{{"l", 1, 0, 1, K::Lightness}, {"a", 0.4, -unbounded, unbounded, K::OpponentA},
       {"b", 0.4, -unbounded, unbounded, K::OpponentB}}},
     TCssSpace::XyzD65, xyzOfOklab, oklabOfXyz, {"oklab"}, 1, TLegacyForm::None},
    {TCssSpace::Oklch, {"oklch"}, false,
     {{{"l", 1, 0, 1, K::Lightness}, {"c", 0.4, 0, unbounded, K::Colorfulness}, hue("h")}},
     TCssSpace::Oklab, rectangular, oklchOfOklab, {"oklch"}, 1, TLegacyForm::None},
    {TCssSpace::Hsl, {"hsl"}, false,
     {{hue("h"), {"s", 100, 0, unbounded, K::Colorfulness}, {"l", 100, -unbounded, unbounded, K::Lightness}}},
     TCssSpace::Srgb, srgbOfHslCoords, hslOfSrgb, {"hsl", "hsla"}, 1, TLegacyForm::Hsl},
    {TCssSpace::Hwb, {"hwb"}, false,
     {{hue("h"), {"w", 100, -unbounded, unbounded, K::Other}, {"b", 100, -unbounded, unbounded, K::Other}}},
     TCssSpace::Srgb, srgbOfHwbCoords, hwbOfSrgb, {"hwb"}, 1, TLegacyForm::None},
};

// The spaces a space converts through, itself first, XYZ D65 last.
struct TChain {
    // The longest chains in the table have four spaces, such as Lch, Lab, XyzD50, XyzD65. Slots
    // from Size on hold no part of the chain, and end() keeps loops off them.
    std::array<TCssSpace, 8> Spaces{};
    std::size_t Size = 0;
    const TCssSpace *begin() const { return Spaces.data(); }
    const TCssSpace *end() const { return Spaces.data() + Size; }
};

TChain chainOf(TCssSpace space)
{
    TChain chain;
    chain.Spaces[chain.Size++] = space;
    // The size test keeps the loop inside the array should a row's base never lead to XYZ D65.
    // That every chain does end there is what gives converted a meeting point.
    while (space != TCssSpace::XyzD65 && chain.Size < chain.Spaces.size()) {
        space = Space_Info(space).Base;
        chain.Spaces[chain.Size++] = space;
    }
    return chain;
}

// Up the rows from one space to the first the other converts through too,
// then down to the other.
TCoords converted(const TCoords &coords, TCssSpace from, TCssSpace to)
{
    const TChain up = chainOf(from);
    const TChain down = chainOf(to);
    // Hsl to Oklch meets at XyzD65, after three steps up and with two steps down; Hwb to Hsl meets
    // at Srgb already, which avoids the rounding of a trip through XYZ. The pointer is into down,
    // so the climb compares spaces by value. With from equal to to, neither loop runs.
    const TCssSpace *meeting = std::find_first_of(down.begin(), down.end(), up.begin(), up.end());
    TCoords c = coords;
    for (const TCssSpace *s = up.begin(); *s != *meeting; ++s)
        c = Space_Info(*s).ToBase(c);
    // Steps back before each use: FromBase belongs to the space being entered and takes
    // coordinates in its base.
    for (const TCssSpace *s = meeting; s != down.begin();)
        c = Space_Info(*--s).FromBase(c);
    return c;
}

// CSS converts a missing component as 0. Only the three coordinates are handled; Missing[3] is the
// alpha's.
TCoords withoutMissing(const TCssColor &color)
{
    TCoords c = color.Coords;
    for (std::size_t i = 0; i < 3; ++i) {
        if (color.Missing[i])
            c[i] = 0;
    }
    return c;
}

bool isNamed(const std::array<const char *, 2> &names, QStringView name)
{
    // Rows with a single name, or no function, leave null entries in the array, which are skipped.
    return std::any_of(names.begin(), names.end(), [&](const char *n) {
        return n && name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

// The enumerator is the row number, so a new space needs its row at the same place in both lists;
// otherwise it would convert with another space's functions.
const TSpaceInfo &Space_Info(TCssSpace Space)
{
    return spaces[std::size_t(Space)];
}

// Looks up a space name in any letter case; "xyz" and "xyz-d65" find the same row. The pointer is
// into the constant table and is not to be freed; it is null for an unknown name.
const TSpaceInfo *Space_Named(QStringView Name)
{
    for (const TSpaceInfo &s : spaces) {
        if (isNamed(s.Names, Name))
            return &s;
    }
    return nullptr;
}

// Goes by function name instead, so "rgba" finds the Srgb row. Spaces without a function of their
// own, such as display-p3, cannot be found this way.
const TSpaceInfo *Space_Of_Function(QStringView Name)
{
    for (const TSpaceInfo &s : spaces) {
        if (isNamed(s.Functions, Name))
            return &s;
    }
    return nullptr;
}

// 2 for Lch and Oklch, 0 for Hsl and Hwb, and -1 for a space without a hue, which callers must
// test before indexing.
int Hue_Index(TCssSpace Space)
{
    const auto &c = Space_Info(Space).Components;
    for (std::size_t i = 0; i < 3; ++i) {
        if (c[i].Kind == TComponentKind::Hue)
            return int(i);
    }
    return -1;
}

TCssColor Convert_Color(const TCssColor &Color, TCssSpace Space)
{
    // Keeps the missing marks as they are; a real conversion replaces missing coordinates by 0 and
    // carries over only the alpha's mark.
    if (Color.Space == Space)
        return Color;
    TCssColor out;
    out.Space = Space;
    out.Coords = converted(withoutMissing(Color), Color.Space, Space);
    out.Alpha = Color.Alpha;
    out.Missing[3] = Color.Missing[3];
    const int hue = Hue_Index(Space);
    // A grey turned into Hsl comes out with hue 0 marked missing. NaN in other components is left
    // in place, and Shown_Srgb refuses it.
    if (hue >= 0 && std::isnan(out.Coords[std::size_t(hue)])) {
        out.Coords[std::size_t(hue)] = 0;
        out.Missing[std::size_t(hue)] = true;
    }
    return out;
}

// Takes no account of alpha. The finite tests come before the gamut steps because a NaN would pass
// for a colour merely outside sRGB.
std::optional<TCoords> Shown_Srgb(const TCssColor &Color)
{
    const TCoords c = withoutMissing(Color);
    if (!finite(c))
        return std::nullopt;
    const TCoords srgb = converted(c, Color.Space, TCssSpace::Srgb);
    if (!finite(srgb))
        return std::nullopt;
    if (inGamut(srgb))
        return srgb;
    // Starts again from the given colour, so a colour written in OKLab or OKLCH reaches the
    // mapping without a detour through sRGB.
    const TCoords oklab = converted(c, Color.Space, TCssSpace::Oklab);
    if (!finite(oklab))
        return std::nullopt;
    const TCoords mapped = gamutMapped(oklab);
    if (!finite(mapped))
        return std::nullopt;
    return clip(mapped);
}

std::optional<TColor> Shown_Color(const TCssColor &Color)
{
    const std::optional<TCoords> srgb = Shown_Srgb(Color);
    if (!srgb)
        return std::nullopt;
    return eightBit(*srgb);
}

// Cuts each channel on its own, without gamut mapping: (1.2, 0.5, -0.1) is taken as (1, 0.5, 0),
// which can shift the hue. Shown_Color is the one that maps.
TColor Nearest_Levels(const TCoords &Srgb)
{
    return eightBit(clip(Srgb));
}

// An Oklch lightness of 1.3 becomes 1 and a chroma of -0.1 becomes 0, while the hue is left alone.
// Alpha is not limited here.
void Clamp_Components(TCssColor &Color)
{
    const auto &info = Space_Info(Color.Space).Components;
    for (std::size_t i = 0; i < 3; ++i)
        Color.Coords[i] = std::clamp(Color.Coords[i], info[i].Least, info[i].Most);
}

TCssColor Srgb_Color(TColor Color, double Alpha)
{
    const TChannels c = Unpack_Color(Color);
    TCssColor out;
    out.Coords = {c.Red / 255.0, c.Green / 255.0, c.Blue / 255.0};
    out.Alpha = Alpha;
    return out;
}

// Unlike a conversion to Oklch, this always gives a number for the hue. For greys it is the angle
// of rounding errors, so it means something only together with the chroma.
TCoords Oklch_Of(TColor Color)
{
    const TCoords oklab = converted(Srgb_Color(Color).Coords, TCssSpace::Srgb, TCssSpace::Oklab);
    return {oklab[0], std::hypot(oklab[1], oklab[2]), Normal_Hue(std::atan2(oklab[2], oklab[1]) * 180 / pi)};
}

double Normal_Hue(double Hue)
{
    // std::fmod keeps the sign of its argument: 725 gives 5, but -30 stays -30 and needs the 360
    // added to become 330.
    const double h = std::fmod(Hue, 360.0);
    return h < 0 ? h + 360 : h;
}
