/*
 * Turns text into a colour, or into a refusal with the piece that could not be read.
 * Read_Drawn_Color trims the text, takes six bare hex digits directly, and otherwise has it cut
 * into tokens for a TReader. That reader descends through nested colours, its methods sharing one
 * cursor, one depth and one recorded fault. A function's contents are gathered first and then
 * sorted by the comma or the space grammar. Read_Color_Text builds on this and refuses what is not
 * opaque; Parse_Color_Text keeps only the colour.
 */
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

// Counted after trimming, so a short code among 2000 spaces still passes; longestPaste counts the
// text as it came.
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

// Gives -1 for what is no hex digit. hexColour has checked its digits with isHex before it
// multiplies the result.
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
        // A single digit stands for itself doubled, which is a factor of 17: F gives 255 and 8
        // gives 136, the same as 88.
        return pairs ? hexDigit(digits[2 * i]) * 16 + hexDigit(digits[2 * i + 1]) : hexDigit(digits[i]) * 17;
    };
    TCssColor c;
    c.Coords = {channel(0) / 255.0, channel(1) / 255.0, channel(2) / 255.0};
    c.Alpha = n == 4 || n == 8 ? channel(3) / 255.0 : 1;
    return c;
}

// One component as written: a value, or none.
struct TComponent {
    std::optional<TCssNumeric> Value; // nothing for none
    // Where the component stands in the token list, so that a refusal found later, in the grammar
    // or the units, can still point at it.
    std::size_t Token = 0;
};

// A relative colour's channel keywords and what they stand for.
struct TKeyword {
    const char *Name;
    double Value;
    // A missing channel used alone as a component stays none; inside a calculation it counts as 0.
    bool Missing;
};
using TKeywords = std::vector<TKeyword>;

// What a function's brackets hold, before the grammar of its form sorts
// it: components, and the commas or the slash between them.
struct TEntry {
    TCssKind Kind; // Number for a component, Comma or Slash
    TComponent Component;
};

// The components of a function in either form, sorted.
struct TComponents {
    std::vector<TComponent> Channels;
    std::optional<TComponent> Alpha;
    bool Commas = false;
};

TColorRefusal refusalOf(TCssFault fault)
{
    return fault == TCssFault::NeedsPage ? TColorRefusal::Evaluated : TColorRefusal::NotAColour;
}

TColorRefusal refusalOf(const TCssToken &token)
{
    return Css_Needs_Page(token) ? TColorRefusal::Evaluated : TColorRefusal::NotAColour;
}

// Full is what 100% stands for. An angle gives nothing, and the caller refuses the component for
// it.
std::optional<double> numberOrPercentage(const TCssNumeric &v, double full)
{
    if (v.Type == TCssType::Number)
        return v.Value;
    if (v.Type == TCssType::Percentage)
        return Css_Percentage(v.Value, full);
    return std::nullopt;
}

// Degrees; a hue that a calculation made infinite or NaN is 0.
std::optional<double> hueOf(const TCssNumeric &v)
{
    // A bare number counts as degrees, just as an angle does; a percentage has no meaning for a
    // hue.
    if (v.Type == TCssType::Percentage)
        return std::nullopt;
    return std::isfinite(v.Value) ? v.Value : 0.0;
}

// The comma form: rgb() with numbers alone or percentages alone, hsl()
// with percentages for saturation and lightness; no none anywhere.
bool legacyAllowed(TLegacyForm form, const TComponents &c)
{
    const auto none = [](const TComponent &x) { return !x.Value; };
    // This test has to come before typeOf, which reads Value without asking whether there is one.
    if (form == TLegacyForm::None || std::any_of(c.Channels.begin(), c.Channels.end(), none)
        || (c.Alpha && none(*c.Alpha)))
        return false;
    const auto typeOf = [&](std::size_t i) { return c.Channels[i].Value->Type; };
    // rgb(10%, 20, 30) is refused here for mixing types. The first channel is tested for an angle
    // because the two comparisons after it would let three angles through.
    if (form == TLegacyForm::Rgb)
        return typeOf(0) != TCssType::Angle && typeOf(1) == typeOf(0) && typeOf(2) == typeOf(0);
    // The hue's type is not tested here: hueOf refuses a percentage when the colour is built.
    return typeOf(1) == TCssType::Percentage && typeOf(2) == TCssType::Percentage;
}

