#include "SpeedButton.h"

#include "Canvas.h"

TSpeedButton::TSpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::SetFontColor(TColor Color)
{
    fontColor = Color;
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, To_QColor(Color));
    setPalette(p);
}
