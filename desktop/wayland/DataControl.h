#pragma once

// The clipboard of a Wayland compositor that offers the data-control
// protocol (sway and the other wlroots desktops, KDE Plasma), seen and set
// without a window or an input event.  Plain libwayland-client, no Qt:
// the clipboard's helper process uses it.

#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_data_control_manager_v1;
struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;

class TDataControl
{
public:
    enum class TFailure { NoCompositor, NoSeat, NoDataControl, CompositorGone };
    // Nothing where no compositor answers at WAYLAND_DISPLAY, or where it
    // offers no data-control; Why then says which.
    static std::unique_ptr<TDataControl> Connect(TFailure &Why);
    ~TDataControl();

    // The formats the selection is offered in now; none without one.
    const std::vector<std::string> &Selection_Formats() const { return selectionFormats; }
    // Makes Text the selection, in every text format; false where the
    // compositor has gone.
    bool Serve(const std::string &Text);
    // Serves the selection until another program sets one (true), or the
    // compositor goes (false).
    bool Serve_Until_Replaced();
    // For a loop of the caller's that serves something else too: the
    // descriptor to wait on, the requests to send first, what came to read
    // (false where the compositor went), everything the compositor has to
    // tell by now (a round trip), and whether another program has set the
    // selection since Serve.
    int Fd() const;
    bool Flush();
    bool Dispatch();
    bool Catch_Up();
    bool Replaced() const { return replaced; }

    // The formats of text that programs ask for.
    static const std::vector<std::string> &Text_Formats();

    // Callbacks of libwayland; public only so that its C listeners reach them.
    void Seat(wl_seat *Seat) { seat = Seat; }
    void Manager(zwlr_data_control_manager_v1 *Manager) { manager = Manager; }
    void Offered(zwlr_data_control_offer_v1 *Offer);
    void Offer_Format(zwlr_data_control_offer_v1 *Offer, const char *Format);
    void Selection(zwlr_data_control_offer_v1 *Offer);
    void Finished() { finished = true; }
    void Send(const char *Format, int Fd);
    void Cancelled() { replaced = true; }

private:
    TDataControl() = default;

    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    zwlr_data_control_manager_v1 *manager = nullptr;
    zwlr_data_control_device_v1 *device = nullptr;
    zwlr_data_control_source_v1 *source = nullptr;
    // Offers announced, with their formats so far; the selection is one of them.
    std::vector<std::pair<zwlr_data_control_offer_v1 *, std::vector<std::string>>> offers;
    std::vector<std::string> selectionFormats;
    std::string text;
    bool finished = false;
    bool replaced = false;
};
