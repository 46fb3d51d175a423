#pragma once

#include "../colour/ColorArithmetic.h"

#include <QObject>

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot),
// where the desktop draws windows that the program cannot read itself.
class TColorPortal : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether a portal is running or can be started on the session bus.
    static bool Available();
    // Asks the portal to pick; answers with Picked or Cancelled, once.
    void Pick();

Q_SIGNALS:
    void Picked(TColor Color);
    void Cancelled();
};
