#include "FormPlacement.h"

#include "../desktop/x11/FrameExtents.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

TFormPlacement::TFormPlacement(QWidget *Form, TWhere Where, QSize OuterSize)
    : QObject(Form)
    , form(Form)
    , where(Where)
    , outerSize(OuterSize)
    , frames(std::make_unique<TFrameExtents>(this, [this] { frameChanged(); }))
{
    form->installEventFilter(this);
}

TFormPlacement::~TFormPlacement() = default;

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
                frames->Watch(window->winId());
            place();
            if (frame())
                stopPlacing(); // framed before it was shown
        }
        break;
    case QEvent::Hide:
        stopPlacing();
        break;
    case QEvent::Move:
        moved();
        break;
    default:
        break;
    }
    return false;
}

std::optional<QMargins> TFormPlacement::frame() const
{
    if (frames->Available())
        return frames->Extents();
    // Elsewhere Qt knows the frame it draws or is told of, in logical pixels.
    const QRect outer = form->frameGeometry();
    const QRect inner = form->geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                           outer.bottom() - inner.bottom());
    const bool sane = margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 && margins.bottom() >= 0;
    if (!sane)
        return std::nullopt;
    return margins * form->devicePixelRatioF();
}

// Sets the client area's geometry, so that Qt's own idea of the frame does
// not enter.  The window manager's frame is counted in device pixels, the
// window in logical ones: the sums are made in device pixels, so that the
// window stands centred to the device pixel at any scale.
void TFormPlacement::place()
{
    const qreal ratio = form->devicePixelRatioF();
    const QMargins border = frame().value_or(QMargins());
    const QSizeF borderSize(border.left() + border.right(), border.top() + border.bottom());
    QSize client = form->size();
    if (outerSize.isValid())
        client = QSize(qRound(outerSize.width() - borderSize.width() / ratio),
                       qRound(outerSize.height() - borderSize.height() / ratio));
    QPoint at = form->geometry().topLeft();
    if (where == BesideOwner) {
        const QSizeF outer = QSizeF(client) * ratio + borderSize;
        if (const std::optional<QPointF> device = besideOwner(outer, border))
            at = QPoint(qRound(device->x() / ratio), qRound(device->y() / ratio));
    }
    if (where == Centre) {
        // A coordinate that would be negative becomes 0.
        const QRectF screen(QPointF(form->screen()->geometry().topLeft()) * ratio,
                            QSizeF(form->screen()->geometry().size()) * ratio);
        const QSizeF outer = QSizeF(client) * ratio + borderSize;
        const QPointF device = screen.topLeft()
                               + QPointF(std::floor(qMax(0.0, (screen.width() - outer.width()) / 2)),
                                         std::floor(qMax(0.0, (screen.height() - outer.height()) / 2)))
                               + QPointF(border.left(), border.top());
        at = QPoint(qRound(device.x() / ratio), qRound(device.y() / ratio));
    }
    const QScopedValueRollback<bool> guard(moving, true);
    form->setGeometry(QRect(at, client));
    placements.append(at);
}

// The client area's top left, in device pixels, that puts the frame of
// Outer size right of the owner's frame, or left of it, its top level with
// the owner's, and wholly on the owner's screen.
std::optional<QPointF> TFormPlacement::besideOwner(const QSizeF &outer, const QMargins &border) const
{
    const QWidget *owner = form->parentWidget() ? form->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return std::nullopt;
    const qreal ratio = form->devicePixelRatioF();
    const auto device = [ratio](const QRect &r) { return QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio); };
    const QRectF screen = device(owner->screen()->availableGeometry());
    const QRectF beside = device(owner->frameGeometry());
    constexpr qreal gap = 8;
    const qreal top = qBound(screen.top(), beside.top(), screen.bottom() + 1 - outer.height());
    for (const qreal left : {beside.right() + 1 + gap * ratio, beside.left() - gap * ratio - outer.width()}) {
        if (left >= screen.left() && left + outer.width() <= screen.right() + 1 && outer.height() <= screen.height())
            return QPointF(left + border.left(), top + border.top());
    }
    return std::nullopt;
}

void TFormPlacement::frameChanged()
{
    if (!placing)
        return;
    place();
    stopPlacing();
}

void TFormPlacement::moved()
{
    if (placing && !moving && !placements.contains(form->geometry().topLeft()))
        stopPlacing(); // by the user, or by anything but us
}

void TFormPlacement::stopPlacing()
{
    placing = false;
    frames->Watch(0);
}
