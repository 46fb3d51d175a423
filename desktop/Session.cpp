/*
 * Tells by the name of Qt's platform plugin what Qt draws on; the prefix test also accepts names
 * such as wayland-egl.
 */
#include "Session.h"

#include <QGuiApplication>

xcb_connection_t *X11_Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool On_Wayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
