#include "ColorReader.h"

#include "ColorMix.h"
#include "ColorNames.h"
#include "ColorSpaces.h"
#include "CssMath.h"
#include "CssTokens.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr qsizetype longestColour = 1024;
// Pasted text longer than this is no colour however much of it is white
// space: refused before a character of it is read.
constexpr qsizetype longestPaste = 4096;
// Colours within colours (mixes, origins): more than anyone writes.
constexpr int deepest = 16;
// A mix of opaque colours lands a rounding error from 1.
constexpr double opaqueEnough = 1 - 1e-9;

bool isHex(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'f') || (ch >= u'A' && ch <= u'F');
}

int hexDigit(QChar ch)
{
    if (ch >= u'0' && ch <= u'9')
        return ch.unicode() - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch.unicode() - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch.unicode() - u'A' + 10;
    return -1;
}

// Three, four, six or eight hex digits: the last of four, or the last two
// of eight, are alpha.
std::optional<TCssColor> hexColour(QStringView digits)
{
    const qsizetype n = digits.size();
    if ((n != 3 && n != 4 && n != 6 && n != 8) || !std::all_of(digits.begin(), digits.end(), isHex))
        return std::nullopt;
    const bool pairs = n >= 6;
    const auto channel = [&](int i) {
        return pairs ? hexDigit(digits[2 * i]) * 16 + hexDigit(digits[2 * i + 1]) : hexDigit(digits[i]) * 17;
    };
    TCssColor c;
    c.Coords = {channel(0) / 255.0, channel(1) / 255.0, channel(2) / 255.0};
    c.Alpha = n == 4 || n == 8 ? channel(3) / 255.0 : 1;
    return c;
}

TCssColor srgbColour(TColor color, double alpha = 1)
{
    const TChannels c = Unpack_Color(color);
    TCssColor out;
    out.Coords = {c.Red / 255.0, c.Green / 255.0, c.Blue / 255.0};
    out.Alpha = alpha;
    return out;
}

// The functions that write a colour in one space, with what their
// components are: the names of their channel keywords, and each
// component's 100% (0 for a hue).
struct TFunction {
    const char *name;
    TCssSpace space;
    const char *keywords[3];
    double full[3];
};

const TFunction functions[] = {
    {"rgb", TCssSpace::Srgb, {"r", "g", "b"}, {255, 255, 255}},
    {"rgba", TCssSpace::Srgb, {"r", "g", "b"}, {255, 255, 255}},
    {"hsl", TCssSpace::Hsl, {"h", "s", "l"}, {0, 100, 100}},
    {"hsla", TCssSpace::Hsl, {"h", "s", "l"}, {0, 100, 100}},
    {"hwb", TCssSpace::Hwb, {"h", "w", "b"}, {0, 100, 100}},
    {"lab", TCssSpace::Lab, {"l", "a", "b"}, {100, 125, 125}},
    {"lch", TCssSpace::Lch, {"l", "c", "h"}, {100, 150, 0}},
    {"oklab", TCssSpace::Oklab, {"l", "a", "b"}, {1, 0.4, 0.4}},
    {"oklch", TCssSpace::Oklch, {"l", "c", "h"}, {1, 0.4, 0}},
};

// The spaces of color() and of color-mix()'s "in".
const struct {
    const char *name;
    TCssSpace space;
} spaceNames[] = {{"srgb", TCssSpace::Srgb},
                  {"srgb-linear", TCssSpace::SrgbLinear},
                  {"display-p3", TCssSpace::DisplayP3},
                  {"a98-rgb", TCssSpace::A98Rgb},
                  {"prophoto-rgb", TCssSpace::ProphotoRgb},
                  {"rec2020", TCssSpace::Rec2020},
                  {"xyz", TCssSpace::XyzD65},
                  {"xyz-d50", TCssSpace::XyzD50},
                  {"xyz-d65", TCssSpace::XyzD65},
                  {"lab", TCssSpace::Lab},
                  {"lch", TCssSpace::Lch},
                  {"oklab", TCssSpace::Oklab},
                  {"oklch", TCssSpace::Oklch},
                  {"hsl", TCssSpace::Hsl},
                  {"hwb", TCssSpace::Hwb}};

