#pragma once

#include <QString>

class QWidget;

// A refusal the user should notice: a paste of no colour, a pick that
// cannot start.  Where the platform has a bell (X11) it rings; where it has
// none (Qt on Wayland, offscreen), and wherever Why must be read (Always),
// a brief sign says Why over the foot of the window: laid over the
// controls, so that nothing moves or changes size, gone after a few
// seconds, and announced to a screen reader as an alert.
void Show_Refusal(QWidget *Window, const QString &Why, bool Always = false);
