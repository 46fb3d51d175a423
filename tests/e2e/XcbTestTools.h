#pragma once

// What only the tests' own X11 clients need beside the program's xcb helpers.

#include "desktop/Xcb.h"

// The server's current time, read off a property change on Window (which
// selects PropertyChange events, as Create_Hidden_Window's windows do).
inline xcb_timestamp_t Server_Time(xcb_connection_t *Connection, xcb_window_t Window)
{
    const xcb_atom_t name = Intern_Atom(Connection, "_QUORVEL_TEST_TIMESTAMP");
    xcb_change_property(Connection, XCB_PROP_MODE_APPEND, Window, name, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(Connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(Connection)) {
        const TXcbPtr<xcb_generic_event_t> owned(event);
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == Window && notify->atom == name)
            return notify->time;
    }
    return XCB_CURRENT_TIME;
}

// Answers a selection request: in Property, or refused with XCB_NONE.
inline void Answer_Request(xcb_connection_t *Connection, const xcb_selection_request_event_t &Request,
                           xcb_atom_t Property)
{
    const xcb_selection_notify_event_t answer{
        XCB_SELECTION_NOTIFY, 0, 0, Request.time, Request.requestor, Request.selection, Request.target, Property};
    xcb_send_event(Connection, 0, Request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&answer));
    xcb_flush(Connection);
}
