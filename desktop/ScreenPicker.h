#pragma once

#include "../colour/ColorArithmetic.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;
class TColorPortal;

// Picks a colour anywhere on the screen.  On X11 the pointer becomes a
// cross-hair over all screens and the pixel under it is read with Qt's
// screen grab; a left click takes it, Escape or a right click cancels.  On
// Wayland the desktop portal's colour picker does the picking, where a
// portal runs.
class TScreenPicker : public QObject
{
    Q_OBJECT

public:
    // Grabber receives the pointer and the keyboard while picking.
    explicit TScreenPicker(QWidget *Grabber);

    // Whether picking can work on this desktop at all.
    bool Available() const;
    bool Picking() const { return picking; }
    void Start();

Q_SIGNALS:
    // The colour under the pointer, as it moves (X11 only).
    void Hovered(TColor Color);
    void Picked(TColor Color);
    void Cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startOnX11();
    void finish();
    TColor colourAt(const QPoint &Global) const;
    void follow();

    QWidget *grabber;
    TColorPortal *portal;
    QTimer tracking;
    QPoint lastPosition;
    bool picking = false;
};
