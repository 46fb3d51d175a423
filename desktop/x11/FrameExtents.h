#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QWindow>

#include <xcb/xcb.h>

#include <functional>
#include <optional>

// The frame that an X11 window manager puts round a window, as it announces
// it in the window's _NET_FRAME_EXTENTS, in device pixels.  Qt reads it
// lazily and, while the window is being framed, may see a frame of negative
// size, so this asks the server itself: once when a window is watched, and
// again each time the property changes.
class TFrameExtents : public QAbstractNativeEventFilter
{
public:
    // Changed is queued to Receiver whenever the watched window's frame changes.
    TFrameExtents(QObject *Receiver, std::function<void()> Changed);
    ~TFrameExtents() override;

    // Only on X11.
    bool Available() const { return connection && frameExtents != XCB_NONE; }
    void Watch(WId Window);
    // Nothing while the window manager has not framed the window (or no
    // window manager runs); a frame of zero size where it leaves it bare.
    std::optional<QMargins> Extents() const { return extents; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    std::optional<QMargins> read() const;

    QObject *receiver;
    std::function<void()> changed;
    xcb_connection_t *connection = nullptr;
    xcb_atom_t frameExtents = XCB_NONE;
    WId watched = 0;
    std::optional<QMargins> extents;
};
