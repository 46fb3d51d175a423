#include "CssMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;
// Brackets within brackets: more than any calculation a person writes,
// few enough for the stack.
constexpr int deepest = 32;

bool isAny(const TCssToken &t, std::initializer_list<const char *> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char *name) { return t.Is(QLatin1String(name)); });
}

double radians(const TCssNumeric &n)
{
    return n.Type == TCssType::Angle ? n.Value * pi / 180 : n.Value;
}

bool allOfType(const std::vector<TCssNumeric> &args, TCssType type)
{
    return std::all_of(args.begin(), args.end(), [&](const TCssNumeric &a) { return a.Type == type; });
}

// round() to a multiple of Step, as CSS Values 4 defines each strategy;
// "nearest" takes the multiple towards +infinity on a tie.
double roundTo(const TCssToken *strategy, double value, double step)
{
    if (step == 0 || std::isnan(value) || std::isnan(step))
        return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(value))
        return std::isinf(step) ? std::numeric_limits<double>::quiet_NaN() : value;
    step = std::abs(step);
    if (std::isinf(step)) {
        // Only 0 and the infinities are multiples of an infinite step.
        const bool up = strategy && strategy->Is(QLatin1String("up"));
        const bool down = strategy && strategy->Is(QLatin1String("down"));
        if (value == 0)
            return value;
        if (value > 0)
            return up ? step : 0.0;
        return down ? -step : -0.0;
    }
    const double lower = std::floor(value / step) * step;
    const double upper = lower + step;
    if (!strategy || strategy->Is(QLatin1String("nearest")))
        return value - lower < upper - value ? lower : upper;
    if (strategy->Is(QLatin1String("up")))
        return value == lower ? lower : upper;
    if (strategy->Is(QLatin1String("down")))
        return lower;
    return std::abs(lower) < std::abs(upper) || value == lower ? lower : upper; // to-zero
}

} // namespace

TCssMath::TCssMath(const std::vector<TCssToken> &Tokens, TCssKeywords Keywords)
    : tokens(Tokens)
    , keywords(std::move(Keywords))
{
}

std::nullopt_t TCssMath::fail(std::size_t where, TCssFault why)
{
    if (!failed) {
        failed = true;
        fault = why;
        faultAt = std::min(where, tokens.empty() ? 0 : tokens.size() - 1);
    }
    return std::nullopt;
}

std::optional<TCssNumeric> TCssMath::Read(std::size_t &At)
{
    at = At;
    const std::optional<TCssNumeric> result = function();
    At = at;
    return result;
}

// The arguments of a function up to its closing bracket, each a sum,
// separated by commas.
std::optional<std::vector<TCssNumeric>> TCssMath::arguments()
{
    std::vector<TCssNumeric> args;
    for (;;) {
        const std::optional<TCssNumeric> arg = sum();
        if (!arg)
            return std::nullopt;
        args.push_back(*arg);
        if (at >= tokens.size())
            return fail(at);
        if (tokens[at].Kind == TCssKind::Close) {
            ++at;
            return args;
        }
        if (tokens[at].Kind != TCssKind::Comma)
            return fail(at);
        ++at;
    }
}

