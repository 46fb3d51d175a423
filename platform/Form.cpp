#include "Form.h"

#include "Fonts.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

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

// Watches the window system for the frame that a window manager puts
// round a window, on X11 announced by _NET_FRAME_EXTENTS.  Qt only marks
// its frame margins stale then, so the form looks again once Qt has run.
class FrameWatcher : public QAbstractNativeEventFilter
{
public:
    FrameWatcher(QObject *receiver, std::function<void()> changed)
        : receiver(receiver)
        , changed(std::move(changed))
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection = x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
        if (connection) {
            const char name[] = "_NET_FRAME_EXTENTS";
            std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
                xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr),
                &std::free);
            frameExtents = reply ? reply->atom : XCB_NONE;
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
    }

    void watch(WId window) { watched = window; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (watched == 0 || eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->window == watched && notify->atom == frameExtents)
            QMetaObject::invokeMethod(receiver, changed, Qt::QueuedConnection);
        return false;
    }

private:
    QObject *receiver;
    std::function<void()> changed;
    xcb_connection_t *connection = nullptr;
    xcb_atom_t frameExtents = XCB_NONE;
    WId watched = 0;
};

// Places a window when it is first shown: its outer size and its place on
// the screen include the frame, which a window manager adds some time
// after the window appears.  The window is placed again whenever the frame
// becomes known or changes, until it is first hidden or someone else moves
// it: a later showing, or a window the user has moved, keeps its place.
class FormBehaviour : public QObject
{
public:
    FormBehaviour(QWidget *form, bool centre, QSize outerSize)
        : QObject(form)
        , form(form)
        , centre(centre)
        , outerSize(outerSize)
        , frames(this, [this] { frameMayHaveChanged(); })
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != form)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!shown) {
                shown = true;
                placing = true;
                place();
                if (QWindow *window = form->windowHandle())
                    frames.watch(window->winId());
                if (!form->focusWidget())
                    focusFirstControl();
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
        case QEvent::KeyPress:
            if (qobject_cast<QDialog *>(form)) {
                // Only a cancel button would close the window on Escape.
                const auto *key = static_cast<QKeyEvent *>(event);
                if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)
                    return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QSize frameSize() const { return form->frameGeometry().size() - form->geometry().size(); }

    void place()
    {
        const QScopedValueRollback<bool> guard(moving, true);
        placedFrame = frameSize();
        if (outerSize.isValid())
            form->resize(outerSize - placedFrame);
        if (centre)
            centerOnScreen(form);
        placedAt = form->frameGeometry().topLeft();
    }

    void frameMayHaveChanged()
    {
        if (!placing || moving)
            return;
        if (frameSize() != placedFrame)
            place();
        else if (placedFrame != QSize(0, 0) && form->frameGeometry().topLeft() != placedAt)
            stopPlacing(); // moved in its known frame: by the user, or the window manager's choice
    }

    void stopPlacing()
    {
        placing = false;
        frames.watch(0);
    }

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
    FrameWatcher frames;
    bool shown = false;
    bool placing = false;
    bool moving = false;
    QSize placedFrame;
    QPoint placedAt;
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
