// Colour text as a user pastes, drops or names it: the reader never fails
// on it, never accepts more than its bound (4096 characters, 1024 once the
// white space and quotes round it are left out), names as unread only what
// the text holds, and every colour it accepts is written in each of the
// program's forms that read back as that colour.
#include "colour/ColorReader.h"
#include "colour/ColorFormats.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {

void check(bool ok, const char *what, const QString &text)
{
    if (ok)
        return;
    std::fprintf(stderr, "%s: '%s'\n", what, qPrintable(text));
    std::abort();
}

// White space and double quotes round the colour are not its text.
qsizetype colourLength(const QString &text)
{
    auto ignorable = [](QChar ch) { return ch.isSpace() || ch == u'"'; };
    qsizetype begin = 0, end = text.size();
    while (begin < end && ignorable(text[begin]))
        ++begin;
    while (end > begin && ignorable(text[end - 1]))
        --end;
    return end - begin;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const TColorReading reading = Read_Color_Text(text);
    check(reading.Color.has_value() == (reading.Refusal == TColorRefusal::None), "a colour and a refusal", text);
    if (!reading.Color) {
        const QString &unread = reading.Unread;
        const bool held = unread.isEmpty() || text.contains(unread)
                          || (unread.endsWith(QLatin1String("()")) && text.contains(unread.chopped(1)));
        check(held, "names as unread what the text does not hold", text);
        return 0;
    }
    check(text.size() <= 4096 && colourLength(text) <= 1024, "accepted past the length bound", text);
    check((*reading.Color >> 24) == 0, "a colour with a fourth byte", text);

    const TColor colour = *reading.Color;
    for (const TColorFormat &format : Color_Formats()) {
        const QString written = format.Write(colour);
        check(Parse_Color_Text(written) == colour, "a written form reads back as another colour", written);
    }
    return 0;
}
