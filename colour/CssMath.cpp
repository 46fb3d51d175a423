/*
 * Evaluates CSS math functions by recursive descent straight over a token list, without building a
 * tree. Read() enters at function(), whose arguments are each a sum() of product()s of value()s,
 * and value() leads back to sum() for a bracket or to function() for a nested call. All of them
 * share the cursor at, which each moves past what it has read, and the count depth. The table
 * mathFunctions checks the number and types of the arguments and computes the result. A failure is
 * recorded by fail() and travels up as an empty optional. Angles are held in degrees throughout
 * and become radians only for the trigonometric functions.
 */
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

// A plain number already counts as radians, so only an angle, held in degrees, is converted:
// sin(30deg) and sin(0.5236) both give about 0.5.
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
    // The cases that give no multiple are settled before the division below: a step of 0 would
    // divide by zero, and NaN on either side gives NaN.
    if (step == 0 || std::isnan(value) || std::isnan(step))
        return std::numeric_limits<double>::quiet_NaN();
    // An infinite value is its own nearest multiple of any finite step; with an infinite step as
    // well the result is undefined, so NaN.
    if (std::isinf(value))
        return std::isinf(step) ? std::numeric_limits<double>::quiet_NaN() : value;
    // The sign of the step makes no difference to which multiples there are; with a positive step,
    // lower is below upper for the choices that follow.
    step = std::abs(step);
    if (std::isinf(step)) {
        // Only 0 and the infinities are multiples of an infinite step.
        const bool up = strategy && strategy->Is(QLatin1String("up"));
        const bool down = strategy && strategy->Is(QLatin1String("down"));
        // Returned as it came, so that a negative zero keeps its sign.
        if (value == 0)
            return value;
        if (value > 0)
            return up ? step : 0.0;
        // A negative value that is not rounded down goes to negative zero, which keeps the side it
        // came from: 1 divided by it is -infinity.
        return down ? -step : -0.0;
    }
    // The value lies between these two neighbouring multiples: for -2.5 with step 1 they are -3
    // and -2. Nearest finds both 0.5 away and takes upper, -2; down takes -3; to-zero takes -2,
    // the smaller in size.
    const double lower = std::floor(value / step) * step;
    const double upper = lower + step;
    if (!strategy || strategy->Is(QLatin1String("nearest")))
        return value - lower < upper - value ? lower : upper;
    // A value that is a multiple already must stay, since upper is a whole step further on even
    // then.
    if (strategy->Is(QLatin1String("up")))
        return value == lower ? lower : upper;
    if (strategy->Is(QLatin1String("down")))
        return lower;
    return std::abs(lower) < std::abs(upper) || value == lower ? lower : upper; // to-zero
}


using TArgs = std::vector<TCssNumeric>;
using TResult = std::optional<TCssNumeric>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TCssNumeric number(double v)
{
    return {v, TCssType::Number};
}

// Takes radians, as the standard library returns them, and stores degrees, the unit every Angle
// here is held in.
TCssNumeric angle(double radians)
{
    return {radians * 180 / pi, TCssType::Angle};
}

// The arguments of one type, as min(), max(), clamp() and hypot() take them.
bool same(const TArgs &a)
{
    // Reads a[0], so the list must not be empty; arguments() sees to that, as it fails unless it
    // reads at least one sum.
    return allOfType(a, a[0].Type);
}

TResult minOrMax(const TArgs &a, bool min)
{
    if (!same(a))
        return std::nullopt;
    double v = a[0].Value;
    // NaN is tested for by hand because std::min and std::max compare with <, which is false for
    // NaN, so that their result would depend on the order of the arguments.
    for (const TCssNumeric &x : a)
        v = std::isnan(x.Value) || std::isnan(v) ? nan : min ? std::min(v, x.Value) : std::max(v, x.Value);
    return TCssNumeric{v, a[0].Type};
}

TResult clampOf(const TArgs &a)
{
    if (a.size() != 3 || !same(a))
        return std::nullopt;
    if (std::isnan(a[0].Value) || std::isnan(a[1].Value) || std::isnan(a[2].Value))
        return TCssNumeric{nan, a[0].Type};
    // The lower bound is applied last and so wins where the bounds cross: clamp(10, 5, 3) takes
    // min(5, 3) = 3, then max(10, 3) = 10.
    return TCssNumeric{std::max(a[0].Value, std::min(a[1].Value, a[2].Value)), a[0].Type};
}

