#include "GroupBox.h"

#include <QEvent>
#include <QPainter>
#include <QtMath>
#include <qdrawutil.h>

namespace {
constexpr int captionIndent = 8;
} // namespace

TGroupBox::TGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}

void TGroupBox::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        captionText.clear();
    QGroupBox::changeEvent(event);
}

void TGroupBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int captionHeight = fontMetrics().height();
    const QRect frame = rect().adjusted(0, captionHeight / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);

    if (title().isEmpty())
        return;
    if (captionText != title()) {
        captionText = title();
        caption.setText(captionText);
        caption.setTextFormat(Qt::PlainText);
        caption.prepare(QTransform(), font());
    }
    const QRect band(captionIndent, 0, qCeil(caption.size().width()), captionHeight);
    painter.fillRect(band, palette().window());
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawStaticText(band.topLeft(), caption);
}
