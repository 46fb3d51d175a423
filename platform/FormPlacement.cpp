/*
 * Places a form when it is first shown, counting the window manager's frame in its outer size and
 * position. Later events and the frame watcher lead to frameMayHaveChanged(), which places it
 * again if the frame differs from the one last used. Placing ends for good when the form is hidden
 * or found where it was not put.
 */
#include "FormPlacement.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>

TFormPlacement::TFormPlacement(QWidget *Form, bool Centre, QSize OuterSize)
    : QObject(Form)
    , form(Form)
    , centre(Centre)
    , outerSize(OuterSize)
    , frames(this, [this] { frameMayHaveChanged(); })
{
    form->installEventFilter(this);
}

bool TFormPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        if (!shown) {
            shown = true;
            placing = true;
            if (QWindow *window = form->windowHandle())
                frames.Watch(window->winId());
            place();
        }
        break;
    case QEvent::Hide:
        stopPlacing();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        frameMayHaveChanged();
        break;
    default:
        break;
    }
    return false;
}

QMargins TFormPlacement::frame() const
{
    if (frames.Available())
        return frames.Extents();
    const QRect outer = form->frameGeometry();
    const QRect inner = form->geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
    const bool sane = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    return sane ? margins : QMargins();
}

// Sets the client area's geometry, so that Qt's own idea of the frame does
// not enter.
void TFormPlacement::place()
{
    placedFrame = frame();
    const QSize frameSize(placedFrame.left() + placedFrame.right(), placedFrame.top() + placedFrame.bottom());
    // An outer size of 400 by 300 with a frame of 4 left, right and bottom and 24 on top leaves a
    // client area of 392 by 272. Centred on a 1920 by 1080 screen at the origin, that area starts
    // at (764, 414).
    const QSize client = outerSize.isValid() ? outerSize - frameSize : form->size();
    QPoint at = form->geometry().topLeft();
    if (centre) {
        // A coordinate that would be negative becomes 0.
        const QRect screen = form->screen()->geometry();
        const QSize outer = client + frameSize;
        at = screen.topLeft()
             + QPoint(qMax(0, (screen.width() - outer.width()) / 2), qMax(0, (screen.height() - outer.height()) / 2))
             + QPoint(placedFrame.left(), placedFrame.top());
    }
    // setGeometry can deliver move and resize events before it returns. The new place is not yet
    // in placements, so without the guard they could pass for someone else's move and end the
    // placing.
    const QScopedValueRollback<bool> guard(moving, true);
    form->setGeometry(QRect(at, client));
    placements.append(at);
}

void TFormPlacement::frameMayHaveChanged()
{
    if (!placing || moving)
        return;
    // While the frame is still empty, a move does not end the placing.
    if (frame() != placedFrame)
        place();
    else if (!placedFrame.isNull() && !placements.contains(form->geometry().topLeft()))
        stopPlacing(); // moved in its known frame: by the user, or by the window manager's choice
}

void TFormPlacement::stopPlacing()
{
    placing = false;
    frames.Watch(0);
}
