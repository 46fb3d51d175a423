#include "Canvas.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

QColor To_QColor(TColor Color)
{
    const TChannels c = Unpack_Color(Color);
    return QColor(c.Red, c.Green, c.Blue);
}

TColor From_QColor(const QColor &Color)
{
    return Pack_Color(Color.red(), Color.green(), Color.blue());
}

TColor Color_From_Name(const QString &Name)
{
    static const struct {
        const char *name;
        TColor color;
    } names[] = {{"clBlack", clBlack}, {"clRed", clRed},       {"clLime", clLime},   {"clBlue", clBlue},
                 {"clYellow", clYellow}, {"clSilver", clSilver}, {"clWhite", clWhite}};
    for (const auto &n : names) {
        if (Name == QLatin1String(n.name))
            return n.color;
    }
    return clBlack;
}

TCanvas::TCanvas(QImage &bitmap, int pixelsPerInch, std::function<void()> changed)
    : bitmap(bitmap)
    , pixelsPerInch(pixelsPerInch)
    , changed(std::move(changed))
{
}

QFont TCanvas::qtFont() const
{
    QFont font(Font.Name);
    font.setPixelSize(Points_To_Pixels(Font.Size, pixelsPerInch));
    font.setBold(Font.Style & fsBold);
    return font;
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    QPainter painter(&bitmap);
    const QRect rect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    painter.fillRect(rect, To_QColor(Brush.Color));
    if (Pen.Width > 0) {
        QPen pen(To_QColor(Pen.Color), Pen.Width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // A pen of width 1 covers the pixels to the right of and below the
        // coordinate, so the outline sits on the rectangle's outermost pixels.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    changed();
}

const QFontMetrics &TCanvas::metrics() const
{
    if (!resolved || resolved->name != Font.Name || resolved->size != Font.Size || resolved->style != Font.Style) {
        const QFont font = qtFont();
        resolved.emplace(ResolvedFont{Font.Name, Font.Size, Font.Style, font, QFontMetrics(font, &bitmap)});
    }
    return resolved->metrics;
}

int TCanvas::TextWidth(const QString &Text) const
{
    return metrics().horizontalAdvance(Text);
}

int TCanvas::TextHeight(const QString &Text) const
{
    Q_UNUSED(Text);
    return metrics().height();
}

void TCanvas::TextOut(int X, int Y, const QString &Text)
{
    QPainter painter(&bitmap);
    const QFontMetrics &fontMetrics = metrics();
    const QRect box(X, Y, fontMetrics.horizontalAdvance(Text), fontMetrics.height());
    painter.fillRect(box, To_QColor(Brush.Color));
    painter.setFont(resolved->font);
    painter.setPen(To_QColor(Font.Color));
    painter.drawText(QPoint(X, Y + fontMetrics.ascent()), Text);
    lastText = Text;
    changed();
}
