#include "ColorText.h"

#include "ColorSpaces.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double powersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
// Decimals tried for one number on its own; together they may need more.
constexpr int fewestMost = 8;
constexpr int most = 12;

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

using TDecimals = std::array<TDecimal, 3>;
using TReadsBack = std::function<bool(const TCoords &)>;

TCoords values(const TDecimals &d)
{
    return {d[0].Value(), d[1].Value(), d[2].Value()};
}

// The three numbers, each with as few decimals as it needs for Reads to
// see the colour again, and none that it could drop.
TDecimals shortest(const TCoords &exact, const TReadsBack &reads)
{
    TDecimals text;
    std::array<int, 3> fewest{};
    for (std::size_t i = 0; i < 3; ++i) {
        fewest[i] = fewestMost;
        for (int k = 0; k < fewestMost; ++k) {
            TCoords trial = exact;
            trial[i] = rounded(exact[i], k).Value();
            if (reads(trial)) {
                fewest[i] = k;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < 3; ++i)
        text[i] = rounded(exact[i], fewest[i]);
    if (!reads(values(text))) {
        // Rounded together they may need more: the shortest text of those
        // with up to a few decimals more than each needed alone.
        constexpr int more = 4;
        std::array<std::array<TDecimal, more>, 3> options;
        for (std::size_t i = 0; i < 3; ++i)
            for (int k = 0; k < more; ++k)
                options[i][std::size_t(k)] = rounded(exact[i], std::min(most, fewest[i] + k));
        std::array<int, more * more * more> lengths;
        for (int n = 0; n < more * more * more; ++n)
            lengths[std::size_t(n)] = options[0][std::size_t(n / (more * more))].Length()
                                      + options[1][std::size_t(n / more % more)].Length()
                                      + options[2][std::size_t(n % more)].Length();
        bool found = false;
        const int shortestLength = *std::min_element(lengths.begin(), lengths.end());
        const int longestLength = *std::max_element(lengths.begin(), lengths.end());
        for (int length = shortestLength; length <= longestLength && !found; ++length) {
            for (int n = 0; n < more * more * more && !found; ++n) {
                if (lengths[std::size_t(n)] != length)
                    continue;
                const TDecimals trial{options[0][std::size_t(n / (more * more))],
                                      options[1][std::size_t(n / more % more)], options[2][std::size_t(n % more)]};
                if (reads(values(trial))) {
                    text = trial;
                    found = true;
                }
            }
        }
        if (!found) {
            for (std::size_t i = 0; i < 3; ++i)
                text[i] = rounded(exact[i], most);
        }
    }
    // No number keeps a decimal that it could drop: rounded together, one
    // may now do without what it needed alone.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < 3; ++i) {
            if (text[i].Decimals == 0)
                continue;
            TDecimals trial = text;
            trial[i] = normal(text[i].Mantissa / 10, text[i].Decimals - 1);
            if (reads(values(trial))) {
                text = trial;
                changed = true;
            }
        }
    }
    return text;
}

// A hue of 360 reads as 0, and is written so.
TDecimal wrapped(TDecimal hue)
{
    const qint64 turn = 360 * qint64(powersOfTen[hue.Decimals]);
    if (hue.Mantissa >= turn)
        hue = normal(hue.Mantissa - turn, hue.Decimals);
    return hue;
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
double hueOf(const TChannelsF &c)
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

QString Color_Hex_Text(int Red, int Green, int Blue)
{
    return Color_Code_Text(Red, Green, Blue).mid(1, 7);
}

QString Color_Rgb_Text(int Red, int Green, int Blue)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(Red).arg(Green).arg(Blue);
}

QString Color_Hsl_Text(TColor Color)
{
    const TChannelsF c = fractions(Color);
    const double max = std::max({c.Red, c.Green, c.Blue});
    const double min = std::min({c.Red, c.Green, c.Blue});
    const double lightness = (max + min) / 2;
    const double saturation =
        max == min ? 0 : (max - lightness) / std::min(lightness, 1 - lightness);
    TDecimals text = shortest({hueOf(c), saturation * 100, lightness * 100}, [Color](const TCoords &v) {
        return Color_From_Hsl(v[0], Css_Percentage(v[1], 100), Css_Percentage(v[2], 100)) == Color;
    });
    // Without saturation the hue makes no difference.
    text[0] = text[1].Mantissa == 0 ? TDecimal() : wrapped(text[0]);
    return function("hsl", text[0].Text(), text[1].Text() + QLatin1Char('%'), text[2].Text() + QLatin1Char('%'));
}

QString Color_Hwb_Text(TColor Color)
{
    const TChannelsF c = fractions(Color);
    const double max = std::max({c.Red, c.Green, c.Blue});
    const double min = std::min({c.Red, c.Green, c.Blue});
    const TReadsBack reads = [Color](const TCoords &v) {
        return Color_From_Hwb(v[0], Css_Percentage(v[1], 100), Css_Percentage(v[2], 100)) == Color;
    };
    TDecimals text = shortest({hueOf(c), min * 100, (1 - max) * 100}, reads);
    text[0] = wrapped(text[0]);
    // Whiteness and blackness that make a grey leave the hue no part.
    TDecimals grey = text;
    grey[0] = TDecimal();
    if (text[1].Value() + text[2].Value() >= 100 && reads(values(grey)))
        text = grey;
    return function("hwb", text[0].Text(), text[1].Text() + QLatin1Char('%'), text[2].Text() + QLatin1Char('%'));
}

QString Color_Oklch_Text(TColor Color)
{
    const TCoords oklch = Oklch_Of(Color);
    const TChannels c = Unpack_Color(Color);
    const bool grey = c.Red == c.Green && c.Green == c.Blue;
    // Read back, and within half a step of each channel before any gamut
    // mapping: a text that only gamut mapping brings back would show
    // another colour on a screen of a wider gamut.
    TDecimals text = shortest({oklch[0] * 100, oklch[1], grey ? 0 : oklch[2]}, [Color, c](const TCoords &v) {
        const TCoords read{std::clamp(Css_Percentage(v[0], 1), 0.0, 1.0), std::max(v[1], 0.0), v[2]};
        const TCoords srgb = Srgb_Of_Oklch(read);
        const int target[] = {c.Red, c.Green, c.Blue};
        for (std::size_t i = 0; i < 3; ++i) {
            const double step = srgb[i] * 255;
            if (!(step >= -0.5 && step < 255.5) || int(std::floor(step + 0.5)) != target[i])
                return false;
        }
        return Color_From_Oklch(read) == Color;
    });
    // Without chroma the hue makes no difference.
    text[2] = text[1].Mantissa == 0 ? TDecimal() : wrapped(text[2]);
    return function("oklch", text[0].Text() + QLatin1Char('%'), text[1].Text(), text[2].Text());
}
