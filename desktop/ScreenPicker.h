#pragma once

#include "../colour/ColorArithmetic.h"

#include <QObject>

class TColorPortal;
class TX11PickGrab;

// Picks a colour anywhere on the screen.  On X11 the program holds the
// pointer and the keyboard and reads the pixel under the pointer itself
// (TX11PickGrab); on Wayland the desktop portal's colour picker does the
// picking, where a portal runs.
class TScreenPicker : public QObject
{
    Q_OBJECT

public:
    explicit TScreenPicker(QObject *Parent);

    // Whether picking can work on this desktop at all.
    bool Available() const;
    bool Picking() const { return picking; }
    // False where no pick could start (another program holds the pointer
    // or the keyboard); then nothing is emitted.
    bool Start();

Q_SIGNALS:
    // The colour under the pointer, as it moves (X11 only).
    void Hovered(TColor Color);
    void Picked(TColor Color);
    void Cancelled();

private:
    TX11PickGrab *grab = nullptr;
    TColorPortal *portal;
    bool picking = false;
};
