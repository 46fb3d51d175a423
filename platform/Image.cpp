#include "Image.h"

#include "Picture.h"
#include "PixelRatio.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace {

// Screen readers skip a plain widget ("filler"); a picture control is an
// image, and its description is the text drawn on it.
class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    explicit ImageAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Description); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return widget()->mapToGlobal(QPoint(0, 0)); }
};

QAccessibleInterface *imageAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new ImageAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

void installImageAccessible()
{
    QAccessible::installFactory(imageAccessible);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installImageAccessible)

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    new TPixelRatioWatch(this, [this] { pixelRatioMayHaveChanged(); });
}

void TImage::pixelRatioMayHaveChanged()
{
    const qreal ratio = devicePixelRatioF();
    if (!canvas || !picturePath.isEmpty() || bitmap.isNull() || bitmap.devicePixelRatio() == ratio)
        return;
    bitmap = QImage(size() * ratio, QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(Qt::white);
    update();
    Q_EMIT BitmapRemade();
}

TImage::~TImage() = default;

const QImage &TImage::Bitmap() const
{
    decodePicture();
    return bitmap;
}

void TImage::decodePicture() const
{
    if (!picturePending)
        return;
    picturePending = false;
    bitmap = Read_Picture(picturePath);
}

QSize TImage::pictureSize() const
{
    if (picturePending)
        return pictureSizeOnFile;
    return bitmap.isNull() ? QSize() : bitmap.deviceIndependentSize().toSize();
}

TCanvas &TImage::Canvas()
{
    decodePicture();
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
    // Read when first painted or drawn on: a picture of a hidden window
    // costs nothing at start-up but reading its size.
    picturePath = Path;
    canvas.reset();
    bitmap = QImage();
    pictureSizeOnFile = Picture_Size(Path);
    picturePending = pictureSizeOnFile.isValid();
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
    if (autoSize && pictureSize().isValid())
        resize(pictureSize());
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
    const QSize covered = pictureSize();
    setAttribute(Qt::WA_OpaquePaintEvent, covered.width() >= width() && covered.height() >= height());
}

void TImage::paintEvent(QPaintEvent *)
{
    decodePicture();
    if (bitmap.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), bitmap);
}
