/*
 * Small blocking helpers over plain xcb: each request that has a reply waits for it, and a failed
 * one turns into XCB_NONE. The lookups of visual and format only walk data the connection already
 * holds, so their results belong to the connection and must not be freed.
 */
#include "Xcb.h"

#include <cstring>

xcb_atom_t Intern_Atom(xcb_connection_t *Connection, const char *Name)
{
    // The 0 makes the server create the atom if the name is new.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(Connection, 0, std::strlen(Name), Name);
    const TXcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(Connection, cookie, nullptr));
    return reply ? reply->atom : XCB_NONE;
}

xcb_window_t Selection_Owner(xcb_connection_t *Connection, xcb_atom_t Selection)
{
    const TXcbPtr<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(Connection, xcb_get_selection_owner(Connection, Selection), nullptr));
    return owner ? owner->owner : XCB_NONE;
}

xcb_window_t Create_Hidden_Window(xcb_connection_t *Connection)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    const xcb_window_t window = xcb_generate_id(Connection);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // An input-only window draws nothing, and it is never mapped here. The request is queued, not
    // flushed.
    xcb_create_window(Connection, XCB_COPY_FROM_PARENT, window, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    return window;
}

// Visuals are listed by depth, so each depth is searched for the root's visual id.
const xcb_visualtype_t *Root_Visual(const xcb_screen_t *Screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(Screen); depths.rem; xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == Screen->root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

const xcb_format_t *Pixmap_Format(xcb_connection_t *Connection, uint8_t Depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(xcb_get_setup(Connection)); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == Depth)
            return formats.data;
    }
    return nullptr;
}

// Appending no bytes leaves the property's contents alone but still raises a PropertyNotify, which
// carries the time. Other events that arrive during the wait are freed unread, so call this when
// none are needed. A Window that has not selected property changes would keep it waiting.
xcb_timestamp_t Server_Time(xcb_connection_t *Connection, xcb_window_t Window)
{
    const xcb_atom_t name = Intern_Atom(Connection, "_QUORVEL_TIMESTAMP");
    xcb_change_property(Connection, XCB_PROP_MODE_APPEND, Window, name, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(Connection);
    while (xcb_generic_event_t *event = xcb_wait_for_event(Connection)) {
        const TXcbPtr<xcb_generic_event_t> owned(event);
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && notify->window == Window && notify->atom == name)
            return notify->time;
    }
    // The wait returns null when the connection has failed.
    return XCB_CURRENT_TIME;
}
