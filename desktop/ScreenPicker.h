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
// A pick answers with Picked, Cancelled or Refused, once; before that an
// X11 pick reports the colour under the pointer as it moves (Hovered).
class TScreenPicker : public QObject
{
    Q_OBJECT

public:
    explicit TScreenPicker(QObject *Parent);

    // Whether picking can work on this desktop; the portal's answer comes
    // in the background, until then this is false and Known() too.
    bool Available() const;
    bool Known() const;
    // Where it is not available, what is missing, in a few words.
    QString Why_No_Pick() const;
    // Refused, with the reason in a few words, where no pick can start
    // (another program holds the pointer or the keyboard, or picking does
    // not work here) or the desktop fails it.  A portal's pick
    // still pending is closed and asked again.  Parent is the window the
    // pick was asked from, if any.
    void Start(const QWindow *Parent = nullptr);
    // Ends an X11 pick as cancelled (the window it was asked from went
    // away); a portal's picker is the desktop's to end.
    void Cancel();

Q_SIGNALS:
    void Answered(bool Available);
    void Hovered(TColor Color);
    void Picked(TColor Color);
    void Cancelled();
    void Refused(const QString &Why);

private:
    TX11PickGrab *grab = nullptr;
    TColorPortal *portal = nullptr;
};
