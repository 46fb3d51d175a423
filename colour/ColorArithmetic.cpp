#include "ColorArithmetic.h"

#include <cstdlib>

namespace {
constexpr int safeStep = 51;
constexpr int lightThresholdSquared = 192 * 192;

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
