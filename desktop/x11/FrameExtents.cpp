/*
 * Keeps the watched window's frame margins current by reading the property from the server in
 * Watch() and again on each notify that the event filter sees. The new margins are stored before
 * the callback is queued, so a receiver that calls Extents() doesn't get the old ones. Without an
 * X11 connection no filter is installed and extents stays empty.
 */
#include "FrameExtents.h"

#include "../session/Session.h"
#include "../xcb/Xcb.h"

#include <QCoreApplication>

TFrameExtents::TFrameExtents(QObject *Receiver, std::function<void()> Changed)
    : receiver(Receiver)
    , changed(std::move(Changed))
    , connection(X11_Connection())
{
    if (!connection)
        return;
    frameExtents = Intern_Atom(connection, "_NET_FRAME_EXTENTS");
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameExtents::~TFrameExtents()
{
    if (connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TFrameExtents::Watch(WId Window)
{
    watched = Window;
    extents = read();
}

std::optional<QMargins> TFrameExtents::read() const
{
    if (!Available() || watched == 0)
        return std::nullopt;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(watched), frameExtents, XCB_ATOM_CARDINAL, 0, 4);
    const TXcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    // Four 32-bit values make 16 bytes; an absent property has format 0 and ends here too.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    // The property's order differs from that of QMargins, which is left, top, right, bottom: 1, 2,
    // 30, 4 becomes QMargins(1, 30, 2, 4).
    const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // left, right, top, bottom
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

bool TFrameExtents::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (watched == 0 || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks an event that a client sent with SendEvent; masking it lets those match as
    // well.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    if (notify->window == watched && notify->atom == frameExtents) {
        extents = read();
        QMetaObject::invokeMethod(receiver, changed, Qt::QueuedConnection);
    }
    return false;
}
