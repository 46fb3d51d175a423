#pragma once

// Whether the Wayland compositor at WAYLAND_DISPLAY draws windows' frames
// itself when asked (it offers xdg-decoration: KDE Plasma, sway), asked on
// a connection of its own before Qt makes one.  False where none answers.
bool Compositor_Draws_Frames();
