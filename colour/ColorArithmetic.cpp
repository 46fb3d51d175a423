/*
 * Works on packed colours and single channels: their hex text, the step of 51, and the luminance
 * behind a contrast ratio. Contrast_Ratio scales each colour's channels to 0 to 1, and
 * Relative_Luminance makes them linear before it weighs them.
 */
#include "ColorArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int safeStep = 51;
constexpr int lightThresholdSquared = 192 * 192;


double relativeLuminance(TColor color)
{
    const TChannels c = Unpack_Color(color);
    return Relative_Luminance(c.Red / 255.0, c.Green / 255.0, c.Blue / 255.0);
}

QString hexByte(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}
} // namespace

QString Color_Code_Text(int Red, int Green, int Blue)
{
    return QLatin1String("\"#") + hexByte(Red) + hexByte(Green) + hexByte(Blue) + QLatin1Char('"');
}

void Nearest_Safe_Value(int &Value)
{
    const int lower = safeStep * (Value / safeStep);
    // From 255, lower is 255 already and upper would be 306, hence the cap below. No integer lies
    // halfway: 25 goes to 0, 26 to 51.
    int upper = lower + safeStep;
    if (upper > 255)
        upper = 255;
    Value = std::abs(lower - Value) < std::abs(upper - Value) ? lower : upper;
}

bool Is_Light_Color(TColor Color)
{
    const TChannels c = Unpack_Color(Color);
    const int s = c.Red * c.Red + c.Green * c.Green + c.Blue * c.Blue;
    return s > lightThresholdSquared;
}

double Contrast_Ratio(TColor First, TColor Second)
{
    const double a = relativeLuminance(First);
    const double b = relativeLuminance(Second);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double Srgb_Linear(double Encoded)
{
    return Encoded <= 0.04045 ? Encoded / 12.92 : std::pow((Encoded + 0.055) / 1.055, 2.4);
}

double Srgb_Encoded(double Linear)
{
    return Linear <= 0.0031308 ? 12.92 * Linear : 1.055 * std::pow(Linear, 1 / 2.4) - 0.055;
}

double Relative_Luminance(double Red, double Green, double Blue)
{
    return 0.2126 * Srgb_Linear(Red) + 0.7152 * Srgb_Linear(Green) + 0.0722 * Srgb_Linear(Blue);
}
