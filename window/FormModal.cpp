#include "FormModal.h"

#include "../desktop/session/Session.h"
#include "../desktop/xdg/ModalDialog.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

TFormModal::TFormModal(QWidget *Form)
    : QObject(Form)
    , form(Form)
    , mark(std::make_unique<TModalMark>())
{
    form->installEventFilter(this);
}

TFormModal::~TFormModal() = default;

bool TFormModal::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before Qt makes the Wayland window; the call
    // queued here runs before the compositor can have answered it, so
    // before the window's first frame.
    if (watched != form || Qt_Platform() != TQtPlatform::Wayland)
        return false;
    if (event->type() == QEvent::Show && form->isModal())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (form->isVisible())
                    mark->Mark(form->windowHandle());
            },
            Qt::QueuedConnection);
    else if (event->type() == QEvent::Hide && !event->spontaneous())
        mark->Surface_Gone(); // hidden, not minimised: Qt has ended the surface
    return false;
}
