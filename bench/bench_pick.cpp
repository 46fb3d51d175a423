// One pointer move of a pick on X11, as the pick does it: the square
// around the pointer read off the screen, then the loupe drawn and moved
// beside it, until the X server has done all of it.  bench_pick MOVES
// prints the median microseconds of a move, at the application's scale.
#include "desktop/session/Session.h"
#include "desktop/x11/X11Loupe.h"
#include "desktop/xcb/Xcb.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int moves = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    xcb_connection_t *connection = X11_Connection();
    if (!connection)
        return EXIT_FAILURE;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    TX11Loupe loupe(connection);
    const int reach = loupe.Span() / 2;
    const int span = loupe.Span();
    std::vector<qint64> ns;
    for (int i = 0; i < moves; ++i) {
        // Along a row in the middle, the loupe's picture new at every move.
        const QPoint hotspot(200 + i % 400, screen->height_in_pixels / 2);
        QElapsedTimer timer;
        timer.start();
        const TXcbPtr<xcb_get_image_reply_t> image(xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(hotspot.x() - reach),
                          int16_t(hotspot.y() - reach), uint16_t(span), uint16_t(span), ~0u),
            nullptr));
        std::vector<std::optional<TColor>> cells(std::size_t(span * span));
        for (std::size_t c = 0; c < cells.size(); ++c)
            cells[c] = Pack_Color(int(c * 7 + std::size_t(i)) % 256, 0, 128);
        loupe.Show(screen, hotspot, cells);
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        ns.push_back(timer.nsecsElapsed());
        app.processEvents();
    }
    std::sort(ns.begin(), ns.end());
    std::printf("%lld\n", static_cast<long long>(ns[ns.size() / 2] / 1000));
    return EXIT_SUCCESS;
}
