#pragma once

#include "../colour/ColorArithmetic.h"
#include "QtColor.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QRawFont>
#include <QString>

#include <array>
#include <functional>
#include <optional>

// Drawing state and operations on a bitmap, in the manner of a stateful
// canvas: set brush, pen and font, then call the operations.  Coordinates
// are logical pixels; a bitmap with a device pixel ratio is drawn sharp.
class TCanvas
{
public:
    enum TFontStyle { fsNormal = 0, fsBold = 1 };

    struct TBrush {
        TColor Color = clWhite;
    };
    struct TPen {
        TColor Color = clBlack;
        int Width = 1;
    };
    struct TFont {
        QString Name = QStringLiteral("MS Sans Serif");
        int Size = 8; // points
        int Style = fsNormal;
        TColor Color = clBlack;
    };

    explicit TCanvas(QImage &bitmap, int pixelsPerInch, std::function<void()> changed);

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // Fills with the brush and outlines with the pen; right and bottom
    // edges are exclusive.
    void Rectangle(int X1, int Y1, int X2, int Y2);
    int TextWidth(const QString &Text) const;
    int TextHeight(const QString &Text) const;
    // Draws Text with its top-left corner at (X, Y) on a box of brush colour.
    void TextOut(int X, int Y, const QString &Text);

    // The text of the last TextOut, for screen readers.
    QString LastText() const { return lastText; }

private:
    QFont qtFont() const;

    // Resolving a font and shaping text are costly, and the painter asks
    // for the same font and the same few characters on every update: keep
    // the last font with its metrics, and each character's glyph once
    // looked up.
    struct Glyph {
        quint32 index = 0;
        qreal advance = 0;
        bool known = false;
    };
    struct Resolved {
        QString name;
        int size;
        int style;
        QFont font;
        QFontMetrics metrics;
        QRawFont raw;
        std::array<Glyph, 256> latin1{};
    };
    Resolved &resolved() const;
    // Glyph indexes and their positions along the line for Text, in the
    // resolved font, and the text's width.
    void shape(const QString &Text, QList<quint32> &indexes, QList<QPointF> &positions, qreal &width) const;

    mutable std::optional<Resolved> font;

    QImage &bitmap;
    int pixelsPerInch;
    std::function<void()> changed;
    QString lastText;
};

// The named colours of the window descriptions ("clRed", ...); black for
// a name it does not know.
TColor Color_From_Name(const QString &Name);
