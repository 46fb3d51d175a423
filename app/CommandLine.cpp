#include "CommandLine.h"

#include "../colour/ColorReader.h"
#include "../colour/Contrast.h"
#include "../colour/ColorText.h"

#include <QCoreApplication>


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

TCommandLine Parse_Command_Line(const QStringList &Arguments)
{
    TCommandLine line;
    line.QtArguments.append(Arguments.value(0, QStringLiteral("quorvel")));
    bool help = false;
    bool version = false;
    bool pick = false;
    bool contrast = false;
    std::optional<QString> format;
    QStringList colourTexts;
    bool onlyColours = false; // after "--"

    for (int i = 1; i < Arguments.size(); ++i) {
        const QString &argument = Arguments.at(i);
        const bool option = !onlyColours && argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
        if (!option) {
            colourTexts << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyColours = true;
            continue;
        }
        const QString name = optionName(argument);
        const bool joined = argument.contains(QLatin1Char('='));
        if (qtOptionsWithValue.contains(name)) {
            line.QtArguments.append(argument);
            if (!joined) {
                if (i + 1 >= Arguments.size())
                    return failed([=] {
                        return QCoreApplication::translate("TCommandLine", "%1 needs a value").arg(userText(argument));
                    });
                line.QtArguments.append(Arguments.at(++i));
            }
        } else if (qtFlags.contains(name) && !joined) {
            line.QtArguments.append(argument);
        } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
            help = true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
            version = true;
        } else if (argument == QLatin1String("--print")) {
            line.Print = true;
        } else if (argument == QLatin1String("--pick")) {
            pick = true;
        } else if (argument == QLatin1String("--copy")) {
            line.Copy = true;
        } else if (argument == QLatin1String("--contrast")) {
            contrast = true;
        } else if (argument == QLatin1String("--suggest")) {
            line.Suggest = true;
        } else if (argument == QLatin1String("--format") || argument.startsWith(QLatin1String("--format="))) {
            if (joined) {
                format = argument.mid(argument.indexOf(QLatin1Char('=')) + 1);
            } else {
                if (i + 1 >= Arguments.size())
                    return failed([=] {
                        return QCoreApplication::translate("TCommandLine", "'--format' needs one of %1")
                            .arg(formatNames());
                    });
                format = Arguments.at(++i);
            }
        } else {
            return failed([=] {
                return QCoreApplication::translate("TCommandLine", "unknown option %1").arg(userText(argument));
            });
        }
    }

    if (help) {
        line.Action = TCommandLine::caHelp;
        return line;
    }
    if (version) {
        line.Action = TCommandLine::caVersion;
        return line;
    }
    if (format) {
        const TColorFormat *known = Color_Format_Named(*format);
        if (!known)
            return failed([=] {
                return QCoreApplication::translate("TCommandLine", "unknown format %1 (%2)")
                    .arg(userText(*format), formatNames());
            });
        line.Format = known;
        if (!line.Print && !pick && !line.Suggest)
            return failed([=] {
                return QCoreApplication::translate("TCommandLine",
                                                   "'--format' goes with '--print', '--pick' or '--suggest'");
            });
    }
    if (line.Suggest && !contrast)
        return failed([=] {
            return QCoreApplication::translate("TCommandLine", "'--suggest' goes with '--contrast'");
        });
    if (contrast) {
        if (pick || line.Print || line.Copy)
            return failed([=] {
                return QCoreApplication::translate("TCommandLine", "'--contrast' goes with no other action");
            });
        if (colourTexts.size() != 2)
            return failed([=] {
                return QCoreApplication::translate("TCommandLine",
                                                   "'--contrast' takes two colours, the text's and the background's");
            });
        std::optional<TColor> colours[2];
        for (int i = 0; i < 2; ++i) {
            const TColorReading reading = Read_Color_Text(colourTexts.at(i));
            if (!reading.Color)
                return failed([=] { return refusal(colourTexts.at(i), reading); });
            colours[i] = reading.Color;
        }
        line.Color = colours[0];
        line.Background = colours[1];
        line.Action = TCommandLine::caContrast;
        return line;
    }
    if (colourTexts.size() > 1)
        return failed([=] {
            return QCoreApplication::translate("TCommandLine", "one colour at most, not %1 and %2")
                .arg(userText(colourTexts.at(0)), userText(colourTexts.at(1)));
        });
    const std::optional<QString> colourText = colourTexts.isEmpty() ? std::nullopt : std::optional(colourTexts.at(0));
    if (line.Copy && !pick)
        return failed([=] { return QCoreApplication::translate("TCommandLine", "'--copy' goes with '--pick'"); });
    if (pick && (line.Print || colourText))
        return failed([=] {
            return line.Print ? QCoreApplication::translate("TCommandLine", "'--pick' and '--print' do not go together")
                              : QCoreApplication::translate("TCommandLine", "'--pick' takes no colour");
        });
    if (colourText) {
        const TColorReading reading = Read_Color_Text(*colourText);
        if (!reading.Color)
            return failed([=] { return refusal(*colourText, reading); });
        line.Color = reading.Color;
    }
    line.Action = pick ? TCommandLine::caPick : TCommandLine::caRun;
    return line;
}

