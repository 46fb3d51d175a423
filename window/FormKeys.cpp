/*
 * Watches the form's own events to place the focus at the first showing and to handle Escape in a
 * dialog. Later showings leave the focus alone.
 */
#include "FormKeys.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

TFormKeys::TFormKeys(QWidget *Form)
    : QObject(Form)
    , form(Form)
{
    form->installEventFilter(this);
}

bool TFormKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form)
        return false;
    if (event->type() == QEvent::Show && !shown) {
        shown = true;
        // A focus already chosen before the showing is kept.
        if (!form->focusWidget())
            focusFirstControl();
    } else if (event->type() == QEvent::KeyPress && qobject_cast<QDialog *>(form)) {
        // Escape presses the cancel button; a window without one stays.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (QAbstractButton *cancel = cancelButton(); cancel && cancel->isEnabled())
                cancel->click();
            // Taken even when no button was pressed; passed on, the key would reach QDialog, which
            // closes on Escape.
            return true;
        }
    }
    return false;
}

QAbstractButton *TFormKeys::cancelButton() const
{
    const auto buttons = form->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons) {
        if (button->property("Cancel").toBool())
            return button;
    }
    return nullptr;
}

void TFormKeys::focusFirstControl()
{
    // The focus chain is a ring, so coming back to the form means no control qualified, and the
    // focus stays as it was.
    for (QWidget *w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}
