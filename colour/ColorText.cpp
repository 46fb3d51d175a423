#include "ColorText.h"

#include "ColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr double powersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
// Decimals tried for one number on its own, and at most in any text.
constexpr int decimalsAlone = 8;
constexpr int decimalsAtMost = 12;
// How far inside its rounding interval each channel of a written text
// stays, in steps of 1/255: far enough that a reader whose floating point
// differs from ours still rounds it to the same level.
constexpr double margin = 0.02;

// A number as it is written: Mantissa / 10^Decimals, with no trailing zero.
struct TDecimal {
    qint64 Mantissa = 0;
    int Decimals = 0;

    // The number a reader makes of the text: both sides are exact in a
    // double, so the quotient is the nearest double to the decimal.
    double Value() const { return double(Mantissa) / powersOfTen[Decimals]; }

    // The length of Text().
    int Length() const
    {
        int digits = 1;
        for (qint64 whole = Mantissa / qint64(powersOfTen[Decimals]); whole >= 10; whole /= 10)
            ++digits;
        return Decimals > 0 ? digits + 1 + Decimals : digits;
    }

    QString Text() const
    {
        QString digits = QString::number(Mantissa);
        if (Decimals == 0)
            return digits;
        digits = digits.rightJustified(Decimals + 1, QLatin1Char('0'));
        digits.insert(digits.size() - Decimals, QLatin1Char('.'));
        return digits;
    }
};

TDecimal normal(qint64 mantissa, int decimals)
{
    while (decimals > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --decimals;
    }
    return {mantissa, decimals};
}

TDecimal rounded(double value, int decimals)
{
    return normal(std::llround(value * powersOfTen[decimals]), decimals);
}

// A hue of 360 reads as 0, and is written so.
TDecimal wrapped(TDecimal hue)
{
    const qint64 turn = 360 * qint64(powersOfTen[hue.Decimals]);
    if (hue.Mantissa >= turn)
        hue = normal(hue.Mantissa - turn, hue.Decimals);
    return hue;
}

using TDecimals = std::array<TDecimal, 3>;
// How far the channels of the colour that numbers give lie from the
// colour's, at the farthest, in steps of 1/255: infinite where they do not
// read back as the colour at all.
using TDeviation = std::function<double(const TCoords &)>;

TCoords values(const TDecimals &d)
{
    return {d[0].Value(), d[1].Value(), d[2].Value()};
}

// The shortest text of the three numbers whose every channel lies within
// the margin inside its rounding interval: no number can lose a decimal,
// rounded either way, and still pass; and of the texts of that length
// within reach, the one closest to the colour.  Hue is the index of the
// number that is a hue.
TDecimals shortest(const TCoords &exact, int hue, const TDeviation &deviation)
{
    constexpr double within = 0.5 - margin;
    const auto asHue = [&](std::size_t i, TDecimal d) { return int(i) == hue ? wrapped(d) : d; };
    // With Decimals places, the decimal just below the exact number or just
    // above it: where one of that length passes, so does one of these.
    const auto bracket = [&](std::size_t i, int decimals, bool above) {
        const double scaled = exact[i] * powersOfTen[decimals];
        return asHue(i, normal(qint64(above ? std::ceil(scaled) : std::floor(scaled)), decimals));
    };

    // Start where each number has a few decimals more than it needs alone.
    TDecimals text;
    double current = std::numeric_limits<double>::infinity();
    for (int extra = 3; extra <= decimalsAtMost && !(current <= within); extra += 3) {
        for (std::size_t i = 0; i < 3; ++i) {
            int alone = decimalsAlone;
            for (int k = 0; k < decimalsAlone; ++k) {
                TCoords trial = exact;
                trial[i] = asHue(i, rounded(exact[i], k)).Value();
                if (deviation(trial) <= within) {
                    alone = k;
                    break;
                }
            }
            text[i] = asHue(i, rounded(exact[i], std::min(decimalsAtMost, alone + extra)));
        }
        current = deviation(values(text));
    }
    if (!(current <= within))
        return text; // nothing within the margin: the closest a double says

    // Shorten one number at a time, taking the move that saves most, until
    // none passes; then, of the texts as short, move to the closest, which
    // may let a number be shortened again.
    for (bool moved = true; moved;) {
        moved = false;
        for (;;) {
            std::optional<TDecimals> best;
            int bestSaving = 0;
            double bestDeviation = within;
            for (std::size_t i = 0; i < 3; ++i) {
                for (int k = 0; k < text[i].Decimals; ++k) {
                    for (const bool above : {false, true}) {
                        TDecimals trial = text;
                        trial[i] = bracket(i, k, above);
                        const int saving = text[i].Length() - trial[i].Length();
                        if (saving <= 0 || saving < bestSaving)
                            continue;
                        const double d = deviation(values(trial));
                        if (d <= within && (saving > bestSaving || d < bestDeviation)) {
                            best = trial;
                            bestSaving = saving;
                            bestDeviation = d;
                        }
                    }
                }
            }
            if (!best)
                break;
            text = *best;
            current = bestDeviation;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            for (const bool above : {false, true}) {
                TDecimals trial = text;
                trial[i] = bracket(i, text[i].Decimals, above);
                if (trial[i].Length() != text[i].Length())
                    continue;
                const double d = deviation(values(trial));
                if (d < current) {
                    text = trial;
                    current = d;
                    moved = true;
                }
            }
        }
    }
    return text;
}

