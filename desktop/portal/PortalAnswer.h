#pragma once

#include "../../colour/ColorArithmetic.h"

#include <QString>
#include <QVariantMap>

// What the desktop portal's answer to PickColor says: the response code and
// the results as the bus delivered them.  The results come from another
// program; anything in them that is not one colour of three channels from
// 0 to 1 is no pick.
struct TPortalAnswer {
    enum TKind { Picked, Cancelled, Failed };
    TKind Kind = Failed;
    TColor Color = 0; // for Picked
    QString Why;      // for Failed, in a few words
};

TPortalAnswer Read_Portal_Answer(uint Response, const QVariantMap &Results);
