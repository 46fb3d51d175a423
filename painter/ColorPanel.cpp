#include "ColorPanel.h"

#include "../platform/Image.h"

void Draw_Color_Panel(TImage &Image, TColor Color, const QString &Text)
{
    const int W = Image.width();
    const int H = Image.height();
    TCanvas &Canvas = Image.Canvas();

    Canvas.Brush.Color = Color;
    Canvas.Pen.Color = clBlack;
    Canvas.Pen.Width = 1;
    Canvas.Rectangle(0, 0, W, H);

    // Where "Courier New" is missing, its metric-compatible Liberation Mono
    // stands in (registered in platform/Fonts.cpp), keeping the text's size.
    Canvas.Font.Name = QStringLiteral("Courier New");
    Canvas.Font.Size = 16;
    Canvas.Font.Style = TCanvas::fsBold;
    Canvas.Font.Color = Is_Light_Color(Color) ? clBlack : clWhite;

    const int TW = Canvas.TextWidth(Text);
    const int TH = Canvas.TextHeight(Text);
    Canvas.TextOut(W / 2 - TW / 2, H / 2 - TH / 2, Text);
}
