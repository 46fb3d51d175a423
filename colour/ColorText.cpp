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

// What a reader makes of three numbers: how far each channel of the colour
// they give lies from the colour's, signed, in steps of 1/255, before any
// gamut mapping; and whether the screen shows the colour for them at all.
struct TReadBack {
    std::function<TCoords(const TCoords &)> Offsets;
    std::function<bool(const TCoords &)> Shows;
};

TCoords values(const TDecimals &d)
{
    return {d[0].Value(), d[1].Value(), d[2].Value()};
}

int lengthOf(const TDecimals &d)
{
    return d[0].Length() + d[1].Length() + d[2].Length();
}

// The shortest text of the three numbers whose every channel lies within
// the margin inside its rounding interval, and of the texts of that length
// the one closest to the colour.  Hue is the index of the number that is a
// hue.
class TShortest
{
public:
    TShortest(const TCoords &Exact, int Hue, TReadBack Read)
        : exact(Exact)
        , hue(Hue)
        , read(std::move(Read))
    {
    }

    TDecimals Find() const
    {
        TDecimals text = starting();
        double current = deviation(text);
        if (!(current <= within))
            return text; // nothing within the margin: the closest a double says
        while (shortenOne(text, current)) {
        }
        // Numbers shortened one at a time can stop where shortening two at
        // once, or moving one a unit, would go further.
        for (int longest = lengthOf(text) + 1; lengthOf(text) < longest;) {
            longest = lengthOf(text);
            text = nearby(text, current);
        }
        return text;
    }

private:
    static constexpr double within = 0.5 - margin;

    // The farthest channel from the colour's, in steps: infinite where
    // the numbers do not show the colour.
    double deviation(const TDecimals &d) const
    {
        const TCoords v = values(d);
        const TCoords o = read.Offsets(v);
        double most = 0;
        for (double c : o)
            most = std::isnan(c) ? std::numeric_limits<double>::infinity() : std::max(most, std::abs(c));
        return most <= 0.5 && read.Shows(v) ? most : std::numeric_limits<double>::infinity();
    }

    TDecimal asHue(std::size_t i, TDecimal d) const { return int(i) == hue ? wrapped(d) : d; }

    // With Decimals places, the decimal just below the exact number or just
    // above it: where one of that length passes, so does one of these.
    TDecimal bracket(std::size_t i, int decimals, bool above) const
    {
        const double scaled = exact[i] * powersOfTen[decimals];
        return asHue(i, normal(qint64(above ? std::ceil(scaled) : std::floor(scaled)), decimals));
    }

    // Each number with a few decimals more than it needs alone.
    TDecimals starting() const
    {
        TDecimals text;
        for (int extra = 3; extra <= decimalsAtMost; extra += 3) {
            for (std::size_t i = 0; i < 3; ++i) {
                int alone = decimalsAlone;
                for (int k = 0; k < decimalsAlone; ++k) {
                    TDecimals trial{rounded(exact[0], decimalsAtMost), rounded(exact[1], decimalsAtMost),
                                    rounded(exact[2], decimalsAtMost)};
                    trial[i] = asHue(i, rounded(exact[i], k));
                    if (deviation(trial) <= within) {
                        alone = k;
                        break;
                    }
                }
                text[i] = asHue(i, rounded(exact[i], std::min(decimalsAtMost, alone + extra)));
            }
            if (deviation(text) <= within)
                break;
        }
        return text;
    }