std::optional<TCssNumeric> TCssMath::function()
{
    const std::size_t start = at;
    const TCssToken &name = tokens[at++];
    if (Css_Needs_Page(name))
        return fail(start, TCssFault::NeedsPage);
    if (!Is_Css_Math_Function(name))
        return fail(start);
    if (++depth > deepest)
        return fail(start);
    struct TLeave {
        int &depth;
        ~TLeave() { --depth; }
    } leave{depth};

    // round() may start with its strategy.
    const TCssToken *strategy = nullptr;
    if (name.Is(QLatin1String("round")) && at + 1 < tokens.size() && tokens[at].Kind == TCssKind::Ident
        && isAny(tokens[at], {"nearest", "up", "down", "to-zero"}) && tokens[at + 1].Kind == TCssKind::Comma) {
        strategy = &tokens[at];
        at += 2;
    }
    const std::optional<std::vector<TCssNumeric>> parsed = arguments();
    if (!parsed)
        return std::nullopt;
    const std::vector<TCssNumeric> &a = *parsed;
    const std::size_t n = a.size();
    const TCssType first = a[0].Type;
    const auto same = [&] { return allOfType(a, first); };
    const auto number = [](double v) { return TCssNumeric{v, TCssType::Number}; };
    const auto angle = [](double radians) { return TCssNumeric{radians * 180 / pi, TCssType::Angle}; };

    if (name.Is(QLatin1String("calc")) && n == 1)
        return a[0];
    if ((name.Is(QLatin1String("min")) || name.Is(QLatin1String("max"))) && same()) {
        const bool min = name.Is(QLatin1String("min"));
        double v = a[0].Value;
        for (const TCssNumeric &x : a) {
            if (std::isnan(x.Value) || std::isnan(v))
                v = std::numeric_limits<double>::quiet_NaN();
            else
                v = min ? std::min(v, x.Value) : std::max(v, x.Value);
        }
        return TCssNumeric{v, first};
    }
    if (name.Is(QLatin1String("clamp")) && n == 3 && same()) {
        if (std::isnan(a[0].Value) || std::isnan(a[1].Value) || std::isnan(a[2].Value))
            return TCssNumeric{std::numeric_limits<double>::quiet_NaN(), first};
        return TCssNumeric{std::max(a[0].Value, std::min(a[1].Value, a[2].Value)), first};
    }
    if (name.Is(QLatin1String("round")) && (n == 2 ? same() : n == 1 && first == TCssType::Number))
        return TCssNumeric{roundTo(strategy, a[0].Value, n == 2 ? a[1].Value : 1), first};
    if ((name.Is(QLatin1String("mod")) || name.Is(QLatin1String("rem"))) && n == 2 && same()) {
        const double x = a[0].Value;
        const double y = a[1].Value;
        if (y == 0 || std::isinf(x))
            return TCssNumeric{std::numeric_limits<double>::quiet_NaN(), first};
        if (name.Is(QLatin1String("rem")))
            return TCssNumeric{std::isinf(y) ? x : std::fmod(x, y), first};
        // mod() takes the sign of its divisor.
        if (std::isinf(y))
            return TCssNumeric{(x == 0 || (x > 0) == (y > 0)) ? x : std::numeric_limits<double>::quiet_NaN(), first};
        double r = std::fmod(x, y);
        if (r != 0 && (r < 0) != (y < 0))
            r += y;
        return TCssNumeric{r, first};
    }
    if (name.Is(QLatin1String("abs")) && n == 1)
        return TCssNumeric{std::abs(a[0].Value), first};
    if (name.Is(QLatin1String("sign")) && n == 1) {
        const double v = a[0].Value;
        return number(std::isnan(v) ? v : v > 0 ? 1.0 : v < 0 ? -1.0 : v);
    }
    if (isAny(name, {"sin", "cos", "tan"}) && n == 1 && first != TCssType::Percentage) {
        const double r = radians(a[0]);
        return number(name.Is(QLatin1String("sin")) ? std::sin(r) : name.Is(QLatin1String("cos")) ? std::cos(r) : std::tan(r));
    }
    if (isAny(name, {"asin", "acos", "atan"}) && n == 1 && first == TCssType::Number) {
        const double v = a[0].Value;
        return angle(name.Is(QLatin1String("asin")) ? std::asin(v) : name.Is(QLatin1String("acos")) ? std::acos(v) : std::atan(v));
    }
    if (name.Is(QLatin1String("atan2")) && n == 2 && same())
        return angle(std::atan2(a[0].Value, a[1].Value));
    if (name.Is(QLatin1String("pow")) && n == 2 && allOfType(a, TCssType::Number))
        return number(std::pow(a[0].Value, a[1].Value));
    if (name.Is(QLatin1String("sqrt")) && n == 1 && first == TCssType::Number)
        return number(std::sqrt(a[0].Value));
    if (name.Is(QLatin1String("hypot")) && same()) {
        double sumOfSquares = 0;
        for (const TCssNumeric &x : a)
            sumOfSquares += x.Value * x.Value;
        return TCssNumeric{std::sqrt(sumOfSquares), first};
    }
    if (name.Is(QLatin1String("log")) && (n == 1 || n == 2) && allOfType(a, TCssType::Number))
        return number(n == 1 ? std::log(a[0].Value) : std::log(a[0].Value) / std::log(a[1].Value));
    if (name.Is(QLatin1String("exp")) && n == 1 && first == TCssType::Number)
        return number(std::exp(a[0].Value));
    return fail(start); // the wrong number of arguments, or of the wrong types
}

// Terms joined by + and -, which CSS wants white space on both sides of.
std::optional<TCssNumeric> TCssMath::sum()
{
    std::optional<TCssNumeric> left = product();
    while (left && at < tokens.size()
           && (tokens[at].Kind == TCssKind::Plus || tokens[at].Kind == TCssKind::Minus)) {
        const std::size_t op = at++;
        if (!tokens[op].SpaceBefore || at >= tokens.size() || !tokens[at].SpaceBefore)
            return fail(op);
        const std::optional<TCssNumeric> right = product();
        if (!right)
            return std::nullopt;
        if (right->Type != left->Type)
            return fail(op);
        left->Value += tokens[op].Kind == TCssKind::Plus ? right->Value : -right->Value;
    }
    return left;
}

