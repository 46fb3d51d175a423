/*
 * Converts colours channel by channel; any alpha in a QColor is dropped.
 */
#include "QtColor.h"

QColor To_QColor(TColor Color)
{
    const TChannels c = Unpack_Color(Color);
    return QColor(c.Red, c.Green, c.Blue);
}

TColor From_QColor(const QColor &Color)
{
    return Pack_Color(Color.red(), Color.green(), Color.blue());
}
