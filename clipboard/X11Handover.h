#pragma once

#include "Keeping.h"

#include <xcb/xcb.h>

// At exit on X11 or XWayland, where the program's window owns the
// clipboard: a clipboard manager that says it saved it (the freedesktop
// SAVE_TARGETS handshake) takes it; otherwise, or where it does not
// answer, the helper takes it over.
TKeeping Hand_Over_On_X11(xcb_connection_t *Connection);
