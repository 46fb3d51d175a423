#include "ModalDialog.h"

#include "gtk-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <algorithm>
#include <cstring>

namespace {

struct TShellGlobal {
    uint32_t Name = 0;
    uint32_t Version = 0;
};

void global(void *data, wl_registry *, uint32_t name, const char *interface, uint32_t version)
{
    if (std::strcmp(interface, gtk_shell1_interface.name) == 0)
        *static_cast<TShellGlobal *>(data) = {name, version};
}

void globalRemove(void *, wl_registry *, uint32_t)
{
}

const wl_registry_listener registryListener = {global, globalRemove};

// The compositor's gtk_shell1, bound at most at the version described
// here; nothing where it has none.  The globals are asked on a queue of
// this call's own, so that nothing of Qt's is dispatched meanwhile; the
// shell then goes to Qt's queue, where what the compositor sends it meets
// no listener and is dropped.
gtk_shell1 *bindShell(wl_display *display, unsigned &version)
{
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapped = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapped), queue);
    wl_registry *registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    TShellGlobal found;
    wl_registry_add_listener(registry, &registryListener, &found);
    gtk_shell1 *shell = nullptr;
    if (wl_display_roundtrip_queue(display, queue) >= 0 && found.Name) {
        version = std::min<uint32_t>(found.Version, gtk_shell1_interface.version);
        shell = static_cast<gtk_shell1 *>(wl_registry_bind(registry, found.Name, &gtk_shell1_interface, version));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(shell), nullptr);
    }
    wl_registry_destroy(registry);
    wl_event_queue_destroy(queue);
    return shell;
}

} // namespace

TModalMark::~TModalMark()
{
    Surface_Gone();
    // Version 1 to 4 have no request that ends the shell: the compositor
    // ends it with the connection.
    if (shell)
        wl_proxy_destroy(reinterpret_cast<wl_proxy *>(shell));
}

bool TModalMark::Mark(QWindow *Window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || !Window->handle())
        return false;
    auto *display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    auto *surface = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", Window));
    if (!display || !surface || !native->nativeResourceForWindow("xdg_toplevel", Window))
        return false;
    if (!asked) {
        asked = true;
        shell = bindShell(display, version);
    }
    if (!shell)
        return false;
    if (surface == marked && dialog)
        return true;
    Surface_Gone(); // a surface of Qt's own making in between
    dialog = gtk_shell1_get_gtk_surface(shell, surface);
    marked = surface;
    gtk_surface1_set_modal(dialog);
    wl_display_flush(display);
    return true;
}

void TModalMark::Surface_Gone()
{
    if (!dialog)
        return;
    if (version >= GTK_SURFACE1_RELEASE_SINCE_VERSION)
        gtk_surface1_release(dialog);
    else
        wl_proxy_destroy(reinterpret_cast<wl_proxy *>(dialog));
    dialog = nullptr;
    marked = nullptr;
}