// How far sRGB channels (1 the full channel) lie from Color's.
double farthest(const TCoords &srgb, TColor color)
{
    const TChannels c = Unpack_Color(color);
    const int target[] = {c.Red, c.Green, c.Blue};
    double most = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double d = std::abs(srgb[i] * 255 - target[i]);
        most = std::isnan(d) ? std::numeric_limits<double>::infinity() : std::max(most, d);
    }
    return most;
}

struct TChannelsF {
    double Red, Green, Blue;
};

TChannelsF fractions(TColor color)
{
    const TChannels c = Unpack_Color(color);
    return {c.Red / 255.0, c.Green / 255.0, c.Blue / 255.0};
}

// The hue of an sRGB colour in degrees [0, 360), 0 for a grey.
double srgbHue(const TChannelsF &c)
{
    const double max = std::max({c.Red, c.Green, c.Blue});
    const double min = std::min({c.Red, c.Green, c.Blue});
    const double d = max - min;
    if (d == 0)
        return 0;
    double hue;
    if (max == c.Red)
        hue = (c.Green - c.Blue) / d + (c.Green < c.Blue ? 6 : 0);
    else if (max == c.Green)
        hue = (c.Blue - c.Red) / d + 2;
    else
        hue = (c.Red - c.Green) / d + 4;
    return hue * 60;
}

QString function(const char *name, const QString &a, const QString &b, const QString &c)
{
    return QStringLiteral("%1(%2 %3 %4)").arg(QLatin1String(name), a, b, c);
}

} // namespace

QString Color_Hex_Text(TColor Color)
{
    const TChannels c = Unpack_Color(Color);
    return Color_Code_Text(c.Red, c.Green, c.Blue).mid(1, 7);
}

QString Color_Rgb_Text(TColor Color)
{
    const TChannels c = Unpack_Color(Color);
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.Red).arg(c.Green).arg(c.Blue);
}

QString Color_Hsl_Text(TColor Color)
{
    const TChannelsF c = fractions(Color);
    const double max = std::max({c.Red, c.Green, c.Blue});
    const double min = std::min({c.Red, c.Green, c.Blue});
    const double lightness = (max + min) / 2;
    const double saturation =
        max == min ? 0 : (max - lightness) / std::min(lightness, 1 - lightness);
    TDecimals text = shortest({srgbHue(c), saturation * 100, lightness * 100}, 0, [Color](const TCoords &v) {
        TCssColor hsl;
        hsl.Space = TCssSpace::Hsl;
        hsl.Coords = {v[0], Css_Percentage(v[1], 100), Css_Percentage(v[2], 100)};
        const double d = farthest(Convert_Color(hsl, TCssSpace::Srgb).Coords, Color);
        return d <= 0.5 && Shown_Color(hsl) == Color ? d : std::numeric_limits<double>::infinity();
    });
    // Without saturation the hue makes no difference.
    if (text[1].Mantissa == 0)
        text[0] = TDecimal();
    return function("hsl", text[0].Text(), text[1].Text() + QLatin1Char('%'), text[2].Text() + QLatin1Char('%'));
}

QString Color_Hwb_Text(TColor Color)
{
    const TChannelsF c = fractions(Color);
    const double max = std::max({c.Red, c.Green, c.Blue});
    const double min = std::min({c.Red, c.Green, c.Blue});
    TDecimals text = shortest({srgbHue(c), min * 100, (1 - max) * 100}, 0, [Color](const TCoords &v) {
        TCssColor hwb;
        hwb.Space = TCssSpace::Hwb;
        hwb.Coords = {v[0], Css_Percentage(v[1], 100), Css_Percentage(v[2], 100)};
        const double d = farthest(Convert_Color(hwb, TCssSpace::Srgb).Coords, Color);
        return d <= 0.5 && Shown_Color(hwb) == Color ? d : std::numeric_limits<double>::infinity();
    });
    // Whiteness and blackness that make a grey leave the hue no part.
    if (text[1].Value() + text[2].Value() >= 100)
        text[0] = TDecimal();
    return function("hwb", text[0].Text(), text[1].Text() + QLatin1Char('%'), text[2].Text() + QLatin1Char('%'));
}

QString Color_Oklch_Text(TColor Color)
{
    const TCoords oklch = Oklch_Of(Color);
    const TChannels c = Unpack_Color(Color);
    const bool grey = c.Red == c.Green && c.Green == c.Blue;
    // Measured before any gamut mapping: a text that only gamut mapping
    // brings back would show another colour on a screen of a wider gamut.
    TDecimals text = shortest({oklch[0] * 100, oklch[1], grey ? 0 : oklch[2]}, 2, [Color](const TCoords &v) {
        const TCoords read{std::clamp(Css_Percentage(v[0], 1), 0.0, 1.0), std::max(v[1], 0.0), v[2]};
        const double d = farthest(Srgb_Of_Oklch(read), Color);
        return d <= 0.5 && Color_From_Oklch(read) == Color ? d : std::numeric_limits<double>::infinity();
    });
    // Without chroma the hue makes no difference.
    if (text[1].Mantissa == 0)
        text[2] = TDecimal();
    return function("oklch", text[0].Text() + QLatin1Char('%'), text[1].Text(), text[2].Text());
}
