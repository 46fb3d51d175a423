/*
 * Holds the table of written colour forms and adds an alpha to a code that a row's function has
 * written. Write_With_Alpha edits that finished text instead of formatting anew, so it depends on
 * the exact brackets and quotes the rows' functions produce.
 */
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

QString Write_With_Alpha(const TColorFormat &Format, TColor Color, double Alpha)
{
    const QString code = Format.Write(Color);
    const int level = Round_Channel(std::clamp(Alpha, 0.0, 1.0) * 255);
    if (level >= 255)
        return code;
    const QString name = QLatin1String(Format.Name);
    if (name == QLatin1String("hex") || name == QLatin1String("quoted")) {
        const QString hex = QStringLiteral("%1").arg(level, 2, 16, QLatin1Char('0')).toUpper();
        // The quoted form ends in a quote, so the alpha digits go in before it.
        return name == QLatin1String("hex") ? code + hex : code.left(code.size() - 1) + hex + QLatin1Char('"');
    }
    QString alpha;
    // Alpha 0.5 becomes level 128, whose 0.50 rounds back to 128, so two decimals do. Neighbouring
    // levels lie about 0.0039 apart, so three decimals are enough for the rest.
    for (int decimals = 2; decimals <= 3; ++decimals) {
        alpha = QString::number(level / 255.0, 'f', decimals);
        if (Round_Channel(alpha.toDouble() * 255) == level)
            break;
    }
    // The test for a point stops the trimming at a lone 0: 0.00 becomes 0, not nothing.
    while (alpha.contains(QLatin1Char('.')) && (alpha.endsWith(QLatin1Char('0')) || alpha.endsWith(QLatin1Char('.'))))
        alpha.chop(1);
    // Cuts the four characters of the opening and the closing bracket.
    if (name == QLatin1String("rgb"))
        return QStringLiteral("rgba(") + code.mid(4, code.size() - 5) + QStringLiteral(", ") + alpha + QLatin1Char(')');
    return code.left(code.size() - 1) + QStringLiteral(" / ") + alpha + QLatin1Char(')');
}
