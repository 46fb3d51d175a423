#include "CommandLine.h"

#include "Options.h"

#include "../colour/ColorReader.h"
#include "../colour/Contrast.h"
#include "../colour/ColorText.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>


namespace {

// The options that QGuiApplication and QApplication take for themselves,
// with a value and without; Qt accepts them with one dash or two, and
// those with a value also as -name=value.
const QStringList qtOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"), QStringLiteral("qwindowtitle"), QStringLiteral("session"),
    QStringLiteral("display"), QStringLiteral("geometry"), QStringLiteral("style"), QStringLiteral("stylesheet")};
const QStringList qtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                             QStringLiteral("dograb"), QStringLiteral("sync")};

QString optionName(const QString &argument)
{
    QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    return name.left(name.indexOf(QLatin1Char('=')));
}

// The names of --format's formats: "hex, quoted, rgb, hsl, hwb or oklch".
QString formatNames()
{
    QStringList names;
    for (const TColorFormat &f : Color_Formats())
        names << QLatin1String(f.Name);
    const QString last = names.takeLast();
    //: %1 is a list of format names, joined by ", "; %2 the last name
    return QCoreApplication::translate("TCommandLine", "%1 or %2").arg(names.join(QLatin1String(", ")), last);
}

// Text from the command line as an error line shows it: on the one line,
// with nothing that a terminal would take for a command of its own and no
// mark that turns the text's direction.
QString onErrorLine(const QString &text)
{
    constexpr qsizetype longest = 40;
    QString out = text.left(longest);
    for (QChar &ch : out) {
        const QChar::Category c = ch.category();
        if (c == QChar::Other_Control || c == QChar::Other_Format || c == QChar::Separator_Line
            || c == QChar::Separator_Paragraph || ch.isSurrogate())
            ch = QChar(QChar::ReplacementCharacter);
    }
    return text.size() > longest ? out + QStringLiteral("...") : out;
}

// Text the user typed, quoted in an error line as the language quotes.
QString userText(const QString &text)
{
    //: the quotes around text the user typed, in an error line: „%1“ in
    //: German, « %1 » in French
    return QCoreApplication::translate("TCommandLine", "'%1'").arg(onErrorLine(text));
}

// Why a colour was refused, in words.
QString refusal(const QString &text, const TColorReading &reading)
{
    const QString quoted = userText(text);
    // What in the text was refused, where that is not the whole of it.
    const bool part = !reading.Unread.isEmpty() && reading.Unread != text.trimmed();
    const QString unread = userText(reading.Unread);
    switch (reading.Refusal) {
    case TColorRefusal::Transparent:
        //: %1 is the colour text the user gave, in quotes
        return QCoreApplication::translate("TCommandLine", "%1 is transparent, and Quorvel shows opaque colours only")
            .arg(quoted);
    case TColorRefusal::Evaluated:
        if (part)
            //: %1 is the colour text the user gave, in quotes; %2 the part of it
            //: that only a page knows, in quotes, such as 'var()' or '2em'
            return QCoreApplication::translate("TCommandLine", "%1 is worked out by a browser on its page, "
                                                               "not a fixed colour: %2 needs a page")
                .arg(quoted, unread);
        //: %1 is the colour text the user gave, in quotes, such as 'currentcolor'
        return QCoreApplication::translate("TCommandLine", "%1 is worked out by a browser on its page, not a fixed colour")
            .arg(quoted);
    case TColorRefusal::SystemColor:
        //: %1 is the colour text the user gave, in quotes, such as 'Canvas'
        return QCoreApplication::translate("TCommandLine", "%1 is a system colour, which each browser and desktop chooses")
            .arg(quoted);
    case TColorRefusal::TooLong:
        //: %1 is the start of the text the user gave, in quotes
        return QCoreApplication::translate("TCommandLine", "%1 is longer than any colour Quorvel reads").arg(quoted);
    case TColorRefusal::NotAColour:
    case TColorRefusal::None:
        break;
    }
    if (part)
        //: %1 is the text the user gave, in quotes; %2 the first part of it
        //: that could not be read, in quotes
        return QCoreApplication::translate("TCommandLine", "%1 is no colour: %2 cannot be read").arg(quoted, unread);
    //: %1 is the text the user gave, in quotes
    return QCoreApplication::translate("TCommandLine", "%1 is no colour").arg(quoted);
}