std::optional<TCssSpace> spaceNamed(const TCssToken &t)
{
    if (t.Kind != TCssKind::Ident)
        return std::nullopt;
    for (const auto &s : spaceNames) {
        if (t.Is(QLatin1String(s.name)))
            return s.space;
    }
    return std::nullopt;
}

bool isRgbOrXyz(TCssSpace space)
{
    return int(space) <= int(TCssSpace::XyzD65);
}

// One component as written: a value, or none.
struct TComponent {
    std::optional<TCssNumeric> Value; // nothing for none
    std::size_t Token = 0;
};

// A relative colour's channel keywords and what they stand for.
struct TKeyword {
    const char *Name;
    double Value;
    bool Missing;
};

class TReader
{
public:
    explicit TReader(const std::vector<TCssToken> &Tokens)
        : t(Tokens)
    {
    }

    TColorReading Read()
    {
        std::optional<TCssColor> colour;
        // A colour name alone is the one place a system colour or
        // transparent is refused for what it is.
        if (t.size() == 1 && t[0].Kind == TCssKind::Ident && t[0].Is(QLatin1String("transparent")))
            return refused(TColorRefusal::Transparent, 0);
        colour = readColour();
        if (colour && at != t.size())
            return refused(TColorRefusal::NotAColour, at);
        if (!colour)
            return refused(fault, faultAt);
        const double alpha = colour->Missing[3] ? 0 : std::clamp(colour->Alpha, 0.0, 1.0);
        if (!(alpha >= opaqueEnough))
            return {std::nullopt, TColorRefusal::Transparent, {}};
        const std::optional<TColor> shown = Shown_Color(*colour);
        if (!shown)
            return {std::nullopt, TColorRefusal::NotAColour, {}};
        return {shown, TColorRefusal::None, {}};
    }

private:
    TColorReading refused(TColorRefusal why, std::size_t where) const
    {
        QString unread;
        if (where < t.size()) {
            const TCssToken &token = t[where];
            unread = token.Kind == TCssKind::Function ? token.Name.toString() + QStringLiteral("()")
                                                      : token.Text.toString();
        }
        return {std::nullopt, why, unread};
    }

    std::nullopt_t fail(std::size_t where, TColorRefusal why = TColorRefusal::NotAColour)
    {
        if (fault == TColorRefusal::None) {
            fault = why;
            faultAt = where;
        }
        return std::nullopt;
    }

    bool atKind(TCssKind kind) const { return at < t.size() && t[at].Kind == kind; }

    std::optional<TCssColor> readColour()
    {
        if (at >= t.size())
            return fail(at);
        const std::size_t here = at;
        const TCssToken &first = t[at];
        switch (first.Kind) {
        case TCssKind::Hash: {
            ++at;
            const std::optional<TCssColor> c = hexColour(first.Name);
            return c ? c : fail(here);
        }
        case TCssKind::Ident:
            ++at;
            if (first.Is(QLatin1String("transparent")))
                return srgbColour(clBlack, 0);
            if (Css_Needs_Page(first))
                return fail(here, TColorRefusal::Evaluated);
            if (Is_System_Color_Name(first.Name))
                return fail(here, TColorRefusal::SystemColor);
            if (const std::optional<TColor> named = Named_Color(first.Name))
                return srgbColour(*named);
            return fail(here);
        case TCssKind::Function: {
            if (Css_Needs_Page(first))
                return fail(here, TColorRefusal::Evaluated);
            if (++depth > deepest)
                return fail(here);
            const std::optional<TCssColor> c = readFunction();
            --depth;
            return c;
        }
        default:
            return fail(here);
        }
    }

