/*
 * Answers questions about the display from two sources: Qt's platform name, and the environment or
 * a trial connection, which need no Qt application. Qt_Platform() is the base for the bell, the
 * X11 connection and the last test in Wayland_Session().
 */
#include "Session.h"

#include <QFileInfo>
#include <QGuiApplication>

TQtPlatform Qt_Platform()
{
    const QString name = QGuiApplication::platformName();
    if (name == QLatin1String("xcb"))
        return TQtPlatform::X11;
    if (name.startsWith(QLatin1String("wayland")))
        return TQtPlatform::Wayland;
    return TQtPlatform::Other;
}

bool Platform_Has_Bell()
{
    return Qt_Platform() == TQtPlatform::X11;
}

xcb_connection_t *X11_Connection()
{
    if (Qt_Platform() != TQtPlatform::X11)
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

bool Wayland_Session()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE").compare(QLatin1String("wayland"), Qt::CaseInsensitive) == 0
           || Qt_Platform() == TQtPlatform::Wayland;
}

bool Display_Reachable()
{
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) {
        // An absolute WAYLAND_DISPLAY is the socket's path itself; a bare name such as wayland-0
        // lies under XDG_RUNTIME_DIR.
        const QByteArray socket =
            wayland.startsWith('/') ? wayland : qgetenv("XDG_RUNTIME_DIR") + '/' + wayland;
        if (QFileInfo(QFile::decodeName(socket)).exists())
            return true;
    }
    return X11_Reachable();
}

bool X11_Reachable()
{
    // xcb_connect returns an object even on failure, so the error is asked of it and it is
    // disconnected either way.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return reachable;
}