// The text waits until it is asked for: the catalogues need an
// application, which is made only once the command line says which.
TCommandLine failed(std::function<QString()> what)
{
    TCommandLine line;
    line.Action = TCommandLine::caError;
    line.Error = [what = std::move(what)] {
        //: %1 is what is wrong, a clause without a capital or a full stop
        return QCoreApplication::translate("TCommandLine", "quorvel: %1; see 'quorvel --help'").arg(what());
    };
    return line;
}

} // namespace

namespace {

// What the arguments say, before it is checked that the parts go together.
struct TArguments {
    std::vector<TOptionId> Given;
    std::map<TOptionId, QString> Values; // of the options that take one
    QStringList Colours;
    bool has(TOptionId Id) const { return std::find(Given.begin(), Given.end(), Id) != Given.end(); }
};

QString quotedOption(TOptionId id)
{
    return Option_List({id});
}

// The visions --vision and --simulate take.
QString visionNames()
{
    QStringList names = Vision_Names();
    const QString last = names.takeLast();
    return QCoreApplication::translate("TCommandLine", "%1 or %2").arg(names.join(QLatin1String(", ")), last);
}

QString missingValue(TOptionId id)
{
    switch (id) {
    case TOptionId::Format:
        return QCoreApplication::translate("TCommandLine", "%1 needs one of %2").arg(quotedOption(id), formatNames());
    case TOptionId::Vision:
    case TOptionId::Simulate:
        return QCoreApplication::translate("TCommandLine", "%1 needs one of %2").arg(quotedOption(id), visionNames());
    default:
        //: %1 is an option that takes a colour
        return QCoreApplication::translate("TCommandLine", "%1 needs a colour").arg(quotedOption(id));
    }
}

// A value after its option, as "--format=rgb" or "--format rgb"; nothing
// where none follows.
std::optional<QString> valueOf(const QStringList &arguments, int &i)
{
    const QString &argument = arguments.at(i);
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals >= 0)
        return argument.mid(equals + 1);
    if (i + 1 >= arguments.size())
        return std::nullopt;
    return arguments.at(++i);
}

// Qt's own options go to Qt as they are; their values with them.
std::optional<TCommandLine> readQtOption(const QStringList &arguments, int &i, QStringList &qt)
{
    const QString &argument = arguments.at(i);
    qt.append(argument);
    if (argument.contains(QLatin1Char('=')) || !qtOptionsWithValue.contains(optionName(argument)))
        return std::nullopt;
    if (i + 1 >= arguments.size())
        return failed([=] {
            return QCoreApplication::translate("TCommandLine", "%1 needs a value").arg(userText(argument));
        });
    qt.append(arguments.at(++i));
    return std::nullopt;
}

// Reads every argument into Read and Line's Qt arguments; the failure,
// where one is no option of the program's or of Qt's, or lacks its value.
std::optional<TCommandLine> readArguments(const QStringList &arguments, TArguments &read, TCommandLine &line)
{
    bool onlyColours = false; // after "--"
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (onlyColours || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            read.Colours << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyColours = true;
            continue;
        }
        const QString name = optionName(argument);
        const bool joined = argument.contains(QLatin1Char('='));
        if (qtOptionsWithValue.contains(name) || (qtFlags.contains(name) && !joined)) {
            if (auto failure = readQtOption(arguments, i, line.QtArguments))
                return failure;
            continue;
        }
        const TOption *option = Option_Named(argument);
        if (!option || (joined && !option->TakesValue))
            return failed([=] {
                return QCoreApplication::translate("TCommandLine", "unknown option %1").arg(userText(argument));
            });
        if (option->TakesValue) {
            const std::optional<QString> value = valueOf(arguments, i);
            if (!value)
                return failed([id = option->Id] { return missingValue(id); });
            read.Values[option->Id] = *value;
        }
        if (!read.has(option->Id))
            read.Given.push_back(option->Id);
    }
    return std::nullopt;
}