// Reads one colour from a token list that it refers to and does not copy, so the list must outlive
// it. The cursor and the fault are not reset, so each text needs a new reader. A reading method
// that returns nothing has had the reason recorded through fail, and its callers pass the failure
// straight up.
class TReader
{
public:
    explicit TReader(const std::vector<TCssToken> &Tokens)
        : t(Tokens)
    {
    }

    TDrawnReading Read()
    {
        const std::optional<TCssColor> colour = readColour();
        // A complete colour with something after it is no colour: red blue is refused with blue as
        // the unread part.
        if (colour && at != t.size())
            return refused(TColorRefusal::NotAColour, at);
        if (!colour)
            return refused(fault, faultAt);
        // A colour that has no displayable sRGB value is refused as a whole, with no token to
        // blame.
        const std::optional<TCoords> shown = Shown_Srgb(*colour);
        if (!shown)
            return {std::nullopt, TColorRefusal::NotAColour, {}};
        // An alpha written as none is drawn fully transparent.
        const double alpha = colour->Missing[3] ? 0 : std::clamp(colour->Alpha, 0.0, 1.0);
        return {TDrawnColor{*shown, alpha}, TColorRefusal::None, {}};
    }

private:
    TDrawnReading refused(TColorRefusal why, std::size_t where) const
    {
        // Stays empty when the fault lies past the last token, as when the closing bracket is
        // absent. A function is shown by its name with empty brackets, whatever it held.
        QString unread;
        if (where < t.size()) {
            const TCssToken &token = t[where];
            unread = token.Kind == TCssKind::Function ? token.Name.toString() + QStringLiteral("()")
                                                      : token.Text.toString();
        }
        return {std::nullopt, why, unread};
    }

    // Keeps the first fault only, so a later call cannot move the reported place. The nullopt it
    // returns converts to any of the optional types here, which lets callers record and return in
    // one statement.
    std::nullopt_t fail(std::size_t where, TColorRefusal why = TColorRefusal::NotAColour)
    {
        if (fault == TColorRefusal::None) {
            fault = why;
            faultAt = where;
        }
        return std::nullopt;
    }

    // Both tests check the bounds first, so they may be asked when the tokens have run out.
    bool atKind(TCssKind kind) const { return at < t.size() && t[at].Kind == kind; }
    bool atIdent(const char *name) const { return at < t.size() && t[at].IsIdent(QLatin1String(name)); }

