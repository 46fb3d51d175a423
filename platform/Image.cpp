#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
}

TImage::~TImage() = default;

TCanvas &TImage::Canvas()
{
    if (!canvas) {
        if (bitmap.isNull()) {
            const qreal ratio = devicePixelRatioF();
            bitmap = QImage(size() * ratio, QImage::Format_RGB32);
            bitmap.setDevicePixelRatio(ratio);
            bitmap.fill(Qt::white);
            coverChanged();
        }
        canvas = std::make_unique<TCanvas>(bitmap, logicalDpiY(), [this] {
            update();
            // Each drawing operation reports here; tell screen readers only
            // when the text on the picture has really changed.
            if (accessibleDescription() != canvas->LastText())
                setAccessibleDescription(canvas->LastText());
        });
    }
    return *canvas;
}

void TImage::SetPicture(const QString &Path)
{
    picturePath = Path;
    canvas.reset();
    bitmap = QImage(Path);
    fitToPicture();
    coverChanged();
    update();
}

void TImage::SetAutoSize(bool Value)
{
    autoSize = Value;
    fitToPicture();
}

void TImage::fitToPicture()
{
    if (autoSize && !bitmap.isNull())
        resize(bitmap.deviceIndependentSize().toSize());
}

void TImage::resizeEvent(QResizeEvent *event)
{
    coverChanged();
    QWidget::resizeEvent(event);
}

void TImage::coverChanged()
{
    // A bitmap that covers the whole control paints every pixel of it: a
    // new picture on the panels then repaints them alone, not the group
    // boxes and the window behind them.
    const QSize covered = bitmap.isNull() ? QSize() : bitmap.deviceIndependentSize().toSize();
    setAttribute(Qt::WA_OpaquePaintEvent, covered.width() >= width() && covered.height() >= height());
}

void TImage::paintEvent(QPaintEvent *)
{
    if (bitmap.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), bitmap);
}
