#pragma once

// The few X11 requests that the program and its helper processes share,
// in plain xcb.  No Qt: the helpers must start fast and stay small.

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// xcb hands out replies and events that the caller frees with free().
struct TFreeDeleter {
    void operator()(void *Block) const { std::free(Block); }
};
template <class T>
using TXcbPtr = std::unique_ptr<T, TFreeDeleter>;

xcb_atom_t Intern_Atom(xcb_connection_t *Connection, const char *Name);

// XCB_NONE when no one owns Selection.
xcb_window_t Selection_Owner(xcb_connection_t *Connection, xcb_atom_t Selection);

// A window of our own that no one sees, to own selections with.
xcb_window_t Create_Hidden_Window(xcb_connection_t *Connection);

// The visual of Screen's root window, or null.
const xcb_visualtype_t *Root_Visual(const xcb_screen_t *Screen);

// How the server lays out images of Depth (bits a pixel, scanline pad),
// or null.
const xcb_format_t *Pixmap_Format(xcb_connection_t *Connection, uint8_t Depth);

// The server's current time, read off a property change on Window (made
// by Create_Hidden_Window, which hears of them).
xcb_timestamp_t Server_Time(xcb_connection_t *Connection, xcb_window_t Window);