    // Reads a hash, a name or a function at the cursor and leaves the cursor after it. Origins and
    // the colours of a mix come through here too, which is how colours nest.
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
            return namedColour(first, here);
        case TCssKind::Function: {
            // Asked before the function is entered, so that a value only a page can work out gets
            // its own refusal and not that of an unknown function.
            if (Css_Needs_Page(first))
                return fail(here, TColorRefusal::Evaluated);
            // Sixteen levels are read and the seventeenth is refused, which bounds the recursion.
            // The count is not put back on this path, because a failure ends the whole reading.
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

    std::optional<TCssColor> namedColour(const TCssToken &name, std::size_t here)
    {
        // Has to come before the lookup of names, since Named_Color refuses transparent.
        if (name.Is(QLatin1String("transparent")))
            return Srgb_Color(clBlack, 0);
        if (Css_Needs_Page(name))
            return fail(here, TColorRefusal::Evaluated);
        // Tested before the fixed names, so that a colour that differs between desktops is refused
        // for that reason and not read as one value.
        if (Is_System_Color_Name(name.Name))
            return fail(here, TColorRefusal::SystemColor);
        if (const std::optional<TColor> named = Named_Color(name.Name))
            return Srgb_Color(*named);
        return fail(here);
    }

    std::optional<TCssColor> readFunction()
    {
        const std::size_t here = at;
        // The function token covers its opening bracket, so the cursor now stands on the first
        // thing inside.
        const TCssToken &name = t[at++];
        if (name.Is(QLatin1String("color-mix")))
            return readMix();
        if (name.Is(QLatin1String("color")))
            return readSpaceFunction(nullptr, here);
        if (const TSpaceInfo *space = Space_Of_Function(name.Name))
            return readSpaceFunction(space, here);
        return fail(here);
    }

    // rgb(), hsl(), ..., or color() (Own nothing) with its space named
    // inside; either of them relative to an origin.
    std::optional<TCssColor> readSpaceFunction(const TSpaceInfo *own, std::size_t function)
    {
        std::optional<TCssColor> origin;
        if (atIdent("from")) {
            ++at;
            // The origin is a whole colour of its own and may itself be relative or a mix.
            origin = readColour();
            if (!origin)
                return std::nullopt;
        }
        const TSpaceInfo *space = own;
        if (!own) {
            // color() names its space after the origin, so this comes second. A space that exists
            // but is not allowed in color() is refused like an unknown one.
            space = at < t.size() && t[at].Kind == TCssKind::Ident ? Space_Named(t[at].Name) : nullptr;
            if (!space || !space->InColor)
                return fail(at);
            ++at;
        }
        const double scale = own ? own->FunctionScale : 1;
        // The origin's values must be known before the components are read, since readComponent
        // and readMath look the channel words up in them.
        const TKeywords keywords = origin ? keywordsOf(*origin, *space, scale) : TKeywords{};
        const std::optional<TComponents> components = readComponents(keywords);
        if (!components)
            return std::nullopt;
        // Commas are for the plain old functions only: color(), a relative colour and a space
        // without that form are refused. The fault is put on the function, as no single component
        // is to blame.
        if (components->Commas
            && (origin || !own || !legacyAllowed(own->Legacy, *components)))
            return fail(function);
        return built(*space, scale, *components, origin ? &keywords : nullptr, own && !origin);
    }

    // A relative colour's keywords: the origin's components in the space
    // of the function, as the function counts them.
    static TKeywords keywordsOf(const TCssColor &origin, const TSpaceInfo &space, double scale)
    {
        const TCssColor o = Convert_Color(origin, space.Space);
        TKeywords keywords;
        for (std::size_t i = 0; i < 3; ++i) {
            double value = o.Coords[i] * scale;
            // A hue stands for its angle in [0, 360), whatever the origin
            // wrote: an origin of the same space is not converted.
            if (int(i) == Hue_Index(space.Space))
                value = Normal_Hue(value);
            keywords.push_back({space.Components[i].Keyword, value, o.Missing[i]});
        }
        // Must stay last: built finds the origin's alpha at index 3. Alpha is counted to 1 in
        // every function, so it takes no scale.
        keywords.push_back({"alpha", o.Alpha, o.Missing[3]});
        return keywords;
    }

    // Up to the closing bracket: the components with the commas, or the
    // slash, between them.
    std::optional<TComponents> readComponents(const TKeywords &keywords)
    {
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
                // A separator keeps its token position as well, so the grammar check can point at
                // a misplaced comma.
                entries.push_back({kind, {std::nullopt, at}});
                ++at;
                continue;
            }
            // The longest valid form has seven entries, four components and three commas. Once
            // nine are held, another component is refused without being read.
            if (entries.size() > 8)
                return fail(at);
            const std::optional<TComponent> c = readComponent(keywords);
            if (!c)
                return std::nullopt;
            entries.push_back({TCssKind::Number, *c});
        }
        // A single comma anywhere chooses the comma grammar, so rgb(1, 2 3) is judged by it and
        // refused at the 3.
        const bool commas = std::any_of(entries.begin(), entries.end(),
                                        [](const TEntry &e) { return e.Kind == TCssKind::Comma; });
        return commas ? commaForm(entries) : spaceForm(entries);
    }

    // c, c, c or c, c, c, alpha: a comma between each two and nowhere else.
    std::optional<TComponents> commaForm(const std::vector<TEntry> &entries)
    {
        TComponents out;
        out.Commas = true;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const bool separator = i % 2 == 1;
            // Odd places must hold commas and even places components. The second test is needed
            // because a slash at an even place is no comma and would pass the first.
            if ((entries[i].Kind == TCssKind::Comma) != separator || entries[i].Kind == TCssKind::Slash)
                return fail(entries[i].Component.Token);
            if (!separator)
                out.Channels.push_back(entries[i].Component);
        }
        // An even count means the list ends in a comma, as in 1, 2, 3, with its six entries. There
        // is at least one entry here, since a comma led to this form.
        if (entries.size() % 2 == 0)
            return fail(entries.back().Component.Token);
        if (out.Channels.size() == 4) {
            out.Alpha = out.Channels.back();
            out.Channels.pop_back();
        }
        if (out.Channels.size() != 3)
            return fail(entries.empty() ? at : entries.front().Component.Token);
        return out;
    }

    // c c c [/ alpha]
    std::optional<TComponents> spaceForm(const std::vector<TEntry> &entries)
    {
        TComponents out;
        const auto slash = std::find_if(entries.begin(), entries.end(),
                                        [](const TEntry &e) { return e.Kind == TCssKind::Slash; });
        for (auto e = entries.begin(); e != slash; ++e)
            out.Channels.push_back(e->Component);
        if (slash != entries.end()) {
            // Exactly one component may follow the slash: none, or another slash, is blamed on the
            // slash, and anything further on itself.
            if (std::next(slash) == entries.end() || std::next(slash)->Kind != TCssKind::Number)
                return fail(slash->Component.Token);
            if (std::next(slash, 2) != entries.end())
                return fail(std::next(slash, 2)->Component.Token);
            out.Alpha = std::next(slash)->Component;
        }
        // With too many channels the fourth is blamed. With too few it is the closing bracket,
        // which readComponents has just stepped over, hence at - 1.
        if (out.Channels.size() != 3)
            return fail(out.Channels.size() > 3 ? out.Channels[3].Token : at - 1);
        return out;
    }

    // The colour the components write in Space, each as the function
    // counts it; rgb()'s own channels are clamped, a relative colour's and
    // color()'s are left for gamut mapping.
    std::optional<TCssColor> built(const TSpaceInfo &space, double scale, const TComponents &c,
                                   const TKeywords *origin, bool clampRgb)
    {
        TCssColor out;
        out.Space = space.Space;
        for (std::size_t i = 0; i < 3; ++i) {
            const TComponent &component = c.Channels[i];
            if (!component.Value) {
                out.Missing[i] = true;
                continue;
            }
            // A full of 0 marks the hue, the one component that takes angles and no percentages.
            const double full = space.Components[i].Full;
            const std::optional<double> v = full == 0 ? hueOf(*component.Value)
                                                      : numberOrPercentage(*component.Value, full * scale);
            if (!v)
                return fail(component.Token);
            // Brings the function's count back to the space's own. With a full of 1 and a scale of
            // 255, 50% is read as 127.5 and stored as 0.5, and the number 127.5 gives the same.
            out.Coords[i] = *v / scale;
        }
        if (c.Alpha) {
            if (!c.Alpha->Value) {
                out.Missing[3] = true;
            } else {
                const std::optional<double> a = numberOrPercentage(*c.Alpha->Value, 1);
                if (!a)
                    return fail(c.Alpha->Token);
                out.Alpha = std::clamp(*a, 0.0, 1.0);
            }
        } else if (origin) {
            // Reached only when no alpha was written: a relative colour then inherits its
            // origin's, missing or not.
            out.Alpha = (*origin)[3].Value;
            out.Missing[3] = (*origin)[3].Missing;
        }
        Clamp_Components(out);
        // With a scale of 255, rgb(300 0 0) has a red of 300 / 255 and is cut to 1.
        if (clampRgb && space.Legacy == TLegacyForm::Rgb) {
            for (double &v : out.Coords)
                v = std::clamp(v, 0.0, 1.0);
        }
        return out;
    }

    // A number, a percentage, an angle, none, a channel keyword or a math
    // function.
    std::optional<TComponent> readComponent(const TKeywords &keywords)
    {
        const std::size_t here = at;
        const TCssToken &token = t[at];
        TComponent c;
        c.Token = here;
        switch (token.Kind) {
        case TCssKind::Number:
        case TCssKind::Percentage:
            ++at;
            c.Value = TCssNumeric{token.Value,
                                  token.Kind == TCssKind::Number ? TCssType::Number : TCssType::Percentage};
            return c;
        case TCssKind::Dimension:
            // A dimension that is no angle, such as 10px, is refused with the cursor still on it.
            if (const std::optional<double> degrees = Css_Angle_Degrees(token)) {
                ++at;
                c.Value = TCssNumeric{*degrees, TCssType::Angle};
                return c;
            }
            return fail(here, refusalOf(token));
        case TCssKind::Ident:
            ++at;
            if (token.Is(QLatin1String("none")))
                return c;
            for (const TKeyword &k : keywords) {
                if (token.Is(QLatin1String(k.Name))) {
                    // Leaving Value empty passes the origin's missing channel on as none.
                    if (!k.Missing)
                        c.Value = TCssNumeric{k.Value, TCssType::Number};
                    return c;
                }
            }
            return fail(here, refusalOf(token));
        case TCssKind::Function:
            if (!Is_Css_Math_Function(token))
                return fail(here, refusalOf(token));
            c.Value = readMath(keywords);
            // readMath has recorded the fault already, so nothing is added here.
            return c.Value ? std::optional<TComponent>(c) : std::nullopt;
        default:
            return fail(here);
        }
    }

    // A math function; what it makes NaN is 0.
    std::optional<TCssNumeric> readMath(const TKeywords &keywords)
    {
        // Lets a calculation use the channel words, as in calc(r / 2). A word that is no keyword
        // gives nothing back.
        TCssMath math(t, [&keywords](const TCssToken &word) -> std::optional<double> {
            for (const TKeyword &k : keywords) {
                if (word.Is(QLatin1String(k.Name)))
                    return k.Missing ? 0.0 : k.Value;
            }
            return std::nullopt;
        });
        std::optional<TCssNumeric> v = math.Read(at);
        if (!v)
            return fail(math.Fault_At(), refusalOf(math.Fault()));
        if (std::isnan(v->Value))
            v->Value = 0;
        return v;
    }

    // A percentage of a mix: a percentage from 0 to 100, or a calculation
    // that makes a percentage, clamped.
    std::optional<double> readMixPercentage()
    {
        // Called after startsMixPercentage has found a token here, so t[at] needs no check of
        // bounds.
        const std::size_t here = at;
        if (t[at].Kind == TCssKind::Percentage) {
            ++at;
            if (t[here].Value < 0 || t[here].Value > 100)
                return fail(here);
            return t[here].Value;
        }
        // Without an origin there are no channel words, so the calculation gets no lookup for
        // them.
        TCssMath math(t, {});
        const std::optional<TCssNumeric> v = math.Read(at);
        if (!v)
            return fail(math.Fault_At(), refusalOf(math.Fault()));
        if (v->Type != TCssType::Percentage)
            return fail(here);
        // NaN is caught first because clamp would hand it back unchanged.
        return std::isnan(v->Value) ? 0 : std::clamp(v->Value, 0.0, 100.0);
    }

    // Tells whether a percentage or a calculation comes next, so that readMixItem can leave it out
    // on either side of the colour.
    bool startsMixPercentage() const
    {
        return at < t.size() && (t[at].Kind == TCssKind::Percentage || Is_Css_Math_Function(t[at]));
    }

    // color-mix([in SPACE [METHOD hue],] COLOUR [P], ...): one colour or
    // more, in Oklab where no space is named.
    std::optional<TCssColor> readMix()
    {
        TCssSpace space = TCssSpace::Oklab;
        THueMethod method = THueMethod::Shorter;
        if (atIdent("in")) {
            ++at;
            // Once in is written, the space and the comma after it are required; the fault falls
            // wherever the cursor stopped.
            if (!readMixMethod(space, method) || !atKind(TCssKind::Comma))
                return fail(at);
            ++at;
        }
        std::vector<TMixItem> items;
        for (;;) {
            // Runs at least once and returns on failure, so Mix_Items always gets the one colour
            // it needs.
            std::optional<TMixItem> item = readMixItem();
            if (!item)
                return std::nullopt;
            items.push_back(*item);
            if (atKind(TCssKind::Close))
                break;
            if (!atKind(TCssKind::Comma))
                return fail(at);
            ++at;
        }
        ++at;
        return Mix_Items(space, method, items);
    }

    // Returns false without recording a fault, which readMix does for it. Space and method are
    // written as they are read.
    bool readMixMethod(TCssSpace &space, THueMethod &method)
    {
        const TSpaceInfo *named = at < t.size() && t[at].Kind == TCssKind::Ident ? Space_Named(t[at].Name) : nullptr;
        if (!named)
            return false;
        space = named->Space;
        ++at;
        // A method takes two words. Without both the space stands alone, and readMix then refuses
        // whatever follows it unless that is a comma.
        if (!(at + 1 < t.size() && t[at].Kind == TCssKind::Ident && t[at + 1].IsIdent(QLatin1String("hue"))))
            return true;
        static const struct {
            const char *name;
            THueMethod method;
        } methods[] = {{"shorter", THueMethod::Shorter},
                       {"longer", THueMethod::Longer},
                       {"increasing", THueMethod::Increasing},
                       {"decreasing", THueMethod::Decreasing}};
        const auto known = std::find_if(std::begin(methods), std::end(methods),
                                        [&](const auto &m) { return t[at].Is(QLatin1String(m.name)); });
        // A method is refused for a space that has no hue, as in srgb longer hue, even when its
        // word is known.
        if (Hue_Index(space) < 0 || known == std::end(methods))
            return false;
        method = known->method;
        at += 2;
        return true;
    }

    // A colour and its percentage, either way round.
    std::optional<TMixItem> readMixItem()
    {
        if (at >= t.size())
            return fail(at);
        TMixItem item;
        // The assignment runs only if a percentage starts here, so an absent one is no failure but
        // an unreadable one is.
        if (startsMixPercentage() && !(item.Percentage = readMixPercentage()))
            return std::nullopt;
        const std::optional<TCssColor> c = readColour();
        if (!c)
            return std::nullopt;
        item.Color = *c;
        // Looked for only when none came first. In 10% red 20% the second stays unread, and
        // readMix refuses it as neither a comma nor the end.
        if (!item.Percentage && startsMixPercentage() && !(item.Percentage = readMixPercentage()))
            return std::nullopt;
        return item;
    }

    const std::vector<TCssToken> &t;
    std::size_t at = 0;
    int depth = 0;
    TColorRefusal fault = TColorRefusal::None;
    std::size_t faultAt = 0;
};

} // namespace

