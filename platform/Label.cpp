#include "Label.h"

#include "Canvas.h"

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TLabel::SetColor(const QString &Name)
{
    color = Name;
    QPalette p = palette();
    p.setColor(QPalette::Window, To_QColor(Color_From_Name(Name)));
    setPalette(p);
    setAutoFillBackground(true);
}

void TLabel::SetFontColor(const QString &Name)
{
    fontColor = Name;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, To_QColor(Color_From_Name(Name)));
    setPalette(p);
}
