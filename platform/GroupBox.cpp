#include "GroupBox.h"

#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr int captionIndent = 8;
} // namespace

TGroupBox::TGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
    // It paints its whole area: neither the window behind it nor a
    // background fill need painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::paintEvent(QPaintEvent *event)
{
    // Drawn afresh each time, within what needs painting: the window's
    // background, an etched frame (a shadow outline with a light one 1 px
    // below and right of it) whose top line runs through the middle of the
    // caption, and the caption over the line.  A bitmap of the whole box,
    // kept to copy from, cost more memory and faults than drawing saves.
    QPainter painter(this);
    painter.setClipRegion(event->region());
    const QColor background = palette().color(backgroundRole());
    painter.fillRect(event->rect(), background);
    const QFontMetrics metrics(font(), this);
    const int captionHeight = metrics.height();
    const QRect frame = rect().adjusted(0, captionHeight / 2, 0, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -2, -2));

    const QString caption = title();
    if (caption.isEmpty())
        return;
    const QRect band(captionIndent, 0, metrics.horizontalAdvance(caption), captionHeight);
    if (!event->region().intersects(band))
        return;
    painter.fillRect(band, background);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
}
