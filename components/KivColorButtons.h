#pragma once

#include "../colour/ColorArithmetic.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

class TSpeedButton;

// Eight momentary buttons for black, the primaries, the secondaries and
// white, each showing its caption in its own colour.  The group arranges
// its buttons in one of four orientations and sizes itself to them; a click
// records the colour in LastColor and emits OnChange.
//
// A window description applies the properties in the order it stores them,
// each own property through its setter; a setter re-arranges only when the
// value changes, so a stored size stays in force until one does.

class TKivColorButtons : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
    Q_PROPERTY(QString Hint MEMBER Hint)
    Q_PROPERTY(uint Color READ Color WRITE SetColor)
    Q_PROPERTY(uint LastColor MEMBER FLastColor)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(uchar FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(QString FontName READ FontName WRITE SetFontName)
    Q_PROPERTY(ushort ButtonWidth READ ButtonWidth WRITE SetButtonWidth)
    Q_PROPERTY(ushort ButtonHeight READ ButtonHeight WRITE SetButtonHeight)
    Q_PROPERTY(ushort Margin READ Margin WRITE SetMargin)
    Q_PROPERTY(ushort Spacing READ Spacing WRITE SetSpacing)
    Q_PROPERTY(TKivColorButtonOrientation Orientation READ Orientation WRITE SetOrientation)

public:
    // Each name reads rows x columns.
    enum TKivColorButtonOrientation : std::uint8_t { cb1x8, cb2x4, cb4x2, cb8x1 };
    Q_ENUM(TKivColorButtonOrientation)

    static constexpr std::array<TColor, 8> ButtonColors = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                           0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    static constexpr std::array<int, 4> OrientationColumns = {8, 4, 2, 1};
    // What a screen reader calls each button, whose caption is only a symbol.
    // The buttons' names as a screen reader says them.
    static constexpr std::array<const char *, 8> ButtonColorNames = {
        QT_TRANSLATE_NOOP("TKivColorButtons", "Black"),  QT_TRANSLATE_NOOP("TKivColorButtons", "Blue"),
        QT_TRANSLATE_NOOP("TKivColorButtons", "Green"),  QT_TRANSLATE_NOOP("TKivColorButtons", "Cyan"),
        QT_TRANSLATE_NOOP("TKivColorButtons", "Red"),    QT_TRANSLATE_NOOP("TKivColorButtons", "Magenta"),
        QT_TRANSLATE_NOOP("TKivColorButtons", "Yellow"), QT_TRANSLATE_NOOP("TKivColorButtons", "White")};

    explicit TKivColorButtons(QWidget *AOwner = nullptr);

    int Tag = 0;
    QString Hint;

    TColor Color() const;
    void SetColor(TColor Value);
    TColor LastColor() const { return FLastColor; }
    void SetLastColor(TColor Value) { FLastColor = Value; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    std::uint8_t FontSize() const { return FFontSize; }
    void SetFontSize(std::uint8_t Value);
    QString FontName() const { return FFontName; }
    void SetFontName(const QString &Value);
    std::uint16_t ButtonWidth() const { return FButtonWidth; }
    void SetButtonWidth(std::uint16_t Value);
    std::uint16_t ButtonHeight() const { return FButtonHeight; }
    void SetButtonHeight(std::uint16_t Value);
    std::uint16_t Margin() const { return FMargin; }
    void SetMargin(std::uint16_t Value);
    std::uint16_t Spacing() const { return FSpacing; }
    void SetSpacing(std::uint16_t Value);
    TKivColorButtonOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TKivColorButtonOrientation Value);

    TSpeedButton *Button(int Index) const { return FButtons.at(Index); }

Q_SIGNALS:
    // The component's OnChange event; Sender is the component.
    void OnChange(QObject *Sender);

private:
    void ArrangeButtons();
    void ButtonClick(QObject *Sender);
    void applyFont();

    int FExtentX = 0;
    int FExtentY = 0;
    std::array<TSpeedButton *, 8> FButtons{};
    // The constructor gives these their first values.
    TKivColorButtonOrientation FOrientation;
    TColor FLastColor;
    QString FCaption;
    std::uint8_t FFontSize;
    QString FFontName;
    std::uint16_t FButtonWidth;
    std::uint16_t FButtonHeight;
    std::uint16_t FMargin;
    std::uint16_t FSpacing;
};

using TKivColorButtonOrientation = TKivColorButtons::TKivColorButtonOrientation;

// The signature of OnChange's handlers.
using TKivColorButtonEvent = void (QObject::*)(QObject *Sender);