    std::optional<TCssColor> readFunction()
    {
        const std::size_t here = at;
        const TCssToken &name = t[at++];
        if (name.Is(QLatin1String("color-mix")))
            return readMix();
        const bool color = name.Is(QLatin1String("color"));
        const TFunction *f = nullptr;
        for (const TFunction &candidate : functions) {
            if (name.Is(QLatin1String(candidate.name)))
                f = &candidate;
        }
        if (!color && !f)
            return fail(here);

        // A relative colour: its origin, in the function's space.
        std::optional<TCssColor> origin;
        if (at < t.size() && t[at].IsIdent(QLatin1String("from"))) {
            ++at;
            origin = readColour();
            if (!origin)
                return std::nullopt;
        }
        TCssSpace space = f ? f->space : TCssSpace::Srgb;
        if (color) {
            const std::optional<TCssSpace> named = at < t.size() ? spaceNamed(t[at]) : std::nullopt;
            if (!named || !isRgbOrXyz(*named))
                return fail(at);
            space = *named;
            ++at;
        }
        std::vector<TKeyword> keywords;
        if (origin) {
            const TCssColor o = Convert_Color(*origin, space);
            const bool xyz = space == TCssSpace::XyzD50 || space == TCssSpace::XyzD65;
            static const char *const rgbNames[] = {"r", "g", "b"};
            static const char *const xyzNames[] = {"x", "y", "z"};
            for (std::size_t i = 0; i < 3; ++i) {
                const char *keyword = color ? (xyz ? xyzNames[i] : rgbNames[i]) : f->keywords[i];
                const double scale = f && space == TCssSpace::Srgb ? 255 : 1;
                double value = o.Coords[i] * scale;
                // A hue stands for its angle in [0, 360), whatever the
                // origin wrote: an origin of the same space is not converted.
                if (int(i) == Hue_Index(space)) {
                    value = std::fmod(value, 360.0);
                    if (value < 0)
                        value += 360;
                }
                keywords.push_back({keyword, value, o.Missing[i]});
            }
            keywords.push_back({"alpha", o.Alpha, o.Missing[3]});
        }

        // The components, with the commas or the slash between them.
        struct TEntry {
            TCssKind Kind; // Number for a component, Comma or Slash
            TComponent Component;
        };
        std::vector<TEntry> entries;
        for (;;) {
            if (at >= t.size())
                return fail(at);
            const TCssKind kind = t[at].Kind;
            if (kind == TCssKind::Close) {
                ++at;
                break;
            }
            if (kind == TCssKind::Comma || kind == TCssKind::Slash) {
                entries.push_back({kind, {std::nullopt, at}});
                ++at;
                continue;
            }
            if (entries.size() > 8)
                return fail(at);
            const std::optional<TComponent> c = readComponent(keywords);
            if (!c)
                return std::nullopt;
            entries.push_back({TCssKind::Number, *c});
        }
        std::vector<TComponent> components;
        std::optional<TComponent> alpha;
        const bool commas = std::any_of(entries.begin(), entries.end(), [](const TEntry &e) { return e.Kind == TCssKind::Comma; });
        if (commas) {
            // c, c, c or c, c, c, alpha: a comma between each two and nowhere else.
            if (origin || color)
                return fail(here);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const bool separator = i % 2 == 1;
                if ((entries[i].Kind == TCssKind::Comma) != separator || entries[i].Kind == TCssKind::Slash)
                    return fail(entries[i].Component.Token);
                if (!separator)
                    components.push_back(entries[i].Component);
            }
            if (entries.size() % 2 == 0)
                return fail(entries.back().Component.Token);
            if (components.size() == 4) {
                alpha = components.back();
                components.pop_back();
            }
            if (components.size() != 3 || !legacyAllowed(name, components, alpha))
                return fail(here);
        } else {
            // c c c [/ alpha]
            auto slash = std::find_if(entries.begin(), entries.end(), [](const TEntry &e) { return e.Kind == TCssKind::Slash; });
            for (auto e = entries.begin(); e != slash; ++e)
                components.push_back(e->Component);
            if (slash != entries.end()) {
                if (std::next(slash) == entries.end() || std::next(slash)->Kind != TCssKind::Number)
                    return fail(slash->Component.Token);
                if (std::next(slash, 2) != entries.end())
                    return fail(std::next(slash, 2)->Component.Token);
                alpha = std::next(slash)->Component;
            }
            if (components.size() != 3)
                return fail(components.size() > 3 ? components[3].Token : here);
        }

