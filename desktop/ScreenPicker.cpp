/*
 * Offers one screen picker over two ways of picking, chosen once in the constructor: the desktop
 * portal or a grab on the X server. At most one of portal and grab is set, and the other methods
 * tell by these pointers which way to go. The signals of the chosen one are passed on as this
 * class's own.
 */
#include "ScreenPicker.h"

#include "portal/ColorPortal.h"
#include "session/Session.h"
#include "x11/X11PickGrab.h"

#include <QWindow>

TScreenPicker::TScreenPicker(QObject *Parent)
    : QObject(Parent)
{
    // Asked first because under XWayland there is an X11 connection as well, and the portal has to
    // win there.
    if (Wayland_Session()) {
        portal = new TColorPortal(this);
        // With no session bus Answered never comes; Known() is then true from the start.
        connect(portal, &TColorPortal::Answered, this, &TScreenPicker::Answered);
        connect(portal, &TColorPortal::Picked, this, &TScreenPicker::Picked);
        connect(portal, &TColorPortal::Cancelled, this, &TScreenPicker::Cancelled);
        connect(portal, &TColorPortal::Failed, this, &TScreenPicker::Refused);
    } else if (xcb_connection_t *connection = X11_Connection()) {
        grab = new TX11PickGrab(connection, this);
        connect(grab, &TX11PickGrab::Hovered, this, &TScreenPicker::Hovered);
        connect(grab, &TX11PickGrab::Picked, this, &TScreenPicker::Picked);
        connect(grab, &TX11PickGrab::Cancelled, this, &TScreenPicker::Cancelled);
        connect(grab, &TX11PickGrab::Refused, this,
                [this] { Q_EMIT Refused(tr("another program holds the pointer or the keyboard")); });
    }
}

bool TScreenPicker::Available() const
{
    return grab || (portal && portal->Available());
}

bool TScreenPicker::Known() const
{
    // Without a portal there is no answer to wait for.
    return !portal || portal->Known();
}

QString TScreenPicker::Why_No_Pick() const
{
    if (Available())
        return {};
    if (portal)
        return portal->Why_No_Pick();
    return tr("the program does not run on an X server or in a Wayland session");
}

void TScreenPicker::Start(const QWindow *Parent)
{
    if (!Available()) {
        //: %1 is what is missing, a clause without a capital or a full stop
        Q_EMIT Refused(tr("picking from the screen does not work on this desktop: %1").arg(Why_No_Pick()));
    } else if (grab) {
        grab->Start();
    } else {
        QString parent;
        // Only an X11 window has an identifier to give here, written in hexadecimal: 44040196
        // becomes x11:2a00004. On a Wayland platform the string stays empty.
        if (Parent && X11_Connection())
            parent = QStringLiteral("x11:%1").arg(Parent->winId(), 0, 16);
        portal->Pick(parent);
    }
}

void TScreenPicker::Cancel()
{
    if (grab)
        grab->Cancel();
}
