#include "ColorReader.h"

#include "ColorNames.h"
#include "ColorSpaces.h"


#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Longer than any colour as tools write it ("color(prophoto-rgb 0.1234
// 0.5678 0.9012 / 100%)"): longer text is not looked at any further.
constexpr qsizetype longestColour = 64;
// Pasted text longer than this is no colour however much of it is white
// space: refused before a character of it is read.
constexpr qsizetype longestPaste = 4096;

constexpr double pi = 3.14159265358979323846;

// The CSS tokens a colour is written in.
enum class TKind { Number, Percentage, Dimension, Ident, Function, Hash, Comma, Slash, Close, Other };

struct TToken {
    TKind Kind = TKind::Other;
    double Value = 0;
    QStringView Name; // identifier, function, unit, a hash's text: as written

    bool Is(QLatin1String name) const { return Name.compare(name, Qt::CaseInsensitive) == 0; }
};

bool isLetter(QChar ch)
{
    return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
}

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

bool isNameChar(QChar ch)
{
    return isLetter(ch) || isDigit(ch) || ch == u'-' || ch == u'_' || ch.unicode() >= 0x80;
}

bool isSpace(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r' || ch == u'\f';
}

class TTokenizer
{
public:
    explicit TTokenizer(QStringView text)
        : text(text)
    {
    }

    // Nothing where the text is not made of CSS tokens a colour can use.
    std::optional<std::vector<TToken>> Tokens()
    {
        std::vector<TToken> tokens;
        while (skipSpaceAndComments()) {
            if (at >= text.size())
                return tokens;
            const std::optional<TToken> token = next();
            if (!token)
                return std::nullopt;
            tokens.push_back(*token);
        }
        return std::nullopt;
    }

private:
    QChar peek(qsizetype ahead = 0) const { return at + ahead < text.size() ? text[at + ahead] : QChar(); }

    // False on a comment that never ends.
    bool skipSpaceAndComments()
    {
        for (;;) {
            while (at < text.size() && isSpace(text[at]))
                ++at;
            if (peek() != u'/' || peek(1) != u'*')
                return true;
            const qsizetype end = text.indexOf(u"*/", at + 2);
            if (end < 0)
                return false;
            at = end + 2;
        }
    }

    bool startsNumber() const
    {
        const QChar c = peek();
        if (isDigit(c))
            return true;
        if (c == u'.')
            return isDigit(peek(1));
        if (c == u'+' || c == u'-')
            return isDigit(peek(1)) || (peek(1) == u'.' && isDigit(peek(2)));
        return false;
    }

    bool startsIdent() const
    {
        const QChar c = peek();
        if (isLetter(c) || c == u'_' || c.unicode() >= 0x80)
            return true;
        return c == u'-' && (isLetter(peek(1)) || peek(1) == u'_' || peek(1) == u'-');
    }

    QStringView name()
    {
        const qsizetype start = at;
        while (at < text.size() && isNameChar(text[at]))
            ++at;
        return text.sliced(start, at - start);
    }

