#include "BitBtn.h"

#include "Picture.h"
#include "PixelRatio.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QPixmapCache>
#include <QtMath>

namespace {

// Adds the image at its own size and, for a high-density screen, copied
// enlarged pixel for pixel: a scaled glyph stays as sharp as it was drawn.
void addSharpPixmaps(QIcon &icon, const QImage &image, QIcon::Mode mode, int ratio)
{
    icon.addPixmap(QPixmap::fromImage(image), mode);
    if (ratio > 1) {
        QImage enlarged = image.scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        enlarged.setDevicePixelRatio(ratio);
        icon.addPixmap(QPixmap::fromImage(enlarged), mode);
    }
}

// A glyph strip with its transparent colour (the bottom-left pixel's) taken
// out, decoded once for every button that shows it.
QImage glyphStrip(const QString &path)
{
    const QString key = QStringLiteral("quorvel-glyph:") + path;
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached.toImage();
    QImage strip = Read_Picture(path);
    if (strip.isNull())
        return strip;
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    for (int y = 0; y < strip.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    QPixmapCache::insert(key, QPixmap::fromImage(strip));
    return strip;
}

} // namespace

TBitBtn::TBitBtn(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TBitBtn::closeDialog);
    new TPixelRatioWatch(this, [this] { makeGlyph(); });
}

void TBitBtn::SetGlyph(const QString &Path)
{
    // The size is known at once, for the layout; the icon's images are made
    // when the button is first shown, at the screen's pixel ratio.
    glyphPath = Path;
    setIcon(QIcon());
    glyphRatio = 0;
    const QSize strip = glyphStrip(Path).size();
    if (strip.isValid())
        setIconSize(QSize(strip.height(), strip.height()));
    if (isVisible())
        makeGlyph();
}

void TBitBtn::makeGlyph()
{
    const int ratio = qMax(1, qCeil(devicePixelRatioF()));
    if (glyphPath.isEmpty() || ratio == glyphRatio)
        return;
    glyphRatio = ratio;
    const QImage strip = glyphStrip(glyphPath);
    if (strip.isNull())
        return;
    const int side = strip.height();
    const int count = qMax(1, strip.width() / side);
    QIcon icon;
    addSharpPixmaps(icon, strip.copy(0, 0, side, side), QIcon::Normal, ratio);
    if (count > 1)
        addSharpPixmaps(icon, strip.copy(side, 0, side, side), QIcon::Disabled, ratio);
    setIcon(icon);
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    kind = Value;
    if (kind == bkOK) {
        setText(tr("OK"));
        SetGlyph(QStringLiteral(":/resources/OkGlyph.xpm"));
        SetModalResult(QDialog::Accepted);
        setDefault(true);
    }
}

void TBitBtn::showEvent(QShowEvent *event)
{
    // A description may make the button default before the dialog is its
    // ancestor (a scroll area takes its contents last); the dialog keeps it
    // as its own default only when told once it is.
    if (isDefault() && qobject_cast<QDialog *>(window())) {
        setDefault(false);
        setDefault(true);
    }
    QPushButton::showEvent(event);
}

void TBitBtn::closeDialog()
{
    if (modalResult == 0)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(window()))
        dialog->done(modalResult);
}

void TBitBtn::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && modifiers == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
