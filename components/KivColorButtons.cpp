/*
 * Builds a row or grid of eight colour buttons and keeps their look and places in step with the
 * properties. A setter stores its value and then calls ArrangeButtons, which places the buttons
 * and resizes the widget; the caption and font setters call applyFont first, which gives the
 * buttons one shared text and font. A click passes through ButtonClick, which records the button's
 * colour before it emits OnChange.
 */
#include "KivColorButtons.h"

#include "../platform/Canvas.h"
#include "../platform/Fonts.h"
#include "../platform/SpeedButton.h"

#include <algorithm>

namespace {
constexpr std::uint16_t minButtonSize = 5;
constexpr std::uint16_t maxExtent = 1024;
} // namespace

TKivColorButtons::TKivColorButtons(QWidget *AOwner)
    : QWidget(AOwner)
{
    // The fields are set directly because applyFont and ArrangeButtons, which the setters call,
    // use every pointer in FButtons, and these stay null until the loop below has run.
    FOrientation = cb1x8;
    FLastColor = 0;
    FCaption = QStringLiteral("l");
    FFontSize = 10;
    FFontName = QStringLiteral("WingDings");
    FButtonWidth = 24;
    FButtonHeight = 24;
    FMargin = 0;
    FSpacing = 0;

    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        auto *button = new TSpeedButton(this);
        FButtons[i] = button;
        button->setVisible(true);
        connect(button, &TSpeedButton::clicked, this, [this, button] { ButtonClick(button); });
        button->SetFontColor(ButtonColors[i]);
        // The button carries its colour as its Tag too, and ButtonClick copies that to the group's
        // Tag.
        button->Tag = int(ButtonColors[i]);
        button->setAccessibleName(tr(ButtonColorNames[i]));
        button->setGeometry(0, 0, FButtonWidth, FButtonHeight);
    }
    applyFont();
    ArrangeButtons();
}

TColor TKivColorButtons::Color() const
{
    // The palette is the only place the background colour is kept, so this reads back what
    // SetColor put there.
    return From_QColor(palette().color(backgroundRole()));
}

void TKivColorButtons::SetColor(TColor Value)
{
    QPalette p = palette();
    p.setColor(backgroundRole(), To_QColor(Value));
    setPalette(p);
    // Without this a child widget leaves its background unpainted, and the palette's colour would
    // not show.
    setAutoFillBackground(true);
}

void TKivColorButtons::applyFont()
{
    const TSymbolText symbol = Resolve_Symbol_Text(FFontName, FFontSize, FCaption);
    QFont font = symbol.Font;
    // Sets the size in pixels for this widget's vertical resolution, replacing any size the
    // resolved font came with.
    font.setPixelSize(Points_To_Pixels(FFontSize, logicalDpiY()));
    for (TSpeedButton *button : FButtons) {
        button->setText(symbol.Text);
        button->setFont(font);
        button->SetDrawsDot(symbol.Dot);
    }
}

void TKivColorButtons::SetCaption(const QString &Value)
{
    if (Value == FCaption)
        return;
    FCaption = Value;
    applyFont();
    ArrangeButtons();
}

void TKivColorButtons::SetFontSize(std::uint8_t Value)
{
    if (Value == FFontSize)
        return;
    FFontSize = Value;
    applyFont();
    ArrangeButtons();
}

void TKivColorButtons::SetFontName(const QString &Value)
{
    if (Value == FFontName)
        return;
    FFontName = Value;
    applyFont();
    ArrangeButtons();
}

void TKivColorButtons::SetButtonWidth(std::uint16_t Value)
{
    // Clamped before the comparison, so that a value out of range counts as the limit it ends on:
    // 3 becomes 5, and is no change where the width is 5 already.
    Value = std::clamp(Value, minButtonSize, maxExtent);
    if (Value == FButtonWidth)
        return;
    FButtonWidth = Value;
    ArrangeButtons();
}

void TKivColorButtons::SetButtonHeight(std::uint16_t Value)
{
    Value = std::clamp(Value, minButtonSize, maxExtent);
    if (Value == FButtonHeight)
        return;
    FButtonHeight = Value;
    ArrangeButtons();
}

void TKivColorButtons::SetMargin(std::uint16_t Value)
{
    // Only the upper end needs a limit, since the type is unsigned and a margin of 0 is allowed.
    Value = std::min(Value, maxExtent);
    if (Value == FMargin)
        return;
    FMargin = Value;
    ArrangeButtons();
}

void TKivColorButtons::SetSpacing(std::uint16_t Value)
{
    Value = std::min(Value, maxExtent);
    if (Value == FSpacing)
        return;
    FSpacing = Value;
    ArrangeButtons();
}

void TKivColorButtons::SetOrientation(TKivColorButtonOrientation Value)
{
    if (Value == FOrientation)
        return;
    FOrientation = Value;
    ArrangeButtons();
}

void TKivColorButtons::ArrangeButtons()
{
    FExtentX = 0;
    FExtentY = 0;
    const int Cols = OrientationColumns[FOrientation];
    for (int i = 0; i < int(FButtons.size()); ++i) {
        // Buttons fill a row before the next one starts: in cb2x4 button 5 gets column 1 and row
        // 1, which with 24 by 24 buttons and no margin or spacing puts it at 24, 24.
        const int Col = i % Cols;
        const int Row = i / Cols;
        const int Left = Col * (FButtonWidth + FSpacing) + FMargin;
        const int Top = Row * (FButtonHeight + FSpacing) + FMargin;
        FButtons[i]->setGeometry(Left, Top, FButtonWidth, FButtonHeight);
        FExtentX = std::max(FExtentX, Left + FButtonWidth - 1);
        FExtentY = std::max(FExtentY, Top + FButtonHeight - 1);
    }
    FExtentX += FMargin;
    FExtentY += FMargin;
    resize(FExtentX, FExtentY);
}

void TKivColorButtons::ButtonClick(QObject *Sender)
{
    auto *button = qobject_cast<TSpeedButton *>(Sender);
    if (!button)
        return;
    // Both values are stored before the signal, so that a handler connected directly reads the new
    // colour from the component.
    Tag = button->Tag;
    FLastColor = button->FontColor();
    Q_EMIT OnChange(this);
}
