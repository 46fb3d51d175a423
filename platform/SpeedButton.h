#pragma once

#include "../colour/ColorArithmetic.h"

#include <QToolButton>

// A momentary push button that never takes the keyboard focus, with an
// integer tag for its owner's use and a font colour for its caption.
class TSpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    int Tag = 0;

    TColor FontColor() const { return fontColor; }
    void SetFontColor(TColor Color);

private:
    TColor fontColor = clBlack;
};