    std::optional<double> number()
    {
        const qsizetype start = at;
        if (peek() == u'+' || peek() == u'-')
            ++at;
        while (isDigit(peek()))
            ++at;
        if (peek() == u'.' && isDigit(peek(1))) {
            ++at;
            while (isDigit(peek()))
                ++at;
        }
        if ((peek() == u'e' || peek() == u'E')
            && (isDigit(peek(1)) || ((peek(1) == u'+' || peek(1) == u'-') && isDigit(peek(2))))) {
            at += 2;
            while (isDigit(peek()))
                ++at;
        }
        // Only ASCII here, and no longer than a colour.
        char digits[longestColour];
        if (at - start > longestColour)
            return std::nullopt;
        qsizetype n = 0;
        for (qsizetype i = start; i < at; ++i) {
            if (i > start || text[i] != u'+')
                digits[n++] = char(text[i].unicode());
        }
        double value = 0;
        const auto [end, error] = std::from_chars(digits, digits + n, value);
        if (error != std::errc() || end != digits + n || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    std::optional<TToken> next()
    {
        TToken token;
        const QChar c = peek();
        if (startsNumber()) {
            const std::optional<double> value = number();
            if (!value)
                return std::nullopt;
            token.Value = *value;
            token.Kind = TKind::Number;
            if (peek() == u'%') {
                ++at;
                token.Kind = TKind::Percentage;
            } else if (startsIdent()) {
                token.Kind = TKind::Dimension;
                token.Name = name();
            }
        } else if (startsIdent()) {
            token.Name = name();
            token.Kind = TKind::Ident;
            if (peek() == u'(') {
                ++at;
                token.Kind = TKind::Function;
            }
        } else if (c == u'#' && isNameChar(peek(1))) {
            ++at;
            token.Kind = TKind::Hash;
            token.Name = name();
        } else {
            ++at;
            if (c == u',')
                token.Kind = TKind::Comma;
            else if (c == u'/')
                token.Kind = TKind::Slash;
            else if (c == u')')
                token.Kind = TKind::Close;
            // Anything else ('+' between numbers, '(' alone, an escape) is a
            // token no colour has.
        }
        return token;
    }

    QStringView text;
    qsizetype at = 0;
};

TColorReading refused(TColorRefusal why)
{
    return {std::nullopt, why};
}

TColorReading opaque(std::optional<TColor> color, double alpha)
{
    if (!color)
        return refused(TColorRefusal::NotAColour);
    if (alpha < 1)
        return refused(TColorRefusal::Transparent);
    return {color, TColorRefusal::None};
}

int hexDigit(QChar ch)
{
    if (isDigit(ch))
        return ch.unicode() - u'0';
    if (ch >= u'a' && ch <= u'f')
        return ch.unicode() - u'a' + 10;
    if (ch >= u'A' && ch <= u'F')
        return ch.unicode() - u'A' + 10;
    return -1;
}

// Three, four, six or eight hex digits: the last of four, or the last two
// of eight, are alpha.
TColorReading readHex(QStringView digits)
{
    int values[8];
    const qsizetype n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return refused(TColorRefusal::NotAColour);
    for (qsizetype i = 0; i < n; ++i) {
        values[i] = hexDigit(digits[i]);
        if (values[i] < 0)
            return refused(TColorRefusal::NotAColour);
    }
    const bool pairs = n >= 6;
    const auto channel = [&](int i) { return pairs ? values[2 * i] * 16 + values[2 * i + 1] : values[i] * 17; };
    const int alpha = n == 4 || n == 8 ? channel(3) : 255;
    return opaque(Pack_Color(channel(0), channel(1), channel(2)), alpha / 255.0);
}

bool isNone(const TToken &t)
{
    return t.Kind == TKind::Ident && t.Is(QLatin1String("none"));
}

// A number, or a percentage of Full; none is 0.
std::optional<double> numberOrPercentage(const TToken &t, double full)
{
    if (t.Kind == TKind::Number)
        return t.Value;
    if (t.Kind == TKind::Percentage)
        return Css_Percentage(t.Value, full);
    if (isNone(t))
        return 0.0;
    return std::nullopt;
}

// Degrees, from a number or an angle; none is 0.
std::optional<double> hueOf(const TToken &t)
{
    if (t.Kind == TKind::Number)
        return t.Value;
    if (isNone(t))
        return 0.0;
    if (t.Kind != TKind::Dimension)
        return std::nullopt;
    if (t.Is(QLatin1String("deg")))
        return t.Value;
    if (t.Is(QLatin1String("grad")))
        return t.Value * 0.9;
    if (t.Is(QLatin1String("rad")))
        return t.Value * 180 / pi;
    if (t.Is(QLatin1String("turn")))
        return t.Value * 360;
    return std::nullopt;
}

std::optional<double> alphaOf(const TToken &t)
{
    const std::optional<double> alpha = numberOrPercentage(t, 1);
    if (!alpha)
        return std::nullopt;
    return std::clamp(*alpha, 0.0, 1.0);
}

// The functions that CSS works out on a page, which have no fixed colour.
bool isEvaluated(const TToken &function)
{
    static const char *const names[] = {"calc", "min",  "max",   "clamp", "round",     "mod",        "rem",
                                        "sin",  "cos",  "tan",   "asin",  "acos",      "atan",       "atan2",
                                        "pow",  "sqrt", "hypot", "log",   "exp",       "abs",        "sign",
                                        "var",  "env",  "attr",  "color-mix", "light-dark", "contrast-color"};
    return std::any_of(std::begin(names), std::end(names), [&](const char *name) { return function.Is(QLatin1String(name)); });
}

// A colour function's arguments, split as CSS writes them.
struct TArguments {
    std::vector<TToken> Components;
    std::optional<TToken> Alpha;
    bool Legacy = false; // with commas
};

// Nothing where the arguments are neither comma-separated nor
// space-separated with an optional "/ alpha".
std::optional<TArguments> split(const std::vector<TToken> &args)
{
    TArguments out;
    const bool commas = std::any_of(args.begin(), args.end(), [](const TToken &t) { return t.Kind == TKind::Comma; });
    if (commas) {
        // c, c, c or c, c, c, alpha: a comma between each two and nowhere else.
        if (args.size() % 2 == 0)
            return std::nullopt;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const bool comma = args[i].Kind == TKind::Comma;
            if (comma != (i % 2 == 1) || args[i].Kind == TKind::Slash || isNone(args[i]))
                return std::nullopt;
            if (!comma)
                out.Components.push_back(args[i]);
        }
        if (out.Components.size() == 4) {
            out.Alpha = out.Components.back();
            out.Components.pop_back();
        }
        out.Legacy = true;
    } else {
        auto slash = std::find_if(args.begin(), args.end(), [](const TToken &t) { return t.Kind == TKind::Slash; });
        out.Components.assign(args.begin(), slash);
        if (slash != args.end()) {
            if (std::next(slash) == args.end() || std::next(slash, 2) != args.end())
                return std::nullopt;
            out.Alpha = *std::next(slash);
        }
    }
    if (out.Components.size() != 3)
        return std::nullopt;
    return out;
}

TColorReading readRgb(const TArguments &a)
{
    if (a.Legacy) {
        const TKind kind = a.Components[0].Kind;
        if ((kind != TKind::Number && kind != TKind::Percentage)
            || std::any_of(a.Components.begin(), a.Components.end(), [&](const TToken &t) { return t.Kind != kind; }))
            return refused(TColorRefusal::NotAColour);
    }
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> v = numberOrPercentage(a.Components[std::size_t(i)], 255);
        if (!v)
            return refused(TColorRefusal::NotAColour);
        channels[i] = int(std::floor(std::clamp(*v, 0.0, 255.0) + 0.5));
    }
    return {Pack_Color(channels[0], channels[1], channels[2]), TColorRefusal::None};
}