        const bool legacyRgb = f && f->space == TCssSpace::Srgb;
        TCssColor out;
        out.Space = space;
        for (std::size_t i = 0; i < 3; ++i) {
            const TComponent &c = components[i];
            if (!c.Value) {
                out.Missing[i] = true;
                continue;
            }
            const double full = f ? f->full[i] : 1;
            const std::optional<double> v = full == 0 ? hue(*c.Value) : numberOrPercentage(*c.Value, full);
            if (!v)
                return fail(c.Token);
            // rgb() counts its channels to 255; sRGB's 1 is the full channel.
            out.Coords[i] = legacyRgb ? *v / 255 : *v;
        }
        if (alpha) {
            if (!alpha->Value) {
                out.Missing[3] = true;
            } else {
                const std::optional<double> a = numberOrPercentage(*alpha->Value, 1);
                if (!a)
                    return fail(alpha->Token);
                out.Alpha = std::clamp(*a, 0.0, 1.0);
            }
        } else if (origin) {
            out.Alpha = keywords[3].Value;
            out.Missing[3] = keywords[3].Missing;
        }
        clampComponents(out, legacyRgb && !origin);
        return out;
    }

    // The comma form: rgb() with numbers alone or percentages alone, hsl()
    // with percentages for saturation and lightness; no none anywhere.
    bool legacyAllowed(const TCssToken &name, const std::vector<TComponent> &c, const std::optional<TComponent> &alpha) const
    {
        const bool rgb = name.Is(QLatin1String("rgb")) || name.Is(QLatin1String("rgba"));
        const bool hsl = name.Is(QLatin1String("hsl")) || name.Is(QLatin1String("hsla"));
        if (!rgb && !hsl)
            return false;
        if (std::any_of(c.begin(), c.end(), [](const TComponent &x) { return !x.Value; }) || (alpha && !alpha->Value))
            return false;
        if (rgb) {
            const TCssType kind = c[0].Value->Type;
            return kind != TCssType::Angle
                   && std::all_of(c.begin(), c.end(), [&](const TComponent &x) { return x.Value->Type == kind; });
        }
        return c[1].Value->Type == TCssType::Percentage && c[2].Value->Type == TCssType::Percentage;
    }

    static std::optional<double> numberOrPercentage(const TCssNumeric &v, double full)
    {
        if (v.Type == TCssType::Number)
            return v.Value;
        if (v.Type == TCssType::Percentage)
            return Css_Percentage(v.Value, full);
        return std::nullopt;
    }

    // Degrees; a hue that a calculation made infinite or NaN is 0.
    static std::optional<double> hue(const TCssNumeric &v)
    {
        if (v.Type == TCssType::Percentage)
            return std::nullopt;
        return std::isfinite(v.Value) ? v.Value : 0.0;
    }

    // The ranges CSS clamps components to when it reads them.  rgb()'s own
    // channels are clamped; a relative colour's, and color()'s, are left
    // for gamut mapping.
    static void clampComponents(TCssColor &c, bool clampRgb)
    {
        TCoords &v = c.Coords;
        switch (c.Space) {
        case TCssSpace::Srgb:
            if (clampRgb)
                v = {std::clamp(v[0], 0.0, 1.0), std::clamp(v[1], 0.0, 1.0), std::clamp(v[2], 0.0, 1.0)};
            break;
        case TCssSpace::Hsl:
            v[1] = std::max(v[1], 0.0);
            break;
        case TCssSpace::Lab:
            v[0] = std::clamp(v[0], 0.0, 100.0);
            break;
        case TCssSpace::Lch:
            v[0] = std::clamp(v[0], 0.0, 100.0);
            v[1] = std::max(v[1], 0.0);
            break;
        case TCssSpace::Oklab:
            v[0] = std::clamp(v[0], 0.0, 1.0);
            break;
        case TCssSpace::Oklch:
            v[0] = std::clamp(v[0], 0.0, 1.0);
            v[1] = std::max(v[1], 0.0);
            break;
        default:
            break;
        }
    }

    // A number, a percentage, an angle, none, a channel keyword or a math
    // function; what a calculation makes NaN is 0.
    std::optional<TComponent> readComponent(const std::vector<TKeyword> &keywords)
    {
        const std::size_t here = at;
        const TCssToken &token = t[at];
        TComponent c;
        c.Token = here;
        switch (token.Kind) {
        case TCssKind::Number:
            ++at;
            c.Value = TCssNumeric{token.Value, TCssType::Number};
            return c;
        case TCssKind::Percentage:
            ++at;
            c.Value = TCssNumeric{token.Value, TCssType::Percentage};
            return c;
        case TCssKind::Dimension:
            if (const std::optional<double> degrees = Css_Angle_Degrees(token)) {
                ++at;
                c.Value = TCssNumeric{*degrees, TCssType::Angle};
                return c;
            }
            return fail(here, Css_Needs_Page(token) ? TColorRefusal::Evaluated : TColorRefusal::NotAColour);
        case TCssKind::Ident:
            ++at;
            if (token.Is(QLatin1String("none")))
                return c;
            for (const TKeyword &k : keywords) {
                if (token.Is(QLatin1String(k.Name))) {
                    if (!k.Missing)
                        c.Value = TCssNumeric{k.Value, TCssType::Number};
                    return c;
                }
            }
            return fail(here, Css_Needs_Page(token) ? TColorRefusal::Evaluated : TColorRefusal::NotAColour);
        case TCssKind::Function: {
            if (!Is_Css_Math_Function(token))
                return fail(here, Css_Needs_Page(token) ? TColorRefusal::Evaluated : TColorRefusal::NotAColour);
            TCssMath math(t, [&keywords](const TCssToken &word) -> std::optional<double> {
                for (const TKeyword &k : keywords) {
                    if (word.Is(QLatin1String(k.Name)))
                        return k.Missing ? 0.0 : k.Value;
                }
                return std::nullopt;
            });
            std::optional<TCssNumeric> v = math.Read(at);
            if (!v)
                return fail(math.Fault_At(),
                            math.Fault() == TCssFault::NeedsPage ? TColorRefusal::Evaluated : TColorRefusal::NotAColour);
            if (std::isnan(v->Value))
                v->Value = 0;
            c.Value = v;
            return c;
        }
        default:
            return fail(here);
        }
    }

    // A percentage of a mix: a percentage from 0 to 100, or a calculation
    // that makes a percentage, clamped.
    std::optional<double> readMixPercentage()
    {
        const std::size_t here = at;
        if (t[at].Kind == TCssKind::Percentage) {
            ++at;
            if (t[here].Value < 0 || t[here].Value > 100)
                return fail(here);
            return t[here].Value;
        }
        TCssMath math(t, {});
        const std::optional<TCssNumeric> v = math.Read(at);
        if (!v)
            return fail(math.Fault_At(),
                        math.Fault() == TCssFault::NeedsPage ? TColorRefusal::Evaluated : TColorRefusal::NotAColour);
        if (v->Type != TCssType::Percentage)
            return fail(here);
        return std::isnan(v->Value) ? 0 : std::clamp(v->Value, 0.0, 100.0);
    }

    bool startsMixPercentage() const
    {
        return at < t.size() && (t[at].Kind == TCssKind::Percentage || Is_Css_Math_Function(t[at]));
    }

    // color-mix(in SPACE [METHOD hue], COLOUR [P], COLOUR [P])
    std::optional<TCssColor> readMix()
    {
        const std::size_t function = at - 1;
        if (!(at < t.size() && t[at].IsIdent(QLatin1String("in"))))
            return fail(at);
        ++at;
        const std::optional<TCssSpace> space = at < t.size() ? spaceNamed(t[at]) : std::nullopt;
        if (!space)
            return fail(at);
        ++at;
        THueMethod method = THueMethod::Shorter;
        if (at + 1 < t.size() && t[at].Kind == TCssKind::Ident && t[at + 1].IsIdent(QLatin1String("hue"))) {
            if (Hue_Index(*space) < 0)
                return fail(at);
            static const struct {
                const char *name;
                THueMethod method;
            } methods[] = {{"shorter", THueMethod::Shorter},
                           {"longer", THueMethod::Longer},
                           {"increasing", THueMethod::Increasing},
                           {"decreasing", THueMethod::Decreasing}};
            const auto known = std::find_if(std::begin(methods), std::end(methods),
                                            [&](const auto &m) { return t[at].Is(QLatin1String(m.name)); });
            if (known == std::end(methods))
                return fail(at);
            method = known->method;
            at += 2;
        }
        TCssColor colours[2];
        std::optional<double> percentages[2];
        for (int i = 0; i < 2; ++i) {
            if (!atKind(TCssKind::Comma))
                return fail(at);
            ++at;
            if (at >= t.size())
                return fail(at);
            if (startsMixPercentage()) {
                percentages[i] = readMixPercentage();
                if (!percentages[i])
                    return std::nullopt;
            }
            const std::optional<TCssColor> c = readColour();
            if (!c)
                return std::nullopt;
            colours[i] = *c;
            if (!percentages[i] && startsMixPercentage()) {
                percentages[i] = readMixPercentage();
                if (!percentages[i])
                    return std::nullopt;
            }
        }
        if (!atKind(TCssKind::Close))
            return fail(at);
        ++at;

        // Percentages as CSS Color 5 normalises them: one given, the other
        // makes it up to 100; both given, scaled to 100, with what they fell
        // short of it taken from alpha.  Two that sum to zero make the
        // function invalid.
        double p1 = percentages[0].value_or(percentages[1] ? 100 - *percentages[1] : 50);
        double p2 = percentages[1].value_or(100 - p1);
        double alphaMultiplier = 1;
        const double sum = p1 + p2;
        if (sum == 0)
            return fail(function);
        if (sum < 100)
            alphaMultiplier = sum / 100;
        TCssColor mixed = Mix_Colors(*space, method, colours[0], colours[1], p1 / (p1 + p2));
        mixed.Alpha *= alphaMultiplier;
        return mixed;
    }

    const std::vector<TCssToken> &t;
    std::size_t at = 0;
    int depth = 0;
    TColorRefusal fault = TColorRefusal::None;
    std::size_t faultAt = 0;
};

} // namespace

