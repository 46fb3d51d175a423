#pragma once

#include "../colour/ColorArithmetic.h"

#include <QColor>

// Between the packed colours of the arithmetic and Qt's own.
QColor To_QColor(TColor Color);
TColor From_QColor(const QColor &Color);