// The failure where two parts do not go together, or one lacks the
// option it goes with.
std::optional<TCommandLine> checkCombinations(const TArguments &read)
{
    for (TOptionId id : read.Given) {
        const std::vector<TOptionId> &with = Option(id).GoesWith;
        if (!with.empty() && std::none_of(with.begin(), with.end(), [&](TOptionId w) { return read.has(w); }))
            return failed([=] {
                //: %1 is an option, %2 one or a list of the options it needs
                return QCoreApplication::translate("TCommandLine", "%1 goes with %2")
                    .arg(quotedOption(id), Option_List(with));
            });
    }
    using O = TOptionId;
    for (const TOptionId action : {O::Contrast, O::Simulate}) {
        const int others = int(read.has(O::Pick)) + int(read.has(O::Print)) + int(read.has(O::Copy))
                           + int(read.has(O::Contrast)) + int(read.has(O::Simulate)) - 1;
        if (read.has(action) && others > 0)
            return failed([action] {
                return QCoreApplication::translate("TCommandLine", "%1 goes with no other action").arg(quotedOption(action));
            });
    }
    if (read.has(O::Simulate) && read.Colours.size() != 1)
        return failed([] {
            return QCoreApplication::translate("TCommandLine", "%1 takes a vision and one colour")
                .arg(quotedOption(O::Simulate));
        });
    if (read.has(O::Contrast) && read.Colours.size() != 2)
        return failed([] {
            return QCoreApplication::translate("TCommandLine", "%1 takes two colours, the text's and the background's")
                .arg(quotedOption(O::Contrast));
        });
    if (!read.has(O::Contrast) && read.Colours.size() > 1)
        return failed([c = read.Colours] {
            return QCoreApplication::translate("TCommandLine", "one colour at most, not %1 and %2")
                .arg(userText(c.at(0)), userText(c.at(1)));
        });
    if (read.has(O::Pick) && read.has(O::Print))
        return failed([] {
            return QCoreApplication::translate("TCommandLine", "%1 and %2 do not go together")
                .arg(quotedOption(O::Pick), quotedOption(O::Print));
        });
    if (read.has(O::Pick) && !read.Colours.isEmpty())
        return failed([] {
            return QCoreApplication::translate("TCommandLine", "%1 takes no colour").arg(quotedOption(O::Pick));
        });
    return std::nullopt;
}

// The colour of Text, or the failure that says why it is none.
std::optional<TCommandLine> readColour(const QString &text, std::optional<TColor> &colour)
{
    const TColorReading reading = Read_Color_Text(text);
    if (!reading.Color)
        return failed([=] { return refusal(text, reading); });
    colour = reading.Color;
    return std::nullopt;
}

// A colour of --contrast, translucent or not.
std::optional<TCommandLine> readDrawn(const QString &text, TDrawnColor &colour)
{
    const TDrawnReading reading = Read_Drawn_Color(text);
    if (!reading.Color)
        return failed([=] { return refusal(text, {std::nullopt, reading.Refusal, reading.Unread}); });
    colour = *reading.Color;
    return std::nullopt;
}

std::optional<TCommandLine> readVision(const TArguments &read, TOptionId id, TVision &vision)
{
    const std::optional<TVision> named = Vision_Named(read.Values.at(id));
    if (!named)
        return failed([id, value = read.Values.at(id)] {
            //: %1 is an option, %2 what the user gave it, %3 the list of visions
            return QCoreApplication::translate("TCommandLine", "%1 takes no vision %2 (%3)")
                .arg(quotedOption(id), userText(value), visionNames());
        });
    vision = *named;
    return std::nullopt;
}

// --contrast's colours, what lies beneath and the vision.
std::optional<TCommandLine> readScene(const TArguments &read, TCommandLine &line)
{
    using O = TOptionId;
    if (auto failure = readDrawn(read.Colours.at(0), line.Scene.Text))
        return failure;
    if (auto failure = readDrawn(read.Colours.at(1), line.Scene.Background))
        return failure;
    if (read.has(O::Beneath)) {
        std::optional<TColor> beneath;
        if (auto failure = readColour(read.Values.at(O::Beneath), beneath))
            return failure;
        line.Scene.Beneath = Srgb_Color(*beneath).Coords;
    }
    line.VisionGiven = read.has(O::Vision);
    if (line.VisionGiven)
        return readVision(read, O::Vision, line.Scene.Vision);
    return std::nullopt;
}

} // namespace

