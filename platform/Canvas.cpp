/*
 * Draws rectangles and text into a caller's QImage with the current brush, pen and font, and calls
 * the changed callback after each drawing. Measuring and drawing text both go through shape(),
 * which takes its glyphs from the font entry that resolved() keeps, so TextWidth gives the width
 * of the box that TextOut fills. The image is held by reference and must outlive the canvas.
 */
#include "Canvas.h"

#include "Fonts.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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
    QFont font(Stand_In_Family(Font.Name));
    // 8 points at 96 pixels per inch are 10.67, so 11 pixels.
    font.setPixelSize(Points_To_Pixels(Font.Size, pixelsPerInch));
    font.setBold(Font.Style & fsBold);
    // The canvas draws with the one face it resolves, never a fallback;
    // without merging, Qt does not work out fallback families it won't use.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    // Outlining with a pen rasterises a path; two fills give the same
    // pixels: the outline as a rectangle of pen colour, the inside over it.
    QPainter painter(&bitmap);
    // QRect includes both corner points, hence the - 1: (0, 0, 10, 10) covers pixels 0 to 9, and a
    // pen of width 1 leaves 1 to 8 for the brush.
    const QRect outer(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
    const int w = Pen.Width;
    const QRect inner = outer.adjusted(w, w, -w, -w);
    if (w > 0)
        painter.fillRect(outer, To_QColor(Pen.Color));
    // A pen that leaves no inside, such as width 5 on a 10 by 10 box, paints the outline colour
    // alone; without a pen the brush fills the whole box.
    if (w <= 0 || inner.isValid())
        painter.fillRect(w > 0 ? inner : outer, To_QColor(Brush.Color));
    changed();
}

TCanvas::Resolved &TCanvas::resolved() const
{
    // Colour is not compared, as it does not alter glyphs. Any other change replaces the whole
    // entry with its latin1 table, so one face's glyph indexes are never used with another.
    if (!font || font->name != Font.Name || font->size != Font.Size || font->style != Font.Style) {
        const QFont qt = qtFont();
        // The raw font of a laid-out glyph shares the font's own engine;
        // QRawFont::fromFont would load a second copy of the face.
        QTextLayout layout(QStringLiteral("0"), qt, &bitmap);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        const QRawFont raw = runs.isEmpty() ? QRawFont::fromFont(qt) : runs.first().rawFont();
        font.emplace(Resolved{Font.Name, Font.Size, Font.Style, qt, QFontMetrics(qt, &bitmap), raw, {}});
    }
    return *font;
}

void TCanvas::shape(const QString &Text, QList<quint32> &indexes, QList<QPointF> &positions, qreal &width) const
{
    Resolved &r = resolved();
    indexes.clear();
    positions.clear();
    width = 0;
    const bool latin1 = std::all_of(Text.cbegin(), Text.cend(), [&r](QChar ch) { return ch.unicode() < r.latin1.size(); });
    if (!latin1) {
        // Never a colour code: shape the whole text.
        indexes = r.raw.glyphIndexesForString(Text);
        // Each glyph starts where the advances before it end: advances 7, 7 and 4 give positions
        // 0, 7 and 14 and width 18.
        for (const QPointF &advance : r.raw.advancesForGlyphIndexes(indexes)) {
            positions.append(QPointF(width, 0));
            width += advance.x();
        }
        return;
    }
    indexes.reserve(Text.size());
    positions.reserve(Text.size());
    for (const QChar ch : Text) {
        Glyph &glyph = r.latin1[ch.unicode()];
        if (!glyph.known) {
            const QList<quint32> one = r.raw.glyphIndexesForString(QString(ch));
            glyph.index = one.value(0);
            glyph.advance = r.raw.advancesForGlyphIndexes(one).value(0).x();
            glyph.known = true;
        }
        indexes.append(glyph.index);
        positions.append(QPointF(width, 0));
        width += glyph.advance;
    }
}

int TCanvas::TextWidth(const QString &Text) const
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    qreal width = 0;
    shape(Text, indexes, positions, width);
    // Rounded once, after summing: three advances of 6.4 make 19, not 18.
    return qRound(width);
}

int TCanvas::TextHeight(const QString &Text) const
{
    Q_UNUSED(Text);
    return resolved().metrics.height();
}

void TCanvas::TextOut(int X, int Y, const QString &Text)
{
    QList<quint32> indexes;
    QList<QPointF> positions;
    qreal width = 0;
    shape(Text, indexes, positions, width);
    const Resolved &r = resolved();
    QGlyphRun run;
    run.setRawFont(r.raw);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);

    QPainter painter(&bitmap);
    painter.fillRect(QRect(X, Y, qRound(width), r.metrics.height()), To_QColor(Brush.Color));
    painter.setPen(To_QColor(Font.Color));
    // A glyph run is placed by its baseline, so the ascent is added to reach it from the top edge
    // Y.
    painter.drawGlyphRun(QPointF(X, Y + r.metrics.ascent()), run);
    lastText = Text;
    changed();
}
