/*
 * Keeps the table of the program's options, finds rows in it and turns it into text. A lookup by
 * argument or by id hands back the table's own row, from which a caller reads whether a value
 * follows and which options must accompany it. The help text walks the rows in order and passes
 * each through one layout function, with the colour formats set in after the row for --format. The
 * rows hold source strings that are translated anew for each text, so a text built before the
 * catalogues are installed comes out untranslated.
 */
#include "Options.h"

#include "../colour/ColorFormats.h"

#include <QCoreApplication>

namespace {

using O = TOptionId;

// Value is only what --help shows; TakesValue decides whether the parser consumes an argument. So
// --contrast shows two words yet has false, its colours being read as plain arguments, and
// --simulate consumes VISION alone and leaves COLOUR to the plain ones. The table is filled during
// static initialisation, so no other file's static initialiser may rely on it.
const std::vector<TOption> options = {
    {O::Print, "--print", nullptr, nullptr, false,
     QT_TRANSLATE_NOOP("TCommandLine", "when the window closes, print the code of the colour\n"
                                       "it shows"),
     {}},
    {O::Pick, "--pick", nullptr, nullptr, false,
     QT_TRANSLATE_NOOP("TCommandLine", "show no window: pick one colour from the screen, print\n"
                                       "its code and exit (status 1 when cancelled)"),
     {}},
    {O::Format, "--format", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "FORMAT"), true,
     QT_TRANSLATE_NOOP("TCommandLine", "how --print, --pick, --suggest and --simulate write the\n"
                                       "code:"),
     {O::Print, O::Pick, O::Suggest, O::Simulate}},
    {O::Copy, "--copy", nullptr, nullptr, false,
     QT_TRANSLATE_NOOP("TCommandLine", "with --pick: also put the code on the clipboard, where\n"
                                       "it stays after the program ends (status 3, the code\n"
                                       "printed and one line on why, where it cannot)"),
     {O::Pick}},
    {O::Contrast, "--contrast", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "TEXT BACKGROUND"), false,
     QT_TRANSLATE_NOOP("TCommandLine", "show no window: print the contrast of the two colours,\n"
                                       "WCAG 2.2's ratio cut to two decimals, its five\n"
                                       "verdicts and APCA's Lc, one a line (status 0 where the\n"
                                       "text meets AA for normal text, 1 where it does not)"),
     {}},
    {O::Beneath, "--beneath", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "COLOUR"), true,
     QT_TRANSLATE_NOOP("TCommandLine", "with --contrast: the opaque colour beneath a translucent\n"
                                       "background, as a page's canvas (white where not given)"),
     {O::Contrast}},
    {O::Vision, "--vision", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "VISION"), true,
     QT_TRANSLATE_NOOP("TCommandLine", "with --contrast: the figures of the colours as VISION\n"
                                       "sees them: typical, protanopia, deuteranopia,\n"
                                       "tritanopia, achromatopsia, or protanomaly:N,\n"
                                       "deuteranomaly:N, tritanomaly:N with N from 0 to 100"),
     {O::Contrast}},
    {O::Suggest, "--suggest", nullptr, nullptr, false,
     QT_TRANSLATE_NOOP("TCommandLine", "with --contrast: also print the nearest text colours\n"
                                       "that reach 4.5:1 and 7:1, in the --format asked for"),
     {O::Contrast}},
    {O::Simulate, "--simulate", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "VISION COLOUR"), true,
     QT_TRANSLATE_NOOP("TCommandLine", "show no window: print the opaque colour as VISION sees\n"
                                       "it, in the --format asked for"),
     {}},
    {O::Help, "--help", "-h", nullptr, false, QT_TRANSLATE_NOOP("TCommandLine", "show this help and exit"), {}},
    {O::Version, "--version", "-v", nullptr, false, QT_TRANSLATE_NOOP("TCommandLine", "show the version and exit"),
     {}},
};

// A text of the table, in the user's language.
QString translated(const char *text)
{
    // The context must be the one QT_TRANSLATE_NOOP names in the table, or the lookup fails and
    // the source text comes back.
    return QCoreApplication::translate("TCommandLine", text);
}

// Where --help's words on an option begin.
constexpr int helpColumn = 21;

// One entry of --help: its name, then the words beside it, or below it
// where the name leaves no room.
QString helpEntry(const QString &name, const QString &words)
{
    const QString indent(helpColumn, QLatin1Char(' '));
    QString entry = QStringLiteral("  ") + name;
    // At least two spaces must part name and words. "  --beneath COLOUR" has 18 characters and is
    // padded to 21; "  --contrast TEXT BACKGROUND" has 28, so its words start on the next line.
    if (entry.size() < helpColumn - 1)
        entry = entry.leftJustified(helpColumn);
    else
        entry += QLatin1Char('\n') + indent;
    // Each line break in the words gets the indent too; 21 columns and words of at most 58 keep a
    // line within 79. The copy is needed because replace() changes the string it is called on.
    return entry + QString(words).replace(QLatin1Char('\n'), QLatin1Char('\n') + indent) + QLatin1Char('\n');
}