// mod() takes the sign of its divisor, rem() of its dividend.
TResult modOrRem(const TArgs &a, bool mod)
{
    if (a.size() != 2 || !same(a))
        return std::nullopt;
    const double x = a[0].Value;
    const double y = a[1].Value;
    const auto of = [&](double v) { return TCssNumeric{v, a[0].Type}; };
    // Neither a division by zero nor an infinite dividend leaves a remainder.
    if (y == 0 || std::isinf(x))
        return of(nan);
    if (!mod)
        return of(std::isinf(y) ? x : std::fmod(x, y));
    // With an infinite divisor a dividend of the same sign, or zero, is its own remainder; one of
    // the other sign would have to be moved by infinity, so the result is NaN.
    if (std::isinf(y))
        return of((x == 0 || (x > 0) == (y > 0)) ? x : nan);
    // std::fmod takes the sign of the dividend, so a remainder whose sign differs from the
    // divisor's is moved by one divisor: mod(-18, 5) has -3 and gives 2, while rem(-18, 5) stays
    // -3.
    double r = std::fmod(x, y);
    if (r != 0 && (r < 0) != (y < 0))
        r += y;
    return of(r);
}

TResult signOf(const TArgs &a)
{
    if (a.size() != 1)
        return std::nullopt;
    const double v = a[0].Value;
    // The result is a plain number whatever the type of the argument. Zero is passed through as v,
    // so that negative zero keeps its sign, and so is NaN.
    return number(std::isnan(v) ? v : v > 0 ? 1.0 : v < 0 ? -1.0 : v);
}

TResult hypotOf(const TArgs &a)
{
    if (!same(a))
        return std::nullopt;
    double sumOfSquares = 0;
    for (const TCssNumeric &x : a)
        sumOfSquares += x.Value * x.Value;
    return TCssNumeric{std::sqrt(sumOfSquares), a[0].Type};
}

// A function of one number or angle that gives a number (sin(), cos(), tan()).
template <double (*F)(double)>
TResult trigonometric(const TArgs &a)
{
    // Numbers and angles are both taken, as radians() tells them apart; a percentage has no
    // meaning as an angle.
    if (a.size() != 1 || a[0].Type == TCssType::Percentage)
        return std::nullopt;
    return number(F(radians(a[0])));
}

// A function of one number that gives an angle (asin(), acos(), atan()).
template <double (*F)(double)>
TResult inverseTrigonometric(const TArgs &a)
{
    if (a.size() != 1 || a[0].Type != TCssType::Number)
        return std::nullopt;
    return angle(F(a[0].Value));
}

// A function of one number that gives a number (sqrt(), exp()).
template <double (*F)(double)>
TResult ofNumber(const TArgs &a)
{
    if (a.size() != 1 || a[0].Type != TCssType::Number)
        return std::nullopt;
    return number(F(a[0].Value));
}

// The standard library overloads these names for several types; the wrappers give the templates
// above one function each from double to double.
double sinOf(double v) { return std::sin(v); }
double cosOf(double v) { return std::cos(v); }
double tanOf(double v) { return std::tan(v); }
double asinOf(double v) { return std::asin(v); }
double acosOf(double v) { return std::acos(v); }
double atanOf(double v) { return std::atan(v); }
double sqrtOf(double v) { return std::sqrt(v); }
double expOf(double v) { return std::exp(v); }

// One row of the table. Evaluate returns nothing where the number or types of the arguments are
// wrong, which function() turns into a fault at the function's name. The strategy is null unless
// round() was given one.
struct TMathFunction {
    const char *Name;
    TResult (*Evaluate)(const TArgs &, const TCssToken *strategy);
};

