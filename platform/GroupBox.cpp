#include "GroupBox.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int captionIndent = 8;
} // namespace

TGroupBox::TGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
    // Its bitmap covers its whole area: neither the window behind it nor a
    // background fill need painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        look = QImage();
        break;
    default:
        break;
    }
    QGroupBox::changeEvent(event);
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    if (look.isNull() || look.deviceIndependentSize().toSize() != size() || look.devicePixelRatio() != ratio
        || lookTitle != title())
        drawLook(ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), look);
}

void TGroupBox::drawLook(qreal ratio)
{
    // Drawn once into a bitmap and copied at every exposure: the window's
    // background, an etched frame (a shadow outline with a light one 1 px
    // below and right of it) whose top line runs through the middle of the
    // caption, and the caption over the line.
    lookTitle = title();
    look = QImage(size() * ratio, QImage::Format_RGB32);
    look.setDevicePixelRatio(ratio);
    look.fill(palette().color(backgroundRole()));
    QPainter painter(&look);
    const QFontMetrics metrics(font(), &look);
    const int captionHeight = metrics.height();
    const QRect frame = rect().adjusted(0, captionHeight / 2, 0, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -2, -2));

    if (lookTitle.isEmpty())
        return;
    const QRect band(captionIndent, 0, metrics.horizontalAdvance(lookTitle), captionHeight);
    painter.fillRect(band, palette().color(backgroundRole()));
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lookTitle);
}
