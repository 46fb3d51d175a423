#pragma once

#include "ColorArithmetic.h"

#include <QString>
#include <QStringView>

#include <optional>

// Colour codes in the forms a web page writes them, in and out.

// "#C86432", without the quotes of Color_Code_Text.
QString Color_Hex_Text(int Red, int Green, int Blue);
// "rgb(200, 100, 50)", as CSS writes it.
QString Color_Rgb_Text(int Red, int Green, int Blue);

// Reads a colour from text as a user pastes or drops it: "#RRGGBB",
// "RRGGBB", "#RGB", "rgb(r, g, b)" with whole numbers 0 to 255, or a CSS
// colour name (CSS Color 4's, rebeccapurple too); letters in either case,
// surrounding white space and double quotes ignored.  Anything else gives
// nothing; text of more than 4096 characters is refused unread.
std::optional<TColor> Parse_Color_Text(QStringView Text);
