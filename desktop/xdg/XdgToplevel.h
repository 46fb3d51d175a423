#pragma once

class QWindow;

// Requests on a Wayland window's xdg_toplevel that Qt does not make itself.
// False where Window is no Wayland xdg-shell window.

// Takes back a request to maximise, in the same flush as the request:
// the compositor then never holds the window maximised.  A window of fixed
// size cannot fill the size a maximised state is configured with, and a
// strict compositor (weston) ends the connection of one that does not.
bool Take_Back_Maximize(QWindow *Window);