TCommandLine Parse_Command_Line(const QStringList &Arguments)
{
    TCommandLine line;
    line.QtArguments.append(Arguments.value(0, QStringLiteral("quorvel")));
    TArguments read;
    if (auto failure = readArguments(Arguments, read, line))
        return *failure;
    using O = TOptionId;
    if (read.has(O::Help) || read.has(O::Version)) {
        line.Action = read.has(O::Help) ? TCommandLine::caHelp : TCommandLine::caVersion;
        return line;
    }
    if (read.has(O::Format)) {
        const QString format = read.Values.at(O::Format);
        line.Format = Color_Format_Named(format);
        if (!line.Format)
            return failed([format] {
                return QCoreApplication::translate("TCommandLine", "unknown format %1 (%2)")
                    .arg(userText(format), formatNames());
            });
    }
    if (auto failure = checkCombinations(read))
        return *failure;
    line.Print = read.has(O::Print);
    line.Copy = read.has(O::Copy);
    line.Suggest = read.has(O::Suggest);
    if (read.has(O::Contrast)) {
        if (auto failure = readScene(read, line))
            return *failure;
        line.Action = TCommandLine::caContrast;
        return line;
    }
    if (!read.Colours.isEmpty())
        if (auto failure = readColour(read.Colours.at(0), line.Color))
            return *failure;
    if (read.has(O::Simulate)) {
        if (auto failure = readVision(read, O::Simulate, line.Simulated))
            return *failure;
        line.Action = TCommandLine::caSimulate;
        return line;
    }
    line.Action = read.has(O::Pick) ? TCommandLine::caPick : TCommandLine::caRun;
    return line;
}

QString Usage_Text()
{
    //: the synopsis of --help: option names stay as they are; the value
    //: names as the entries below name them; lines of at most 79 characters
    return QCoreApplication::translate("TCommandLine",
        "Usage: quorvel [COLOUR]\n"
        "       quorvel --print [--format FORMAT] [COLOUR]\n"
        "       quorvel --pick [--format FORMAT] [--copy]\n"
        "       quorvel --contrast [--beneath COLOUR] [--vision VISION]\n"
        "                          [--suggest [--format FORMAT]] TEXT BACKGROUND\n"
        "       quorvel --simulate VISION [--format FORMAT] COLOUR\n")
        + QLatin1Char('\n') + QCoreApplication::translate("TCommandLine", "Pick an RGB colour and copy its HTML code.")
        + QStringLiteral("\n\n")
        + Option_Help_Lines() + QLatin1Char('\n')
        + QCoreApplication::translate("TCommandLine",
            "Qt's own options, such as -platform, -style and -display, work as in\n"
            "every Qt program.  See quorvel(1).\n");
}

TContrastReport Contrast_Report(const TCommandLine &Line)
{
    // Words for scripts, the same in every language.
    const TContrastScene &scene = Line.Scene;
    const TShownPair shown = Shown_Pair(scene);
    const double ratio = Contrast_Ratio_Of(shown.Text, shown.Background);
    const TContrastVerdicts v = Contrast_Verdicts(ratio);
    const auto verdict = [](bool passes) { return passes ? QLatin1String("pass") : QLatin1String("fail"); };
    QString out;
    const bool translucent = scene.Text.Alpha < 1 || scene.Background.Alpha < 1;
    if (translucent || Line.VisionGiven)
        out += QStringLiteral("shown-text %1\nshown-background %2\n")
                   .arg(Color_Hex_Text(Nearest_Levels(shown.Text)), Color_Hex_Text(Nearest_Levels(shown.Background)));
    out += QStringLiteral("ratio %1:1\n").arg(Contrast_Ratio_Text(ratio));
    out += QStringLiteral("text-aa %1\ntext-aaa %2\nlarge-aa %3\nlarge-aaa %4\ngraphics-aa %5\n")
               .arg(verdict(v.TextAA), verdict(v.TextAAA), verdict(v.LargeAA), verdict(v.LargeAAA),
                    verdict(v.GraphicsAA));
    out += QStringLiteral("apca-lc %1\n").arg(Apca_Contrast_Text(Apca_Contrast_Srgb(shown.Text, shown.Background)));
    if (Line.Suggest) {
        for (const auto &[key, threshold] : {std::pair{"suggest-aa", Contrast_AA}, std::pair{"suggest-aaa", Contrast_AAA}}) {
            const std::optional<TPassingText> found = Nearest_Passing_In_Scene(scene, threshold);
            out += QStringLiteral("%1 %2\n").arg(QLatin1String(key), found ? Write_With_Alpha(*Line.Format, found->Color, scene.Text.Alpha)
                                                                         : QStringLiteral("none"));
        }
    }
    return {out, v.TextAA ? 0 : 1};
}

QString Simulate_Report(const TCommandLine &Line)
{
    const TColor colour = Line.Color.value_or(clBlack);
    return Line.Format->Write(Nearest_Levels(Seen_As(Line.Simulated, Srgb_Color(colour).Coords))) + QLatin1Char('\n');
}

QString Version_Text()
{
    return QStringLiteral("quorvel " QUORVEL_VERSION "\n");
}
