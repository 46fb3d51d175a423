#pragma once

// Serving a text selection on X11 with plain xcb, for the processes that
// keep the clipboard alive after the program ends.

#include "Xcb.h"

#include <string>

struct TTextAtoms {
    xcb_atom_t Clipboard = XCB_NONE;
    xcb_atom_t Targets = XCB_NONE;
    xcb_atom_t Timestamp = XCB_NONE;
    xcb_atom_t Utf8String = XCB_NONE;
    xcb_atom_t Text = XCB_NONE;
    xcb_atom_t TextPlain = XCB_NONE;
    xcb_atom_t TextPlainUtf8 = XCB_NONE;
    // One more target, offered empty where set: the program's mark on its
    // copies (ClipboardMark.h), carried to Wayland by XWayland's bridge.
    xcb_atom_t Mark = XCB_NONE;
};

TTextAtoms Intern_Text_Atoms(xcb_connection_t *Connection);

// Answers a request for the selection the caller owns with Text, in
// whichever of the text targets the requestor asked for.
void Answer_Text_Request(xcb_connection_t *Connection, const TTextAtoms &Atoms,
                         const xcb_selection_request_event_t &Request, const std::string &Text,
                         xcb_timestamp_t OwnedSince);
