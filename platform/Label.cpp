/*
 * Turns colour names into palette entries of the label.
 */
#include "Label.h"

#include "Palette.h"

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TLabel::SetColor(const QString &Name)
{
    color = Name;
    Set_Palette_Color(this, QPalette::Window, Name);
    // Without it the Window colour is not painted.
    setAutoFillBackground(true);
}

void TLabel::SetFontColor(const QString &Name)
{
    fontColor = Name;
    Set_Palette_Color(this, QPalette::WindowText, Name);
}
