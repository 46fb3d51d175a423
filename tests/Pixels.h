#pragma once

#include "colour/ColorArithmetic.h"

#include <QColor>

// A packed colour as the pixel a 32-bit QImage holds for it.
inline QRgb rgbOf(TColor color)
{
    const TChannels c = Unpack_Color(color);
    return qRgb(c.Red, c.Green, c.Blue);
}
