#include "colour/ColorReader.h"
#include "colour/ColorText.h"

#include <QTest>

class TestColorText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void sameColour_data();
    void sameColour();
    void hugeTextIsRejectedAtOnce();
    void codesOut();
    void cssFormsOut_data();
    void cssFormsOut();
};

void TestColorText::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");

    const TColor c = Pack_Color(0xC8, 0x64, 0x32);
    const TColor b = Pack_Color(0x3A, 0x7B, 0xD5);
    QTest::newRow("#RRGGBB") << "#C86432" << c;
    QTest::newRow("lower case") << "#c86432" << c;
    QTest::newRow("mixed case") << "#c8643A" << Pack_Color(0xC8, 0x64, 0x3A);
    QTest::newRow("RRGGBB") << "C86432" << c;
    QTest::newRow("the copied code, quotes and all") << "\"#C86432\"" << c;
    QTest::newRow("white space round it") << "  \t\"#C86432\"\n" << c;
    QTest::newRow("#RGB") << "#F80" << Pack_Color(0xFF, 0x88, 0x00);
    QTest::newRow("#rgb") << "#abc" << Pack_Color(0xAA, 0xBB, 0xCC);
    QTest::newRow("#RGBA, opaque") << "#37df" << Pack_Color(0x33, 0x77, 0xDD);
    QTest::newRow("#RRGGBBAA, opaque") << "#3a7bd5ff" << b;

    // rgb() and rgba(), both syntaxes.
    QTest::newRow("rgb()") << "rgb(200, 100, 50)" << c;
    QTest::newRow("rgb() without spaces") << "rgb(200,100,50)" << c;
    QTest::newRow("rgb() with more spaces") << "rgb( 200 ,100 , 50 )" << c;
    QTest::newRow("RGB() in capitals") << "RGB(0, 0, 255)" << clBlue;
    QTest::newRow("rgb() at the ends") << "rgb(0, 255, 0)" << clLime;
    QTest::newRow("rgb() space syntax") << "rgb(58 123 213)" << b;
    QTest::newRow("rgb() percentages") << "rgb(22.7% 48.2% 83.5%)" << b;
    QTest::newRow("rgb() comma percentages") << "rgb(22.7%, 48.2%, 83.5%)" << b;
    QTest::newRow("rgb() numbers and percentages mixed") << "rgb(58 48.2% 213)" << b;
    QTest::newRow("rgba() with alpha 1") << "rgba(58, 123, 213, 1)" << b;
    QTest::newRow("rgb() with alpha 1 after a comma") << "rgb(58, 123, 213, 1)" << b;
    QTest::newRow("rgb() with alpha 100% after a slash") << "rgb(58 123 213 / 100%)" << b;
    QTest::newRow("alpha 1.0") << "rgb(58 123 213 / 1.0)" << b;
    QTest::newRow("alpha 1e0") << "rgb(58 123 213 / 1e0)" << b;
    QTest::newRow("alpha +1") << "rgb(58 123 213 / +1)" << b;
    QTest::newRow("alpha 2, clamped to 1") << "rgb(58 123 213 / 2)" << b;
    QTest::newRow("alpha 150%, clamped") << "rgba(58, 123, 213, 150%)" << b;
    QTest::newRow("rgba() space syntax") << "rgba(58 123 213 / 1)" << b;
    QTest::newRow("channel over 255, clamped") << "rgb(300, 0, 0)" << clRed;
    QTest::newRow("negative channel, clamped") << "rgb(-1, 0, 0)" << clBlack;
    QTest::newRow("percentage over 100, clamped") << "rgb(120% 0% 0%)" << clRed;
    QTest::newRow("fraction rounded half up") << "rgb(127.5 0.5 1.49)" << Pack_Color(128, 1, 1);
    QTest::newRow("none") << "rgb(none 255 none)" << clLime;
    QTest::newRow("numbers CSS writes so") << "rgb(.5e1 +5 5.0)" << Pack_Color(5, 5, 5);
    QTest::newRow("signs separate numbers") << "rgb(1-2-3)" << Pack_Color(1, 0, 0);
    QTest::newRow("comments separate numbers") << "rgb(10/* a */175/**/10/100%)" << Pack_Color(10, 175, 10);
    QTest::newRow("a slash without spaces") << "rgb(58 123 213/1)" << b;
    QTest::newRow("white space of all kinds") << "rgb(\t58\n123\r\n213 )" << b;

    // hsl() and hsla(); hwb(); the hue in every unit.
    QTest::newRow("hsl() space syntax") << "hsl(215 65% 53.14%)" << b;
    QTest::newRow("hsl() comma syntax") << "hsl(215, 65%, 53.14%)" << b;
    QTest::newRow("hsla() with alpha") << "hsla(215, 65%, 53.14%, 1)" << b;
    QTest::newRow("hsl() numbers for percentages") << "hsl(215 65 53.14)" << b;
    QTest::newRow("hsl() hue in deg") << "hsl(120deg 100% 50%)" << clLime;
    QTest::newRow("hsl() hue in DEG") << "hsl(120DEG 100% 50%)" << clLime;
    QTest::newRow("hsl() hue in grad") << "hsl(133.3333grad 100% 50%)" << clLime;
    QTest::newRow("hsl() hue in rad") << "hsl(2.0943951rad 100% 50%)" << clLime;
    QTest::newRow("hsl() hue in turn") << "hsl(0.3333333turn, 100%, 50%)" << clLime;
    QTest::newRow("hsl() hue past a turn") << "hsl(480 100% 50%)" << clLime;
    QTest::newRow("hsl() negative hue") << "hsl(-240 100% 50%)" << clLime;
    QTest::newRow("hsl() negative saturation counts as 0") << "hsl(0 -50% 50%)" << Pack_Color(128, 128, 128);
    QTest::newRow("hsl() none") << "hsl(none none 50%)" << Pack_Color(128, 128, 128);
    QTest::newRow("hwb()") << "hwb(215 22.7% 16.4%)" << b;
    QTest::newRow("hwb() numbers") << "hwb(215 22.7 16.4)" << b;
    QTest::newRow("hwb() whiteness and blackness past 100% make a grey") << "hwb(0 60% 60%)" << Pack_Color(128, 128, 128);

    // lab(), lch(), oklab(), oklch(), the examples of CSS Color 4.
    QTest::newRow("lab()") << "lab(29.2345% 39.3825 20.0664)" << Pack_Color(125, 35, 41);
    QTest::newRow("lab() numbers, a in percent") << "lab(29.2345 31.506% 20.0664)" << Pack_Color(125, 35, 41);
    QTest::newRow("lch()") << "lch(29.2345% 44.2 27)" << Pack_Color(125, 35, 41);
    QTest::newRow("oklab()") << "oklab(40.101% 0.1147 0.0453)" << Pack_Color(125, 35, 41);
    QTest::newRow("oklab() L as a number") << "oklab(0.40101 28.675% 0.0453)" << Pack_Color(125, 35, 41);
    QTest::newRow("oklch()") << "oklch(40.101% 0.12332 21.555)" << Pack_Color(125, 35, 41);
    QTest::newRow("oklch() chroma in percent") << "oklch(40.101% 30.83% 21.555)" << Pack_Color(125, 35, 41);
    QTest::newRow("oklch() a framework's red") << "oklch(63.7% 0.237 25.331)" << Pack_Color(0xFB, 0x2C, 0x36);
    QTest::newRow("oklch() lightness clamped to 100%") << "oklch(120% 0.1 30)" << clWhite;
    QTest::newRow("lab() lightness below 0 clamped") << "lab(-10 0 0)" << clBlack;

    // color() in each space, as web-platform-tests write the web's green
    // (css/css-color/<space>-001.html).
    const TColor green = Pack_Color(0, 128, 0);
    QTest::newRow("color(srgb)") << "color(srgb 0 0.50196 0)" << green;
    QTest::newRow("color(srgb) percentages") << "color(srgb 0% 50.196% 0%)" << green;
    QTest::newRow("color(srgb-linear)") << "color(srgb-linear 0 0.21586 0)" << green;
    QTest::newRow("color(display-p3)") << "color(display-p3 0.21604 0.49418 0.13151)" << green;
    QTest::newRow("color(a98-rgb)") << "color(a98-rgb 0.281363 0.498012 0.116746)" << green;
    QTest::newRow("color(prophoto-rgb)") << "color(prophoto-rgb 0.230479 0.395789 0.129968)" << green;
    QTest::newRow("color(rec2020)") << "color(rec2020 0.235202 0.431704 0.085432)" << green;
    QTest::newRow("color(xyz)") << "color(xyz 0.07719 0.15438 0.02573)" << green;
    QTest::newRow("color(xyz-d65)") << "color(xyz-d65 0.07719 0.15438 0.02573)" << green;
    QTest::newRow("color(xyz-d50)") << "color(xyz-d50 0.08312 0.154746 0.020961)" << green;
    QTest::newRow("color() in capitals") << "COLOR(SRGB 1 0 0)" << clRed;
    QTest::newRow("color() none") << "color(srgb none 1 none)" << clLime;
    QTest::newRow("color() with alpha") << "color(srgb 1 0 0 / 1)" << clRed;
    // web-platform-tests' css/css-color/display-p3-006.html: one moss green
    // written four ways, rgb(44.8436% 53.537% 28.8112%).
    const TColor moss = Pack_Color(114, 137, 73);
    QTest::newRow("moss green in display-p3") << "color(display-p3 0.465377 0.532768 0.317713)" << moss;
    QTest::newRow("moss green in srgb") << "color(srgb 0.448436 0.53537 0.288113)" << moss;
    QTest::newRow("moss green in lch") << "lch(54% 35 118)" << moss;
    // web-platform-tests' oklch-005, oklch-007, oklab-007.
    QTest::newRow("oklch(50% 0.2 270)") << "oklch(50% 0.2 270)" << Pack_Color(59, 81, 211);
    QTest::newRow("oklch(55% 0.15 345)") << "oklch(55% 0.15 345)" << Pack_Color(172, 71, 133);
    QTest::newRow("oklab(55% 0 -0.2)") << "oklab(55% 0 -0.2)" << Pack_Color(71, 97, 228);

    // Outside sRGB, gamut mapped: the display-p3 primaries and secondaries
    // as color.js's tests of the CSS algorithm give them (test/gamut.js,
    // "P3 primaries to sRGB, CSS algorithm"), each channel to 8 bits.
    QTest::newRow("display-p3 red") << "color(display-p3 1 0 0)" << Pack_Color(255, 11, 12);
    QTest::newRow("display-p3 green") << "color(display-p3 0 1 0)" << Pack_Color(0, 251, 41);
    QTest::newRow("display-p3 blue") << "color(display-p3 0 0 1)" << Pack_Color(0, 0, 255);
    QTest::newRow("display-p3 yellow") << "color(display-p3 1 1 0)" << Pack_Color(254, 255, 0);
    QTest::newRow("display-p3 cyan") << "color(display-p3 0 1 1)" << Pack_Color(0, 254, 251);
    QTest::newRow("display-p3 magenta") << "color(display-p3 1 0 1)" << Pack_Color(255, 43, 251);
    QTest::newRow("display-p3 white") << "color(display-p3 1 1 1)" << clWhite;
    QTest::newRow("display-p3 brighter than white") << "color(display-p3 2 0 1)" << clWhite;
    QTest::newRow("display-p3 darker than black") << "color(display-p3 -1 0 0)" << clBlack;
    // The same green of display-p3, as web-platform-tests write it in
    // prophoto-rgb and rec2020 (prophoto-rgb-005, rec2020-005).
    QTest::newRow("display-p3 green in prophoto-rgb")
        << "color(prophoto-rgb 0.42444 0.934918 0.190922)" << Pack_Color(0, 251, 41);
    QTest::newRow("display-p3 green in rec2020") << "color(rec2020 0.431836 0.970723 0.079208)"
                                                 << Pack_Color(0, 251, 41);

    // Names.
    QTest::newRow("a name") << "teal" << Pack_Color(0, 128, 128);
    QTest::newRow("a name in capitals") << "Teal" << Pack_Color(0, 128, 128);
    QTest::newRow("a long name") << "lightgoldenrodyellow" << Pack_Color(250, 250, 210);
    QTest::newRow("a six-letter name") << "bisque" << Pack_Color(255, 228, 196);
    QTest::newRow("a name in quotes") << "\"red\"" << clRed;
    QTest::newRow("CSS Color 4's rebeccapurple") << "RebeccaPurple" << Pack_Color(0x66, 0x33, 0x99);
    QTest::newRow("a colour in 4096 characters") << "#C86432" + QString(4089, ' ') << c;
}

