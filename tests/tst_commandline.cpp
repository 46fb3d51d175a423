/*
 * Checks the command line without a window: what Parse_Command_Line makes of the arguments, the
 * message for each refusal, the text each colour format writes and the report of --contrast. Rows
 * hold only the arguments after the program's name, and the tests put "quorvel" in front as argv
 * has it. Three tests read the documentation from the source tree and compare it with the format
 * and option tables or the usage text, so a new format or option fails here until it is written
 * up. No test leaves state for another.
 */
#include "app/CommandLine.h"
#include "app/Options.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Makes the enum known to QMetaType, through which test data columns store and fetch their values.
// It has to stand at global scope, before the first use as a column.
Q_DECLARE_METATYPE(TCommandLine::TAction)

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parses_data();
    void parses();
    void refuses_data();
    void refuses();
    void formats_data();
    void formats();
    void everyFormatIsDocumented();
    void everyOptionIsDocumented();
    void theManualsSynopsisIsTheUsage();
    void contrastReport_data();
    void contrastReport();
};

void TestCommandLine::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TCommandLine::TAction>("action");
    QTest::addColumn<int>("colour"); // -1: none
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("copy");
    // The arguments expected to be left over for Qt, without the program's name, which parses()
    // adds.
    QTest::addColumn<QStringList>("qtArguments");

    const QStringList none;
    using C = TCommandLine;
    // With no arguments the window simply runs; hex is the format wherever --format is not given.
    QTest::newRow("nothing") << none << C::caRun << -1 << false << QString("hex") << false << none;
    QTest::newRow("--help") << QStringList{"--help"} << C::caHelp << -1 << false << QString("hex") << false << none;
    QTest::newRow("-h") << QStringList{"-h"} << C::caHelp << -1 << false << QString("hex") << false << none;
    // The bad colour is neither stored nor reported: the action is caHelp, not caError.
    QTest::newRow("help wins over a bad colour") << QStringList{"--help", "nocolour"} << C::caHelp << -1 << false
                                                 << QString("hex") << false << none;
    QTest::newRow("--version") << QStringList{"--version"} << C::caVersion << -1 << false << QString("hex") << false << none;
    QTest::newRow("-v") << QStringList{"-v"} << C::caVersion << -1 << false << QString("hex") << false << none;
    // A TColor has red in its lowest byte, so the pairs turn round: #3A7BD5 is red 3A, green 7B,
    // blue D5, which makes 0xD57B3A.
    QTest::newRow("hex colour") << QStringList{"#3A7BD5"} << C::caRun << 0xD57B3A << false << QString("hex") << false << none;
    QTest::newRow("bare lower hex") << QStringList{"3a7bd5"} << C::caRun << 0xD57B3A << false << QString("hex") << false << none;
    // Each digit is doubled, #abc being AA, BB, CC; with red lowest that is 0xCCBBAA.
    QTest::newRow("short hex") << QStringList{"#abc"} << C::caRun << 0xCCBBAA << false << QString("hex") << false << none;
    QTest::newRow("rgb()") << QStringList{"rgb(200, 100, 50)"} << C::caRun << 0x3264C8 << false << QString("hex") << false
                           << none;
    QTest::newRow("name") << QStringList{"teal"} << C::caRun << 0x808000 << false << QString("hex") << false << none;
    // What follows -- is still read as a colour: blue 1 lands in the highest byte, 0x010000.
    QTest::newRow("after --") << QStringList{"--", "#000001"} << C::caRun << 0x010000 << false << QString("hex") << false
                              << none;
    QTest::newRow("--print") << QStringList{"--print"} << C::caRun << -1 << true << QString("hex") << false << none;
    QTest::newRow("--print colour, rgb") << QStringList{"--print", "#010203", "--format", "rgb"} << C::caRun
                                         << 0x030201 << true << QString("rgb") << false << none;
    // --print may come without a colour, and the parser then reports none; the value of --format
    // may follow an equals sign or stand as the next argument.
    QTest::newRow("--format=quoted") << QStringList{"--print", "--format=quoted"} << C::caRun << -1 << true
                                     << QString("quoted") << false << none;
    QTest::newRow("--print --format oklch") << QStringList{"--print", "--format", "oklch"} << C::caRun << -1 << true
                                           << QString("oklch") << false << none;
    QTest::newRow("--pick --format=hsl") << QStringList{"--pick", "--format=hsl"} << C::caPick << -1 << false
                                         << QString("hsl") << false << none;
    // Not the exact code the program writes for #3A7BD5, which formats_data() has as 58.7% 0.153
    // 257, yet close enough to round to the same three bytes.
    QTest::newRow("an oklch() colour") << QStringList{"oklch(58.6% 0.153 257.2)"} << C::caRun << 0xD57B3A << false
                                       << QString("hex") << false << none;
    QTest::newRow("--pick") << QStringList{"--pick"} << C::caPick << -1 << false << QString("hex") << false << none;
    QTest::newRow("--pick --copy --format rgb") << QStringList{"--pick", "--copy", "--format", "rgb"} << C::caPick
                                                << -1 << false << QString("rgb") << true << none;
    // The values "offscreen" and ":3" have to travel with their options, or they would be taken
    // for colours. -reverse takes no value, so the #FF0000 behind it is the colour, 0x0000FF with
    // red lowest.
    QTest::newRow("Qt's options pass through")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--display", ":3", "-reverse", "#FF0000"} << C::caRun
        << 0x0000FF << false << QString("hex") << false
        << QStringList{"-platform", "offscreen", "-style=fusion", "--display", ":3", "-reverse"};
}