// hsl() and hwb(): a hue, then two numbers or percentages (only
// percentages in hsl()'s comma form).
TColorReading readHueFunction(const TArguments &a, bool hwb)
{
    const std::optional<double> hue = hueOf(a.Components[0]);
    const std::optional<double> second = numberOrPercentage(a.Components[1], 100);
    const std::optional<double> third = numberOrPercentage(a.Components[2], 100);
    if (!hue || !second || !third)
        return refused(TColorRefusal::NotAColour);
    if (a.Legacy && (a.Components[1].Kind != TKind::Percentage || a.Components[2].Kind != TKind::Percentage))
        return refused(TColorRefusal::NotAColour);
    const std::optional<TColor> color = hwb ? Color_From_Hwb(*hue, *second, *third) : Color_From_Hsl(*hue, *second, *third);
    return {color, color ? TColorRefusal::None : TColorRefusal::NotAColour};
}

// lab(), lch(), oklab(), oklch(): Full is the lightness of 100%, Scale the
// a, b or chroma of 100%.
TColorReading readLabFunction(const TArguments &a, double full, double scale, bool polar, bool ok)
{
    const std::optional<double> lightness = numberOrPercentage(a.Components[0], full);
    const std::optional<double> second = numberOrPercentage(a.Components[1], scale);
    const std::optional<double> third = polar ? hueOf(a.Components[2]) : numberOrPercentage(a.Components[2], scale);
    if (!lightness || !second || !third)
        return refused(TColorRefusal::NotAColour);
    const TCoords coords{std::clamp(*lightness, 0.0, full), polar ? std::max(*second, 0.0) : *second, *third};
    std::optional<TColor> color;
    if (ok)
        color = polar ? Color_From_Oklch(coords) : Color_From_Oklab(coords);
    else
        color = polar ? Color_From_Lch(coords) : Color_From_Lab(coords);
    return {color, color ? TColorRefusal::None : TColorRefusal::NotAColour};
}

TColorReading readColorFunction(std::vector<TToken> args)
{
    if (args.empty() || args[0].Kind != TKind::Ident)
        return refused(TColorRefusal::NotAColour);
    const TToken space = args[0];
    args.erase(args.begin());
    const std::optional<TArguments> a = split(args);
    if (!a || a->Legacy)
        return refused(TColorRefusal::NotAColour);
    TCoords coords{};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<double> v = numberOrPercentage(a->Components[i], 1);
        if (!v)
            return refused(TColorRefusal::NotAColour);
        coords[i] = *v;
    }
    static const struct {
        const char *name;
        TRgbSpace space;
    } rgbSpaces[] = {{"srgb", TRgbSpace::Srgb},
                     {"srgb-linear", TRgbSpace::SrgbLinear},
                     {"display-p3", TRgbSpace::DisplayP3},
                     {"a98-rgb", TRgbSpace::A98Rgb},
                     {"prophoto-rgb", TRgbSpace::ProphotoRgb},
                     {"rec2020", TRgbSpace::Rec2020}};
    std::optional<TColor> color;
    bool known = false;
    for (const auto &s : rgbSpaces) {
        if (space.Is(QLatin1String(s.name))) {
            color = Color_From_Rgb_Space(s.space, coords);
            known = true;
        }
    }
    if (space.Is(QLatin1String("xyz")) || space.Is(QLatin1String("xyz-d65"))) {
        color = Color_From_Xyz(TWhite::D65, coords);
        known = true;
    } else if (space.Is(QLatin1String("xyz-d50"))) {
        color = Color_From_Xyz(TWhite::D50, coords);
        known = true;
    }
    if (!known)
        return refused(TColorRefusal::NotAColour);
    const std::optional<double> alpha = a->Alpha ? alphaOf(*a->Alpha) : 1.0;
    if (!alpha)
        return refused(TColorRefusal::NotAColour);
    return opaque(color, *alpha);
}

