#include "ScreenPicker.h"

#include "ColorPortal.h"
#include "Session.h"
#include "X11PickGrab.h"

TScreenPicker::TScreenPicker(QObject *Parent)
    : QObject(Parent)
    , portal(new TColorPortal(this))
{
    const auto picked = [this](TColor Color) {
        picking = false;
        Q_EMIT Picked(Color);
    };
    const auto cancelled = [this] {
        picking = false;
        Q_EMIT Cancelled();
    };
    if (xcb_connection_t *connection = X11_Connection()) {
        grab = new TX11PickGrab(connection, this);
        connect(grab, &TX11PickGrab::Moved, this, &TScreenPicker::Hovered);
        connect(grab, &TX11PickGrab::Taken, this, picked);
        connect(grab, &TX11PickGrab::Cancelled, this, cancelled);
    }
    connect(portal, &TColorPortal::Picked, this, picked);
    connect(portal, &TColorPortal::Cancelled, this, cancelled);
}

bool TScreenPicker::Available() const
{
    if (grab)
        return true;
    return On_Wayland() && TColorPortal::Available();
}

bool TScreenPicker::Start()
{
    if (picking || !Available())
        return false;
    if (grab) {
        picking = grab->Start();
        return picking;
    }
    picking = true;
    portal->Pick();
    return true;
}
