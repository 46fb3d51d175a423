/*
 * Finds the xdg_toplevel behind a Qt window through Qt's native interface and sends one request on
 * it.
 */
#include "XdgToplevel.h"

#include "xdg-shell-client-protocol.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

bool Take_Back_Maximize(QWindow *Window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    // handle() is null until Qt has created the platform window.
    if (!native || !Window->handle())
        return false;
    auto *toplevel = static_cast<xdg_toplevel *>(native->nativeResourceForWindow("xdg_toplevel", Window));
    if (!toplevel)
        return false;
    xdg_toplevel_unset_maximized(toplevel);
    return true;
}