TColorReading readFunction(const TToken &name, const std::vector<TToken> &args)
{
    if (!args.empty() && args[0].Kind == TKind::Ident && args[0].Is(QLatin1String("from")))
        return refused(TColorRefusal::Evaluated); // a colour relative to another
    if (name.Is(QLatin1String("color")))
        return readColorFunction(args);

    const bool rgb = name.Is(QLatin1String("rgb")) || name.Is(QLatin1String("rgba"));
    const bool hsl = name.Is(QLatin1String("hsl")) || name.Is(QLatin1String("hsla"));
    const std::optional<TArguments> a = split(args);
    if (!a || (a->Legacy && !rgb && !hsl))
        return refused(TColorRefusal::NotAColour);
    const std::optional<double> alpha = a->Alpha ? alphaOf(*a->Alpha) : 1.0;
    if (!alpha)
        return refused(TColorRefusal::NotAColour);

    TColorReading reading;
    if (rgb)
        reading = readRgb(*a);
    else if (hsl || name.Is(QLatin1String("hwb")))
        reading = readHueFunction(*a, !hsl);
    else if (name.Is(QLatin1String("lab")))
        reading = readLabFunction(*a, 100, 125, false, false);
    else if (name.Is(QLatin1String("lch")))
        reading = readLabFunction(*a, 100, 150, true, false);
    else if (name.Is(QLatin1String("oklab")))
        reading = readLabFunction(*a, 1, 0.4, false, true);
    else if (name.Is(QLatin1String("oklch")))
        reading = readLabFunction(*a, 1, 0.4, true, true);
    else
        return refused(TColorRefusal::NotAColour);
    return reading.Color ? opaque(reading.Color, *alpha) : reading;
}

TColorReading readTokens(const std::vector<TToken> &tokens)
{
    if (tokens.empty())
        return refused(TColorRefusal::NotAColour);
    const TToken &first = tokens.front();
    if (first.Kind == TKind::Hash)
        return tokens.size() == 1 ? readHex(first.Name) : refused(TColorRefusal::NotAColour);
    if (first.Kind == TKind::Ident) {
        if (tokens.size() != 1)
            return refused(TColorRefusal::NotAColour);
        if (first.Is(QLatin1String("transparent")))
            return refused(TColorRefusal::Transparent);
        if (first.Is(QLatin1String("currentcolor")))
            return refused(TColorRefusal::Evaluated);
        if (Is_System_Color_Name(first.Name))
            return refused(TColorRefusal::SystemColor);
        if (const std::optional<TColor> color = Named_Color(first.Name))
            return {color, TColorRefusal::None};
        return refused(TColorRefusal::NotAColour);
    }
    if (first.Kind != TKind::Function)
        return refused(TColorRefusal::NotAColour);
    if (isEvaluated(first))
        return refused(TColorRefusal::Evaluated);
    // The arguments up to the closing bracket, which ends the text.
    std::vector<TToken> args;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const TToken &t = tokens[i];
        if (t.Kind == TKind::Function)
            return refused(isEvaluated(t) ? TColorRefusal::Evaluated : TColorRefusal::NotAColour);
        if (t.Kind == TKind::Close) {
            if (i + 1 != tokens.size())
                return refused(TColorRefusal::NotAColour);
            return readFunction(first, args);
        }
        args.push_back(t);
    }
    return refused(TColorRefusal::NotAColour); // no closing bracket
}

} // namespace

TColorReading Read_Color_Text(QStringView Text)
{
    if (Text.size() > longestPaste)
        return refused(TColorRefusal::TooLong);
    // Trim from both ends without copying.
    qsizetype begin = 0;
    qsizetype end = Text.size();
    auto ignorable = [](QChar ch) { return ch.isSpace() || ch == u'"'; };
    while (begin < end && ignorable(Text[begin]))
        ++begin;
    while (end > begin && ignorable(Text[end - 1]))
        --end;
    if (end - begin > longestColour)
        return refused(TColorRefusal::TooLong);
    const QStringView text = Text.sliced(begin, end - begin);
    if (text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar ch) { return hexDigit(ch) >= 0; }))
        return readHex(text);
    const std::optional<std::vector<TToken>> tokens = TTokenizer(text).Tokens();
    if (!tokens)
        return refused(TColorRefusal::NotAColour);
    return readTokens(*tokens);
}

std::optional<TColor> Parse_Color_Text(QStringView Text)
{
    return Read_Color_Text(Text).Color;
}
