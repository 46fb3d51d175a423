/*
 * Translates between colour names and packed colours, and recognises the system colour names.
 * Named_Color relies on Qt's list plus one name of its own, and Color_Name inverts that same
 * lookup into a table, so a name it gives is one that Named_Color reads back to the same colour.
 */
#include "ColorNames.h"

#include <QColor>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

// CSS Color 4's one name beyond the SVG names Qt knows.
const QLatin1String rebeccaPurple("rebeccapurple");
constexpr TColor rebeccaPurpleColor = Pack_Color(0x66, 0x33, 0x99);

// Keeps text such as #fff away from QColor::fromString, which reads hex forms as well as names. An
// empty name is refused too.
bool isAsciiLetters(QStringView name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar ch) {
        return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
    });
}

} // namespace

std::optional<TColor> Named_Color(QStringView Name)
{
    if (!isAsciiLetters(Name))
        return std::nullopt;
    if (Name.compare(rebeccaPurple, Qt::CaseInsensitive) == 0)
        return rebeccaPurpleColor;
    const QColor color = QColor::fromString(Name);
    // "transparent" names no colour a page can show opaque.
    if (!color.isValid() || color.alpha() != 255)
        return std::nullopt;
    return Pack_Color(color.red(), color.green(), color.blue());
}

std::optional<QString> Color_Name(TColor Color)
{
    // Built on the first call and kept for later ones.
    static const QHash<TColor, QString> names = [] {
        QStringList all = QColor::colorNames();
        all << rebeccaPurple;
        // The order decides which of two names wins, since the loop below keeps the first it meets
        // for a colour: aqua comes before cyan and stays.
        all.sort();
        QHash<TColor, QString> byColor;
        for (const QString &name : std::as_const(all)) {
            // Going through Named_Color leaves out transparent, which would otherwise stand in the
            // table as a name for black.
            if (const auto color = Named_Color(name); color && !byColor.contains(*color))
                byColor.insert(*color, name);
        }
        return byColor;
    }();
    const auto found = names.constFind(Color);
    if (found == names.constEnd())
        return std::nullopt;
    return *found;
}

bool Is_System_Color_Name(QStringView Name)
{
    static const QStringList names = {
        // CSS Color 4's system colours.
        QStringLiteral("accentcolor"), QStringLiteral("accentcolortext"), QStringLiteral("activetext"),
        QStringLiteral("buttonborder"), QStringLiteral("buttonface"), QStringLiteral("buttontext"),
        QStringLiteral("canvas"), QStringLiteral("canvastext"), QStringLiteral("field"), QStringLiteral("fieldtext"),
        QStringLiteral("graytext"), QStringLiteral("highlight"), QStringLiteral("highlighttext"),
        QStringLiteral("linktext"), QStringLiteral("mark"), QStringLiteral("marktext"),
        QStringLiteral("selecteditem"), QStringLiteral("selecteditemtext"), QStringLiteral("visitedtext"),
        // And the deprecated ones, which browsers still read.
        QStringLiteral("activeborder"), QStringLiteral("activecaption"), QStringLiteral("appworkspace"),
        QStringLiteral("background"), QStringLiteral("buttonhighlight"), QStringLiteral("buttonshadow"),
        QStringLiteral("captiontext"), QStringLiteral("inactiveborder"), QStringLiteral("inactivecaption"),
        QStringLiteral("inactivecaptiontext"), QStringLiteral("infobackground"), QStringLiteral("infotext"),
        QStringLiteral("menu"), QStringLiteral("menutext"), QStringLiteral("scrollbar"),
        QStringLiteral("threeddarkshadow"), QStringLiteral("threedface"), QStringLiteral("threedhighlight"),
        QStringLiteral("threedlightshadow"), QStringLiteral("threedshadow"), QStringLiteral("window"),
        QStringLiteral("windowframe"), QStringLiteral("windowtext")};
    // Compares whole names without regard to case, so ButtonText matches but button does not.
    return names.contains(Name.toString(), Qt::CaseInsensitive);
}