void TestCommandLine::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(TCommandLine::TAction, action);
    QFETCH(int, colour);
    QFETCH(bool, print);
    QFETCH(QString, format);
    QFETCH(bool, copy);
    QFETCH(QStringList, qtArguments);

    const TCommandLine line = Parse_Command_Line(QStringList{"quorvel"} + arguments);
    QCOMPARE(line.Action, action);
    // Compared before the value is read, so an optional that should hold a colour and does not
    // fails here, and the line below never reads an empty one.
    QCOMPARE(line.Color.has_value(), colour >= 0);
    if (line.Color)
        QCOMPARE(*line.Color, TColor(colour));
    QCOMPARE(line.Print, print);
    // Format is a pointer to a table entry; its name is compared here, and formats() compares the
    // pointer itself.
    QCOMPARE(QLatin1String(line.Format->Name), format);
    QCOMPARE(line.Copy, copy);
    // The program's name stays in front, since Qt takes the first argument for it.
    QCOMPARE(line.QtArguments, QStringList{"quorvel"} + qtArguments);
}

void TestCommandLine::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A part that the message must contain, not the whole message; refuses() checks the start and
    // end common to all rows.
    QTest::addColumn<QString>("names");

    QTest::newRow("unknown option") << QStringList{"--colour"} << "unknown option '--colour'";
    // Contrast as pages draw it and eyes see it: what is wrong, never "unknown option".
    QTest::newRow("an unknown vision") << QStringList{"--contrast", "--vision", "greyish", "red", "blue"}
                                       << "'--vision' takes no vision 'greyish'";
    // The message quotes the whole value, severity included, whether it came after an equals sign
    // as here or as an argument of its own as in the next row.
    QTest::newRow("a severity past 100") << QStringList{"--contrast", "--vision=protanomaly:101", "red", "blue"}
                                         << "'--vision' takes no vision 'protanomaly:101'";
    QTest::newRow("a severity with a fraction") << QStringList{"--simulate", "deuteranomaly:5.5", "red"}
                                                << "'--simulate' takes no vision 'deuteranomaly:5.5'";
    // 50 would be within the range of a severity; it is refused because protanopia takes none.
    QTest::newRow("an anopia with a severity") << QStringList{"--simulate", "protanopia:50", "red"}
                                               << "'--simulate' takes no vision 'protanopia:50'";
    QTest::newRow("--vision without --contrast") << QStringList{"--vision", "protanopia", "red"}
                                                 << "'--vision' goes with '--contrast'";
    QTest::newRow("--beneath without --contrast") << QStringList{"--beneath", "black"} << "'--beneath' goes with '--contrast'";
    // --vision stands last, so there is nothing left to be its value. The message goes on to list
    // the visions, of which the row checks the first two.
    QTest::newRow("--vision without its vision") << QStringList{"--contrast", "red", "blue", "--vision"}
                                                 << "'--vision' needs one of typical, protanopia";
    // The fourth digit is the alpha: 8 doubles to 88, 136 of 255, so this black is about 53%
    // opaque.
    QTest::newRow("a translucent beneath") << QStringList{"--contrast", "--beneath", "#0008", "red", "blue"}
                                           << "'#0008' is transparent, and Quorvel shows opaque colours only";
    QTest::newRow("a translucent colour to simulate") << QStringList{"--simulate", "protanopia", "#f008"}
                                                      << "'#f008' is transparent";
    QTest::newRow("--simulate of two colours") << QStringList{"--simulate", "protanopia", "red", "blue"}
                                               << "'--simulate' takes a vision and one colour";
    QTest::newRow("--simulate with --contrast") << QStringList{"--simulate", "protanopia", "--contrast", "red", "blue"}
                                                << "goes with no other action";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "unknown option '-x'";
    QTest::newRow("a second colour") << QStringList{"#000000", "#FFFFFF"} << "one colour at most";
    QTest::newRow("no colour") << QStringList{"#12345"} << "'#12345' is no colour";
    QTest::newRow("a name that is none") << QStringList{"notacolour"} << "'notacolour' is no colour";
    QTest::newRow("unknown format") << QStringList{"--print", "--format", "hsv"} << "unknown format 'hsv'";
    // This row and the next two keep three refusals apart, each with its own wording: a colour
    // that can be read but is not opaque, one whose value depends on a page, and text that cannot
    // be read.
    QTest::newRow("a transparent colour") << QStringList{"rgb(1 2 3 / 0.5)"}
                                          << "'rgb(1 2 3 / 0.5)' is transparent, and Quorvel shows opaque colours only";
    QTest::newRow("a colour worked out on a page")
        << QStringList{"rgb(var(--a) 0 0)"}
        << "'rgb(var(--a) 0 0)' is worked out by a browser on its page, not a fixed colour: 'var()' needs a page";
    QTest::newRow("what could not be read") << QStringList{"rgb(1 2 x)"} << "'rgb(1 2 x)' is no colour: 'x' cannot be read";
    // Valid as a CSS expression, but its result is a number, so it must not pass for a colour.
    QTest::newRow("a number is no colour") << QStringList{"calc(1)"} << "'calc(1)' is no colour";
    QTest::newRow("currentcolor") << QStringList{"currentColor"} << "'currentColor' is worked out by a browser";
    QTest::newRow("a system colour") << QStringList{"Canvas"} << "'Canvas' is a system colour";
    QTest::newRow("too long") << QStringList{QString(1025, 'a')} << "is longer than any colour";
    // The message quotes the argument, so an escape character in it would reach the terminal. It
    // becomes U+FFFD, and the "[2J" behind it is left as ordinary characters.
    QTest::newRow("a control character stays off the terminal") << QStringList{"rgb(1\x1b[2J 2 3)"}
                                                                  << "'rgb(1\uFFFD[2J 2 3)' is no colour";
    QTest::newRow("a line break stays on the line") << QStringList{"#12\n345"} << "'#12\uFFFD345' is no colour";
    QTest::newRow("a line separator stays on the line") << QStringList{"ab\u2028cd"} << "'ab\uFFFDcd' is no colour";
    QTest::newRow("a paragraph separator stays on the line") << QStringList{"ab\u2029cd"} << "'ab\uFFFDcd' is no colour";
    // U+202E reverses the direction in which the text after it is shown, so the quoted argument
    // could make the message read differently from what it says.
    QTest::newRow("a direction override stays out") << QStringList{"ab\u202Ecd"} << "'ab\uFFFDcd' is no colour";
    QTest::newRow("an unknown option's control character") << QStringList{"-\x1b]0;x\x07"}
                                                            << "unknown option '-\uFFFD]0;x\uFFFD'";
    QTest::newRow("a second colour's line break") << QStringList{"red", "blue\nx"} << "not 'red' and 'blue\uFFFDx'";
    // With the escape character at its end this is no longer Qt's -style, so it is refused and not
    // passed through.
    QTest::newRow("a Qt option's control character") << QStringList{"-style\x1b"} << "unknown option '-style\uFFFD'";
    QTest::newRow("format without a value") << QStringList{"--print", "--format"} << "'--format' needs";
    QTest::newRow("format alone") << QStringList{"--format", "rgb"} << "'--format' goes with";
    QTest::newRow("copy without pick") << QStringList{"--print", "--copy"} << "'--copy' goes with '--pick'";
    QTest::newRow("pick with a colour") << QStringList{"--pick", "#FFFFFF"} << "'--pick' takes no colour";
    QTest::newRow("pick and print") << QStringList{"--pick", "--print"} << "do not go together";
    QTest::newRow("Qt option without its value") << QStringList{"-platform"} << "'-platform' needs a value";
    // Too few and too many colours get the same message, as the next row shows.
    QTest::newRow("--contrast with one colour") << QStringList{"--contrast", "red"} << "'--contrast' takes two colours";
    QTest::newRow("--contrast with three") << QStringList{"--contrast", "red", "blue", "lime"}
                                           << "'--contrast' takes two colours";
    QTest::newRow("--contrast, a background that is no colour") << QStringList{"--contrast", "red", "nocolour"}
                                                                << "'nocolour' is no colour";
    QTest::newRow("--contrast and --pick") << QStringList{"--contrast", "--pick", "red", "blue"}
                                           << "'--contrast' goes with no other action";
    QTest::newRow("--suggest alone") << QStringList{"--suggest", "red"} << "'--suggest' goes with '--contrast'";
    // A format is of use to --contrast only for the suggested colours. The same arguments with
    // --suggest added are accepted in contrastReport_data().
    QTest::newRow("--format with --contrast alone") << QStringList{"--contrast", "--format", "rgb", "red", "blue"}
                                                    << "'--format' goes with";
}