TColorReading Read_Color_Text(QStringView Text)
{
    if (Text.size() > longestPaste)
        return {std::nullopt, TColorRefusal::TooLong, {}};
    // Trim from both ends without copying.
    qsizetype begin = 0;
    qsizetype end = Text.size();
    auto ignorable = [](QChar ch) { return ch.isSpace() || ch == u'"'; };
    while (begin < end && ignorable(Text[begin]))
        ++begin;
    while (end > begin && ignorable(Text[end - 1]))
        --end;
    if (end - begin > longestColour)
        return {std::nullopt, TColorRefusal::TooLong, {}};
    const QStringView text = Text.sliced(begin, end - begin);
    if (text.size() == 6 && std::all_of(text.begin(), text.end(), isHex)) {
        const std::optional<TCssColor> c = hexColour(text);
        return {Shown_Color(*c), TColorRefusal::None, {}};
    }
    const std::optional<std::vector<TCssToken>> tokens = Css_Tokens(text);
    if (!tokens)
        return {std::nullopt, TColorRefusal::NotAColour, {}};
    if (tokens->empty())
        return {std::nullopt, TColorRefusal::NotAColour, {}};
    return TReader(*tokens).Read();
}

std::optional<TColor> Parse_Color_Text(QStringView Text)
{
    return Read_Color_Text(Text).Color;
}
