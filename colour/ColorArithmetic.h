#pragma once

#include <QString>

#include <cmath>
#include <cstdint>

// A packed colour laid out 0x00BBGGRR: red in the low byte, blue in the
// third; the top byte stays zero for every colour the arithmetic produces.
using TColor = std::uint32_t;

// Named colours used by the window descriptions.
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clWhite = 0xFFFFFF;

struct TChannels {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

constexpr TColor Pack_Color(int Red, int Green, int Blue)
{
    return (TColor(Blue & 0xFF) << 16) + (TColor(Green & 0xFF) << 8) + TColor(Red & 0xFF);
}

constexpr TChannels Unpack_Color(TColor Color)
{
    return {int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF)};
}

// A channel of 0 to 255 given in steps (255 the full channel), rounded as
// CSS rounds: to the nearest integer, a half up.  CSS's formulas land on
// exact halves (hwb(120 30% 50%) has green 127.5) where floating point
// lands a hair either side, so a value within a hair of a half is that half.
// The caller clamps.
inline int Round_Channel(double Steps)
{
    constexpr double hair = 1e-7;
    return int(std::floor(Steps + 0.5 + hair));
}

// Nine characters: a double quote, '#', RRGGBB in uppercase hex, a double quote.
QString Color_Code_Text(int Red, int Green, int Blue);

// Moves a channel value in place to the nearest of 0, 51, 102, 153, 204, 255.
void Nearest_Safe_Value(int &Value);

// True when black text reads better than white on Color.
bool Is_Light_Color(TColor Color);

// The contrast ratio of two colours as the web's accessibility guidelines
// define it, from 1 (the same) to 21 (black on white).
double Contrast_Ratio(TColor First, TColor Second);

// The sRGB transfer as WCAG 2.2 writes it (0.04045), 1 the full channel:
// an encoded channel's linear light, and back.
double Srgb_Linear(double Encoded);
double Srgb_Encoded(double Linear);
// WCAG 2.2's relative luminance of an sRGB colour, 1 the full channel.
double Relative_Luminance(double Red, double Green, double Blue);
