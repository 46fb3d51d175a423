#pragma once

#include "ColorSpaces.h"

#include <optional>
#include <vector>

// Interpolation of two colours as CSS Color 4 defines it and color-mix()
// of CSS Color 5 uses it: both converted to the space of interpolation,
// missing components carried forward to their analogues and taken from
// the other colour, alpha premultiplied, hues along the method's arc.

enum class THueMethod { Shorter, Longer, Increasing, Decreasing };

// First weighted by Weight, Second by 1 - Weight; the result in Space.
TCssColor Mix_Colors(TCssSpace Space, THueMethod Method, const TCssColor &First, const TCssColor &Second,
                     double Weight);

// A colour of color-mix() with its percentage (0 to 100), if it has one.
struct TMixItem {
    TCssColor Color;
    std::optional<double> Percentage;
};

// color-mix() of one colour or more, as CSS Color 5's Editor's Draft
// computes it: the percentages normalised (those omitted share what the
// others leave of 100%, a sum over 100% or under it scaled to 100%, what
// fell short taken from alpha), then each colour mixed into the colours
// before it by its share of their weight together (half where that is
// none).  Items has one colour at least.
TCssColor Mix_Items(TCssSpace Space, THueMethod Method, const std::vector<TMixItem> &Items);
