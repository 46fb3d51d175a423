#pragma once

#include "CssTokens.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The math functions of CSS Values 4 as a colour's components use them,
// resolved when the colour is read: calc(), min(), max(), clamp(), round(),
// mod(), rem(), abs(), sign(), the trigonometric functions, pow(), sqrt(),
// hypot(), log(), exp(), and the constants e, pi, infinity, -infinity and
// NaN, on numbers, percentages and angles.  A sum takes one type; products
// and quotients multiply and divide their units, and must leave a number,
// a percentage or an angle.

enum class TCssType { Number, Percentage, Angle };

struct TCssNumeric {
    double Value = 0; // an angle in degrees
    TCssType Type = TCssType::Number;
};

enum class TCssFault {
    Unreadable, // by CSS's grammar, or not one a colour takes
    NeedsPage,  // var(), em, vw, ...: only a page knows its value
};

// What Keywords makes of an identifier: a relative colour's channel
// keywords are numbers; nothing for any other.
using TCssKeywords = std::function<std::optional<double>(const TCssToken &)>;

class TCssMath
{
public:
    TCssMath(const std::vector<TCssToken> &Tokens, TCssKeywords Keywords);

    // Reads the math function whose name is at At, moving At past its
    // closing bracket.  Nothing where it cannot; Fault and Fault_At say why.
    std::optional<TCssNumeric> Read(std::size_t &At);

    TCssFault Fault() const { return fault; }
    std::size_t Fault_At() const { return faultAt; }

private:
    std::optional<TCssNumeric> function();
    std::optional<TCssNumeric> sum();
    std::optional<TCssNumeric> product();
    std::optional<TCssNumeric> value();
    std::optional<std::vector<TCssNumeric>> arguments();
    std::nullopt_t fail(std::size_t where, TCssFault why = TCssFault::Unreadable);

    const std::vector<TCssToken> &tokens;
    TCssKeywords keywords;
    std::size_t at = 0;
    int depth = 0;
    TCssFault fault = TCssFault::Unreadable;
    std::size_t faultAt = 0;
    bool failed = false;
};

bool Is_Css_Math_Function(const TCssToken &Token);
// A function or unit whose value only a page knows (var(), attr(), em,
// vw, ...), or the colour a page has (currentcolor).
bool Css_Needs_Page(const TCssToken &Token);
// Degrees of an angle's unit (deg, grad, rad, turn), or nothing.
std::optional<double> Css_Angle_Degrees(const TCssToken &Dimension);