// The math functions of CSS Values 4, each with its arguments' rule.
const TMathFunction mathFunctions[] = {
    {"calc", [](const TArgs &a, const TCssToken *) { return a.size() == 1 ? TResult(a[0]) : std::nullopt; }},
    {"min", [](const TArgs &a, const TCssToken *) { return minOrMax(a, true); }},
    {"max", [](const TArgs &a, const TCssToken *) { return minOrMax(a, false); }},
    {"clamp", [](const TArgs &a, const TCssToken *) { return clampOf(a); }},
    {"round",
     [](const TArgs &a, const TCssToken *strategy) -> TResult {
         // Two arguments must share a type, while the step may be left out only for a plain
         // number, where it is 1: round(2.6) gives 3, but round(15deg) is refused.
         if (a.size() == 2 ? !same(a) : !(a.size() == 1 && a[0].Type == TCssType::Number))
             return std::nullopt;
         return TCssNumeric{roundTo(strategy, a[0].Value, a.size() == 2 ? a[1].Value : 1), a[0].Type};
     }},
    {"mod", [](const TArgs &a, const TCssToken *) { return modOrRem(a, true); }},
    {"rem", [](const TArgs &a, const TCssToken *) { return modOrRem(a, false); }},
    {"abs",
     [](const TArgs &a, const TCssToken *) {
         return a.size() == 1 ? TResult(TCssNumeric{std::abs(a[0].Value), a[0].Type}) : std::nullopt;
     }},
    {"sign", [](const TArgs &a, const TCssToken *) { return signOf(a); }},
    {"sin", [](const TArgs &a, const TCssToken *) { return trigonometric<sinOf>(a); }},
    {"cos", [](const TArgs &a, const TCssToken *) { return trigonometric<cosOf>(a); }},
    {"tan", [](const TArgs &a, const TCssToken *) { return trigonometric<tanOf>(a); }},
    {"asin", [](const TArgs &a, const TCssToken *) { return inverseTrigonometric<asinOf>(a); }},
    {"acos", [](const TArgs &a, const TCssToken *) { return inverseTrigonometric<acosOf>(a); }},
    {"atan", [](const TArgs &a, const TCssToken *) { return inverseTrigonometric<atanOf>(a); }},
    {"atan2",
     [](const TArgs &a, const TCssToken *) {
         // Only the ratio and signs of the two count, so any shared type will do: atan2(10%, 10%)
         // gives 45deg.
         return a.size() == 2 && same(a) ? TResult(angle(std::atan2(a[0].Value, a[1].Value))) : std::nullopt;
     }},
    {"pow",
     [](const TArgs &a, const TCssToken *) {
         return a.size() == 2 && allOfType(a, TCssType::Number) ? TResult(number(std::pow(a[0].Value, a[1].Value)))
                                                                : std::nullopt;
     }},
    {"sqrt", [](const TArgs &a, const TCssToken *) { return ofNumber<sqrtOf>(a); }},
    {"hypot", [](const TArgs &a, const TCssToken *) { return hypotOf(a); }},
    {"log",
     [](const TArgs &a, const TCssToken *) -> TResult {
         if ((a.size() != 1 && a.size() != 2) || !allOfType(a, TCssType::Number))
             return std::nullopt;
         // With a second argument the base is changed by division: log(8, 2) is about 2.079 /
         // 0.693 = 3.
         return number(a.size() == 1 ? std::log(a[0].Value) : std::log(a[0].Value) / std::log(a[1].Value));
     }},
    {"exp", [](const TArgs &a, const TCssToken *) { return ofNumber<expOf>(a); }},
};

// Finds the row for a function token, or null for any other token or an unknown name. The parser
// and Is_Css_Math_Function() both ask here, so they agree on which names are math functions.
const TMathFunction *mathFunction(const TCssToken &t)
{
    if (t.Kind != TCssKind::Function)
        return nullptr;
    for (const TMathFunction &f : mathFunctions) {
        if (t.Is(QLatin1String(f.Name)))
            return &f;
    }
    return nullptr;
}

} // namespace

TCssMath::TCssMath(const std::vector<TCssToken> &Tokens, TCssKeywords Keywords)
    : tokens(Tokens)
    , keywords(std::move(Keywords))
{
}

// Keeps the first fault and where it lies; later calls change nothing. It returns nullopt so that
// a caller can record and leave in one statement. A position past the end, as when a bracket is
// never closed, is moved to the last token: with 5 tokens, 5 becomes 4.
std::nullopt_t TCssMath::fail(std::size_t where, TCssFault why)
{
    if (!failed) {
        failed = true;
        fault = why;
        faultAt = std::min(where, tokens.empty() ? 0 : tokens.size() - 1);
    }
    return std::nullopt;
}

// At must be the index of the function's token, as function() reads it without a bounds check.
// Afterwards At is just past the closing bracket, or wherever reading stopped if it failed.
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
        // A sum is needed before the closing bracket is looked for, so an empty list, as in
        // calc(), fails, and so does a comma with nothing after it.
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
    // Asked before the table, so that var() and its like are reported as needing the page and not
    // as unreadable.
    if (Css_Needs_Page(name))
        return fail(start, TCssFault::NeedsPage);
    const TMathFunction *f = mathFunction(name);
    if (!f || ++depth > deepest)
        return fail(start);
    // Gives the level back on every way out from here on, so that functions side by side do not
    // add up; only nesting counts, together with the plain brackets in value().
    struct TLeave {
        int &depth;
        ~TLeave() { --depth; }
    } leave{depth};

    // round() may start with its strategy.
    const TCssToken *strategy = nullptr;
    // The word is taken as a strategy only when a comma follows; otherwise it is left for value()
    // to read. Word and comma are both skipped, so round(up, 2.3) has the single argument 2.3 and
    // gives 3.
    if (name.Is(QLatin1String("round")) && at + 1 < tokens.size() && tokens[at].Kind == TCssKind::Ident
        && isAny(tokens[at], {"nearest", "up", "down", "to-zero"}) && tokens[at + 1].Kind == TCssKind::Comma) {
        strategy = &tokens[at];
        at += 2;
    }
    const std::optional<TArgs> parsed = arguments();
    if (!parsed)
        return std::nullopt;
    const TResult result = f->Evaluate(*parsed, strategy);
    // The wrong number of arguments, or of the wrong types.
    return result ? result : fail(start);
}

