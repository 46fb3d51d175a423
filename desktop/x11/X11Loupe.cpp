/*
 * Shows a magnified patch of the screen near the pointer in a bare X11 window, with a strip of
 * text under it. Loupe_Picture() turns the cells into filled rectangles, Place_Loupe() finds a
 * spot clear of the pixels being read, and Show() compares both with what it last drew, to repaint
 * only on a change. picture, strip and placed hold that last state, and Exposed() paints from it.
 * The window lives from the first Show() on a screen until Hide(). Cells must match the current
 * Span(), so they are gathered after a Zoom(), not before.
 */
#include "X11Loupe.h"

#include "../xcb/Xcb.h"

#include "../../colour/ColorText.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <xcb/randr.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Pixels across, from closest to widest; each zoom shows about the same
// width of loupe, in cells of 9 logical pixels or more.
constexpr std::array<int, 4> spans = {9, 11, 13, 15};
// An index into spans: the loupe starts 11 pixels across.
constexpr int startZoom = 1;
constexpr int loupeWidth = 135; // logical pixels
constexpr int stripHeight = 20;
constexpr int textHeight = 13;
constexpr int cursorGap = 12;

int device(qreal logical, qreal ratio)
{
    // At least 1, so that a line or a cell can't vanish: 13 at a ratio of 1.25 gives 16, and 0.4
    // at 1 gives 1.
    return std::max(1, int(std::lround(logical * ratio)));
}

qreal ratio()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

} // namespace

// Reach is how far the pixels being read extend from Hotspot, and Gap the space kept beyond them.
// With Hotspot (100, 100), Reach 5 and Gap 12, x from 95 to 105 must stay clear; the right-hand
// corners start at 118 and the left-hand ones end at 82, which leaves 12 pixels on either side.
// The order of trial is lower right, lower left, upper right, upper left.
QRect Place_Loupe(QPoint Hotspot, int Reach, QSize Size, const QRect &Monitor, int Gap)
{
    const QRect clear(Hotspot - QPoint(Reach, Reach), Hotspot + QPoint(Reach, Reach));
    const int away = Reach + Gap;
    const std::array<QPoint, 4> corners = {
        Hotspot + QPoint(away + 1, away + 1),
        Hotspot + QPoint(-away - Size.width(), away + 1),
        Hotspot + QPoint(away + 1, -away - Size.height()),
        Hotspot + QPoint(-away - Size.width(), -away - Size.height()),
    };
    // Slides the loupe back inside the monitor. Left and top are tested last, so on a monitor too
    // small for it the upper left part stays in view.
    auto onMonitor = [&](QPoint corner) {
        QRect r(corner, Size);
        if (r.right() > Monitor.right())
            r.moveRight(Monitor.right());
        if (r.left() < Monitor.left())
            r.moveLeft(Monitor.left());
        if (r.bottom() > Monitor.bottom())
            r.moveBottom(Monitor.bottom());
        if (r.top() < Monitor.top())
            r.moveTop(Monitor.top());
        return r;
    };
    for (const QPoint &corner : corners) {
        const QRect r = onMonitor(corner);
        // Sliding along one edge can leave the pixels clear, but near a corner of the monitor it
        // may push the loupe back over them, and then the next place is tried.
        if (!r.intersects(clear))
            return r;
    }
    return onMonitor(corners[0]); // a monitor hardly larger than the loupe
}

// Cells holds Span rows of Span colours, row by row; at() throws where there are fewer. Fills are
// in painting order, later ones over earlier ones. Span 11 and Cell 12 at a ratio of 1 give a grid
// of 132, a picture of 134 by 154, and a strip from y = 133 to the foot.
TLoupePicture Loupe_Picture(const std::vector<std::optional<TColor>> &Cells, int Span, int Cell, qreal Ratio)
{
    const int grid = Span * Cell;
    const int strip = device(stripHeight, Ratio);
    // The strip takes the border's foot and sides with it: the fills never
    // draw over it.
    TLoupePicture picture{QSize(grid + 2, grid + strip + 2), {}, QRect(0, grid + 1, grid + 2, strip + 1), {}};
    const TColor black = 0, white = Pack_Color(255, 255, 255);
    picture.Fills.push_back({QRect(0, 0, grid + 2, grid + 1), black});
    for (int row = 0; row < Span; ++row) {
        for (int column = 0; column < Span; ++column)
            picture.Fills.push_back(
                {QRect(1 + column * Cell, 1 + row * Cell, Cell, Cell), Cells.at(std::size_t(row * Span + column))});
    }
    // Framed twice, white and black, to show on any colour.
    const int line = device(1, Ratio);
    // The spans are odd, so one cell is the exact middle: index 5 of 11.
    const int centre = Span / 2;
    const QRect middle(1 + centre * Cell, 1 + centre * Cell, Cell, Cell);
    picture.Fills.push_back({middle.adjusted(-line, -line, line, line), white});
    picture.Fills.push_back({middle, black});
    picture.Under = Cells.at(std::size_t(centre * Span + centre));
    // What both frames leave of the middle: with a cell of 12 and a line of 1, the squares are 14
    // across in white, 12 in black and 10 in the colour.
    picture.Fills.push_back({middle.adjusted(line, line, -line, -line), picture.Under});
    return picture;
}

