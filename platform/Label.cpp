#include "Label.h"

#include "Palette.h"

#include <QEvent>

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
}

void TLabel::SetColor(const QString &Name)
{
    color = Name;
    Set_Palette_Color(this, QPalette::Window, Name);
    setAutoFillBackground(true);
    if (fontColor.isEmpty())
        Keep_Text_Readable(this, QPalette::Window, QPalette::WindowText);
}

void TLabel::SetFontColor(const QString &Name)
{
    fontColor = Name;
    Set_Palette_Color(this, QPalette::WindowText, Name);
}

void TLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && !color.isEmpty() && fontColor.isEmpty())
        Keep_Text_Readable(this, QPalette::Window, QPalette::WindowText);
    QLabel::changeEvent(event);
}
