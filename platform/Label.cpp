#include "Label.h"

#include "Canvas.h"

void Set_Palette_Color(QWidget *Widget, QPalette::ColorRole Role, const QString &Name)
{
    QPalette p = Widget->palette();
    p.setColor(Role, To_QColor(Color_From_Name(Name)));
    Widget->setPalette(p);
}

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TLabel::SetColor(const QString &Name)
{
    color = Name;
    Set_Palette_Color(this, QPalette::Window, Name);
    setAutoFillBackground(true);
}

void TLabel::SetFontColor(const QString &Name)
{
    fontColor = Name;
    Set_Palette_Color(this, QPalette::WindowText, Name);
}
