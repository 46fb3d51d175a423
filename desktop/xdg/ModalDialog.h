#pragma once

class QWindow;

// Tells GNOME (mutter, through its gtk_shell1 protocol) that a Wayland
// window Qt shows modally is a modal dialog: GNOME then puts it over its
// parent as it does its own dialogs, where it would otherwise place it as a
// window of its own anywhere on the screen.  A Wayland client cannot place
// a window itself.  False where the window is no Wayland window or the
// compositor does not speak the protocol.
bool Mark_Modal_Dialog(QWindow *Window);
