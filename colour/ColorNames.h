#pragma once

#include "ColorArithmetic.h"

#include <QString>
#include <QStringView>

#include <optional>

// The named colours of CSS Color 4, without regard to case.
std::optional<TColor> Named_Color(QStringView Name);
// The name a page would use for Color, if it has one: where two names
// share a colour (aqua and cyan, gray and grey), the first in the alphabet.
std::optional<QString> Color_Name(TColor Color);
// A system colour (Canvas, ButtonText, ...), the deprecated ones included:
// each browser and desktop chooses it.
bool Is_System_Color_Name(QStringView Name);