std::optional<TCssNumeric> TCssMath::product()
{
    std::optional<TCssNumeric> left = value();
    while (left && at < tokens.size()
           && (tokens[at].Kind == TCssKind::Star || tokens[at].Kind == TCssKind::Slash)) {
        const std::size_t op = at++;
        const std::optional<TCssNumeric> right = value();
        if (!right)
            return std::nullopt;
        if (tokens[op].Kind == TCssKind::Star) {
            if (left->Type != TCssType::Number && right->Type != TCssType::Number)
                return fail(op);
            left = TCssNumeric{left->Value * right->Value,
                               left->Type == TCssType::Number ? right->Type : left->Type};
        } else {
            if (right->Type != TCssType::Number)
                return fail(op);
            left->Value /= right->Value;
        }
    }
    return left;
}

std::optional<TCssNumeric> TCssMath::value()
{
    if (at >= tokens.size())
        return fail(at);
    const std::size_t here = at;
    const TCssToken &t = tokens[at];
    switch (t.Kind) {
    case TCssKind::Number:
        ++at;
        return TCssNumeric{t.Value, TCssType::Number};
    case TCssKind::Percentage:
        ++at;
        return TCssNumeric{t.Value, TCssType::Percentage};
    case TCssKind::Dimension:
        if (const std::optional<double> degrees = Css_Angle_Degrees(t)) {
            ++at;
            return TCssNumeric{*degrees, TCssType::Angle};
        }
        return fail(here, Css_Needs_Page(t) ? TCssFault::NeedsPage : TCssFault::Unreadable);
    case TCssKind::Open: {
        if (++depth > deepest)
            return fail(here);
        ++at;
        const std::optional<TCssNumeric> inner = sum();
        --depth;
        if (!inner)
            return std::nullopt;
        if (at >= tokens.size() || tokens[at].Kind != TCssKind::Close)
            return fail(at);
        ++at;
        return inner;
    }
    case TCssKind::Function:
        return function();
    case TCssKind::Ident: {
        ++at;
        if (keywords) {
            if (const std::optional<double> v = keywords(t))
                return TCssNumeric{*v, TCssType::Number};
        }
        if (t.Is(QLatin1String("e")))
            return TCssNumeric{std::exp(1.0), TCssType::Number};
        if (t.Is(QLatin1String("pi")))
            return TCssNumeric{pi, TCssType::Number};
        if (t.Is(QLatin1String("infinity")))
            return TCssNumeric{std::numeric_limits<double>::infinity(), TCssType::Number};
        if (t.Is(QLatin1String("-infinity")))
            return TCssNumeric{-std::numeric_limits<double>::infinity(), TCssType::Number};
        if (t.Is(QLatin1String("nan")))
            return TCssNumeric{std::numeric_limits<double>::quiet_NaN(), TCssType::Number};
        return fail(here, Css_Needs_Page(t) ? TCssFault::NeedsPage : TCssFault::Unreadable);
    }
    default:
        return fail(here);
    }
}

bool Is_Css_Math_Function(const TCssToken &Token)
{
    return Token.Kind == TCssKind::Function
           && isAny(Token, {"calc", "min", "max", "clamp", "round", "mod", "rem", "abs", "sign", "sin", "cos", "tan",
                            "asin", "acos", "atan", "atan2", "pow", "sqrt", "hypot", "log", "exp"});
}

bool Css_Needs_Page(const TCssToken &Token)
{
    switch (Token.Kind) {
    case TCssKind::Function:
        return isAny(Token, {"var", "env", "attr", "if", "inherit", "sibling-index", "sibling-count", "light-dark"});
    case TCssKind::Ident:
        return Token.Is(QLatin1String("currentcolor"));
    case TCssKind::Dimension:
        // The lengths relative to a font, a line, the viewport or a container.
        return isAny(Token, {"em",  "rem",  "ex",  "rex",   "cap",   "rcap", "ch",   "rch",   "ic",    "ric",
                             "lh",  "rlh",  "vw",  "vh",    "vi",    "vb",   "vmin", "vmax",  "svw",   "svh",
                             "lvw", "lvh",  "dvw", "dvh",   "svmin", "svmax", "lvmin", "lvmax", "dvmin", "dvmax",
                             "cqw", "cqh",  "cqi", "cqb",   "cqmin", "cqmax"});
    default:
        return false;
    }
}

std::optional<double> Css_Angle_Degrees(const TCssToken &Dimension)
{
    if (Dimension.Kind != TCssKind::Dimension)
        return std::nullopt;
    if (Dimension.Is(QLatin1String("deg")))
        return Dimension.Value;
    if (Dimension.Is(QLatin1String("grad")))
        return Dimension.Value * 0.9;
    if (Dimension.Is(QLatin1String("rad")))
        return Dimension.Value * 180 / pi;
    if (Dimension.Is(QLatin1String("turn")))
        return Dimension.Value * 360;
    return std::nullopt;
}
