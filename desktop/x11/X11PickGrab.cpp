/*
 * Runs a screen pick as a small state machine over blocking xcb requests and Qt's native event
 * stream. Start leads through tryToGrab, repeated by a timer while the grabs are refused, to
 * begin, which installs the event filter; from then on input moves the pointer, reports the pixel
 * or ends the pick. finish reads the colour, has stop give back what grabBoth and begin took, and
 * only then emits the closing signal. The flag active marks the span between begin and stop, and
 * the filter ignores events outside it. The connection has to be the one Qt reads its events from,
 * since the filter hears of no other.
 */
#include "X11PickGrab.h"

#include "../xcb/Xcb.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int idleLimitMs = 60 * 1000;
constexpr int grabPatienceMs = 500;
constexpr int grabRetryMs = 20;

// Keysyms (X11/keysymdef.h).
constexpr xcb_keysym_t keyEscape = 0xff1b;
constexpr xcb_keysym_t keyReturn = 0xff0d;
constexpr xcb_keysym_t keyKeypadEnter = 0xff8d;
constexpr xcb_keysym_t keySpace = 0x0020;
constexpr xcb_keysym_t keyLeft = 0xff51;
constexpr xcb_keysym_t keyUp = 0xff52;
constexpr xcb_keysym_t keyRight = 0xff53;
constexpr xcb_keysym_t keyDown = 0xff54;
constexpr xcb_keysym_t keyKeypadLeft = 0xff96;
constexpr xcb_keysym_t keyKeypadUp = 0xff97;
constexpr xcb_keysym_t keyKeypadRight = 0xff98;
constexpr xcb_keysym_t keyKeypadDown = 0xff99;
// The cross-hair of the standard cursor font.
constexpr uint16_t crossHairGlyph = 34;

// Cuts one colour channel out of a pixel and scales it to 0..255. With mask 0xf800 the shift comes
// to 11 and the mask to 31, so a field of 16 gives 16 * 255 / 31 = 131, and a full field of 31
// gives 255.
int channel(uint32_t pixel, uint32_t mask)
{
    // An empty mask has no low bit to find, and the loop below would never end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return int(((pixel >> shift) & mask) * 255 / mask);
}

} // namespace

TX11PickGrab::TX11PickGrab(xcb_connection_t *Connection, QObject *Parent)
    : QObject(Parent)
    , connection(Connection)
    , root(xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root)
    , loupe(Connection)
{
    idle.setObjectName(QStringLiteral("idle"));
    idle.setSingleShot(true);
    idle.setInterval(idleLimitMs);
    connect(&idle, &QTimer::timeout, this, [this] { finish(false); });
    // Unlike idle this timer repeats, so tryToGrab and Cancel have to stop it themselves.
    retry.setInterval(grabRetryMs);
    connect(&retry, &QTimer::timeout, this, &TX11PickGrab::tryToGrab);
}

// Goes through stop and not finish, so a pick still running is released without a signal.
TX11PickGrab::~TX11PickGrab()
{
    stop();
    if (cursor != XCB_NONE)
        xcb_free_cursor(connection, cursor);
}

// Made at the first grab and kept for later ones; the destructor frees it. In the cursor font the
// glyph after a shape is its mask, hence the + 1; the colours are black on white.
xcb_cursor_t TX11PickGrab::crossHair()
{
    if (cursor != XCB_NONE)
        return cursor;
    const xcb_font_t font = xcb_generate_id(connection);
    xcb_open_font(connection, font, 6, "cursor");
    cursor = xcb_generate_id(connection);
    xcb_create_glyph_cursor(connection, cursor, font, font, crossHairGlyph, crossHairGlyph + 1, 0, 0, 0, 0xffff,
                            0xffff, 0xffff);
    // The server lets the font go at once: the cursor no longer depends on it.
    xcb_close_font(connection, font);
    return cursor;
}