void TestColorText::accepted()
{
    QFETCH(QString, text);
    QFETCH(uint, color);
    const TColorReading reading = Read_Color_Text(text);
    QVERIFY2(reading.Color.has_value(), qPrintable(text));
    QCOMPARE(int(reading.Refusal), int(TColorRefusal::None));
    QCOMPARE(QString::number(*reading.Color, 16), QString::number(color, 16));
}

void TestColorText::rejected_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("why");

    const int no = int(TColorRefusal::NotAColour);
    const int transparent = int(TColorRefusal::Transparent);
    const int evaluated = int(TColorRefusal::Evaluated);
    const int system = int(TColorRefusal::SystemColor);
    const int tooLong = int(TColorRefusal::TooLong);
    QTest::newRow("empty") << "" << no;
    QTest::newRow("only quotes and spaces") << " \"\" " << no;
    QTest::newRow("five digits") << "#12345" << no;
    QTest::newRow("seven digits") << "#1234567" << no;
    QTest::newRow("not hex") << "#GG0000" << no;
    QTest::newRow("five bare digits") << "12345" << no;
    QTest::newRow("three bare digits") << "fed" << no;
    QTest::newRow("eight bare digits") << "3a7bd5ff" << no;
    QTest::newRow("sentence") << "the colour is #C86432" << no;
    QTest::newRow("two codes") << "#C86432 #000000" << no;
    QTest::newRow("two channels") << "rgb(1, 2)" << no;
    QTest::newRow("five channels") << "rgb(1, 2, 3, 4, 5)" << no;
    QTest::newRow("four channels without a slash") << "rgb(1 2 3 4)" << no;
    QTest::newRow("numbers and percentages mixed with commas") << "rgb(50%, 0, 0)" << no;
    QTest::newRow("none with commas") << "rgb(none, 0, 0)" << no;
    QTest::newRow("commas and a slash") << "rgb(1, 2, 3 / 1)" << no;
    QTest::newRow("spaces and a comma") << "rgb(1 2 3, 1)" << no;
    QTest::newRow("a comma too many") << "rgb(1, 2, 3,)" << no;
    QTest::newRow("a comma at the start") << "rgb(, 1, 2, 3)" << no;
    QTest::newRow("a unit on a channel") << "rgb(1px 2 3)" << no;
    QTest::newRow("a slash and no alpha") << "rgb(1 2 3 /)" << no;
    QTest::newRow("two alphas") << "rgb(1 2 3 / 1 1)" << no;
    QTest::newRow("a number ending in a point") << "rgb(1. 2 3)" << no;
    QTest::newRow("no closing bracket") << "rgb(1, 2, 3" << no;
    QTest::newRow("no closing bracket after two digits") << "rgb(1, 2, 34" << no;
    QTest::newRow("text after the bracket") << "rgb(1 2 3) x" << no;
    QTest::newRow("a space before the bracket") << "rgb (1 2 3)" << no;
    QTest::newRow("a comment that never ends") << "rgb(1 2 3 /* )" << no;
    QTest::newRow("hsl() comma syntax with numbers") << "hsl(10, 50, 30%)" << no;
    QTest::newRow("hsl() comma syntax with none") << "hsl(none, 100%, 50%)" << no;
    QTest::newRow("hsl() percentage hue") << "hsl(50% 50% 50%)" << no;
    QTest::newRow("hsl() hue in an unknown unit") << "hsl(1px 50% 50%)" << no;
    QTest::newRow("hwb() with commas") << "hwb(215, 22.7%, 16.4%)" << no;
    QTest::newRow("lab() with commas") << "lab(50, 10, 10)" << no;
    QTest::newRow("oklch() with commas") << "oklch(50%, 0.1, 30)" << no;
    QTest::newRow("oklch() hue in percent") << "oklch(50% 0.1 30%)" << no;
    QTest::newRow("color() in an unknown space") << "color(cmyk 0 0 0)" << no;
    QTest::newRow("color() without a space") << "color(1 0 0)" << no;
    QTest::newRow("color() with commas") << "color(srgb 1, 0, 0)" << no;
    QTest::newRow("color() with two components") << "color(srgb 1 0)" << no;
    QTest::newRow("a number too large for a double") << "rgb(1e400 0 0)" << no;
    QTest::newRow("an unknown function") << "cmyk(0 0 0 0)" << no;
    QTest::newRow("a function in a function") << "rgb(rgb(1 2 3) 0 0)" << no;
    QTest::newRow("a colour, but longer than any colour")
        << "rgb(" + QString(30, ' ') + "1," + QString(30, ' ') + "2," + QString(30, ' ') + "3)" << tooLong;
    QTest::newRow("unknown name") << "notacolour" << no;
    QTest::newRow("a colour in 4097 characters") << "#C86432" + QString(4090, ' ') << tooLong;
    QTest::newRow("name with a space") << "light blue" << no;
    QTest::newRow("other digits") << QString::fromUtf8("rgb(\u0661, 0, 0)") << no;

    QTest::newRow("#RGBA, translucent") << "#37d8" << transparent;
    QTest::newRow("#RRGGBBAA, almost opaque") << "#FFC864FE" << transparent;
    QTest::newRow("rgba() with alpha 0.5") << "rgba(1, 2, 3, 0.5)" << transparent;
    QTest::newRow("alpha 99%") << "rgb(1 2 3 / 99%)" << transparent;
    QTest::newRow("alpha 0.999999") << "hsl(1 2% 3% / 0.999999)" << transparent;
    QTest::newRow("alpha none") << "oklch(50% 0.1 30 / none)" << transparent;
    QTest::newRow("alpha below 0") << "color(srgb 1 0 0 / -1)" << transparent;
    QTest::newRow("transparent") << "transparent" << transparent;

    QTest::newRow("currentcolor") << "currentColor" << evaluated;
    QTest::newRow("calc()") << "calc(1 + 2)" << evaluated;
    QTest::newRow("calc() inside") << "rgb(calc(255) 0 0)" << evaluated;
    QTest::newRow("var()") << "rgb(var(--red) 0 0)" << evaluated;
    QTest::newRow("color-mix()") << "color-mix(in srgb, red, blue)" << evaluated;
    QTest::newRow("a relative colour") << "rgb(from red r g b)" << evaluated;
    QTest::newRow("a relative oklch()") << "oklch(from #3a7bd5 l c h)" << evaluated;
    QTest::newRow("a system colour") << "Canvas" << system;
    QTest::newRow("a deprecated system colour") << "ButtonFace" << system;
}

