#include "Form.h"

#include "Fonts.h"

#include "../clipboard/X11Text.h"

#include <QAbstractNativeEventFilter>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMargins>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The frame that a window manager puts round a window, as X11 window
// managers announce it in the window's _NET_FRAME_EXTENTS.  Qt reads it
// lazily and, while the window is being framed, may see a frame of
// negative size, so the form asks the server itself and is told when the
// property changes.
class FrameWatcher : public QAbstractNativeEventFilter
{
public:
    FrameWatcher(QObject *receiver, std::function<void()> changed)
        : receiver(receiver)
        , changed(std::move(changed))
    {
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        connection = x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
        if (!connection)
            return;
        frameExtents = Intern_Atom(connection, "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool available() const { return connection && frameExtents != XCB_NONE; }
    void watch(WId window) { watched = window; }

    // No property: no frame (yet).
    QMargins extents() const
    {
        if (!available() || watched == 0)
            return {};
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection, 0, xcb_window_t(watched), frameExtents, XCB_ATOM_CARDINAL, 0, 4);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
            return {};
        const auto *v = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
        // left, right, top, bottom
        return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }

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
// becomes known or changes, until it is first hidden or moved by someone
// else: a later showing, or a window the user has moved, keeps its place.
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
                if (QWindow *window = form->windowHandle())
                    frames.watch(window->winId());
                place();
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
    QMargins frame() const
    {
        if (frames.available())
            return frames.extents();
        const QRect outer = form->frameGeometry();
        const QRect inner = form->geometry();
        const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                               outer.right() - inner.right(), outer.bottom() - inner.bottom());
        const bool sane = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
        return sane ? margins : QMargins();
    }

    // Sets the client area's geometry, so that Qt's own idea of the frame
    // does not enter.
    void place()
    {
        placedFrame = frame();
        const QSize frameSize(placedFrame.left() + placedFrame.right(), placedFrame.top() + placedFrame.bottom());
        const QSize client = outerSize.isValid() ? outerSize - frameSize : form->size();
        QPoint at = form->geometry().topLeft();
        if (centre) {
            // A coordinate that would be negative becomes 0.
            const QRect screen = form->screen()->geometry();
            const QSize outer = client + frameSize;
            at = screen.topLeft() + QPoint(qMax(0, (screen.width() - outer.width()) / 2),
                                           qMax(0, (screen.height() - outer.height()) / 2))
                 + QPoint(placedFrame.left(), placedFrame.top());
        }
        const QScopedValueRollback<bool> guard(moving, true);
        form->setGeometry(QRect(at, client));
        placements.append(at);
    }

    void frameMayHaveChanged()
    {
        if (!placing || moving)
            return;
        if (frame() != placedFrame)
            place();
        else if (!placedFrame.isNull() && !placements.contains(form->geometry().topLeft()))
            stopPlacing(); // moved in its known frame: by the user, or by the window manager's choice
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
    QMargins placedFrame;
    // Where this window was put: a report of any of them is no one else's move.
    QList<QPoint> placements;
};

// A window as a screen reader sees it: the controls that the description
// hides (an edit field used only to reach the clipboard) are not there.
class FormAccessible : public QAccessibleWidget
{
public:
    explicit FormAccessible(QWidget *form)
        : QAccessibleWidget(form, qobject_cast<QDialog *>(form) ? QAccessible::Dialog : QAccessible::Window)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> kids = children();
        return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> children() const
    {
        QList<QWidget *> kids;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && !(w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                kids.append(w);
        }
        return kids;
    }
};

QAccessibleInterface *formAccessible(const QString &className, QObject *object)
{
    // Only for the most derived class of a form that a description made.
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className())
        || !object->property("BorderStyle").isValid())
        return nullptr;
    return new FormAccessible(static_cast<QWidget *>(object));
}

void installFormAccessible()
{
    QAccessible::installFactory(formAccessible);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFormAccessible)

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
