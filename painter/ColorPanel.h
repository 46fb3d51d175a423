#pragma once

#include "../colour/ColorArithmetic.h"

#include <QString>

class TImage;

// Fills the whole panel with Color inside a one-pixel black frame and centres
// Text on it, black on light colours and white on dark ones.  Reads the
// panel's size at every call and redraws every pixel.
void Draw_Color_Panel(TImage &Image, TColor Color, const QString &Text);