    // The one number that saves most by losing decimals, rounded either way.
    bool shortenOne(TDecimals &text, double &current) const
    {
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
                    const double d = deviation(trial);
                    if (d <= within && (saving > bestSaving || d < bestDeviation)) {
                        best = trial;
                        bestSaving = saving;
                        bestDeviation = d;
                    }
                }
            }
        }
        if (best) {
            text = *best;
            current = bestDeviation;
        }
        return bool(best);
    }

    // A number as it may be written near the exact one, and how far from it.
    struct TChoice {
        TDecimal Text;
        double Offset;
        int Length;
    };

    // For each number: up to two decimals fewer than Text's, a unit either
    // side of the exact number and one more.
    std::array<std::vector<TChoice>, 3> choicesNear(const TDecimals &text) const
    {
        std::array<std::vector<TChoice>, 3> choices;
        for (std::size_t i = 0; i < 3; ++i) {
            for (int d = std::max(0, text[i].Decimals - 2); d <= text[i].Decimals; ++d) {
                const qint64 below = qint64(std::floor(exact[i] * powersOfTen[d]));
                for (qint64 m = below - 1; m <= below + 2; ++m) {
                    if (m < 0)
                        continue;
                    const TDecimal written = asHue(i, normal(m, d));
                    choices[i].push_back({written, double(m) / powersOfTen[d] - exact[i], written.Length()});
                }
            }
        }
        return choices;
    }

    struct TTrial {
        int Length;
        double Estimate;
        TDecimals Text;
    };

    // The texts that may pass with two numbers near the exact ones and the
    // third, Free, where it best makes up for their moves, by the channels'
    // slopes: a unit either side of that.
    void addTrials(std::vector<TTrial> &trials, const TDecimals &text, std::size_t free, const TCoords &base,
                   const std::array<TCoords, 3> &slope, const std::array<std::vector<TChoice>, 3> &choices) const
    {
        constexpr double slack = 0.05;
        const std::size_t one = (free + 1) % 3;
        const std::size_t two = (free + 2) % 3;
        const TCoords &s = slope[free];
        const double ss = s[0] * s[0] + s[1] * s[1] + s[2] * s[2];
        const int longest = lengthOf(text);
        for (const TChoice &a : choices[one]) {
            for (const TChoice &b : choices[two]) {
                // The free number takes one character at least.
                if (a.Length + b.Length + 1 > longest)
                    continue;
                TCoords r;
                for (std::size_t c = 0; c < 3; ++c)
                    r[c] = base[c] + slope[one][c] * a.Offset + slope[two][c] * b.Offset;
                const double x = ss > 0 ? -(r[0] * s[0] + r[1] * s[1] + r[2] * s[2]) / ss : 0;
                for (int d = std::max(0, text[free].Decimals - 2); d <= text[free].Decimals; ++d) {
                    const qint64 middle = std::llround((exact[free] + x) * powersOfTen[d]);
                    for (qint64 m = std::max<qint64>(0, middle - 1); m <= middle + 1; ++m) {
                        const double offset = double(m) / powersOfTen[d] - exact[free];
                        double estimate = 0;
                        for (std::size_t c = 0; c < 3; ++c)
                            estimate = std::max(estimate, std::abs(r[c] + s[c] * offset));
                        if (estimate > within + slack)
                            continue;
                        TDecimals trial;
                        trial[one] = a.Text;
                        trial[two] = b.Text;
                        trial[free] = asHue(free, normal(m, d));
                        const int length = a.Length + b.Length + trial[free].Length();
                        if (length <= longest)
                            trials.push_back({length, estimate, trial});
                    }
                }
            }
        }
    }

    // Of the texts no longer than Text near the exact numbers, the shortest
    // that passes, and of those the closest.  The channels are first
    // estimated by how each number moves them, so that only texts that may
    // pass are read.
    TDecimals nearby(const TDecimals &text, double current) const
    {
        const TCoords base = read.Offsets(exact);
        std::array<TCoords, 3> slope{};
        for (std::size_t i = 0; i < 3; ++i) {
            const double h = 0.1 / powersOfTen[std::min(decimalsAtMost, text[i].Decimals + 1)];
            TCoords moved = exact;
            moved[i] += h;
            const TCoords o = read.Offsets(moved);
            for (std::size_t c = 0; c < 3; ++c)
                slope[i][c] = (o[c] - base[c]) / h;
        }
        std::vector<TTrial> trials;
        const auto choices = choicesNear(text);
        for (std::size_t free = 0; free < 3; ++free)
            addTrials(trials, text, free, base, slope, choices);
        std::sort(trials.begin(), trials.end(), [](const TTrial &x, const TTrial &y) {
            return x.Length != y.Length ? x.Length < y.Length : x.Estimate < y.Estimate;
        });
        TDecimals best = text;
        double bestDeviation = current;
        for (const TTrial &trial : trials) {
            if (trial.Length > lengthOf(best))
                break;
            const double d = deviation(trial.Text);
            if (d <= within && (trial.Length < lengthOf(best) || d < bestDeviation)) {
                best = trial.Text;
                bestDeviation = d;
            }
        }
        return best;
    }

    const TCoords exact;
    const int hue;
    const TReadBack read;
};

