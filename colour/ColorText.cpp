#include "ColorText.h"

#include <QColor>

namespace {

// Longer than any colour this reads ("rgb(255, 255, 255)" with generous
// spacing, "lightgoldenrodyellow"): longer text is no colour, and is not
// looked at any further.
constexpr qsizetype longestColour = 64;
// Pasted text longer than this is no colour however much of it is white
// space: refused before a character of it is read.
constexpr qsizetype longestPaste = 4096;

int hexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

std::optional<TColor> parseHex(QStringView digits)
{
    int values[6];
    for (qsizetype i = 0; i < digits.size(); ++i) {
        values[i] = hexDigit(digits[i]);
        if (values[i] < 0)
            return std::nullopt;
    }
    if (digits.size() == 6)
        return Pack_Color(values[0] * 16 + values[1], values[2] * 16 + values[3], values[4] * 16 + values[5]);
    return Pack_Color(values[0] * 17, values[1] * 17, values[2] * 17);
}

// "r, g, b)" after "rgb(": three whole numbers 0 to 255.
std::optional<TColor> parseRgb(QStringView rest)
{
    if (!rest.endsWith(u')'))
        return std::nullopt;
    const QStringView inside = rest.chopped(1);
    int channels[3];
    int count = 0;
    for (QStringView part : inside.split(u',')) {
        part = part.trimmed();
        if (count == 3 || part.isEmpty() || part.size() > 3)
            return std::nullopt;
        int value = 0;
        for (QChar ch : part) {
            if (!ch.isDigit() || ch.unicode() > u'9')
                return std::nullopt;
            value = value * 10 + (ch.unicode() - u'0');
        }
        if (value > 255)
            return std::nullopt;
        channels[count++] = value;
    }
    if (count != 3)
        return std::nullopt;
    return Pack_Color(channels[0], channels[1], channels[2]);
}

std::optional<TColor> parseName(QStringView name)
{
    for (QChar ch : name) {
        if (!(ch >= u'a' && ch <= u'z') && !(ch >= u'A' && ch <= u'Z'))
            return std::nullopt;
    }
    // CSS Color 4's one name beyond the SVG names Qt knows.
    if (name.compare(QLatin1String("rebeccapurple"), Qt::CaseInsensitive) == 0)
        return Pack_Color(0x66, 0x33, 0x99);
    const QColor color = QColor::fromString(name);
    // "transparent" names no colour a page can show.
    if (!color.isValid() || color.alpha() != 255)
        return std::nullopt;
    return Pack_Color(color.red(), color.green(), color.blue());
}

} // namespace

QString Color_Hex_Text(int Red, int Green, int Blue)
{
    return Color_Code_Text(Red, Green, Blue).mid(1, 7);
}

QString Color_Rgb_Text(int Red, int Green, int Blue)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(Red).arg(Green).arg(Blue);
}

std::optional<TColor> Parse_Color_Text(QStringView Text)
{
    if (Text.size() > longestPaste)
        return std::nullopt;
    // Trim from both ends without copying.
    qsizetype begin = 0;
    qsizetype end = Text.size();
    auto ignorable = [](QChar ch) { return ch.isSpace() || ch == u'"'; };
    while (begin < end && ignorable(Text[begin]))
        ++begin;
    while (end > begin && ignorable(Text[end - 1]))
        --end;
    if (end - begin > longestColour)
        return std::nullopt;
    const QStringView text = Text.sliced(begin, end - begin);
    if (text.isEmpty())
        return std::nullopt;

    if (text.startsWith(u'#')) {
        const QStringView digits = text.sliced(1);
        if (digits.size() == 6 || digits.size() == 3)
            return parseHex(digits);
        return std::nullopt;
    }
    if (text.size() == 6) {
        if (const auto color = parseHex(text))
            return color;
    }
    if (text.startsWith(u"rgb(", Qt::CaseInsensitive))
        return parseRgb(text.sliced(4));
    return parseName(text);
}
