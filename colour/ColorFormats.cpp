#include "ColorFormats.h"

#include "ColorText.h"

#include <QtGlobal>

#include <algorithm>

namespace {

QString quoted(TColor color)
{
    const TChannels c = Unpack_Color(color);
    return Color_Code_Text(c.Red, c.Green, c.Blue);
}

// The rows; the build reads their names for the shell completion, so each
// row starts a line with its name.
const std::array<TColorFormat, Color_Format_Count> formats{{
    {"hex", Color_Hex_Text, -1, QT_TRANSLATE_NOOP("TColorFormat", "the default")},
    {"quoted", quoted, -1, QT_TRANSLATE_NOOP("TColorFormat", "as Copy gives it")},
    {"rgb", Color_Rgb_Text, 0, nullptr},
    {"hsl", Color_Hsl_Text, 0, nullptr},
    {"hwb", Color_Hwb_Text, 2, nullptr},
    {"oklch", Color_Oklch_Text, 0, nullptr},
}};

} // namespace

const std::array<TColorFormat, Color_Format_Count> &Color_Formats()
{
    return formats;
}

const TColorFormat *Color_Format_Named(QStringView Name)
{
    const auto known = std::find_if(formats.begin(), formats.end(),
                                    [&](const TColorFormat &f) { return Name == QLatin1String(f.Name); });
    return known == formats.end() ? nullptr : &*known;
}

const TColorFormat &Default_Color_Format()
{
    return formats.front();
}
