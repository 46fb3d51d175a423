#include "FormModal.h"

#include "../desktop/session/Session.h"
#include "../desktop/xdg/ModalDialog.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

TFormModal::TFormModal(QWidget *Form)
    : QObject(Form)
    , form(Form)
{
    form->installEventFilter(this);
}

bool TFormModal::eventFilter(QObject *watched, QEvent *event)
{
    // The show event comes before Qt makes the Wayland window; the call
    // queued here runs before the compositor can have answered it, so
    // before the window's first frame.
    if (watched == form && event->type() == QEvent::Show && form->isModal() && Qt_Platform() == TQtPlatform::Wayland)
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (form->isVisible())
                    Mark_Modal_Dialog(form->windowHandle());
            },
            Qt::QueuedConnection);
    return false;
}
