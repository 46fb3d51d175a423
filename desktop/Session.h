#pragma once

#include <xcb/xcb.h>

// Qt's own connection to the X server, or null where Qt draws on anything
// else (a Wayland compositor, the offscreen platform of the tests).
xcb_connection_t *X11_Connection();

// Where Qt draws on a Wayland compositor.
bool On_Wayland();

// Whether a display server answers where the environment points
// (WAYLAND_DISPLAY, then DISPLAY); asks without Qt, which may have failed.
bool Display_Reachable();