// Takes both grabs or neither, waiting for the server's answer to each. A missing reply counts as
// a refusal.
bool TX11PickGrab::grabBoth()
{
    const uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE
                            | XCB_EVENT_MASK_POINTER_MOTION;
    const TXcbPtr<xcb_grab_pointer_reply_t> pointer(xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, 0, root, events, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         crossHair(), XCB_CURRENT_TIME),
        nullptr));
    if (!pointer || pointer->status != XCB_GRAB_STATUS_SUCCESS)
        return false;
    const TXcbPtr<xcb_grab_keyboard_reply_t> keyboard(xcb_grab_keyboard_reply(
        connection,
        xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    if (!keyboard || keyboard->status != XCB_GRAB_STATUS_SUCCESS) {
        // Without this the pointer would stay held for the whole server while the next try waits.
        // Nothing here awaits a reply, so the flush is what sends it.
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_flush(connection);
        return false;
    }
    return true;
}

// A call during a pick, or while one waits for its grabs, changes nothing. If the first try
// succeeds, begin runs inside this call, so Hovered can be emitted before it returns.
void TX11PickGrab::Start()
{
    if (active || retry.isActive())
        return;
    trying.start();
    tryToGrab();
}

// The first failure starts the timer, and each tick comes back here. With a tick every 20 ms and a
// patience of 500 ms that is about 25 tries; the first failure at or past the limit gives up.
void TX11PickGrab::tryToGrab()
{
    if (grabBoth()) {
        retry.stop();
        begin();
    } else if (trying.elapsed() >= grabPatienceMs) {
        retry.stop();
        Q_EMIT Refused();
    } else if (!retry.isActive()) {
        retry.start();
    }
}

// While the grabs are still being tried nothing is held, so stopping the timer is enough. With no
// pick at all, no signal goes out.
void TX11PickGrab::Cancel()
{
    if (retry.isActive()) {
        retry.stop();
        Q_EMIT Cancelled();
    } else if (active) {
        finish(false);
    }
}

void TX11PickGrab::begin()
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    minKeycode = setup->min_keycode;
    const TXcbPtr<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection,
        xcb_get_keyboard_mapping(connection, setup->min_keycode, uint8_t(setup->max_keycode - setup->min_keycode + 1)),
        nullptr));
    // The table is fetched anew for each pick, so a layout changed in between is followed. If the
    // request fails it stays empty and keysym answers 0 for every key.
    keymap.clear();
    keysymsPerKeycode = 0;
    if (mapping) {
        keysymsPerKeycode = mapping->keysyms_per_keycode;
        const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        keymap.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping.get()));
    }

    // The server tells the grab window when its keyboard grab ends; when
    // that is not our doing (a key that breaks grabs, say) the pick is over.
    const TXcbPtr<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, root), nullptr));
    // Setting an event mask replaces all that this connection had selected on the root window, so
    // the old bits are kept, added to here and put back by stop.
    rootEvents = attributes ? attributes->your_event_mask : 0;
    const uint32_t watch = rootEvents | XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &watch);

    active = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
    idle.start();
    reportMove();
}

// Does nothing unless begin has run, so finish and the destructor may both call it. The flag falls
// first and the old event mask returns before the ungrab, so that the focus event our own ungrab
// causes is not taken for a broken grab.
void TX11PickGrab::stop()
{
    if (!active)
        return;
    active = false;
    idle.stop();
    QCoreApplication::instance()->removeNativeEventFilter(this);
    loupe.Hide();
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &rootEvents);
    xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_flush(connection);
}

// The pixel is read while the pointer is still held, and everything is released before the signal,
// so a slot may start another pick. A pixel that can't be read ends as Cancelled, even when take
// is true.
void TX11PickGrab::finish(bool take)
{
    const std::optional<TColor> under = take ? underPointer() : std::nullopt;
    stop();
    if (under)
        Q_EMIT Picked(*under);
    else
        Q_EMIT Cancelled();
}

std::optional<TX11PickGrab::TPointer> TX11PickGrab::pointer() const
{
    const TXcbPtr<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr));
    if (!reply)
        return std::nullopt;
    // The pointer may be on another screen of the server, with its own root.
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it)) {
        if (it.data->root == reply->root)
            return TPointer{it.data, QPoint(reply->root_x, reply->root_y)};
    }
    return std::nullopt;
}

// Example: hot spot (2, 0) and reach 4 give a 9 × 9 square from (-2, -4), of which 7 × 5 pixels
// from (0, 0) are on the screen. The first pixel read belongs in cell (2, 4), index 4 * 9 + 2 =
// 38. On failure the cells not yet filled stay empty, but the size is always span * span, which
// reportMove and underPointer index without checking.
std::vector<std::optional<TColor>> TX11PickGrab::readSquare(const TPointer &at, int reach) const
{
    const int span = 2 * reach + 1;
    std::vector<std::optional<TColor>> cells(std::size_t(span * span));
    const xcb_screen_t *screen = at.screen;
    const xcb_visualtype_t *visual = Root_Visual(screen);
    // Only what lies on the screen can be read.
    const QRect square(at.hotspot - QPoint(reach, reach), QSize(span, span));
    const QRect read = square & QRect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    if (!visual || read.isEmpty())
        return cells;
    const TXcbPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(read.x()), int16_t(read.y()),
                      uint16_t(read.width()), uint16_t(read.height()), ~0u),
        nullptr));
    if (!image)
        return cells;

    const xcb_format_t *format = Pixmap_Format(connection, image->depth);
    const int bitsPerPixel = format ? format->bits_per_pixel : 0;
    const int pad = format ? format->scanline_pad : 32;
    if (bitsPerPixel < 8 || bitsPerPixel % 8 != 0)
        return cells;
    const int bytes = bitsPerPixel / 8;
    // Rows are padded to a multiple of pad bits: 5 pixels of 24 bits are 120 bits, rounded up to
    // 128, so 16 bytes.
    const int stride = (read.width() * bitsPerPixel + pad - 1) / pad * pad / 8;
    const uint8_t *data = xcb_get_image_data(image.get());
    const int length = xcb_get_image_data_length(image.get());
    const bool lsbFirst = xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    for (int y = 0; y < read.height(); ++y) {
        for (int x = 0; x < read.width(); ++x) {
            const int offset = y * stride + x * bytes;
            if (offset + bytes > length)
                return cells;
            uint32_t pixel = 0;
            // Builds the value from its most significant byte down, which in LSB-first images is
            // the last: bytes 20 40 80 00 become 0x00804020.
            for (int i = 0; i < std::min(bytes, 4); ++i)
                pixel = (pixel << 8) | data[offset + (lsbFirst ? bytes - 1 - i : i)];
            const QPoint cell = read.topLeft() + QPoint(x, y) - square.topLeft();
            cells[std::size_t(cell.y() * span + cell.x())] =
                Pack_Color(channel(pixel, visual->red_mask), channel(pixel, visual->green_mask),
                           channel(pixel, visual->blue_mask));
        }
    }
    return cells;
}

