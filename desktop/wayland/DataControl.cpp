/*
 * Learns which formats the clipboard is offered in, and owns the clipboard with a text, through
 * libwayland's listeners. Connect() binds the seat and the manager in one round trip and hears of
 * the current selection in a second. After that, events arrive only while a round trip or a
 * dispatch runs, and the free functions here hand them to the TDataControl passed as data. Serve()
 * sets the selection, but Send() writes the text when a reader asks, so the caller has to keep
 * dispatching, by Serve_Until_Replaced() or a loop of its own.
 */
#include "DataControl.h"

#include "data-control-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

TDataControl *self(void *data)
{
    return static_cast<TDataControl *>(data);
}

void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0) {
        self(data)->Seat(static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1)));
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        self(data)->Manager(static_cast<zwlr_data_control_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, std::min(version, 1u))));
    }
}

// Needed though empty: libwayland aborts when an event finds a null entry in its listener.
void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener = {global, globalRemove};

void offerFormat(void *data, zwlr_data_control_offer_v1 *offer, const char *format)
{
    self(data)->Offer_Format(offer, format);
}

const zwlr_data_control_offer_v1_listener offerListener = {offerFormat};

void dataOffer(void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer)
{
    // The offer's formats follow as events of its own, so its listener and its entry in offers
    // must both exist before this callback returns.
    zwlr_data_control_offer_v1_add_listener(offer, &offerListener, data);
    self(data)->Offered(offer);
}

void selection(void *data, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *offer)
{
    self(data)->Selection(offer);
}

void finished(void *data, zwlr_data_control_device_v1 *)
{
    self(data)->Finished();
}

// Version 1 of the device, which is all this binds, has no primary selection.
void primarySelection(void *, zwlr_data_control_device_v1 *, zwlr_data_control_offer_v1 *)
{
}

const zwlr_data_control_device_v1_listener deviceListener = {dataOffer, selection, finished, primarySelection};

void send(void *data, zwlr_data_control_source_v1 *, const char *format, int32_t fd)
{
    self(data)->Send(format, fd);
}

void cancelled(void *data, zwlr_data_control_source_v1 *)
{
    self(data)->Cancelled();
}

const zwlr_data_control_source_v1_listener sourceListener = {send, cancelled};

} // namespace

std::unique_ptr<TDataControl> TDataControl::Connect(TFailure &Why)
{
    // An early return below destroys the half-built object, and the destructor releases just what
    // was set by then.
    std::unique_ptr<TDataControl> control(new TDataControl);
    control->display = wl_display_connect(nullptr);
    if (!control->display) {
        Why = TFailure::NoCompositor;
        return nullptr;
    }
    control->registry = wl_display_get_registry(control->display);
    wl_registry_add_listener(control->registry, &registryListener, control.get());
    // The globals are announced as events, so seat and manager stay null until this round trip has
    // run.
    if (wl_display_roundtrip(control->display) < 0 || !control->seat) {
        Why = TFailure::NoSeat;
        return nullptr;
    }
    if (!control->manager) {
        Why = TFailure::NoDataControl;
        return nullptr;
    }
    control->device = zwlr_data_control_manager_v1_get_data_device(control->manager, control->seat);
    zwlr_data_control_device_v1_add_listener(control->device, &deviceListener, control.get());
    // The device tells the selection at once: an offer, its formats, then
    // which offer is the selection.
    if (wl_display_roundtrip(control->display) < 0) {
        Why = TFailure::CompositorGone;
        return nullptr;
    }
    return control;
}

TDataControl::~TDataControl()
{
    // The objects go before the connection that carries them, and the flush sends the queued
    // destroy requests before the disconnect.
    for (const auto &offer : offers)
        zwlr_data_control_offer_v1_destroy(offer.first);
    if (source)
        zwlr_data_control_source_v1_destroy(source);
    if (device)
        zwlr_data_control_device_v1_destroy(device);
    if (manager)
        zwlr_data_control_manager_v1_destroy(manager);
    if (seat)
        wl_seat_destroy(seat);
    if (registry)
        wl_registry_destroy(registry);
    if (display) {
        wl_display_flush(display);
        wl_display_disconnect(display);
    }
}

const std::vector<std::string> &TDataControl::Text_Formats()
{
    static const std::vector<std::string> formats = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING",
                                                     "STRING", "TEXT"};
    return formats;
}

void TDataControl::Offered(zwlr_data_control_offer_v1 *Offer)
{
    offers.emplace_back(Offer, std::vector<std::string>());
}

void TDataControl::Offer_Format(zwlr_data_control_offer_v1 *Offer, const char *Format)
{
    for (auto &offer : offers) {
        if (offer.first == Offer)
            offer.second.emplace_back(Format);
    }
}

// A null Offer means an empty clipboard: it matches no entry, so every offer is destroyed and
// selectionFormats stays empty. For a real one the formats are complete by now, since they were
// announced before the selection.
void TDataControl::Selection(zwlr_data_control_offer_v1 *Offer)
{
    // Every offer but the new selection is done with.
    selectionFormats.clear();
    for (auto it = offers.begin(); it != offers.end();) {
        if (it->first == Offer) {
            selectionFormats = it->second;
            ++it;
        } else {
            zwlr_data_control_offer_v1_destroy(it->first);
            it = offers.erase(it);
        }
    }
}

// Writes the same bytes whichever format was asked for, and owns Fd: closing it tells the reader
// that the text has ended. Returns once everything is written or a write fails.
void TDataControl::Send(const char *, int Fd)
{
    // The reader may be gone: then the write fails and that is all.  The
    // descriptor may come non-blocking; a reader slower than the pipe's
    // buffer would then get a part of the text.
    const int flags = fcntl(Fd, F_GETFL);
    if (flags >= 0)
        fcntl(Fd, F_SETFL, flags & ~O_NONBLOCK);
    const char *at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = write(Fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // A pipe may take only a part: of 100000 bytes, a write of 65536 leaves 34464 for the next
        // turn.
        at += n;
        left -= std::size_t(n);
    }
    close(Fd);
}

bool TDataControl::Serve(const std::string &Text)
{
    text = Text;
    source = zwlr_data_control_manager_v1_create_data_source(manager);
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, this);
    for (const std::string &format : Text_Formats())
        zwlr_data_control_source_v1_offer(source, format.c_str());
    zwlr_data_control_device_v1_set_selection(device, source);
    // The round trip makes the compositor handle the requests above; a Cancelled() that arrives
    // during it makes the result false as well.
    return wl_display_roundtrip(display) >= 0 && !replaced;
}

int TDataControl::Fd() const
{
    return wl_display_get_fd(display);
}

bool TDataControl::Flush()
{
    // EAGAIN means only that the socket's buffer is full; the rest stays queued for a later flush.
    return wl_display_flush(display) >= 0 || errno == EAGAIN;
}

bool TDataControl::Dispatch()
{
    return wl_display_dispatch(display) >= 0;
}

bool TDataControl::Catch_Up()
{
    return wl_display_roundtrip(display) >= 0;
}

bool TDataControl::Serve_Until_Replaced()
{
    // If the device finishes while nobody has replaced the selection, the loop ends too and the
    // result is false.
    while (!replaced && !finished) {
        if (wl_display_dispatch(display) < 0)
            return false;
    }
    return replaced;
}