void TestColorText::rejected()
{
    QFETCH(QString, text);
    QFETCH(int, why);
    const TColorReading reading = Read_Color_Text(text);
    QVERIFY2(!reading.Color.has_value(), qPrintable(text));
    QCOMPARE(int(reading.Refusal), why);
}

void TestColorText::sameColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same");

    QTest::newRow("oklch() negative chroma counts as 0") << "oklch(60% -0.1 30)" << "oklch(60% 0 0)";
    QTest::newRow("oklch() hue none") << "oklch(60% 0.1 none)" << "oklch(60% 0.1 0)";
    QTest::newRow("lch() negative chroma counts as 0") << "lch(50% -10 30)" << "lch(50% 0 0)";
    QTest::newRow("lab() none") << "lab(50 none 10)" << "lab(50 0 10)";
    QTest::newRow("oklab() lightness clamped") << "oklab(150% 0 0)" << "white";
    QTest::newRow("hsl() hue none") << "hsl(none 50% 50%)" << "hsl(0 50% 50%)";
    QTest::newRow("hwb() hue none") << "hwb(none 10% 10%)" << "hwb(0 10% 10%)";
    QTest::newRow("a hue in grad") << "hsl(100grad 50% 50%)" << "hsl(90 50% 50%)";
    QTest::newRow("a hue in turn") << "hsl(0.25turn 50% 50%)" << "hsl(90deg 50% 50%)";
    QTest::newRow("a hue in rad") << "hsl(1.5707963267948966rad 50% 50%)" << "hsl(90 50% 50%)";
    QTest::newRow("hsla() is hsl()") << "hsla(120, 100%, 50%)" << "hsl(120 100% 50%)";
    QTest::newRow("rgba() is rgb()") << "rgba(1 2 3)" << "rgb(1,2,3)";
    QTest::newRow("hsl() lightness past 100% is white") << "hsl(0 100% 150%)" << "white";
}