// How far sRGB channels (1 the full channel) lie from Color's, in steps.
TCoords offsets(const TCoords &srgb, TColor color)
{
    const TChannels c = Unpack_Color(color);
    return {srgb[0] * 255 - c.Red, srgb[1] * 255 - c.Green, srgb[2] * 255 - c.Blue};
}

// The text of a colour in Space's own function: Exact its components as
// the function writes them, Percent which of them it writes as a
// percentage.  Each text is measured before any gamut mapping: a text that
// only gamut mapping brings back would show another colour on a screen of
// a wider gamut.
TDecimals writtenIn(TCssSpace space, TColor color, const TCoords &exact, std::array<bool, 3> percent)
{
    const TSpaceInfo &info = Space_Info(space);
    const auto asRead = [space, percent, &info](const TCoords &v) {
        TCssColor read = Css_Color(space, v);
        for (std::size_t i = 0; i < 3; ++i) {
            if (percent[i])
                read.Coords[i] = Css_Percentage(v[i], info.Components[i].Full);
        }
        Clamp_Components(read);
        return read;
    };
    TReadBack readBack{
        [=](const TCoords &v) { return offsets(Convert_Color(asRead(v), TCssSpace::Srgb).Coords, color); },
        [=](const TCoords &v) { return Shown_Color(asRead(v)) == color; }};
    return TShortest(exact, Hue_Index(space), std::move(readBack)).Find();
}

QString function(TCssSpace space, const QString &a, const QString &b, const QString &c)
{
    return QStringLiteral("%1(%2 %3 %4)").arg(QLatin1String(Space_Info(space).Functions[0]), a, b, c);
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
    const TCoords hsl = Convert_Color(Srgb_Color(Color), TCssSpace::Hsl).Coords;
    TDecimals text = writtenIn(TCssSpace::Hsl, Color, hsl, {false, true, true});
    // Without saturation the hue makes no difference.
    if (text[1].Mantissa == 0)
        text[0] = TDecimal();
    return function(TCssSpace::Hsl, text[0].Text(), text[1].Text() + QLatin1Char('%'),
                    text[2].Text() + QLatin1Char('%'));
}

QString Color_Hwb_Text(TColor Color)
{
    const TCoords hwb = Convert_Color(Srgb_Color(Color), TCssSpace::Hwb).Coords;
    TDecimals text = writtenIn(TCssSpace::Hwb, Color, hwb, {false, true, true});
    // Whiteness and blackness that make a grey leave the hue no part.
    if (text[1].Value() + text[2].Value() >= 100)
        text[0] = TDecimal();
    return function(TCssSpace::Hwb, text[0].Text(), text[1].Text() + QLatin1Char('%'),
                    text[2].Text() + QLatin1Char('%'));
}

QString Color_Oklch_Text(TColor Color)
{
    TCoords oklch = Oklch_Of(Color);
    oklch[0] *= 100;
    const TChannels c = Unpack_Color(Color);
    if (c.Red == c.Green && c.Green == c.Blue)
        oklch[2] = 0;
    TDecimals text = writtenIn(TCssSpace::Oklch, Color, oklch, {true, false, false});
    // Without chroma the hue makes no difference.
    if (text[1].Mantissa == 0)
        text[2] = TDecimal();
    return function(TCssSpace::Oklch, text[0].Text() + QLatin1Char('%'), text[1].Text(), text[2].Text());
}
