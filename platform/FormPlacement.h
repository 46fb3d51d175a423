#pragma once

#include "../desktop/FrameExtents.h"

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// Places a window when it is first shown: its outer size and its place on
// the screen include the frame, which a window manager adds some time
// after the window appears.  The window is placed again whenever the frame
// becomes known or changes, until it is first hidden or moved by someone
// else: a later showing, or a window the user has moved, keeps its place.
class TFormPlacement : public QObject
{
public:
    // Centre: on the whole screen.  OuterSize: with the frame; invalid to
    // keep the window's own size.
    TFormPlacement(QWidget *Form, bool Centre, QSize OuterSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frame() const;
    void place();
    void frameMayHaveChanged();
    void stopPlacing();

    QWidget *form;
    bool centre;
    QSize outerSize;
    TFrameExtents frames;
    bool placing = false;
    bool shown = false;
    bool moving = false;
    QMargins placedFrame;
    // Where this window was put: a report of any of them is no one else's move.
    QList<QPoint> placements;
};
