/*
 * Answers other clients that ask for the text of a selection. Intern_Text_Atoms is called once up
 * front for the names; Answer_Text_Request then compares each request's target with them, writes
 * the data into a property on the requestor's window and sends the notice. The property has to be
 * written before the notice, because the requestor reads it on hearing of it.
 */
#include "X11Text.h"

namespace {

// Tells the requestor that its request was answered in Property, or
// refused when Property is XCB_NONE.
void notifyRequestor(xcb_connection_t *connection, const xcb_selection_request_event_t &request, xcb_atom_t property)
{
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    // The request's own fields are echoed so that the requestor can match the answer to what it
    // asked.
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    // With an empty event mask the server delivers to the client that created the window, whatever
    // that client has selected.
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
    xcb_flush(connection);
}

} // namespace

// Each name costs a round trip to the server. Mark is not looked up here and stays XCB_NONE until
// the caller sets it.
TTextAtoms Intern_Text_Atoms(xcb_connection_t *Connection)
{
    TTextAtoms atoms;
    atoms.Clipboard = Intern_Atom(Connection, "CLIPBOARD");
    atoms.Targets = Intern_Atom(Connection, "TARGETS");
    atoms.Timestamp = Intern_Atom(Connection, "TIMESTAMP");
    atoms.Utf8String = Intern_Atom(Connection, "UTF8_STRING");
    atoms.Text = Intern_Atom(Connection, "TEXT");
    atoms.TextPlain = Intern_Atom(Connection, "text/plain");
    atoms.TextPlainUtf8 = Intern_Atom(Connection, "text/plain;charset=utf-8");
    return atoms;
}

void Answer_Text_Request(xcb_connection_t *Connection, const TTextAtoms &Atoms,
                         const xcb_selection_request_event_t &Request, const std::string &Text,
                         xcb_timestamp_t OwnedSince)
{
    // Old clients name no property: they mean the target itself.
    xcb_atom_t property = Request.property == XCB_NONE ? Request.target : Request.property;
    const xcb_atom_t target = Request.target;
    if (target == Atoms.Targets) {
        const xcb_atom_t targets[] = {Atoms.Targets, Atoms.Timestamp, Atoms.Utf8String, Atoms.TextPlainUtf8,
                                      XCB_ATOM_STRING, Atoms.Text, Atoms.TextPlain, Atoms.Mark};
        // Mark must stay last in the array: when it is unset the count drops from 8 to 7 and
        // leaves just that entry out.
        const uint32_t count = sizeof targets / sizeof targets[0] - (Atoms.Mark == XCB_NONE ? 1 : 0);
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Request.requestor, property, XCB_ATOM_ATOM, 32,
                            count, targets);
    } else if (target == Atoms.Timestamp) {
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Request.requestor, property, XCB_ATOM_INTEGER, 32,
                            1, &OwnedSince);
    } else if (target == Atoms.Utf8String || target == Atoms.TextPlainUtf8 || target == XCB_ATOM_STRING
               || target == Atoms.Text || target == Atoms.TextPlain) {
        // The codes are plain ASCII, the same bytes in every one of these.
        const xcb_atom_t type = target == Atoms.Text ? xcb_atom_t(XCB_ATOM_STRING) : target;
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Request.requestor, property, type, 8, Text.size(),
                            Text.data());
    } else if (target == Atoms.Mark && target != XCB_NONE) {
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Request.requestor, property, target, 8, 0, nullptr);
    } else {
        // An unknown target writes nothing, and the notice then says refused.
        property = XCB_NONE;
    }
    notifyRequestor(Connection, Request, property);
}
