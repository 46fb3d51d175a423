#pragma once

#include "../../colour/ColorArithmetic.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <xcb/xcb.h>

#include <optional>
#include <vector>

// Where the loupe goes, in device pixels: beside the square of Reach pixels
// around Hotspot that it magnifies, Gap pixels clear of it (the cursor is
// drawn there), and wholly on Monitor where it fits.  Below and right of
// the pointer where it can be, else left, else above.
QRect Place_Loupe(QPoint Hotspot, int Reach, QSize Size, const QRect &Monitor, int Gap);

// The loupe's picture, as the fills that draw it in order: Span × Span
// cells of Cell device pixels inside a black border of one pixel, then the
// centre framed white and black.  A cell off the screen (nullopt) is
// hatched.  The strip for the centre's code goes under the cells, apart
// from them: drawing either leaves the other as it is.
struct TLoupeFill
{
    QRect Rect;
    std::optional<TColor> Color;
};
struct TLoupePicture
{
    QSize Size;
    std::vector<TLoupeFill> Fills;
    QRect Strip;
    // The pixel under the hot spot, whose code the strip shows.
    std::optional<TColor> Under;
};
TLoupePicture Loupe_Picture(const std::vector<std::optional<TColor>> &Cells, int Span, int Cell, qreal Ratio);

// The strip under the cells: the code of Under, white on black.
QImage Draw_Loupe_Strip(std::optional<TColor> Under, QSize Size, qreal Ratio);
// The code the strip shows: as a page writes it, without the quotes of
// the Copy buttons; none for a pixel off the screen.
QString Loupe_Strip_Text(std::optional<TColor> Under);

// A small window of its own beside the pointer while an X11 pick runs,
// showing the pixels around the hot spot magnified.  Override-redirect: no
// window manager frames, moves or focuses it.
class TX11Loupe
{
public:
    explicit TX11Loupe(xcb_connection_t *Connection);
    ~TX11Loupe();
    TX11Loupe(const TX11Loupe &) = delete;
    TX11Loupe &operator=(const TX11Loupe &) = delete;

    // How many pixels across it shows (odd), and one wheel notch in (+1,
    // fewer and larger) or out (-1).  Returns whether the span changed.
    int Span() const;
    bool Zoom(int Notches);

    // Shows Cells (Span × Span, row by row, centred on Hotspot) beside
    // Hotspot on Screen.  True where the loupe lay over those pixels until
    // this move, so that they were read off the loupe itself.
    bool Show(const xcb_screen_t *Screen, QPoint Hotspot, const std::vector<std::optional<TColor>> &Cells);
    void Hide();
    // Draws again what an Expose event asks for; false for events of
    // other windows.
    bool Exposed(xcb_window_t Window);

private:
    void create(const xcb_screen_t *screen);
    void paintCells();
    void paintStrip();
    QRect monitorAt(QPoint hotspot) const;

    xcb_connection_t *connection;
    xcb_window_t window = XCB_NONE;
    xcb_gcontext_t gc = XCB_NONE;
    xcb_window_t root = XCB_NONE;
    uint8_t depth = 0;
    std::vector<QRect> monitors;
    QRect placed;
    // What the window shows, drawn by the server from these on an
    // exposure; only what changed is sent at a move.
    TLoupePicture picture;
    QImage strip;
    int zoom;
    bool usable = true;
};
