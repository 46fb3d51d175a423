#pragma once

#include <QString>

class QWidget;

// A refusal the user should notice: a paste of no colour, a pick that
// cannot start.  Where the platform has a bell (X11) it rings; where it has
// none (Qt on Wayland, offscreen), and wherever Why must be read (Always),
// a brief sign says Why, as low in the window as it covers no control a
// user may want to press: laid over the window, so that nothing moves or
// changes size, gone after a few seconds, and announced to a screen reader
// as an alert.
void Show_Refusal(QWidget *Window, const QString &Why, bool Always = false);

// Whether a refusal rings (X11) rather than shows: where it shows, a drag
// of no colour is let through to its drop, so that the drop can show why
// it is refused; where it rings, the drag's own sign (a "no" pointer) says
// so as it moves.
bool Refusal_Rings();
