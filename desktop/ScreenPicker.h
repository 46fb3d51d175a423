#pragma once

#include "../colour/ColorArithmetic.h"

#include <QObject>

class QWindow;
class TColorPortal;
class TX11PickGrab;

// Picks a colour anywhere on the screen.  On X11 the program holds the
// pointer and the keyboard and reads the pixel under the pointer itself
// (TX11PickGrab); in a Wayland session, XWayland included, the desktop
// portal's colour picker does the picking, where the desktop offers one.
class TScreenPicker : public QObject
{
    Q_OBJECT

public:
    explicit TScreenPicker(QObject *Parent);

    // Whether picking can work on this desktop; the portal's answer comes
    // in the background, until then this is false and Known() too.
    bool Available() const;
    bool Known() const;
    bool Picking() const { return picking; }
    // False where no pick could start (another program holds the pointer
    // or the keyboard); then nothing is emitted.  A portal's pick still
    // pending is closed and asked again.  Parent is the window the pick
    // was asked from, if any.
    bool Start(const QWindow *Parent = nullptr);
    // Ends an X11 pick as cancelled (the window it was asked from went
    // away); a portal's picker is the desktop's to end.
    void Cancel();

Q_SIGNALS:
    void Answered(bool Available);
    // The colour under the pointer, as it moves (X11 only).
    void Hovered(TColor Color);
    void Picked(TColor Color);
    void Cancelled();

private:
    TX11PickGrab *grab = nullptr;
    TColorPortal *portal = nullptr;
    bool picking = false;
};
