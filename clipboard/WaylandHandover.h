#pragma once

#include "Keeping.h"

// At exit on Wayland, where the program still holds the selection: the
// helper takes it over where the compositor offers data-control (sway and
// the other wlroots desktops, KDE Plasma); elsewhere (GNOME) the
// compositor keeps the clipboard itself, and the helper says so.
TKeeping Hand_Over_On_Wayland();
