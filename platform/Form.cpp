#include "Form.h"

#include "Fonts.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// Moves a top-level window to the centre of its whole screen; a coordinate
// that would be negative becomes 0.
void centerOnScreen(QWidget *form)
{
    const QRect screen = form->screen()->geometry();
    const QSize outer = form->frameGeometry().size();
    const int left = qMax(0, (screen.width() - outer.width()) / 2);
    const int top = qMax(0, (screen.height() - outer.height()) / 2);
    form->move(screen.topLeft() + QPoint(left, top));
}

class FormBehaviour : public QObject
{
public:
    FormBehaviour(QWidget *form, bool centre, QSize outerSize)
        : QObject(form)
        , form(form)
        , centre(centre)
        , outerSize(outerSize)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != form)
            return false;
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            placeInFrame();
            if (!form->focusWidget())
                focusFirstControl();
        } else if (event->type() == QEvent::WindowActivate && !frameChecked) {
            // A window manager adds its frame once it manages the window,
            // which it has done by the time it activates it: size and
            // centre the window again, now with its frame.
            frameChecked = true;
            placeOnceFramed(frameChecks);
        } else if (event->type() == QEvent::KeyPress && qobject_cast<QDialog *>(form)) {
            // Only a cancel button would close the window on Escape.
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                return true;
        }
        return false;
    }

private:
    QSize frameSize() const { return form->frameGeometry().size() - form->geometry().size(); }

    void placeInFrame()
    {
        if (outerSize.isValid())
            form->resize(outerSize - frameSize());
        if (centre)
            centerOnScreen(form);
    }

    // Qt may learn of the frame a moment after the activation: look again
    // a few times before taking the window to have no frame at all.
    void placeOnceFramed(int checksLeft)
    {
        if (frameSize() != QSize(0, 0)) {
            placeInFrame();
        } else if (checksLeft > 0) {
            QTimer::singleShot(frameCheckInterval, this, [this, checksLeft] { placeOnceFramed(checksLeft - 1); });
        }
    }

    static constexpr int frameChecks = 10;
    static constexpr int frameCheckInterval = 30; // ms

    // The first control in keyboard order starts with the focus.
    void focusFirstControl()
    {
        for (QWidget *w = form->nextInFocusChain(); w != form; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(form)) {
                w->setFocus(Qt::TabFocusReason);
                return;
            }
        }
    }

    QWidget *form;
    bool centre;
    QSize outerSize;
    bool shown = false;
    bool frameChecked = false;
};

} // namespace

void Apply_Form_Settings(QWidget *Form)
{
    const QStringList icons = Form->property("BorderIcons").toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    const bool fixed = Form->property("BorderStyle").toString() == QLatin1String("bsSingle");

    Qt::WindowFlags flags = qobject_cast<QDialog *>(Form) ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.contains(QLatin1String("biSystemMenu")))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.contains(QLatin1String("biMinimize")))
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.contains(QLatin1String("biMaximize")) && !fixed)
        flags |= Qt::WindowMaximizeButtonHint;
    Form->setWindowFlags(flags);
    if (fixed)
        Form->setFixedSize(Form->size());

    Apply_Font_Heights(Form);

    const bool centre = Form->property("Position").toString() == QLatin1String("poScreenCenter");
    new FormBehaviour(Form, centre, Form->property("OuterSize").toSize());
}
