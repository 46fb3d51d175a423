// quorvel-keep-clipboard: keeps the text the program copied on the
// clipboard after the program has ended, until another program copies.
// It reads the text on standard input, says on standard output in one line
// whether it keeps it (KeeperProtocol.h), and then serves it by itself, off
// the program's session, standard streams and working directory.
//
//   quorvel-keep-clipboard x11 OWNER [MARK]   takes the X11 clipboard over
//       from OWNER, the program's window that owns it, at the very time
//       OWNER took it: the server refuses that if any client has copied
//       since, so an older code never goes over a newer copy.  With MARK
//       (the program runs through XWayland), where the compositor offers
//       data-control and its selection is still the program's copy as
//       XWayland carried it over (the format MARK), it keeps the text on
//       the Wayland clipboard too: a compositor that carries the X
//       clipboard over only while an X window is active (KWin) would leave
//       the Wayland programs without it.
//   quorvel-keep-clipboard wayland MARK   takes the Wayland selection over
//       if it is still the program's, the one offered with the format MARK.
//   quorvel-keep-clipboard x11-now | wayland-now   sets the clipboard now,
//       for a program that has no window to copy from.
// On Wayland it needs a compositor with the data-control protocol.

#include "KeeperProtocol.h"

#include "../desktop/wayland/DataControl.h"
#include "../desktop/xcb/X11Text.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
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

void answer(TKeeperOutcome outcome, TKeeperReason reason = TKeeperReason::None)
{
    const std::string out = Keeper_Answer_Line({outcome, reason}) + '\n';
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, out.data(), out.size());
}

void detach()
{
    // Out of the program's session, so a closing terminal does not end it,
    // off its standard streams, so that nothing waits on them, and out of
    // the folder it was started in, which it would keep from being unmounted.
    setsid();
    [[maybe_unused]] const int moved = chdir("/");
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

TKeeperReason reasonOf(TDataControl::TFailure failure)
{
    switch (failure) {
    case TDataControl::TFailure::NoCompositor:
        return TKeeperReason::NoCompositor;
    case TDataControl::TFailure::NoSeat:
        return TKeeperReason::NoSeat;
    case TDataControl::TFailure::NoDataControl:
        return TKeeperReason::NoDataControl;
    case TDataControl::TFailure::CompositorGone:
        break;
    }
    return TKeeperReason::CompositorGone;
}

bool carries(const TDataControl &control, const std::string &mark)
{
    const std::vector<std::string> &formats = control.Selection_Formats();
    return std::find(formats.begin(), formats.end(), mark) != formats.end();
}

// Owner 0: take the clipboard now.  Mark: see the top of the file.
int keepOnX11(const std::string &text, xcb_window_t owner, const std::string &mark)
{
    // The Wayland side is looked at before the X clipboard changes hands.
    std::unique_ptr<TDataControl> wayland;
    if (!mark.empty()) {
        TDataControl::TFailure why{};
        wayland = TDataControl::Connect(why);
        if (wayland && !carries(*wayland, mark))
            wayland.reset();
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        answer(TKeeperOutcome::Lost, TKeeperReason::NoXServer);
        return EXIT_FAILURE;
    }
    TTextAtoms atoms = Intern_Text_Atoms(connection);
    // Offered with the text, so that the bridge's copy of it is known as ours.
    if (!mark.empty())
        atoms.Mark = Intern_Atom(connection, mark.c_str());
    const xcb_window_t window = Create_Hidden_Window(connection);
    const xcb_timestamp_t since =
        owner ? ownedSince(connection, atoms, window, owner) : Server_Time(connection, window);
    if (since == XCB_CURRENT_TIME) {
        xcb_disconnect(connection);
        answer(TKeeperOutcome::NotOurs, TKeeperReason::CopiedSince);
        return EXIT_FAILURE;
    }
    xcb_set_selection_owner(connection, window, atoms.Clipboard, since);
    if (Selection_Owner(connection, atoms.Clipboard) != window) {
        xcb_disconnect(connection);
        answer(TKeeperOutcome::NotOurs, TKeeperReason::CopiedSince);
        return EXIT_FAILURE;
    }
    // A Wayland program that copied meanwhile keeps its copy: the
    // selection then carries no mark.
    if (wayland && (!wayland->Catch_Up() || !carries(*wayland, mark) || !wayland->Serve(text)))
        wayland.reset();
    answer(TKeeperOutcome::Kept);
    detach();
    // Until another program copies.  Serving both clipboards, either side
    // may pass to XWayland's bridge of the other, which serves our text
    // still: the helper ends once neither side is its own.
    bool servingX11 = true;
    while (servingX11 || wayland) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const TXcbPtr<xcb_generic_event_t> owned(event);
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_SELECTION_REQUEST && servingX11) {
                const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
                Answer_Text_Request(connection, atoms, *request, text, since);
            } else if (type == XCB_SELECTION_CLEAR) {
                servingX11 = false; // our text is no longer the X clipboard's own
            }
        }
        if (xcb_connection_has_error(connection))
            servingX11 = false;
        if (wayland && (wayland->Replaced() || !wayland->Flush()))
            wayland.reset();
        if (!servingX11 && !wayland)
            break;
        // A side no longer served is not waited on: a connection that has
        // gone would wake the loop for ever.
        pollfd ready[2] = {{servingX11 ? xcb_get_file_descriptor(connection) : -1, POLLIN, 0},
                           {wayland ? wayland->Fd() : -1, POLLIN, 0}};
        if (poll(ready, 2, -1) < 0 && errno != EINTR)
            break;
        if (wayland && (ready[1].revents & (POLLIN | POLLHUP | POLLERR)) && !wayland->Dispatch())
            wayland.reset();
    }
    xcb_disconnect(connection);
    return EXIT_SUCCESS;
}

// Mark empty: take the selection now.
int keepOnWayland(const std::string &text, const std::string &mark)
{
    TDataControl::TFailure why{};
    const std::unique_ptr<TDataControl> control = TDataControl::Connect(why);
    if (!control) {
        answer(TKeeperOutcome::Lost, reasonOf(why));
        return EXIT_FAILURE;
    }
    if (!mark.empty()) {
        const std::vector<std::string> &formats = control->Selection_Formats();
        if (std::find(formats.begin(), formats.end(), mark) == formats.end()) {
            answer(TKeeperOutcome::NotOurs, TKeeperReason::CopiedSince);
            return EXIT_FAILURE;
        }
    }
    if (!control->Serve(text)) {
        answer(TKeeperOutcome::Lost, TKeeperReason::CompositorGone);
        return EXIT_FAILURE;
    }
    answer(TKeeperOutcome::Kept);
    detach();
    control->Serve_Until_Replaced();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char *argv[])
{
    // A reader that goes away before it has the whole text is no reason to end.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string argument = argc > 2 ? argv[2] : "";
    const std::string text = readText();
    if (text.empty())
        return EXIT_FAILURE;
    if (mode == "x11" && (argc == 3 || argc == 4)) {
        char *end = nullptr;
        const unsigned long owner = std::strtoul(argument.c_str(), &end, 10);
        if (owner == 0 || *end != '\0')
            return EXIT_FAILURE;
        return keepOnX11(text, xcb_window_t(owner), argc == 4 ? argv[3] : "");
    }
    if (mode == "x11-now" && argc == 2)
        return keepOnX11(text, XCB_NONE, std::string());
    if (mode == "wayland" && argc == 3 && !argument.empty())
        return keepOnWayland(text, argument);
    if (mode == "wayland-now" && argc == 2)
        return keepOnWayland(text, std::string());
    return EXIT_FAILURE;
}