QString Loupe_Strip_Text(std::optional<TColor> Under)
{
    return Under ? Color_Hex_Text(*Under) : QString();
}

QImage Draw_Loupe_Strip(std::optional<TColor> Under, QSize Size, qreal Ratio)
{
    QImage image(Size, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (Under) {
        QPainter painter(&image);
        QFont font = QGuiApplication::font();
        font.setPixelSize(device(textHeight, Ratio));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, Loupe_Strip_Text(Under));
    }
    return image;
}

TX11Loupe::TX11Loupe(xcb_connection_t *Connection)
    : connection(Connection)
    , zoom(startZoom)
{
}

TX11Loupe::~TX11Loupe()
{
    Hide();
}

int TX11Loupe::Span() const
{
    return spans[std::size_t(zoom)];
}

bool TX11Loupe::Zoom(int Notches)
{
    // Positive Notches go towards the closer spans: from index 1, one notch gives 9 pixels across,
    // and five stop there as well.
    const int next = std::clamp(zoom - Notches, 0, int(spans.size()) - 1);
    if (next == zoom)
        return false;
    zoom = next;
    return true;
}

void TX11Loupe::create(const xcb_screen_t *screen)
{
    Hide();
    // Set after Hide(), which clears it, and before the test below, so that Show() knows a screen
    // that can't have a loupe and doesn't try it again.
    root = screen->root;
    depth = screen->root_depth;

    // The strip is sent as it lies in a QImage, and the cells' pixel values
    // are made the same way: 32 bits a pixel, red, green and blue in the
    // low three bytes, least significant first.  Elsewhere the pick goes
    // on without a loupe.
    const xcb_format_t *format = Pixmap_Format(connection, depth);
    const xcb_visualtype_t *visual = Root_Visual(screen);
    usable = depth == 24 && format && format->bits_per_pixel == 32 && format->scanline_pad == 32
             && xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST && visual
             && visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
    if (!usable)
        return;

    window = xcb_generate_id(connection);
    // In the order of the mask's bits, as the protocol asks: background, override-redirect,
    // events.
    const uint32_t values[] = {screen->black_pixel, 1, XCB_EVENT_MASK_EXPOSURE};
    xcb_create_window(connection, depth, window, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                      values);
    // Named, for xprop and xdotool, though no window manager sees it.
    static const char name[] = "Quorvel loupe";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof name - 1, name);
    // WM_CLASS is two strings, each with its own ending null, so the last null is sent here,
    // unlike for the name above.
    static const char className[] = "quorvel-loupe\0Quorvel";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof className, className);
    gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, window, 0, nullptr);

    monitors.clear();
    const TXcbPtr<xcb_randr_get_monitors_reply_t> reply(
        xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
    if (reply) {
        for (auto it = xcb_randr_get_monitors_monitors_iterator(reply.get()); it.rem;
             xcb_randr_monitor_info_next(&it))
            monitors.emplace_back(it.data->x, it.data->y, it.data->width, it.data->height);
    }
    // monitorAt() falls back on the first entry, so the list must not be empty.
    if (monitors.empty())
        monitors.emplace_back(0, 0, screen->width_in_pixels, screen->height_in_pixels);
}

QRect TX11Loupe::monitorAt(QPoint hotspot) const
{
    for (const QRect &monitor : monitors) {
        if (monitor.contains(hotspot))
            return monitor;
    }
    return monitors.front();
}

