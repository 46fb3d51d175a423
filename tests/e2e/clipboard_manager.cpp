// A minimal X11 clipboard manager for the tests: it owns CLIPBOARD_MANAGER,
// saves the clipboard's text when a program that ends asks it to
// (SAVE_TARGETS), and from then on serves that text as the clipboard.
// Prints "ready" once it manages the clipboard.
//   clipboard_manager          saves
//   clipboard_manager refuse   answers that it did not save
//   clipboard_manager pretend  answers that it saved, having fetched nothing,
//                              as wlroots' XWayland does

#include "XcbTestTools.h"

#include "desktop/xcb/X11Text.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Event = TXcbPtr<xcb_generic_event_t>;

Event waitFor(xcb_connection_t *connection, uint8_t type)
{
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == type)
            return Event(event);
        std::free(event);
    }
    return Event();
}

std::string fetchClipboardText(xcb_connection_t *connection, const TTextAtoms &atoms, xcb_window_t window,
                               xcb_atom_t property, xcb_timestamp_t time)
{
    xcb_convert_selection(connection, window, atoms.Clipboard, atoms.Utf8String, property, time);
    xcb_flush(connection);
    Event notify = waitFor(connection, XCB_SELECTION_NOTIFY);
    if (!notify || reinterpret_cast<xcb_selection_notify_event_t *>(notify.get())->property == XCB_NONE)
        return {};
    const TXcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!reply)
        return {};
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       std::size_t(xcb_get_property_value_length(reply.get())));
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "save";
    if (mode != "save" && mode != "refuse" && mode != "pretend")
        return EXIT_FAILURE;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return EXIT_FAILURE;
    const TTextAtoms atoms = Intern_Text_Atoms(connection);
    const xcb_atom_t manager = Intern_Atom(connection, "CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = Intern_Atom(connection, "SAVE_TARGETS");
    const xcb_atom_t saved = Intern_Atom(connection, "_TEST_MANAGER_SAVED");
    const xcb_window_t window = Create_Hidden_Window(connection);
    const xcb_timestamp_t since = Server_Time(connection, window);
    xcb_set_selection_owner(connection, window, manager, since);
    xcb_flush(connection);
    std::printf("ready\n");
    std::fflush(stdout);

    std::string text;
    xcb_timestamp_t ownedSince = since;
    while (xcb_generic_event_t *raw = xcb_wait_for_event(connection)) {
        const Event event(raw);
        if ((raw->response_type & 0x7f) != XCB_SELECTION_REQUEST)
            continue;
        const auto request = *reinterpret_cast<xcb_selection_request_event_t *>(raw);
        if (request.selection == manager && request.target == saveTargets && mode != "save") {
            Answer_Request(connection, request, mode == "pretend" ? request.property : xcb_atom_t(XCB_NONE));
            std::printf("asked to save, %s\n", mode == "pretend" ? "pretended" : "refused");
            std::fflush(stdout);
        } else if (request.selection == manager && request.target == saveTargets) {
            // Asked again once it holds the clipboard itself, it has saved
            // already: asking itself for the data would wait for ever.
            if (Selection_Owner(connection, atoms.Clipboard) != window) {
                text = fetchClipboardText(connection, atoms, window, saved, request.time);
                ownedSince = Server_Time(connection, window);
                xcb_set_selection_owner(connection, window, atoms.Clipboard, ownedSince);
            }
            Answer_Request(connection, request, text.empty() ? xcb_atom_t(XCB_NONE) : request.property);
            std::printf("saved %s\n", text.c_str());
            std::fflush(stdout);
        } else if (request.selection == atoms.Clipboard) {
            Answer_Text_Request(connection, atoms, request, text, ownedSince);
        }
    }
    return EXIT_SUCCESS;
}
