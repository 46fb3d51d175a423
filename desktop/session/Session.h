#pragma once

#include <xcb/xcb.h>

// Three questions with three answers that differ: which Qt platform plugin
// draws the windows, whether the session is Wayland's (an X11 program in it
// runs through XWayland), and whether Qt has a connection to an X server.

enum class TQtPlatform {
    X11,     // xcb
    Wayland, // any of Qt's Wayland plugins: a native Wayland client
    Other,   // offscreen, minimal, ...
};
TQtPlatform Qt_Platform();

// Whether the platform rings a bell: Qt's Wayland and offscreen platforms
// have none, so there a refusal must show.
bool Platform_Has_Bell();

// Qt's own connection to the X server, or null where Qt draws on anything
// else (a Wayland compositor, the offscreen platform of the tests).
xcb_connection_t *X11_Connection();

// A Wayland session, whichever Qt platform draws the window (XWayland
// included): WAYLAND_DISPLAY is set, or XDG_SESSION_TYPE says so.  There
// the X server sees only its own clients' windows.
bool Wayland_Session();

// Whether a display server answers where the environment points
// (WAYLAND_DISPLAY, then DISPLAY); asks without Qt, which may have failed.
bool Display_Reachable();
// Whether an X server answers at DISPLAY (XWayland, in a Wayland session).
bool X11_Reachable();