std::optional<TColor> TX11PickGrab::underPointer() const
{
    const std::optional<TPointer> at = pointer();
    return at ? readSquare(*at, 0).front() : std::nullopt;
}

// Takes the first keysym of the key's row, the one without modifiers, so Shift with an arrow still
// finds the arrow. With 7 keysyms a keycode and a lowest keycode of 8, keycode 9 starts at index
// 7. 0 matches no key handled here.
xcb_keysym_t TX11PickGrab::keysym(xcb_keycode_t code) const
{
    const std::size_t at = std::size_t(code - minKeycode) * std::size_t(keysymsPerKeycode);
    return code >= minKeycode && at < keymap.size() ? keymap[at] : 0;
}

// With no windows named the warp is relative to where the pointer is. The query in reportMove
// follows it on the same connection and so sees the new place.
void TX11PickGrab::moveBy(int dx, int dy)
{
    xcb_warp_pointer(connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, int16_t(dx), int16_t(dy));
    xcb_flush(connection);
    reportMove();
}

void TX11PickGrab::reportMove()
{
    const std::optional<TPointer> at = pointer();
    if (!at)
        return;
    const int reach = loupe.Span() / 2;
    std::vector<std::optional<TColor>> cells = readSquare(*at, reach);
    // Where the loupe lay until now, what was read is the loupe: once it
    // has moved off, read again.
    if (loupe.Show(at->screen, at->hotspot, cells)) {
        cells = readSquare(*at, reach);
        loupe.Show(at->screen, at->hotspot, cells);
    }
    // The centre cell: for reach 4 that is 4 * 9 + 4 = 40 of 81. Off the screen it is empty and
    // nothing is emitted.
    if (const std::optional<TColor> under = cells[std::size_t(reach * (2 * reach + 1) + reach)])
        Q_EMIT Hovered(*under);
}

// Returning true keeps the event from Qt, which would otherwise act on input meant for the pick.
// The mask 0x7f drops the bit that marks events sent by another client.
bool TX11PickGrab::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!active || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_MOTION_NOTIFY:
        idle.start();
        reportMove();
        return true;
    case XCB_BUTTON_PRESS: {
        idle.start();
        const auto *press = static_cast<const xcb_button_press_event_t *>(message);
        if (press->detail == XCB_BUTTON_INDEX_1)
            finish(true);
        else if (press->detail == XCB_BUTTON_INDEX_3)
            finish(false);
        else if ((press->detail == XCB_BUTTON_INDEX_4 && loupe.Zoom(1))
                 || (press->detail == XCB_BUTTON_INDEX_5 && loupe.Zoom(-1)))
            reportMove();
        return true;
    }
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
        const auto *focus = static_cast<const xcb_focus_in_event_t *>(message);
        if (focus->event != root)
            return false;
        // stop clears active before it ungrabs, so an ungrab seen here was not ours.
        if (focus->mode == XCB_NOTIFY_MODE_UNGRAB)
            finish(false);
        return true;
    }
    case XCB_EXPOSE:
        return loupe.Exposed(static_cast<const xcb_expose_event_t *>(message)->window);
    case XCB_BUTTON_RELEASE:
    case XCB_KEY_RELEASE:
        return true;
    case XCB_KEY_PRESS: {
        idle.start();
        const auto *press = static_cast<const xcb_key_press_event_t *>(message);
        const int step = (press->state & XCB_MOD_MASK_SHIFT) ? 10 : 1;
        switch (keysym(press->detail)) {
        case keyEscape:
            finish(false);
            break;
        case keyReturn:
        case keyKeypadEnter:
        case keySpace:
            finish(true);
            break;
        case keyLeft:
        case keyKeypadLeft:
            moveBy(-step, 0);
            break;
        case keyRight:
        case keyKeypadRight:
            moveBy(step, 0);
            break;
        case keyUp:
        case keyKeypadUp:
            moveBy(0, -step);
            break;
        case keyDown:
        case keyKeypadDown:
            moveBy(0, step);
            break;
        default:
            break;
        }
        return true;
    }
    default:
        return false;
    }
}
