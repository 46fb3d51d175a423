#pragma once

#include "ColorArithmetic.h"

#include <QString>
#include <QStringView>

#include <array>

// The forms a colour's code is written in, one row each.  The command
// line's --format and its help, the panels' menu, the shell completion, the
// fuzz target, the round-trip test and the check of the documentation all
// read this table: a new form is one row (and the translations of what its
// row shows).
struct TColorFormat {
    const char *Name;               // as --format names it
    QString (*Write)(TColor Color); // the code, as it is copied or printed
    // In the panels' menu, "Copy" and the written code with this letter of
    // it as the item's accelerator; -1 where the item has words of its own.
    int Accelerator;
    // What --help says of it beside the example, or nothing (translated in
    // the context "TColorFormat").
    const char *Note;
};

inline constexpr std::size_t Color_Format_Count = 6;
const std::array<TColorFormat, Color_Format_Count> &Color_Formats();
// Nothing where no form has the name.
const TColorFormat *Color_Format_Named(QStringView Name);
// The first row: "#3A7BD5".
const TColorFormat &Default_Color_Format();
// Color in Format with an alpha below 1 as CSS writes it: #RRGGBBAA,
// rgba(r, g, b, a), hsl(h s l / a) and the like; the alpha in as few
// decimals (two, else three) as give its 8-bit level again.  Opaque, the
// code Format writes.
QString Write_With_Alpha(const TColorFormat &Format, TColor Color, double Alpha);
// The colour the help and the documentation show each form of.
inline constexpr TColor Example_Color = Pack_Color(0x3A, 0x7B, 0xD5);