void TestColorText::sameColour()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    const std::optional<TColor> color = Parse_Color_Text(text);
    QVERIFY2(color.has_value(), qPrintable(text));
    QCOMPARE(color, Parse_Color_Text(same));
}

void TestColorText::hugeTextIsRejectedAtOnce()
{
    const QString huge = QString(5 * 1024 * 1024, QLatin1Char('a'));
    const QString padded = QStringLiteral("#C86432") + QString(5 * 1024 * 1024, QLatin1Char(' '));
    // Refused by their length alone: the padded one would be a colour once
    // its white space were trimmed, so it was not read.
    QVERIFY(!Parse_Color_Text(huge).has_value());
    QVERIFY(!Parse_Color_Text(padded).has_value());
}

void TestColorText::codesOut()
{
    QCOMPARE(Color_Hex_Text(200, 100, 50), QStringLiteral("#C86432"));
    QCOMPARE(Color_Hex_Text(0, 10, 255), QStringLiteral("#000AFF"));
    QCOMPARE(Color_Rgb_Text(200, 100, 50), QStringLiteral("rgb(200, 100, 50)"));
    QCOMPARE(Color_Rgb_Text(0, 0, 0), QStringLiteral("rgb(0, 0, 0)"));
    // What goes out comes back in.
    QCOMPARE(*Parse_Color_Text(Color_Code_Text(1, 2, 3)), Pack_Color(1, 2, 3));
    QCOMPARE(*Parse_Color_Text(Color_Rgb_Text(250, 128, 7)), Pack_Color(250, 128, 7));
}