// Terms joined by + and -, which CSS wants white space on both sides of.
std::optional<TCssNumeric> TCssMath::sum()
{
    std::optional<TCssNumeric> left = product();
    while (left && at < tokens.size()
           && (tokens[at].Kind == TCssKind::Plus || tokens[at].Kind == TCssKind::Minus)) {
        const std::size_t op = at++;
        // The white space after the operator is the SpaceBefore of the token that follows it,
        // hence the check that there is one.
        if (!tokens[op].SpaceBefore || at >= tokens.size() || !tokens[at].SpaceBefore)
            return fail(op);
        const std::optional<TCssNumeric> right = product();
        if (!right)
            return std::nullopt;
        // Nothing is converted between types, so 50% + 1 fails at its operator.
        if (right->Type != left->Type)
            return fail(op);
        left->Value += tokens[op].Kind == TCssKind::Plus ? right->Value : -right->Value;
    }
    return left;
}

// Factors joined by * and /, their units multiplied and divided as CSS
// Values 4 types them: an angle over an angle is a number.  What is left
// must be a number, a percentage or an angle.
std::optional<TCssNumeric> TCssMath::product()
{
    std::optional<TCssNumeric> left = value();
    if (!left)
        return std::nullopt;
    // The powers of each unit are counted over the whole product and judged only at its end, so
    // that a step in between may hold more than one: 2deg * 3deg / 1deg counts 1, 2, 1 and gives
    // 6deg. 90deg / 45deg counts down to 0 and gives the number 2, while 10% * 10% ends at 2 and
    // fails.
    int angles = left->Type == TCssType::Angle ? 1 : 0;
    int percents = left->Type == TCssType::Percentage ? 1 : 0;
    std::size_t lastOp = at;
    while (at < tokens.size() && (tokens[at].Kind == TCssKind::Star || tokens[at].Kind == TCssKind::Slash)) {
        lastOp = at++;
        const std::optional<TCssNumeric> right = value();
        if (!right)
            return std::nullopt;
        const int power = tokens[lastOp].Kind == TCssKind::Star ? 1 : -1;
        angles += right->Type == TCssType::Angle ? power : 0;
        percents += right->Type == TCssType::Percentage ? power : 0;
        // Dividing by zero is not a fault: it gives an infinity or NaN, which are values in CSS
        // calculations.
        left->Value = power > 0 ? left->Value * right->Value : left->Value / right->Value;
    }
    if (angles == 0 && percents == 0)
        return TCssNumeric{left->Value, TCssType::Number};
    if (angles == 1 && percents == 0)
        return TCssNumeric{left->Value, TCssType::Angle};
    if (angles == 0 && percents == 1)
        return TCssNumeric{left->Value, TCssType::Percentage};
    return fail(lastOp);
}

// Reads one operand and moves past it. A fault is placed at the operand itself, through here, even
// where the cursor has already moved on.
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
        // An angle in any unit is turned into degrees at once. Other units cannot be used here;
        // the fault tells those that depend on the page, such as em, from the rest.
        if (const std::optional<double> degrees = Css_Angle_Degrees(t)) {
            ++at;
            return TCssNumeric{*degrees, TCssType::Angle};
        }
        return fail(here, Css_Needs_Page(t) ? TCssFault::NeedsPage : TCssFault::Unreadable);
    case TCssKind::Open: {
        // Brackets and functions share one count, because both recurse through sum() and use up
        // the same stack.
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
        // The caller's keywords are asked before the constants, so a keyword the caller knows
        // takes precedence over e or pi.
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
        // The sign is part of the identifier here, so -infinity is matched as one word and not as
        // a minus before a value.
        if (t.Is(QLatin1String("-infinity")))
            return TCssNumeric{-std::numeric_limits<double>::infinity(), TCssType::Number};
        if (t.Is(QLatin1String("nan")))
            return TCssNumeric{std::numeric_limits<double>::quiet_NaN(), TCssType::Number};
        return fail(here, Css_Needs_Page(t) ? TCssFault::NeedsPage : TCssFault::Unreadable);
    }
    default:
        // An operator, comma or closing bracket stands where an operand should, as after the plus
        // in calc(1 + ).
        return fail(here);
    }
}

bool Is_Css_Math_Function(const TCssToken &Token)
{
    return mathFunction(Token) != nullptr;
}

// Tells what only a page can settle from what is simply not understood, going by the kind of token
// first: the same word may mean something else as a function, an identifier or a unit.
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

// Returns nothing for a token that is not a dimension or whose unit is not an angle's, which
// value() uses to tell angles from other units. 100grad, 0.25turn and about 1.5708rad all give 90.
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
