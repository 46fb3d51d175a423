#include "FormFixedState.h"

#include "../desktop/session/Session.h"
#include "../desktop/xdg/XdgToplevel.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

TFormFixedState::TFormFixedState(QWidget *Form)
    : QObject(Form)
    , form(Form)
{
    form->installEventFilter(this);
}

bool TFormFixedState::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == form && event->type() == QEvent::WinIdChange && form->windowHandle()) {
        QWindow *window = form->windowHandle();
        window->installEventFilter(this);
        if (Qt_Platform() == TQtPlatform::Wayland)
            connect(window, &QWindow::windowStateChanged, this, &TFormFixedState::stateAsked, Qt::UniqueConnection);
    }
    if (watched == form && event->type() == QEvent::Paint && leaving) {
        // After the frame in full screen has gone out: before it, the
        // compositor would forget the request.
        leaving = false;
        QMetaObject::invokeMethod(
            form, [window = form->windowHandle()] { window->setWindowStates(Qt::WindowNoState); },
            Qt::QueuedConnection);
    }
    // The state the window system has applied, not the one asked for.
    if (event->type() != QEvent::WindowStateChange || watched != form->windowHandle())
        return false;
    QWindow *window = form->windowHandle();
    const Qt::WindowStates states = window->windowStates();
    const bool wayland = Qt_Platform() == TQtPlatform::Wayland;
    if ((states & Qt::WindowMaximized) && wayland) {
        // A Wayland compositor has the window's next frame fill the screen
        // once it has said so, and forgets a request to leave that state
        // before a frame has shown it; a fixed-size window cannot draw that
        // frame.  Full screen allows a smaller one: the window passes
        // through it, in its own size, on the way back.  Qt has already
        // agreed to the maximised state, so no frame may go out until the
        // compositor has answered (weston ends the connection of one).
        returning = true;
        form->setUpdatesEnabled(false);
        window->setWindowStates(Qt::WindowFullScreen);
    } else if ((states & Qt::WindowFullScreen) && wayland) {
        returning = true;
        leaving = true;
        form->setUpdatesEnabled(true); // asks every control for a frame
        form->update();
    } else if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        window->setWindowStates(Qt::WindowNoState);
    } else if (returning) {
        // Back in its frame the window has a buffer of a new size (weston),
        // which Qt fills only where it knows of a change.  The window's own
        // update leaves out every control that paints all of itself, as
        // if the old buffer still held it: each is asked again.
        returning = false;
        form->setUpdatesEnabled(true);
        form->update();
        for (QWidget *child : form->findChildren<QWidget *>())
            child->update();
    }
    return false;
}

void TFormFixedState::stateAsked(Qt::WindowState State)
{
    // Qt's title bar asks by setting the window's state, which tells at
    // once, before the compositor has answered: taken back in the same
    // flush, the request changes nothing.  Where the compositor has
    // maximised the window by itself, the state comes with the event
    // above, and the way back through full screen goes on from there.
    QWindow *window = form->windowHandle();
    if (State != Qt::WindowMaximized || returning || !Take_Back_Maximize(window))
        return;
    // A compositor that saw nothing change may answer nothing: the window
    // then forgets the state it asked for by itself.
    QMetaObject::invokeMethod(
        this,
        [this, window] {
            if (!returning && window->windowStates() & Qt::WindowMaximized)
                window->setWindowStates(Qt::WindowNoState);
        },
        Qt::QueuedConnection);
}