void TestCommandLine::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, names);
    const TCommandLine line = Parse_Command_Line(QStringList{"quorvel"} + arguments);
    QCOMPARE(line.Action, TCommandLine::caError);
    // The full message is printed when the check fails, since the row knows only a part of it.
    QVERIFY2(line.Error().contains(names), qPrintable(line.Error()));
    QVERIFY2(line.Error().startsWith("quorvel: ") && line.Error().endsWith("see 'quorvel --help'"), qPrintable(line.Error()));
    // One error is one line, also in the rows whose argument has a line break in it.
    QVERIFY(!line.Error().contains('\n'));
}

void TestCommandLine::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("hex") << QString("hex") << "#3A7BD5";
    QTest::newRow("quoted") << QString("quoted") << "\"#3A7BD5\"";
    QTest::newRow("rgb") << QString("rgb") << "rgb(58, 123, 213)";
    // The lightness is (213 + 58) / 510 = 53.14%, yet the code has 53.2%: at hue 215 and 65%,
    // 53.1% reads back as a green of 122.4, one step below 123, while 53.2% gives 122.7. In the
    // hwb row 22.7% and 16.5% become 22.8% and 16.4% with the same effect.
    QTest::newRow("hsl") << QString("hsl") << "hsl(215 65% 53.2%)";
    QTest::newRow("hwb") << QString("hwb") << "hwb(215 22.8% 16.4%)";
    QTest::newRow("oklch") << QString("oklch") << "oklch(58.7% 0.153 257)";
}

