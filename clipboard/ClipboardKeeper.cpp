// quorvel-keep-clipboard: keeps the text the program last copied on the
// X11 clipboard after the program has ended, until another client copies
// something.  Started by the program at exit when no clipboard manager
// runs; reads the text from standard input, answers "1" on standard output
// once it owns the clipboard, and then serves it on its own connection.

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

} // namespace

int main()
{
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
    const xcb_timestamp_t since = Server_Time(connection, window);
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