TDrawnReading Read_Drawn_Color(QStringView Text)
{
    if (Text.size() > longestPaste)
        return {std::nullopt, TColorRefusal::TooLong, {}};
    // Trim from both ends without copying.
    qsizetype begin = 0;
    qsizetype end = Text.size();
    // Quotes are dropped along with white space, so a code in the form Color_Code_Text writes can
    // be pasted back.
    auto ignorable = [](QChar ch) { return ch.isSpace() || ch == u'"'; };
    while (begin < end && ignorable(Text[begin]))
        ++begin;
    while (end > begin && ignorable(Text[end - 1]))
        --end;
    if (end - begin > longestColour)
        return {std::nullopt, TColorRefusal::TooLong, {}};
    const QStringView text = Text.sliced(begin, end - begin);
    // Six digits without a # are taken as a colour; other lengths need the #. Tested before the
    // tokens, because digits alone would be read there as a number.
    if (text.size() == 6 && std::all_of(text.begin(), text.end(), isHex))
        return {TDrawnColor{hexColour(text)->Coords, 1}, TColorRefusal::None, {}};
    const std::optional<std::vector<TCssToken>> tokens = Css_Tokens(text);
    if (!tokens || tokens->empty())
        return {std::nullopt, TColorRefusal::NotAColour, {}};
    return TReader(*tokens).Read();
}

TColorReading Read_Color_Text(QStringView Text)
{
    const TDrawnReading drawn = Read_Drawn_Color(Text);
    if (!drawn.Color)
        return {std::nullopt, drawn.Refusal, drawn.Unread};
    // A colour name alone is the one place transparent is refused for
    // what it is, its name the part refused.
    if (!(drawn.Color->Alpha >= opaqueEnough)) {
        const QString trimmed = Text.trimmed().toString();
        const bool named = trimmed.compare(QLatin1String("transparent"), Qt::CaseInsensitive) == 0;
        return {std::nullopt, TColorRefusal::Transparent, named ? trimmed : QString()};
    }
    // Only here is the colour rounded to 8-bit levels; Read_Drawn_Color hands back the unrounded
    // channels with their alpha.
    return {Nearest_Levels(drawn.Color->Srgb), TColorRefusal::None, {}};
}

std::optional<TColor> Parse_Color_Text(QStringView Text)
{
    // Drops the reason for a refusal, for callers that need only the colour or nothing.
    return Read_Color_Text(Text).Color;
}
