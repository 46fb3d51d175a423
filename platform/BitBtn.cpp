#include "BitBtn.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>

namespace {

// Adds the image at its own size and, for high-density screens, copies
// enlarged pixel for pixel: a scaled glyph stays as sharp as it was drawn.
void addSharpPixmaps(QIcon &icon, const QImage &image, QIcon::Mode mode)
{
    icon.addPixmap(QPixmap::fromImage(image), mode);
    for (int ratio : {2, 3, 4}) {
        QImage enlarged = image.scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        enlarged.setDevicePixelRatio(ratio);
        icon.addPixmap(QPixmap::fromImage(enlarged), mode);
    }
}

} // namespace

TBitBtn::TBitBtn(QWidget *parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TBitBtn::closeDialog);
}

void TBitBtn::SetGlyph(const QString &Path)
{
    glyphPath = Path;
    QImage strip(Path);
    if (strip.isNull()) {
        setIcon(QIcon());
        return;
    }
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    for (int y = 0; y < strip.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    const int side = strip.height();
    const int count = qMax(1, strip.width() / side);
    QIcon icon;
    addSharpPixmaps(icon, strip.copy(0, 0, side, side), QIcon::Normal);
    if (count > 1)
        addSharpPixmaps(icon, strip.copy(side, 0, side, side), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(side, side));
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    kind = Value;
    if (kind == bkOK) {
        setText(QStringLiteral("OK"));
        SetGlyph(QStringLiteral(":/resources/OkGlyph.xpm"));
        SetModalResult(QDialog::Accepted);
        setDefault(true);
    }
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
