#pragma once

#include "../colour/ColorArithmetic.h"

#include <QToolButton>

// A momentary push button that never takes the keyboard focus, with an
// integer tag for its owner's use and a font colour for its caption.  A
// caption that is one filled round dot can be drawn as a circle where the
// glyph would be, in the caption's colour, without loading a font for it.
class TSpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TSpeedButton(QWidget *parent = nullptr);

    int Tag = 0;

    TColor FontColor() const { return fontColor; }
    void SetFontColor(TColor Color);
    void SetDrawsDot(bool Value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor fontColor = clBlack;
    bool drawsDot = false;
};
