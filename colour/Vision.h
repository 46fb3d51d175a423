#pragma once

#include "ColorSpaces.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Colours as eyes with a colour-vision deficiency see them, by the model of
// Machado, Oliveira and Fernandes (2009): each deficiency a 3x3 matrix on
// linear-light sRGB, published for severities 0 to 1 in steps of 0.1 and
// interpolated linearly between them; each channel of the result clipped
// to 0..1 and encoded again.  The -opias are the matrices of severity 1;
// achromatopsia sees WCAG's relative luminance as a grey.

enum class TVisionKind { Typical, Protan, Deutan, Tritan, Achromatopsia };

struct TVision {
    TVisionKind Kind = TVisionKind::Typical;
    double Severity = 1; // 0 to 1; for protan, deutan and tritan only
};

// sRGB, 1 the full channel and each channel within 0..1, as Vision sees it.
TCoords Seen_As(const TVision &Vision, const TCoords &Srgb);

// The visions a user chooses from, by the names the command line takes:
// typical, protanopia, deuteranopia, tritanopia, achromatopsia, and
// protanomaly:N, deuteranomaly:N and tritanomaly:N with N a whole number
// from 0 to 100 (percent).  Nothing for any other text.
std::optional<TVision> Vision_Named(QStringView Name);
// Those names in the table's order, each -anomaly as "NAME:N".
QStringList Vision_Names();
// typical and the four visions checked for every suggestion at once.
inline constexpr TVisionKind Checked_Visions[] = {TVisionKind::Typical, TVisionKind::Protan, TVisionKind::Deutan,
                                                  TVisionKind::Tritan, TVisionKind::Achromatopsia};