// Returns true when the loupe, where it stood before this call, overlapped the pixels round the
// new Hotspot, so that colours read there may be the loupe's own. False also stands for a screen
// that can't have a loupe.
bool TX11Loupe::Show(const xcb_screen_t *Screen, QPoint Hotspot, const std::vector<std::optional<TColor>> &Cells)
{
    if (Screen->root != root || window == XCB_NONE) {
        if (Screen->root == root && !usable)
            return false;
        create(Screen);
        if (!usable)
            return false;
    }
    const qreal r = ratio();
    const int span = Span();
    // Cells shrink as the span grows, to keep the width: at a ratio of 1, 135 / 9 gives 15 and 135
    // / 15 gives 9.
    TLoupePicture next = Loupe_Picture(Cells, span, device(qreal(loupeWidth) / span, r), r);
    // The server moves the loupe with what it shows: draw only what changed.
    const bool cellsChanged = next.Size != picture.Size || !std::equal(next.Fills.begin(), next.Fills.end(),
                                                                       picture.Fills.begin(), picture.Fills.end(),
                                                                       [](const TLoupeFill &a, const TLoupeFill &b) {
                                                                           return a.Rect == b.Rect && a.Color == b.Color;
                                                                       });
    // The colour under the pointer is itself one of the fills, so equal fills mean an equal strip.
    const bool stripChanged = cellsChanged ? next.Strip != picture.Strip || next.Under != picture.Under : false;
    picture = std::move(next);
    if (stripChanged || strip.isNull())
        strip = Draw_Loupe_Strip(picture.Under, picture.Strip.size(), r);

    const int reach = span / 2;
    const QRect read(Hotspot - QPoint(reach, reach), Hotspot + QPoint(reach, reach));
    const bool covered = placed.isValid() && placed.intersects(read);
    const QRect place = Place_Loupe(Hotspot, reach, picture.Size, monitorAt(Hotspot), device(cursorGap, r));
    if (place != placed) {
        const uint32_t where[] = {uint32_t(place.x()), uint32_t(place.y()), uint32_t(place.width()),
                                  uint32_t(place.height()), XCB_STACK_MODE_ABOVE};
        xcb_configure_window(connection, window,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT | XCB_CONFIG_WINDOW_STACK_MODE,
                             where);
    }
    if (!placed.isValid()) {
        xcb_map_window(connection, window); // drawn when exposed
    } else {
        // A part that lay off the screen before the move is not kept, and
        // may come into view without an exposure: moved, all is drawn.
        const bool moved = place != placed;
        if (cellsChanged || moved)
            paintCells();
        if (stripChanged || moved)
            paintStrip();
    }
    placed = place;
    xcb_flush(connection);
    return covered;
}

void TX11Loupe::paintCells()
{
    auto pixel = [](TColor color) {
        const TChannels c = Unpack_Color(color);
        return uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | uint32_t(c.Blue);
    };
    const uint32_t hatchGround = pixel(Pack_Color(64, 64, 64)), hatchLine = pixel(Pack_Color(160, 160, 160));
    for (const TLoupeFill &fill : picture.Fills) {
        // A cell without a colour gets a grey ground and a diagonal line, so that it isn't taken
        // for a real colour.
        const uint32_t foreground = fill.Color ? pixel(*fill.Color) : hatchGround;
        xcb_change_gc(connection, gc, XCB_GC_FOREGROUND, &foreground);
        const QRect &r = fill.Rect;
        const xcb_rectangle_t rect{int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())};
        xcb_poly_fill_rectangle(connection, window, gc, 1, &rect);
        if (!fill.Color) {
            xcb_change_gc(connection, gc, XCB_GC_FOREGROUND, &hatchLine);
            const xcb_segment_t across{int16_t(r.left()), int16_t(r.bottom()), int16_t(r.right()), int16_t(r.top())};
            xcb_poly_segment(connection, window, gc, 1, &across);
        }
    }
}

void TX11Loupe::paintStrip()
{
    // In bands that each fit in one request.
    const int rowBytes = int(strip.bytesPerLine());
    // The length counts in units of four bytes, and 64 bytes are set aside for the request's
    // header. A strip 134 wide has rows of 536 bytes, so a limit of 65535 units takes 488 rows at
    // once.
    const uint32_t limit = xcb_get_maximum_request_length(connection) * 4;
    const int rowsPerRequest = std::max(1, int((limit - 64) / uint32_t(rowBytes)));
    for (int y = 0; y < strip.height(); y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, strip.height() - y);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, gc, uint16_t(strip.width()), uint16_t(rows),
                      int16_t(picture.Strip.x()), int16_t(picture.Strip.y() + y), 0, depth,
                      uint32_t(rows * rowBytes), strip.constScanLine(y));
    }
}

void TX11Loupe::Hide()
{
    if (window != XCB_NONE) {
        xcb_free_gc(connection, gc);
        xcb_destroy_window(connection, window);
        xcb_flush(connection);
    }
    // With root cleared, the next Show() makes the window afresh and reads the monitors again; an
    // invalid placed makes it map the window rather than just paint.
    window = XCB_NONE;
    gc = XCB_NONE;
    root = XCB_NONE;
    placed = QRect();
    picture = TLoupePicture();
    strip = QImage();
    usable = true;
}

bool TX11Loupe::Exposed(xcb_window_t Window)
{
    // A hidden loupe has XCB_NONE as its window, so that id is refused first rather than matched.
    if (Window == XCB_NONE || Window != window)
        return false;
    paintCells();
    paintStrip();
    xcb_flush(connection);
    return true;
}
