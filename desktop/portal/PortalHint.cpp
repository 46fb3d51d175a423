/*
 * Turns XDG_CURRENT_DESKTOP into one translated clause by testing its lower-cased entries in a
 * fixed order, so the first desktop family that matches decides.
 */
#include "PortalHint.h"

#include <QCoreApplication>
#include <QStringList>

QString Portal_Backend_Hint()
{
    const QString current = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // The variable is a colon-separated list: ubuntu:GNOME becomes ubuntu and gnome, and the tests
    // below match a whole entry, not a part of one. Empty entries are dropped, so an unset
    // variable or a lone colon gives an empty list.
    const QStringList desktops = current.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const auto is = [&](const char *name) { return desktops.contains(QLatin1String(name)); };
    if (is("gnome"))
        return QCoreApplication::translate("TColorPortal", "on GNOME the picker is in xdg-desktop-portal-gnome");
    if (is("kde"))
        return QCoreApplication::translate("TColorPortal", "on KDE Plasma the picker is in xdg-desktop-portal-kde");
    if (is("sway") || is("wlroots") || is("hyprland") || is("river"))
        return QCoreApplication::translate("TColorPortal",
                                           "on sway and the other wlroots desktops the picker needs "
                                           "xdg-desktop-portal-wlr with pipewire, and xdg-desktop-portal-gtk");
    if (desktops.isEmpty())
        return QCoreApplication::translate("TColorPortal", "no portal backend is known to pick colours on this desktop");
    //: %1 is the desktop's name as the session gives it (XDG_CURRENT_DESKTOP)
    return QCoreApplication::translate("TColorPortal", "no portal backend is known to pick colours on %1").arg(current);
}
