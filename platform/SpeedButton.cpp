#include "SpeedButton.h"

#include "Canvas.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {

// Where a symbol font's round dot stands, in units of the font's pixel
// size: its diameter, and how far below the caption's centre line its
// centre falls (the font is centred by its ascent and descent, the dot
// sits a little above the middle between them).
constexpr qreal dotDiameter = 0.763;
constexpr qreal fontAscent = 0.9286;
constexpr qreal fontDescent = 0.236;
constexpr qreal dotAboveBaseline = 0.259;

} // namespace

TSpeedButton::TSpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A speed button's size until its owner gives it one; shown without a
    // size, a tool button would measure its caption for a size hint.
    resize(23, 22);
}

void TSpeedButton::SetFontColor(TColor Color)
{
    // Kept out of the palette: the style caches a button's look by its
    // palette, and eight buttons of one palette share one look.
    fontColor = Color;
    update();
}

void TSpeedButton::SetDrawsDot(bool Value)
{
    if (Value == drawsDot)
        return;
    drawsDot = Value;
    update();
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    if (!drawsDot) {
        option.palette.setColor(QPalette::ButtonText, To_QColor(fontColor));
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        return;
    }
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);

    const qreal size = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    // The line is centred by whole pixels of ascent and descent, as text is.
    const qreal ascent = qRound(fontAscent * size);
    const qreal descent = qRound(fontDescent * size);
    QPointF centre(width() / 2.0, (height() - ascent - descent) / 2.0 + ascent - dotAboveBaseline * size);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        centre += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    const qreal radius = dotDiameter * size / 2;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(To_QColor(fontColor));
    painter.drawEllipse(centre, radius, radius);
}
