#include "ScreenPicker.h"

#include "ColorPortal.h"
#include "Session.h"
#include "X11PickGrab.h"

#include <QWindow>

TScreenPicker::TScreenPicker(QObject *Parent)
    : QObject(Parent)
{
    const auto picked = [this](TColor Color) {
        picking = false;
        Q_EMIT Picked(Color);
    };
    const auto cancelled = [this] {
        picking = false;
        Q_EMIT Cancelled();
    };
    if (Wayland_Session()) {
        portal = new TColorPortal(this);
        connect(portal, &TColorPortal::Answered, this, &TScreenPicker::Answered);
        connect(portal, &TColorPortal::Picked, this, picked);
        connect(portal, &TColorPortal::Cancelled, this, cancelled);
    } else if (xcb_connection_t *connection = X11_Connection()) {
        grab = new TX11PickGrab(connection, this);
        connect(grab, &TX11PickGrab::Moved, this, &TScreenPicker::Hovered);
        connect(grab, &TX11PickGrab::Taken, this, picked);
        connect(grab, &TX11PickGrab::Cancelled, this, cancelled);
    }
}

bool TScreenPicker::Available() const
{
    return grab || (portal && portal->Available());
}

bool TScreenPicker::Known() const
{
    return !portal || portal->Known();
}

bool TScreenPicker::Start(const QWindow *Parent)
{
    if (!Available())
        return false;
    if (grab) {
        picking = grab->Start();
        return picking;
    }
    QString parent;
    if (Parent && X11_Connection())
        parent = QStringLiteral("x11:%1").arg(Parent->winId(), 0, 16);
    picking = true;
    portal->Pick(parent);
    return true;
}

void TScreenPicker::Cancel()
{
    if (grab && grab->Active())
        grab->Cancel();
}
