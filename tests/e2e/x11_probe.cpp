// Tells whether another client holds the X server's keyboard, or holds it
// itself, for the tests of picking from the screen, and who owns a selection:
//   x11_probe held   exit 0 while someone else holds the keyboard, 1 if not
//   x11_probe hold   take the keyboard (trying for five seconds), print
//                   "holding", keep it until standard input closes
//   x11_probe owned SELECTION   exit 0 while some client owns SELECTION
//   x11_probe bells  print "ready", then "bell" for every bell any client rings
//   x11_probe hang SELECTION   own SELECTION, print "owning", then "request"
//                   for every request for it, never answered, and "lost"
//                   when another client takes SELECTION
//   x11_probe answer SELECTION HOW   own SELECTION, print "owning", offer
//                   text in TARGETS and answer each request for it as a
//                   careless owner does: "wrongtype" its TARGETS list (of
//                   type ATOM) for text, "wrongproperty" "#123456" in a
//                   property the requestor did not name, "refuse" no
//                   property at all; print "answered" after each, and end
//                   when another client takes SELECTION
#include "XcbTestTools.h"

// The C header names a field "explicit", a keyword of C++.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdio>
#include <cstring>

#include <unistd.h>

int main(int argc, char *argv[])
{
    const bool hold = argc > 1 && std::strcmp(argv[1], "hold") == 0;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 2;
    if (argc > 1 && std::strcmp(argv[1], "bells") == 0) {
        const TXcbPtr<xcb_xkb_use_extension_reply_t> xkb(
            xcb_xkb_use_extension_reply(connection, xcb_xkb_use_extension(connection, 1, 0), nullptr));
        if (!xkb || !xkb->supported)
            return 2;
        const uint8_t firstEvent = xcb_get_extension_data(connection, &xcb_xkb_id)->first_event;
        xcb_xkb_select_events(connection, XCB_XKB_ID_USE_CORE_KBD, XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0,
                              XCB_XKB_EVENT_TYPE_BELL_NOTIFY, 0, 0, nullptr);
        xcb_flush(connection);
        std::printf("ready\n");
        std::fflush(stdout);
        while (xcb_generic_event_t *raw = xcb_wait_for_event(connection)) {
            const TXcbPtr<xcb_generic_event_t> event(raw);
            const auto *bell = reinterpret_cast<const xcb_xkb_bell_notify_event_t *>(raw);
            if ((raw->response_type & 0x7f) == firstEvent && bell->xkbType == XCB_XKB_BELL_NOTIFY) {
                std::printf("bell\n");
                std::fflush(stdout);
            }
        }
        return 0;
    }
    if (argc > 2 && std::strcmp(argv[1], "hang") == 0) {
        const xcb_window_t window = Create_Hidden_Window(connection);
        const xcb_atom_t selection = Intern_Atom(connection, argv[2]);
        xcb_set_selection_owner(connection, window, selection, Server_Time(connection, window));
        if (Selection_Owner(connection, selection) != window)
            return 1;
        std::printf("owning\n");
        std::fflush(stdout);
        while (xcb_generic_event_t *raw = xcb_wait_for_event(connection)) {
            const TXcbPtr<xcb_generic_event_t> event(raw);
            if ((raw->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                std::printf("request\n");
                std::fflush(stdout);
            } else if ((raw->response_type & 0x7f) == XCB_SELECTION_CLEAR) {
                std::printf("lost\n");
                std::fflush(stdout);
                return 0;
            }
        }
        return 0;
    }
    if (argc > 3 && std::strcmp(argv[1], "answer") == 0) {
        const xcb_window_t window = Create_Hidden_Window(connection);
        const xcb_atom_t selection = Intern_Atom(connection, argv[2]);
        const xcb_atom_t targets = Intern_Atom(connection, "TARGETS");
        const xcb_atom_t utf8 = Intern_Atom(connection, "UTF8_STRING");
        const xcb_atom_t elsewhere = Intern_Atom(connection, "QUORVEL_TEST_ELSEWHERE");
        const char *how = argv[3];
        xcb_set_selection_owner(connection, window, selection, Server_Time(connection, window));
        if (Selection_Owner(connection, selection) != window)
            return 1;
        std::printf("owning\n");
        std::fflush(stdout);
        static const char text[] = "#123456";
        while (xcb_generic_event_t *raw = xcb_wait_for_event(connection)) {
            const TXcbPtr<xcb_generic_event_t> event(raw);
            if ((raw->response_type & 0x7f) == XCB_SELECTION_CLEAR)
                return 0;
            if ((raw->response_type & 0x7f) != XCB_SELECTION_REQUEST)
                continue;
            const auto &request = *reinterpret_cast<const xcb_selection_request_event_t *>(raw);
            const xcb_atom_t offered[] = {targets, utf8};
            if (request.target == targets || std::strcmp(how, "wrongtype") == 0) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                Answer_Request(connection, request, request.property);
                if (request.target == targets)
                    continue;
            } else if (std::strcmp(how, "wrongproperty") == 0) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, elsewhere, utf8, 8,
                                    sizeof text - 1, text);
                Answer_Request(connection, request, request.property);
            } else {
                Answer_Request(connection, request, XCB_NONE);
            }
            std::printf("answered\n");
            std::fflush(stdout);
        }
        return 0;
    }
    if (argc > 2 && std::strcmp(argv[1], "owned") == 0) {
        const bool owned = Selection_Owner(connection, Intern_Atom(connection, argv[2])) != XCB_NONE;
        xcb_disconnect(connection);
        return owned ? 0 : 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    auto grab = [&] {
        const TXcbPtr<xcb_grab_keyboard_reply_t> reply(xcb_grab_keyboard_reply(
            connection,
            xcb_grab_keyboard(connection, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr));
        return reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    };
    bool taken = grab();
    if (!hold) {
        // Let go before answering, and wait until the server has: a client
        // that grabs next must not find this probe's grab still there.
        if (taken) {
            xcb_ungrab_keyboard(connection, XCB_CURRENT_TIME);
            std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
        xcb_disconnect(connection);
        return taken ? 1 : 0;
    }
    // Someone may hold the keyboard a moment longer (a program just ended).
    for (int tries = 0; !taken && tries < 250; ++tries) {
        usleep(20 * 1000);
        taken = grab();
    }
    if (!taken)
        return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    char byte;
    while (read(STDIN_FILENO, &byte, 1) > 0) {
    }
    xcb_disconnect(connection);
    return 0;
}
