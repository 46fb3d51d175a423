#pragma once

#include "X11Loupe.h"

#include "../../colour/ColorArithmetic.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <xcb/xcb.h>

#include <optional>

// A pick from the screen on X11: the pointer and the keyboard of the whole
// server are held for the program (on the root window, with a cross-hair),
// and the pixel under the pointer's hot spot is read in device pixels off
// the screen the pointer is on.  A click or Enter or Space takes it; Escape
// or the right button cancels; the arrow keys move the pointer by one
// pixel, by ten with Shift; the wheel zooms the loupe beside the pointer.
// A minute without input cancels, and so does a grab the server breaks.
// Where another program holds the pointer or the keyboard, the grab is
// tried again for half a second (a key binding that starts a pick, or a
// menu just closing, may hold them a moment longer) before it is refused.
class TX11PickGrab : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    TX11PickGrab(xcb_connection_t *Connection, QObject *Parent);
    ~TX11PickGrab() override;

    // Answers with Refused, holding nothing, where another program holds
    // either grab for more than a moment; otherwise the pick runs until
    // Picked or Cancelled.
    void Start();
    // Ends a pick that runs, or is still waiting for its grabs, as cancelled.
    void Cancel();
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

Q_SIGNALS:
    void Hovered(TColor Under);
    void Picked(TColor Under);
    void Cancelled();
    void Refused();

private:
    bool grabBoth();
    void tryToGrab();
    void begin();
    void stop();
    void finish(bool take);
    void moveBy(int dx, int dy);
    void reportMove();
    struct TPointer
    {
        const xcb_screen_t *screen;
        QPoint hotspot;
    };
    std::optional<TPointer> pointer() const;
    // The pixels of the square Reach around the pointer, row by row; those
    // off the screen empty.
    std::vector<std::optional<TColor>> readSquare(const TPointer &at, int reach) const;
    std::optional<TColor> underPointer() const;
    xcb_keysym_t keysym(xcb_keycode_t code) const;
    xcb_cursor_t crossHair();

    xcb_connection_t *connection;
    xcb_window_t root;
    // A minute without input ends the pick (a child, named "idle").
    QTimer idle{this};
    QTimer retry;
    QElapsedTimer trying;
    bool active = false;
    xcb_cursor_t cursor = XCB_NONE;
    uint32_t rootEvents = 0;
    xcb_keycode_t minKeycode = 0;
    int keysymsPerKeycode = 0;
    std::vector<xcb_keysym_t> keymap;
    TX11Loupe loupe;
};
