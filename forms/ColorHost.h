#pragma once

#include "../colour/ColorArithmetic.h"
#include "../colour/ColorReader.h"

#include <QString>

// What the main window lets the classes that carry colours in and out of
// it do, and no more: set a colour as a colour button sets it (one
// update), read the two colours it shows, and put a text on the clipboard
// the way its Copy buttons do.
class TColorHost
{
public:
    struct TShown {
        TColor RGB = 0;
        TColor Safe = 0;
    };

    virtual void Set_Color(TColor Color) = 0;
    virtual TShown Shown_Colors() const = 0;
    virtual void Copy_Text(const QString &Text) = 0;
    // A window that shows translucent colours takes every colour as drawn,
    // its alpha with it; the others take 8-bit opaque colours only.
    virtual bool Takes_Translucent() const { return false; }
    virtual void Set_Drawn_Color(const TDrawnColor &Color) { Q_UNUSED(Color); }
    // Such a window's colour as drawn, alpha and all; nothing elsewhere.
    virtual std::optional<TDrawnColor> Drawn_Color() const { return std::nullopt; }

protected:
    ~TColorHost() = default;
};