// --help's lines of the formats: each name, and its code for an example
// colour with the row's note.
QString formatLines()
{
    QString lines;
    for (const TColorFormat &f : Color_Formats()) {
        const QString code = f.Write(Example_Color);
        const QString name = QString::fromLatin1(f.Name).leftJustified(7);
        const QString note = f.Note ? QCoreApplication::translate("TColorFormat", f.Note) : QString();
        //: a line of --help for one format: %1 is the code, %2 what is said of it
        lines += QStringLiteral("                       %1 %2\n")
                     .arg(name, note.isEmpty() ? code : QCoreApplication::translate("TCommandLine", "%1 (%2)").arg(code, note));
    }
    return lines;
}

QString Usage_Text()
{
    //: the output of --help: option names, format names, codes and examples stay
    //: as they are; lines of at most 79 characters
    return QCoreApplication::translate("TCommandLine",
        "Usage: quorvel [COLOUR]\n"
        "       quorvel --print [--format FORMAT] [COLOUR]\n"
        "       quorvel --pick [--format FORMAT] [--copy]\n"
        "       quorvel --contrast [--suggest [--format FORMAT]] TEXT BACKGROUND\n"
        "\n"
        "Pick an RGB colour and copy its HTML code.\n"
        "\n"
        "  COLOUR             start with this colour, in any form CSS writes a fixed\n"
        "                     colour in: #3A7BD5, 3a7bd5, #abc, 'rgb(58 123 213)',\n"
        "                     'hsl(215 65% 53%)', 'oklch(58.6% 0.153 257.2)', teal, ...\n"
        "                     and in mixes and relative colours, with calc() in any\n"
        "                     part: 'color-mix(in oklch, teal 40%, white)',\n"
        "                     'rgb(from teal r g calc(b / 2))'\n"
        "  --print            when the window closes, print the code of the colour\n"
        "                     it shows\n"
        "  --pick             show no window: pick one colour from the screen, print\n"
        "                     its code and exit (status 1 when cancelled)\n"
        "  --format FORMAT    how --print and --pick write the code:\n"
        "%1"
        "  --copy             with --pick: also put the code on the clipboard, where\n"
        "                     it stays after the program ends (status 3, the code\n"
        "                     printed and one line on why, where it cannot)\n"
        "  --contrast TEXT BACKGROUND\n"
        "                     show no window: print the contrast of the two colours,\n"
        "                     WCAG 2.2's ratio cut to two decimals, its five\n"
        "                     verdicts and APCA's Lc, one a line (status 0 where the\n"
        "                     text meets AA for normal text, 1 where it does not)\n"
        "  --suggest          with --contrast: also print the nearest text colours\n"
        "                     that reach 4.5:1 and 7:1, in the --format asked for\n"
        "  -h, --help         show this help and exit\n"
        "  -v, --version      show the version and exit\n"
        "\n"
        "Qt's own options, such as -platform, -style and -display, work as in\n"
        "every Qt program.  See quorvel(1).\n")
        .arg(formatLines());
}

TContrastReport Contrast_Report(const TCommandLine &Line)
{
    // Words for scripts, the same in every language.
    const TColor text = Line.Color.value_or(clBlack);
    const TColor background = Line.Background.value_or(clWhite);
    const double ratio = Contrast_Ratio(text, background);
    const TContrastVerdicts v = Contrast_Verdicts(ratio);
    const auto verdict = [](bool passes) { return passes ? QLatin1String("pass") : QLatin1String("fail"); };
    QString out = QStringLiteral("ratio %1:1\n").arg(Contrast_Ratio_Text(ratio));
    out += QStringLiteral("text-aa %1\ntext-aaa %2\nlarge-aa %3\nlarge-aaa %4\ngraphics-aa %5\n")
               .arg(verdict(v.TextAA), verdict(v.TextAAA), verdict(v.LargeAA), verdict(v.LargeAAA),
                    verdict(v.GraphicsAA));
    out += QStringLiteral("apca-lc %1\n").arg(Apca_Contrast_Text(Apca_Contrast(text, background)));
    if (Line.Suggest) {
        for (const auto &[key, threshold] : {std::pair{"suggest-aa", Contrast_AA}, std::pair{"suggest-aaa", Contrast_AAA}}) {
            const std::optional<TPassingText> found = Nearest_Passing_Text(text, background, threshold);
            out += QStringLiteral("%1 %2\n").arg(QLatin1String(key), found ? Line.Format->Write(found->Color) : QStringLiteral("none"));
        }
    }
    return {out, v.TextAA ? 0 : 1};
}

QString Version_Text()
{
    return QStringLiteral("quorvel " QUORVEL_VERSION "\n");
}
