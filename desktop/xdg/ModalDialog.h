#pragma once

class QWindow;
struct gtk_shell1;
struct gtk_surface1;
struct wl_surface;

// Tells GNOME (mutter, through its gtk_shell1 protocol) that a Wayland
// window Qt shows modally is a modal dialog: GNOME then puts it over its
// parent as it does its own dialogs, where it would otherwise place it as a
// window of its own anywhere on the screen.  A Wayland client cannot place
// a window itself.
//
// One for each window.  The compositor is asked once whether it speaks
// the protocol; each Wayland surface the window gets is marked once, for
// as long as it lives (mutter refuses a second mark of one surface), and
// the mark is released when the surface goes or the window does.
class TModalMark
{
public:
    TModalMark() = default;
    TModalMark(const TModalMark &) = delete;
    TModalMark &operator=(const TModalMark &) = delete;
    ~TModalMark();

    // At each showing, once Qt has made the Wayland window.  False where
    // the window is no Wayland window or the compositor does not speak
    // the protocol.
    bool Mark(QWindow *Window);
    // When the window is hidden: Qt has taken its surface down.
    void Surface_Gone();

private:
    bool asked = false;
    gtk_shell1 *shell = nullptr;
    unsigned version = 0;
    wl_surface *marked = nullptr;
    gtk_surface1 *dialog = nullptr;
};