// --format's lines of the formats: each name, and its code for an example
// colour with the row's note.
QString formatLines()
{
    QString lines;
    for (const TColorFormat &f : Color_Formats()) {
        const QString code = f.Write(Example_Color);
        // Padding to 7 lines the codes up for names of up to 7 characters; a longer one is not cut
        // but pushes its code to the right.
        const QString name = QString::fromLatin1(f.Name).leftJustified(7);
        // The notes have a context of their own, so translated() would not find them.
        const QString note = f.Note ? QCoreApplication::translate("TColorFormat", f.Note) : QString();
        // Both values go into one arg() call, which fills the markers in a single pass: a percent
        // sign inside a code cannot then be taken for a marker.
        lines += QStringLiteral("                       %1 %2\n")
                     .arg(name, note.isEmpty() ? code : QCoreApplication::translate("TCommandLine", "%1 (%2)").arg(code, note));
    }
    return lines;
}

} // namespace

const std::vector<TOption> &Options()
{
    return options;
}

const TOption &Option(TOptionId Id)
{
    for (const TOption &o : options) {
        if (o.Id == Id)
            return o;
    }
    // Each TOptionId needs a row: an id without one gets here, which is undefined behaviour, not
    // an empty result.
    Q_UNREACHABLE();
}

const TOption *Option_Named(const QString &Argument)
{
    // Without "=", indexOf() gives -1 and left(-1) returns the whole argument; "--format=rgb" is
    // cut to "--format". A value joined to an option that takes none still finds its row, and the
    // caller has to refuse it.
    const QString name = Argument.left(Argument.indexOf(QLatin1Char('=')));
    for (const TOption &o : options) {
        if (name == QLatin1String(o.Long) || (o.Short && name == QLatin1String(o.Short)))
            return &o;
    }
    return nullptr;
}

QString Option_List(const std::vector<TOptionId> &Ids)
{
    //: an option's name in an error line, such as '--pick'
    const auto quoted = [](TOptionId id) { return QCoreApplication::translate("TCommandLine", "'%1'").arg(QLatin1String(Option(id).Long)); };
    if (Ids.size() == 1)
        return quoted(Ids.front());
    // Ids must not be empty, since back() needs an element. The loop stops before the last id,
    // which follows the "or": Print, Pick and Suggest give '--print', '--pick' or '--suggest'.
    QStringList names;
    for (std::size_t i = 0; i + 1 < Ids.size(); ++i)
        names << quoted(Ids[i]);
    //: %1 is a list of names, joined by ", "; %2 the last name
    return QCoreApplication::translate("TCommandLine", "%1 or %2").arg(names.join(QLatin1String(", ")), quoted(Ids.back()));
}

QString Option_Help_Lines()
{
    //: what --help calls a colour given on the command line
    QString lines = helpEntry(QCoreApplication::translate("TCommandLine", "COLOUR"),
        //: --help's words on COLOUR; CSS, codes and names stay as they are,
        //: with plain spaces; lines of at most 58 characters
        QCoreApplication::translate("TCommandLine", "start with this colour, in any form CSS writes a fixed\n"
           "colour in: #3A7BD5, 3a7bd5, #abc, 'rgb(58 123 213)',\n"
           "'hsl(215 65% 53%)', 'oklch(58.6% 0.153 257.2)', teal, …\n"
           "and in mixes and relative colours, with calc() in any\n"
           "part: 'color-mix(in oklch, teal 40%, white)',\n"
           "'rgb(from teal r g calc(b / 2))'"));
    for (const TOption &o : options) {
        QString name = QLatin1String(o.Long);
        if (o.Short)
            name = QLatin1String(o.Short) + QLatin1String(", ") + name;
        if (o.Value)
            name += QLatin1Char(' ') + translated(o.Value);
        lines += helpEntry(name, translated(o.Help));
        if (o.Id == TOptionId::Format)
            lines += formatLines();
    }
    return lines;
}

QStringList Option_Words()
{
    // Long names come first in table order, then the short ones, so -h and -v end the list.
    QStringList words;
    for (const TOption &o : options)
        words << QLatin1String(o.Long);
    for (const TOption &o : options) {
        if (o.Short)
            words << QLatin1String(o.Short);
    }
    return words;
}