void TestColorText::cssFormsOut_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("hwb");
    QTest::addColumn<QString>("oklch");

    // hwb(215 22.7% 16.47%) would keep a decimal it can drop: 16.4% reads
    // back as #3A7BD5 too.
    QTest::newRow("#3A7BD5") << uint(Pack_Color(0x3A, 0x7B, 0xD5)) << "hsl(215 65% 53.14%)"
                             << "hwb(215 22.7% 16.4%)" << "oklch(58.6% 0.153 257.2)";
    // The sRGB primaries in OKLCH as Oklab's author publishes them.
    QTest::newRow("red") << uint(clRed) << "hsl(0 100% 50%)" << "hwb(0 0% 0%)" << "oklch(62.8% 0.2577 29.23)";
    QTest::newRow("blue") << uint(clBlue) << "hsl(240 100% 50%)" << "hwb(240 0% 0%)" << "oklch(45.2% 0.313 264.05)";
    QTest::newRow("white") << uint(clWhite) << "hsl(0 0% 100%)" << "hwb(0 100% 0%)" << "oklch(100% 0 0)";
    QTest::newRow("black") << uint(clBlack) << "hsl(0 0% 0%)" << "hwb(0 0% 100%)" << "oklch(0% 0 0)";
    // 50% is 127.5, which rounds to 128.
    QTest::newRow("a grey: hue 0") << uint(Pack_Color(128, 128, 128)) << "hsl(0 0% 50%)" << "hwb(0 50% 50%)"
                                   << "oklch(60% 0 0)";
    QTest::newRow("a hue near 360 is not written 360") << uint(Pack_Color(255, 0, 1)) << "hsl(359.8 100% 50%)"
                                                       << "hwb(359.8 0% 0%)" << "oklch(62.8% 0.2576 29.2)";
}

void TestColorText::cssFormsOut()
{
    QFETCH(uint, color);
    QFETCH(QString, hsl);
    QFETCH(QString, hwb);
    QFETCH(QString, oklch);
    QCOMPARE(Color_Hsl_Text(color), hsl);
    QCOMPARE(Color_Hwb_Text(color), hwb);
    QCOMPARE(Color_Oklch_Text(color), oklch);
}

QTEST_GUILESS_MAIN(TestColorText)
#include "tst_colortext.moc"