void TestCommandLine::formats()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    const TColorFormat *known = Color_Format_Named(format);
    // A name that is not found gives null, and the line below would follow it.
    QVERIFY(known);
    QCOMPARE(known->Write(Example_Color), text);
    const TCommandLine line = Parse_Command_Line({"quorvel", "--print", "--format", format});
    // Compares pointers: the parser has to return the table's own entry, not an equal copy.
    QCOMPARE(line.Format, known);
}

// Every form of the table is in --help, the README and the manual page,
// each with its code for the example colour.
void TestCommandLine::everyFormatIsDocumented()
{
    // A file that cannot be opened reads as empty, which the QVERIFY below turns into a failure.
    // QUORVEL_SOURCE_DIR is a string literal from the build, joined to the slash at compile time.
    const auto read = [](const char *name) {
        QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString readme = read("README.md");
    const QString manual = read("packaging/quorvel.1");
    const QString completion = read("packaging/quorvel.bash-completion.in");
    QVERIFY(!readme.isEmpty() && !manual.isEmpty() && !completion.isEmpty());
    const QString usage = Usage_Text();
    for (const TColorFormat &f : Color_Formats()) {
        const QString name = QLatin1String(f.Name);
        const QString code = f.Write(Example_Color);
        // The layout of --help is part of the check: two blanks, the name padded to seven
        // characters, one more blank, then the code. For hex that puts five blanks between name
        // and code.
        QVERIFY2(usage.contains(QStringLiteral("  ") + name.leftJustified(7) + QLatin1Char(' ') + code),
                 qPrintable(name + QLatin1String(" not in --help")));
        QVERIFY2(readme.contains(QLatin1Char('`') + name + QLatin1Char('`')) && readme.contains(code),
                 qPrintable(name + QLatin1String(" or ") + code + QLatin1String(" not in the README")));
        QString manualCode = code;
        manualCode.replace(QLatin1Char(' '), QLatin1String("\\ ")).replace(QLatin1Char('"'), QLatin1String("\\(dq"));
        // The line end belongs to the match, so a longer name that begins the same does not count.
        QVERIFY2(manual.contains(QStringLiteral(".B ") + name + QLatin1Char('\n')) && manual.contains(manualCode),
                 qPrintable(name + QLatin1String(" or ") + manualCode + QLatin1String(" not in the manual page")));
    }
}

namespace {

// Gives an empty text when the file cannot be opened, so each caller has to notice: one checks
// isEmpty(), the other fails to find its heading.
QString sourceFile(const char *name)
{
    QFile file(QStringLiteral(QUORVEL_SOURCE_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A line of troff as it reads: the font macros' words, each alternating
// macro's words joined, quotes and escapes undone.
QString troffText(const QString &line)
{
    // Splits a request of one or two capitals from its arguments. For example, .BI \-\-format "
    // FORM" gives the name BI and the rest, which reads "--format FORM" in the end; a line without
    // a request is taken whole.
    static const QRegularExpression macro(QStringLiteral("^\\.([A-Z]{1,2})\\s*(.*)$"));
    const QRegularExpressionMatch m = macro.match(line);
    QString rest = m.hasMatch() ? m.captured(2) : line;
    rest.replace(QLatin1String("\\-"), QLatin1String("-"));
    QStringList words;
    // The quoted form is tried first, so that blanks inside quotes stay part of one word.
    static const QRegularExpression word(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    for (auto it = word.globalMatch(rest); it.hasNext();) {
        const QRegularExpressionMatch w = it.next();
        // A group that took no part in the match is null, while an empty pair of quotes is empty
        // but not null; testing isNull() keeps such an empty word.
        words << (w.captured(1).isNull() ? w.captured(2) : w.captured(1));
    }
    // Two-letter font macros such as .BI set their arguments without a gap between them, so any
    // blank has to come from inside the quotes; other words are joined with one blank.
    const bool alternating = m.hasMatch() && m.captured(1).size() == 2;
    return words.join(alternating ? QString() : QStringLiteral(" "));
}

} // namespace

// Each option of the table is in --help, the manual page and the shell
// completion.
void TestCommandLine::everyOptionIsDocumented()
{
    const QString manual = sourceFile("packaging/quorvel.1");
    const QString usage = Usage_Text();
    const QStringList completion = Option_Words();
    QVERIFY(!manual.isEmpty());
    for (const TOption &o : Options()) {
        const QString name = QLatin1String(o.Long);
        QString manualName = name;
        // The manual writes its hyphens as \-, so --pick is looked for as \-\-pick.
        manualName.replace(QLatin1Char('-'), QLatin1String("\\-"));
        // Three ways to head an entry count: the name after .B, the name after .BI when an
        // argument follows, or the name at the end of a line that gives another form first, such
        // as the short one. A mere mention in running text does not count.
        QVERIFY2(manual.contains(QStringLiteral("\n.TP\n.B ") + manualName)
                     || manual.contains(QStringLiteral("\n.TP\n.BI ") + manualName)
                     || manual.contains(QStringLiteral(", \" ") + manualName + QLatin1Char('\n')),
                 qPrintable(name + QLatin1String(" has no entry in the manual page")));
        // In --help the long name follows either the indent of two blanks or the comma after a
        // short name.
        QVERIFY2(usage.contains(QStringLiteral("  ") + name) || usage.contains(QStringLiteral(", ") + name),
                 qPrintable(name + QLatin1String(" not in --help")));
        // The words are a list, so the name must be a whole entry and not just part of a longer
        // one.
        QVERIFY2(completion.contains(name), qPrintable(name + QLatin1String(" not completed")));
        // Not each option has a short form; without one the pointer is null and there is nothing
        // to look for.
        if (o.Short)
            QVERIFY2(completion.contains(QLatin1String(o.Short)), o.Short);
    }
}

// The manual page's synopsis has each form of the command that --help
// shows, word for word.
void TestCommandLine::theManualsSynopsisIsTheUsage()
{
    const QString manual = sourceFile("packaging/quorvel.1");
    // The section runs from its heading to the next one. indexOf() gives -1 for a heading it
    // cannot find, also when the file could not be read, and the QVERIFY below then stops the
    // test.
    const qsizetype from = manual.indexOf(QLatin1String(".SH SYNOPSIS\n"));
    const qsizetype to = manual.indexOf(QLatin1String("\n.SH "), from + 1);
    QVERIFY(from >= 0 && to > from);
    QStringList forms;
    QStringList form;
    // mid(1) drops the heading. The lines up to a .br make up one form, joined with blanks; letter
    // case is evened out here and on the usage side.
    for (const QString &line : manual.mid(from, to - from).split(QLatin1Char('\n')).mid(1)) {
        if (line == QLatin1String(".br")) {
            forms << form.join(QLatin1Char(' ')).toLower();
            form.clear();
        } else {
            form << troffText(line);
        }
    }
    // No .br follows the last form, so it is added after the loop.
    forms << form.join(QLatin1Char(' ')).toLower();
    // A form too long for one line goes on in the next, which starts with
    // white space where the others start with "Usage:" or "quorvel".
    QStringList usage;
    // Only the first paragraph, up to the first empty line, holds the forms.
    for (const QString &line : Usage_Text().section(QStringLiteral("\n\n"), 0, 0).split(QLatin1Char('\n'))) {
        // The isEmpty() test makes the first line start an entry in any case, so last() is never
        // called on an empty list.
        if (line.contains(QLatin1String("quorvel")) || usage.isEmpty())
            usage << line;
        else
            usage.last() += line;
    }
    for (QString line : usage) {
        // Cuts off "Usage: " or the indent before the program's name, and simplified() shrinks the
        // indent of a joined continuation line to one blank, so the text compares word for word.
        line = line.mid(line.indexOf(QLatin1String("quorvel"))).simplified().toLower();
        QVERIFY2(forms.contains(line), qPrintable(line + QLatin1String(" is not in the manual's synopsis: ")
                                                  + forms.join(QLatin1String(" | "))));
    }
}

void TestCommandLine::contrastReport_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("report");
    // The status follows text-aa: 1 where it fails, 0 where it passes, even if text-aaa fails, as
    // in the translucent row at 5.74:1.
    QTest::addColumn<int>("status");
    // The ratio is 4.478, cut to 4.47 and not rounded to 4.48, and lies below the 4.5 that text
    // needs for AA but above the 3 for large text and graphics.
    const QString figures = QStringLiteral("ratio 4.47:1\ntext-aa fail\ntext-aaa fail\nlarge-aa pass\nlarge-aaa fail\n"
                                           "graphics-aa pass\napca-lc 71.1\n");
    QTest::newRow("#777 on white fails AA") << QStringList{"--contrast", "#777", "white"} << figures << 1;
    // Each suggestion is the lightest grey that still passes on white: #767676 reaches 4.54:1
    // where #777777 has 4.47, and #595959 reaches just over 7:1 where #5A5A5A has 6.89.
    QTest::newRow("with suggestions") << QStringList{"--contrast", "--suggest", "#777", "white"}
                                      << figures + "suggest-aa #767676\nsuggest-aaa #595959\n" << 1;
    // Only the suggested colours change their form, 76 and 59 in hex being 118 and 89; the figures
    // stay as they are.
    QTest::newRow("suggestions in a format") << QStringList{"--contrast", "--suggest", "--format", "rgb", "#777", "white"}
                                             << figures + "suggest-aa rgb(118, 118, 118)\nsuggest-aaa rgb(89, 89, 89)\n"
                                             << 1;
    // The highest ratio there is: (1 + 0.05) / (0 + 0.05) = 21. The apca-lc figure has a sign: it
    // is positive for dark text on a lighter background, as here, and negative in the rows with
    // lighter text.
    QTest::newRow("black on white passes") << QStringList{"--contrast", "black", "white"}
                                           << "ratio 21.00:1\ntext-aa pass\ntext-aaa pass\nlarge-aa pass\n"
                                              "large-aaa pass\ngraphics-aa pass\napca-lc 106.0\n"
                                           << 0;
    // Translucent colours and visions: the colours shown first.  60% black
    // on white shows #666666 (0.4 * 255 = 102).
    QTest::newRow("translucent text") << QStringList{"--contrast", "rgba(0,0,0,.6)", "white"}
                                      << "shown-text #666666\nshown-background #FFFFFF\nratio 5.74:1\ntext-aa pass\n"
                                         "text-aaa fail\nlarge-aa pass\nlarge-aaa pass\ngraphics-aa pass\napca-lc 78.8\n"
                                      << 0;
    // Half white over black is 0.5 exactly, unrounded (#808080 shown):
    // 1.05 / (((0.5 + 0.055) / 1.055)^2.4 + 0.05) = 3.976.
    QTest::newRow("a translucent background over black")
        << QStringList{"--contrast", "--beneath", "black", "white", "rgb(255 255 255 / 50%)"}
        << "shown-text #FFFFFF\nshown-background #808080\nratio 3.97:1\ntext-aa fail\ntext-aaa fail\n"
           "large-aa pass\nlarge-aaa fail\ngraphics-aa pass\napca-lc -72.6\n"
        << 1;
    // A red that meets AA on black for typical vision, under 3:1 for a protanope.
    QTest::newRow("a vision") << QStringList{"--contrast", "--vision", "protanopia", "#E90425", "black"}
                              << "shown-text #625722\nshown-background #000000\nratio 2.91:1\ntext-aa fail\n"
                                 "text-aaa fail\nlarge-aa fail\nlarge-aaa fail\ngraphics-aa fail\napca-lc -17.1\n"
                              << 1;
    // 80% of grey g over white shows 0.8 g + 51: 4.5:1 needs it at 118.66
    // or below, 7:1 at 89.04, so g = 84 and 47 (85 and 48 fall short).
    QTest::newRow("suggestions keep the alpha") << QStringList{"--contrast", "--suggest", "--format", "rgb",
                                                               "rgb(119 119 119 / 80%)", "white"}
                                                << "shown-text #929292\nshown-background #FFFFFF\nratio 3.10:1\n"
                                                   "text-aa fail\ntext-aaa fail\nlarge-aa pass\nlarge-aaa fail\n"
                                                   "graphics-aa pass\napca-lc 58.0\n"
                                                   "suggest-aa rgba(84, 84, 84, 0.8)\nsuggest-aaa rgba(47, 47, 47, 0.8)\n"
                                                << 1;
    // Even black on #777777 reaches only 0.2345 / 0.05 = 4.69:1, so AA can be met by very dark
    // text but 7:1 by nothing. #060606 has 4.52:1 and #070707 just misses 4.5, hence the first
    // suggestion and the "none".
    QTest::newRow("nothing reaches 7:1 on mid-grey")
        << QStringList{"--contrast", "--suggest", "#303030", "#777777"}
        << "ratio 2.94:1\ntext-aa fail\ntext-aaa fail\nlarge-aa fail\nlarge-aaa fail\ngraphics-aa fail\n"
           "apca-lc 26.5\nsuggest-aa #060606\nsuggest-aaa none\n"
        << 1;
}

void TestCommandLine::contrastReport()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, report);
    QFETCH(int, status);
    const TCommandLine line = Parse_Command_Line(QStringList{"quorvel"} + arguments);
    // Checked first, so arguments that were refused stop here and no report is made from a line
    // without its two colours.
    QCOMPARE(line.Action, TCommandLine::caContrast);
    const TContrastReport got = Contrast_Report(line);
    // The whole text is compared, so the order of the lines and the line break at the end count as
    // well as the figures.
    QCOMPARE(got.Text, report);
    QCOMPARE(got.Status, status);
}

// Creates a QCoreApplication only, so these tests run without a display, and the code they call
// must not need a QGuiApplication.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
