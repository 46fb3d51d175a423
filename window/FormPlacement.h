#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <QSize>

#include <memory>
#include <optional>

class QWidget;
class TFrameExtents;

// Places a window when it is first shown: its outer size and its place on
// the screen include the frame, which a window manager adds some time
// after the window appears.  The window is placed at its first showing and
// once more when its frame becomes known; placing then ends, and it ends
// at once when the window is hidden or moved by anyone else, so a later
// showing, or a window the user has moved, keeps its place.
class TFormPlacement : public QObject
{
public:
    // Centre: on the whole screen.  BesideOwner: to the right of the
    // parent widget's window, or to its left, where the screen has room
    // for the whole frame, else where the window is.
    enum TWhere { AsItIs, Centre, BesideOwner };
    // OuterSize: with the frame; invalid to keep the window's own size.
    TFormPlacement(QWidget *Form, TWhere Where, QSize OuterSize);
    ~TFormPlacement() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // In device pixels; nothing while it is not known.
    std::optional<QMargins> frame() const;
    void place();
    std::optional<QPointF> besideOwner(const QSizeF &outer, const QMargins &border) const;
    void frameChanged();
    void moved();
    void stopPlacing();

    QWidget *form;
    TWhere where;
    QSize outerSize;
    std::unique_ptr<TFrameExtents> frames;
    bool placing = false;
    bool shown = false;
    bool moving = false;
    // Where this window was put: a report of any of them is no one else's move.
    QList<QPoint> placements;
};
