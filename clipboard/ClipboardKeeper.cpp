// quorvel-keep-clipboard OWNER: keeps the text the program last copied on
// the X11 clipboard after the program has ended, until another client
// copies something.  Started by the program at exit when no clipboard
// manager runs; reads the text from standard input, answers "1" on
// standard output once it owns the clipboard, and then serves it on its
// own connection.
//
// OWNER is the program's window that owns the clipboard.  The helper asks
// it for the time it took the clipboard and takes the clipboard at that
// same time: the server refuses that if any client has copied since, so a
// newer copy is never overwritten by an older code.

#include "../desktop/X11Text.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t maxText = 4096;

std::string readText()
{
    std::string text;
    char buffer[512];
    ssize_t n;
    while (text.size() < maxText && (n = read(STDIN_FILENO, buffer, sizeof buffer)) > 0)
        text.append(buffer, std::size_t(n));
    if (text.size() > maxText)
        text.resize(maxText);
    return text;
}

void detach()
{
    // Out of the program's session, so a closing terminal does not end it,
    // and off its standard streams.
    setsid();
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (null > STDERR_FILENO)
            close(null);
    }
}

// The time Owner took the clipboard, asked of Owner itself (the TIMESTAMP
// target); XCB_CURRENT_TIME if it does not say, or no longer owns it.
xcb_timestamp_t ownedSince(xcb_connection_t *connection, const TTextAtoms &atoms, xcb_window_t window,
                           xcb_window_t owner)
{
    const xcb_atom_t property = Intern_Atom(connection, "_QUORVEL_OWNED_SINCE");
    xcb_convert_selection(connection, window, atoms.Clipboard, atoms.Timestamp, property, XCB_CURRENT_TIME);
    xcb_flush(connection);
    bool answered = false;
    while (!answered) {
        const TXcbPtr<xcb_generic_event_t> event(xcb_wait_for_event(connection));
        if (!event)
            return XCB_CURRENT_TIME;
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            continue;
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event.get());
        if (notify->requestor != window || notify->selection != atoms.Clipboard)
            continue;
        if (notify->property == XCB_NONE)
            return XCB_CURRENT_TIME;
        answered = true;
    }
    const TXcbPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_CURRENT_TIME;
    const xcb_timestamp_t since = *static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // The answer could have come from a client that copied after the program.
    return Selection_Owner(connection, atoms.Clipboard) == owner ? since : XCB_CURRENT_TIME;
}

} // namespace

int main(int argc, char *argv[])
{
    char *end = nullptr;
    const unsigned long owner = argc == 2 ? std::strtoul(argv[1], &end, 10) : 0;
    if (owner == 0 || *end != '\0')
        return EXIT_FAILURE;
    const std::string text = readText();
    if (text.empty())
        return EXIT_FAILURE;

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return EXIT_FAILURE;
    }
    const TTextAtoms atoms = Intern_Text_Atoms(connection);
    const xcb_window_t window = Create_Hidden_Window(connection);
    const xcb_timestamp_t since = ownedSince(connection, atoms, window, xcb_window_t(owner));
    if (since == XCB_CURRENT_TIME) {
        xcb_disconnect(connection);
        return EXIT_FAILURE;
    }
    xcb_set_selection_owner(connection, window, atoms.Clipboard, since);
    if (Selection_Owner(connection, atoms.Clipboard) != window) {
        xcb_disconnect(connection);
        return EXIT_FAILURE;
    }

    if (write(STDOUT_FILENO, "1\n", 2) != 2) {
        xcb_disconnect(connection);
        return EXIT_FAILURE;
    }
    detach();

    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const TXcbPtr<xcb_generic_event_t> owned(event);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
            Answer_Text_Request(connection, atoms, *request, text, since);
        } else if (type == XCB_SELECTION_CLEAR) {
            break; // someone else copied: our text is no longer the clipboard's
        }
    }
    xcb_disconnect(connection);
    return EXIT_SUCCESS;
}
