#pragma once

#include "ColorSpaces.h"

// Interpolation of two colours as CSS Color 4 defines it and color-mix()
// of CSS Color 5 uses it: both converted to the space of interpolation,
// missing components carried forward to their analogues and taken from
// the other colour, alpha premultiplied, hues along the method's arc.

enum class THueMethod { Shorter, Longer, Increasing, Decreasing };

// First weighted by Weight, Second by 1 - Weight; the result in Space.
TCssColor Mix_Colors(TCssSpace Space, THueMethod Method, const TCssColor &First, const TCssColor &Second,
                     double Weight);
