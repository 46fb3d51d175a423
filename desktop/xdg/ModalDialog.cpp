#include "ModalDialog.h"

#include "gtk-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>

namespace {

void global(void *data, wl_registry *, uint32_t name, const char *interface, uint32_t)
{
    if (std::strcmp(interface, gtk_shell1_interface.name) == 0)
        *static_cast<uint32_t *>(data) = name;
}

void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener = {global, globalRemove};

} // namespace

bool Mark_Modal_Dialog(QWindow *Window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || !Window->handle())
        return false;
    auto *display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    auto *surface = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", Window));
    if (!display || !surface || !native->nativeResourceForWindow("xdg_toplevel", Window))
        return false;

    // The globals are asked on a queue of this call's own, so that nothing
    // of Qt's is dispatched meanwhile.
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapped = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapped), queue);
    wl_registry *registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    uint32_t shellName = 0;
    wl_registry_add_listener(registry, &registryListener, &shellName);
    const bool answered = wl_display_roundtrip_queue(display, queue) >= 0;

    bool marked = false;
    if (answered && shellName) {
        auto *shell = static_cast<gtk_shell1 *>(wl_registry_bind(registry, shellName, &gtk_shell1_interface, 1));
        gtk_surface1 *dialog = gtk_shell1_get_gtk_surface(shell, surface);
        gtk_surface1_set_modal(dialog);
        wl_display_flush(display);
        // Version 1 has no request that ends either object: the compositor
        // ends them with the connection.  What it sends them from now on
        // reaches no listener and is dropped.
        wl_proxy_destroy(reinterpret_cast<wl_proxy *>(dialog));
        wl_proxy_destroy(reinterpret_cast<wl_proxy *>(shell));
        marked = true;
    }
    wl_registry_destroy(registry);
    wl_event_queue_destroy(queue);
    return marked;
}
