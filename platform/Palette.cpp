/*
 * Writes named colours into a widget's own palette and picks a text colour that reads on a given
 * background.
 */
#include "Palette.h"

#include "Canvas.h"

#include <QApplication>
#include <QWidget>

namespace {
constexpr double readableContrast = 4.5;
} // namespace

void Set_Palette_Color(QWidget *Widget, QPalette::ColorRole Role, const QString &Name)
{
    QPalette p = Widget->palette();
    p.setColor(Role, To_QColor(Color_From_Name(Name)));
    Widget->setPalette(p);
}

void Keep_Text_Readable(QWidget *Widget, QPalette::ColorRole Background, QPalette::ColorRole Text)
{
    QPalette p = Widget->palette();
    const TColor background = From_QColor(p.color(Background));
    // Taken from the application, not the widget, whose palette may still hold the black or white
    // chosen last time.
    const QPalette desktop = QApplication::palette(Widget);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        TColor text = From_QColor(desktop.color(group, Text));
        // A ratio of 4.5 keeps the desktop's colour; 4.4 replaces it.
        if (Contrast_Ratio(text, background) < readableContrast)
            text = Contrast_Ratio(clBlack, background) >= Contrast_Ratio(clWhite, background) ? clBlack : clWhite;
        p.setColor(group, Text, To_QColor(text));
    }
    Widget->setPalette(p);
}
