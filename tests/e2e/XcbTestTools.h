#pragma once

// What only the tests' own X11 clients need beside the program's xcb helpers.

#include "desktop/xcb/Xcb.h"

// Answers a selection request: in Property, or refused with XCB_NONE.
inline void Answer_Request(xcb_connection_t *Connection, const xcb_selection_request_event_t &Request,
                           xcb_atom_t Property)
{
    const xcb_selection_notify_event_t answer{
        XCB_SELECTION_NOTIFY, 0, 0, Request.time, Request.requestor, Request.selection, Request.target, Property};
    xcb_send_event(Connection, 0, Request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&answer));
    xcb_flush(Connection);
}
