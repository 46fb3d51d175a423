#include "ClipboardHandover.h"

#include "KeeperProcess.h"
#include "WaylandHandover.h"
#include "X11Handover.h"

#include "../desktop/session/Session.h"

#include <QCoreApplication>

TKeeping Keep_Clipboard_After_Exit()
{
    if (xcb_connection_t *connection = X11_Connection())
        return Hand_Over_On_X11(connection);
    if (Qt_Platform() == TQtPlatform::Wayland)
        return Hand_Over_On_Wayland();
    return {};
}

TKeeping Copy_And_Keep(const QString &Text)
{
    // The helper sets the clipboard itself: where it cannot, the clipboard
    // still holds what another program put there.  Without a window a
    // Wayland program has no input event to set the selection with; the
    // data-control protocol needs none, and XWayland's clipboard, where an
    // X server runs, reaches the Wayland programs too.
    const QByteArray text = Text.toUtf8();
    if (X11_Connection())
        return Run_Keeper({QStringLiteral("x11-now")}, text);
    if (Qt_Platform() != TQtPlatform::Wayland)
        return {TKeeperOutcome::Lost,
                QCoreApplication::translate("TClipboardKeeper", "this platform has no clipboard to keep it on")};
    const TKeeping wayland = Run_Keeper({QStringLiteral("wayland-now")}, text);
    if (wayland.Outcome == TKeeperOutcome::Kept)
        return wayland;
    if (!X11_Reachable())
        //: %1 is why the Wayland clipboard could not be used
        return {TKeeperOutcome::Lost,
                QCoreApplication::translate("TClipboardKeeper", "%1, and no X server answers").arg(wayland.Why)};
    const TKeeping x11 = Run_Keeper({QStringLiteral("x11-now")}, text);
    return x11.Outcome == TKeeperOutcome::Kept ? x11
                                           : TKeeping{TKeeperOutcome::Lost, wayland.Why + QStringLiteral("; ") + x11.Why};
}
