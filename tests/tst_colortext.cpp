/*
 * Checks the reading of colour text in CSS's notations and the writing of colours as text. Most
 * tests are tables: texts with the packed colour they must give, texts with the reason they must
 * be refused for, and pairs of texts that must give the same colour. Read_Color_Text returns the
 * colour or a refusal together with the piece it could not read, and Parse_Color_Text gives the
 * colour alone. The pairs read both sides with the same reader, so they rest on the plain forms
 * that the first table checks against fixed numbers. The last tests fix the exact strings written.
 */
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
    void computedAsBrowsers_data();
    void computedAsBrowsers();
    void refusalNamesWhatItCouldNotRead_data();
    void refusalNamesWhatItCouldNotRead();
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
    // Six bare digits are read without the #, but three or eight are not: rejected_data holds
    // \"fed\" and \"3a7bd5ff\".
    QTest::newRow("RRGGBB") << "C86432" << c;
    QTest::newRow("the copied code, quotes and all") << "\"#C86432\"" << c;
    QTest::newRow("white space round it") << "  \t\"#C86432\"\n" << c;
    // Each digit of the short form is doubled, so F80 is FF, 88, 00. A fourth digit is the alpha
    // and doubles too: the f of #37df is ff, fully opaque.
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
    // Percentages are of 255 and are rounded at the end: 22.7% is 57.885, 48.2% is 122.91 and
    // 83.5% is 212.925, giving 58, 123 and 213.
    QTest::newRow("rgb() percentages") << "rgb(22.7% 48.2% 83.5%)" << b;
    QTest::newRow("rgb() comma percentages") << "rgb(22.7%, 48.2%, 83.5%)" << b;
    // Only the space syntax may mix the two kinds. The same mixture with commas is refused in
    // rejected_data.
    QTest::newRow("rgb() numbers and percentages mixed") << "rgb(58 48.2% 213)" << b;
    QTest::newRow("rgba() with alpha 1") << "rgba(58, 123, 213, 1)" << b;
    QTest::newRow("rgb() with alpha 1 after a comma") << "rgb(58, 123, 213, 1)" << b;
    QTest::newRow("rgb() with alpha 100% after a slash") << "rgb(58 123 213 / 100%)" << b;
    QTest::newRow("alpha 1.0") << "rgb(58 123 213 / 1.0)" << b;
    QTest::newRow("alpha 1e0") << "rgb(58 123 213 / 1e0)" << b;
    QTest::newRow("alpha +1") << "rgb(58 123 213 / +1)" << b;
    // Alpha is clamped before it is judged, so 2 and 150% count as opaque. Anything that stays
    // below 1 makes the text Transparent instead of a colour.
    QTest::newRow("alpha 2, clamped to 1") << "rgb(58 123 213 / 2)" << b;
    QTest::newRow("alpha 150%, clamped") << "rgba(58, 123, 213, 150%)" << b;
    QTest::newRow("rgba() space syntax") << "rgba(58 123 213 / 1)" << b;
    QTest::newRow("channel over 255, clamped") << "rgb(300, 0, 0)" << clRed;
    QTest::newRow("negative channel, clamped") << "rgb(-1, 0, 0)" << clBlack;
    QTest::newRow("percentage over 100, clamped") << "rgb(120% 0% 0%)" << clRed;
    // Halves go up: 127.5 gives 128 and 0.5 gives 1, while 1.49 gives 1. Cutting the fraction off
    // would give 127, 0 and 1.
    QTest::newRow("fraction rounded half up") << "rgb(127.5 0.5 1.49)" << Pack_Color(128, 1, 1);
    QTest::newRow("none") << "rgb(none 255 none)" << clLime;
    QTest::newRow("numbers CSS writes so") << "rgb(.5e1 +5 5.0)" << Pack_Color(5, 5, 5);
    // A sign starts a new number, so this is 1, -2 and -3 with no space needed between them. The
    // two negative channels are then clamped to 0.
    QTest::newRow("signs separate numbers") << "rgb(1-2-3)" << Pack_Color(1, 0, 0);
    // Both comments part the numbers beside them, and the last slash, which opens no comment,
    // introduces the alpha: 10, 175 and 10 at 100%.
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
    // A full turn is 400grad, so 133.3333grad is 120 degrees, as are 2.0943951rad and
    // 0.3333333turn. The digits cut off leave an error far too small to move a channel.
    QTest::newRow("hsl() hue in grad") << "hsl(133.3333grad 100% 50%)" << clLime;
    QTest::newRow("hsl() hue in rad") << "hsl(2.0943951rad 100% 50%)" << clLime;
    QTest::newRow("hsl() hue in turn") << "hsl(0.3333333turn, 100%, 50%)" << clLime;
    // The hue is an angle and wraps where other values are clamped: 480 - 360 and -240 + 360 are
    // both 120.
    QTest::newRow("hsl() hue past a turn") << "hsl(480 100% 50%)" << clLime;
    QTest::newRow("hsl() negative hue") << "hsl(-240 100% 50%)" << clLime;
    QTest::newRow("hsl() negative saturation counts as 0") << "hsl(0 -50% 50%)" << Pack_Color(128, 128, 128);
    QTest::newRow("hsl() none") << "hsl(none none 50%)" << Pack_Color(128, 128, 128);
    QTest::newRow("hwb()") << "hwb(215 22.7% 16.4%)" << b;
    QTest::newRow("hwb() numbers") << "hwb(215 22.7 16.4)" << b;
    // When whiteness and blackness reach 100% together, the hue has no share left and the grey is
    // w / (w + b): 60 / 120 is 0.5, or 127.5, rounded up to 128.
    QTest::newRow("hwb() whiteness and blackness past 100% make a grey") << "hwb(0 60% 60%)" << Pack_Color(128, 128, 128);

    // lab(), lch(), oklab(), oklch(), the examples of CSS Color 4.
    QTest::newRow("lab()") << "lab(29.2345% 39.3825 20.0664)" << Pack_Color(125, 35, 41);
    // In lab() 100% of a stands for 125, so 31.506% is the 39.3825 of the row above.
    QTest::newRow("lab() numbers, a in percent") << "lab(29.2345 31.506% 20.0664)" << Pack_Color(125, 35, 41);
    QTest::newRow("lch()") << "lch(29.2345% 44.2 27)" << Pack_Color(125, 35, 41);
    QTest::newRow("oklab()") << "oklab(40.101% 0.1147 0.0453)" << Pack_Color(125, 35, 41);
    // In oklab() 100% of a stands for 0.4, so 28.675% is 0.1147; 40.101% of lightness is 0.40101
    // as a number. The chroma of oklch() has the same scale: 30.83% is 0.12332.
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
    // xyz is another name for xyz-d65 and takes the same numbers. xyz-d50 has another white point,
    // so the same green needs different ones there.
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
    // Gamut mapping looks at the lightness first: at or above that of white the result is white,
    // at or below that of black it is black, whatever the channels say.
    QTest::newRow("display-p3 brighter than white") << "color(display-p3 2 0 1)" << clWhite;
    QTest::newRow("display-p3 darker than black") << "color(display-p3 -1 0 0)" << clBlack;
    // The same green of display-p3, as web-platform-tests write it in
    // prophoto-rgb and rec2020 (prophoto-rgb-005, rec2020-005).
    QTest::newRow("display-p3 green in prophoto-rgb")
        << "color(prophoto-rgb 0.42444 0.934918 0.190922)" << Pack_Color(0, 251, 41);
    // rec2020 with the pure 2.4 power of CSS Color 4's 2025 revision:
    // web-platform-tests' css/css-color/rec2020-gamma-001.html and -005.html,
    // and 10% by the formula: 0.1^2.4 in linear light is sRGB's 0.0505.
    QTest::newRow("rec2020 grey #141414") << "color(rec2020 0.1264752 0.1264752 0.1264752)" << Pack_Color(20, 20, 20);
    QTest::newRow("rec2020 grey #6B6B6B") << "color(rec2020 0.4498653 0.4498653 0.4498653)"
                                          << Pack_Color(107, 107, 107);
    QTest::newRow("rec2020 10%") << "color(rec2020 10% 10% 10%)" << Pack_Color(13, 13, 13);

    // Exact halves by CSS's formulas round up, where floating point lands
    // a hair below: green is 0.5 * 255 = 127.5 in each.
    QTest::newRow("hwb() on a half") << "hwb(120 30% 50%)" << Pack_Color(77, 128, 77);
    QTest::newRow("hwb() numbers on a half") << "hwb(120 30 50)" << Pack_Color(77, 128, 77);
    QTest::newRow("hwb() mixed on a half") << "hwb(120 30% 50)" << Pack_Color(77, 128, 77);
    QTest::newRow("rgb() percentages on a half") << "rgb(50% 50% 50%)" << Pack_Color(128, 128, 128);
    QTest::newRow("a full-precision colour") << "color(display-p3 0.21508071610847918 0.4922429411940395 "
                                                "0.13085464082643297)"
                                             << Pack_Color(0, 127, 0);

    // Names.
    QTest::newRow("a name") << "teal" << Pack_Color(0, 128, 128);
    QTest::newRow("a name in capitals") << "Teal" << Pack_Color(0, 128, 128);
    QTest::newRow("a long name") << "lightgoldenrodyellow" << Pack_Color(250, 250, 210);
    // As long as a bare six-digit code, but with letters that are no hex digits, so the length
    // alone must not decide that a text is a code.
    QTest::newRow("a six-letter name") << "bisque" << Pack_Color(255, 228, 196);
    QTest::newRow("a name in quotes") << "\"red\"" << clRed;
    QTest::newRow("CSS Color 4's rebeccapurple") << "RebeccaPurple" << Pack_Color(0x66, 0x33, 0x99);
    // The 7 characters of the code and 4089 spaces make 4096, the longest text taken at all. One
    // space more is refused in rejected_data, although trimming would leave a plain code.
    QTest::newRow("a colour in 4096 characters") << "#C86432" + QString(4089, ' ') << c;
    // 5 + 1014 + 5 characters make 1024, the limit for the colour text itself. The row above shows
    // that white space round the colour does not count towards this limit; here the spaces are
    // inside the brackets and do count.
    QTest::newRow("colour text of the longest length") << "rgb(1" + QString(1024 - 10, ' ') + "2 3 )"
                                                       << Pack_Color(1, 2, 3);
}

void TestColorText::accepted()
{
    QFETCH(QString, text);
    QFETCH(uint, color);
    const TColorReading reading = Read_Color_Text(text);
    QVERIFY2(reading.Color.has_value(), qPrintable(text));
    QCOMPARE(int(reading.Refusal), int(TColorRefusal::None));
    // Compared as hex strings, so that a failure prints the channels legibly. Read them from the
    // right: red is the low byte.
    QCOMPARE(QString::number(*reading.Color, 16), QString::number(color, 16));
}

void TestColorText::rejected_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("why");

    // A refusal gives a reason, and the table checks the reason as well as the failure. NotAColour
    // is for text that is wrong in itself; the others are for text that is a colour in CSS but has
    // no single opaque value here, or that is too long to be looked at.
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
    // In the space syntax an alpha needs its slash. Four plain numbers are accepted with commas
    // only, as in rgb(58, 123, 213, 1).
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
    // CSS wants a digit after the point: .5 is a number, 1. is not.
    QTest::newRow("a number ending in a point") << "rgb(1. 2 3)" << no;
    QTest::newRow("no closing bracket") << "rgb(1, 2, 3" << no;
    QTest::newRow("no closing bracket after two digits") << "rgb(1, 2, 34" << no;
    QTest::newRow("text after the bracket") << "rgb(1 2 3) x" << no;
    // In CSS the bracket must touch the name, or there is no function.
    QTest::newRow("a space before the bracket") << "rgb (1 2 3)" << no;
    // The open comment swallows the closing bracket.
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
    QTest::newRow("an unknown function") << "cmyk(0 0 0 0)" << no;
    QTest::newRow("a function in a function") << "rgb(rgb(1 2 3) 0 0)" << no;
    // One space more than the longest accepted text: 5 + 1015 + 5 is 1025.
    QTest::newRow("colour text one longer than the longest")
        << "rgb(1" + QString(1024 - 9, ' ') + "2 3 )" << tooLong;
    QTest::newRow("unknown name") << "notacolour" << no;
    QTest::newRow("a colour in 4097 characters") << "#C86432" + QString(4090, ' ') << tooLong;
    QTest::newRow("name with a space") << "light blue" << no;
    // An Arabic-Indic one. Qt's own test for digits accepts it, so a reader relying on
    // QChar::isDigit would let it through; CSS numbers take ASCII digits alone.
    QTest::newRow("other digits") << QString::fromUtf8("rgb(\u0661, 0, 0)") << no;

    QTest::newRow("#RGBA, translucent") << "#37d8" << transparent;
    // FE is 254 of 255, the nearest an alpha of two digits comes to opaque, and it still counts as
    // transparent. No rounding may lift it to 1.
    QTest::newRow("#RRGGBBAA, almost opaque") << "#FFC864FE" << transparent;
    QTest::newRow("rgba() with alpha 0.5") << "rgba(1, 2, 3, 0.5)" << transparent;
    QTest::newRow("alpha 99%") << "rgb(1 2 3 / 99%)" << transparent;
    QTest::newRow("alpha 0.999999") << "hsl(1 2% 3% / 0.999999)" << transparent;
    // A missing alpha counts as 0 in the space syntax, hence Transparent. The comma syntax does
    // not allow none, so further down the same word makes the text no colour.
    QTest::newRow("alpha none") << "oklch(50% 0.1 30 / none)" << transparent;
    QTest::newRow("alpha below 0") << "color(srgb 1 0 0 / -1)" << transparent;
    QTest::newRow("transparent") << "transparent" << transparent;

    // currentcolor, var(), em and vw have values only within a page, so they are refused as
    // Evaluated: the text may be good CSS, but there is nothing here to work it out from.
    QTest::newRow("currentcolor") << "currentColor" << evaluated;
    QTest::newRow("a calculation is no colour") << "calc(1 + 2)" << no;
    QTest::newRow("var()") << "rgb(var(--red) 0 0)" << evaluated;
    QTest::newRow("var() in calc()") << "rgb(calc(var(--red) * 2) 0 0)" << evaluated;
    QTest::newRow("a length of the font") << "rgb(calc(10em) 0 0)" << evaluated;
    QTest::newRow("a length of the viewport") << "hsl(calc(1vw * 10) 50% 50%)" << evaluated;
    // A px has a fixed size and needs no page, so the text is refused for its type: a length can
    // never be a channel.
    QTest::newRow("an absolute length is of the wrong type") << "rgb(calc(1px) 0 0)" << no;
    QTest::newRow("calc() mixing a percentage and a number") << "rgb(calc(50% + 10) 0 0)" << no;
    // Without spaces the sign belongs to the number, so calc(1+2) is 1 followed by +2, two values
    // with no operator between them. calc(1 -2) fails in the same way.
    QTest::newRow("calc() without spaces round +") << "rgb(calc(1+2) 0 0)" << no;
    // A comment is no white space (CSS Syntax 3): + and - still lack it.
    QTest::newRow("calc() with comments round +") << "rgb(calc(100/**/+/**/155) 0 0)" << no;
    QTest::newRow("calc() with comments round -") << "rgb(calc(300/**/-/**/45) 0 0)" << no;
    QTest::newRow("calc() without spaces round -") << "rgb(calc(1 -2) 0 0)" << no;
    // The result would be a percentage squared, which no channel takes. Such a product is allowed
    // on the way: computedAsBrowsers_data divides one by a third percentage and gets a percentage
    // back.
    QTest::newRow("calc() multiplying two percentages") << "rgb(calc(10% * 10%) 0 0)" << no;
    QTest::newRow("calc() dividing by a percentage") << "rgb(calc(10 / 10%) 0 0)" << no;
    QTest::newRow("calc() never closed") << "rgb(calc(1 0 0)" << no;
    QTest::newRow("an angle for a channel") << "rgb(calc(1deg) 0 0)" << no;
    // Units are carried through the calculation: this gives an angle squared, and the next row one
    // over an angle. A hue takes a number or an angle.
    QTest::newRow("an angle times an angle") << "hsl(calc(10deg * 2deg) 50% 50%)" << no;
    QTest::newRow("a number over an angle") << "hsl(calc(10 / 2deg) 50% 50%)" << no;
    QTest::newRow("a percentage for a hue") << "hsl(calc(10%) 50% 50%)" << no;
    // The step may be left out for plain numbers only, where it is 1. For an angle there is no
    // natural step.
    QTest::newRow("round() of an angle needs a step") << "hsl(round(10deg) 50% 50%)" << no;
    QTest::newRow("brackets past any calculation")
        << "rgb(calc" + QString(40, '(') + "1" + QString(40, ')') + ") 0 0)" << no;
    QTest::newRow("an unknown math function") << "rgb(cube(1) 0 0)" << no;
    // Which of the two colours applies depends on the colour scheme in use, so the text is
    // Evaluated although both colours are plain.
    QTest::newRow("light-dark()") << "light-dark(red, blue)" << evaluated;
    QTest::newRow("color-mix() of currentcolor") << "color-mix(in srgb, currentcolor, red)" << evaluated;
    QTest::newRow("color-mix() with transparent") << "color-mix(in srgb, red, transparent)" << transparent;
    // web-platform-tests' css/css-color/parsing/color-computed-color-mix-function.html:
    // percentages adding up to 50% halve the alpha.
    QTest::newRow("color-mix() under 100%")
        << "color-mix(in hsl, hsl(120deg 10% 20%) 12.5%, hsl(30deg 30% 40%) 37.5%)" << transparent;
    // Percentages that are all 0% leave no alpha.
    QTest::newRow("color-mix() of 0% and 0%") << "color-mix(in srgb, red 0%, blue 0%)" << transparent;
    // A single colour at 50% leaves the other half of the mix empty, so the alpha is 0.5.
    QTest::newRow("color-mix() of one at 50%") << "color-mix(in srgb, red 50%)" << transparent;
    // none has no place in the comma syntax: no colour, not transparent.
    QTest::newRow("none as the alpha of commas") << "rgb(0, 0, 0, none)" << no;
    QTest::newRow("none as the alpha of rgba() commas") << "rgba(0, 0, 0, none)" << no;
    // A single percentage must lie between 0% and 100%. Only the sum may pass 100%, and it is then
    // scaled down.
    QTest::newRow("color-mix() over 100% for one") << "color-mix(in srgb, red 150%, blue)" << no;
    QTest::newRow("color-mix() below 0%") << "color-mix(in srgb, red -1%, blue)" << no;
    QTest::newRow("color-mix() without in") << "color-mix(srgb, red, blue)" << no;
    QTest::newRow("color-mix() of none") << "color-mix(in srgb)" << no;
    QTest::newRow("color-mix() a comma after the last") << "color-mix(in srgb, red, blue,)" << no;
    QTest::newRow("color-mix() a method without a colour") << "color-mix(in srgb,)" << no;
    QTest::newRow("color-mix() in an unknown space") << "color-mix(in cmyk, red, blue)" << no;
    QTest::newRow("color-mix() two percentages for one") << "color-mix(in srgb, 10% red 20%, blue)" << no;
    // Ways round the hue circle make sense only in spaces with a hue, such as hsl or oklch; srgb
    // has none.
    QTest::newRow("color-mix() a hue method on a rectangular space") << "color-mix(in srgb longer hue, red, blue)" << no;
    QTest::newRow("color-mix() an unknown hue method") << "color-mix(in hsl widest hue, red, blue)" << no;
    QTest::newRow("a relative colour of currentcolor") << "rgb(from currentcolor r g b)" << evaluated;
    QTest::newRow("a relative colour with commas") << "rgb(from red r, g, b)" << no;
    QTest::newRow("a relative colour, an unknown keyword") << "hsl(from red h s x)" << no;
    QTest::newRow("a relative colour, another function's keyword") << "rgb(from red h s l)" << no;
    // The origin's alpha of 1 becomes 0.5. Without the slash the origin's alpha is kept, so the
    // next row stays at 80%.
    QTest::newRow("a relative colour made translucent") << "rgb(from red r g b / calc(alpha - 0.5))" << transparent;
    QTest::newRow("a relative colour keeps its origin's alpha") << "rgb(from rgb(20% 40% 60% / 80%) r g b)"
                                                               << transparent;
    QTest::newRow("colours within colours past any need")
        << QString("rgb(from ").repeated(20) + "red" + QString(" r g b)").repeated(20) << no;
    // The operating system or browser chooses what Canvas looks like. Names of this kind get their
    // own reason, so they are told apart from unknown words.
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
    // 400grad make a turn, so 100grad is 90 degrees, as are 0.25turn and half of pi in radians.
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
    // Checked before comparing, because two texts that both fail give equal empty results and
    // would pass for the same colour.
    QVERIFY2(color.has_value(), qPrintable(text));
    QCOMPARE(color, Parse_Color_Text(same));
}

// Math, color-mix() and relative colours give what browsers compute: the
// colours of web-platform-tests' computed values, and of colours worked
// out here by CSS's rules, read as plain colours.
void TestColorText::computedAsBrowsers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("same");

    // calc() and the math functions, by CSS Values 4's definitions.
    QTest::newRow("calc() of numbers, on a half") << "rgb(calc(255 / 2) 0 0)" << "rgb(128 0 0)";
    // The units are brought together before adding: 0.5turn is 180 degrees, and 120 + 180 is 300.
    QTest::newRow("calc() of angles") << "hsl(calc(120deg + 0.5turn) 50% 50%)" << "hsl(300 50% 50%)";
    QTest::newRow("calc() with a comment beside its spaces") << "rgb(calc(100 /**/+ 155) 0 0)" << "red";
    // A number past what a double holds is clamped, as browsers do.
    QTest::newRow("a number past a double, clamped") << "rgb(1e400 0 0)" << "red";
    QTest::newRow("a negative one, clamped") << "rgb(255 -1e400 0)" << "red";
    QTest::newRow("one too small for a double, zero") << "rgb(255 1e-400 0)" << "red";
    QTest::newRow("calc() of percentages") << "oklch(calc(50% + 10%) 0.1 200)" << "oklch(60% 0.1 200)";
    QTest::newRow("calc() a percentage times a number") << "rgb(calc(50% * 2) 0 0)" << "red";
    QTest::newRow("calc() with brackets") << "rgb(calc((1 + 2) * (3 - 1)) 0 0)" << "rgb(6 0 0)";
    QTest::newRow("calc() within calc()") << "rgb(calc(calc(2 * 3) + 4) 0 0)" << "rgb(10 0 0)";
    QTest::newRow("CALC() in capitals") << "RGB(CALC(10 * 2) 0 0)" << "rgb(20 0 0)";
    QTest::newRow("a hue in turns divided") << "hsl(calc(1turn / 3) 100% 50%)" << "lime";
    // clamp() takes its lowest, its wanted and its highest value in that order, so 300 is held to
    // 255.
    QTest::newRow("min(), max(), clamp()") << "rgb(min(10, 20) max(10, 20, 5) clamp(0, 300, 255))"
                                           << "rgb(10 20 255)";
    // Up from 10.1 to a multiple of 5 is 15, and down from 19 is 15 as well. With no strategy and
    // no step, 12.5 goes to the nearest whole number, the half upwards: 13.
    QTest::newRow("round() each strategy") << "rgb(round(up, 10.1, 5) round(down, 19, 5) round(12.5))"
                                           << "rgb(15 15 13)";
    // 17 is 2 away from 15 and 3 away from 20, so nearest gives 15.
    QTest::newRow("round() to-zero") << "rgb(round(to-zero, 19, 5) round(nearest, 17, 5) 0)" << "rgb(15 15 0)";
    // mod() takes the sign of the divisor and rem() that of the dividend: mod(-7, 5) is 3, while
    // rem(-7, 5) is -2. Adding 10 keeps the second visible, since a negative channel would be
    // clamped to 0 and hide a wrong value.
    QTest::newRow("mod(), rem(), abs()") << "rgb(mod(-7, 5) calc(rem(-7, 5) + 10) abs(-9))" << "rgb(3 8 9)";
    QTest::newRow("sign()") << "rgb(calc(sign(-3) * -50) calc(sign(0) + 1) 0)" << "rgb(50 1 0)";
    // A bare number such as pi is taken as radians, so cos(pi) is -1 and the product is 100.
    QTest::newRow("sin(), cos(), pi") << "rgb(calc(sin(90deg) * 255) calc(cos(pi) * -100) 0)" << "rgb(255 100 0)";
    QTest::newRow("pow(), sqrt(), exp(), log(), e")
        << "rgb(calc(pow(2, 3) + sqrt(16) + exp(0) + log(e)) log(8, 2) 0)" << "rgb(14 3 0)";
    // The result is an angle of 45 degrees. Taken as a plain number it would be 0.785, a hue
    // hardly off red.
    QTest::newRow("atan2() is an angle") << "hsl(atan2(1, 1) 100% 50%)" << "hsl(45 100% 50%)";
    QTest::newRow("asin() is an angle") << "hsl(asin(1) 100% 50%)" << "hsl(90 100% 50%)";
    QTest::newRow("tan() of radians as a number") << "rgb(calc(tan(0) + 7) 0 0)" << "rgb(7 0 0)";
    QTest::newRow("hypot()") << "rgb(hypot(30, 40) 0 0)" << "rgb(50 0 0)";
    // Infinities end at the channel's bounds, 255 and 0. A hue has no bounds to be clamped to, so
    // an infinite one becomes 0, and NaN becomes 0 as well.
    QTest::newRow("infinity clamped") << "rgb(calc(infinity) calc(-infinity) 0)" << "red";
    QTest::newRow("NaN is 0") << "rgb(calc(NaN) 255 0)" << "lime";
    QTest::newRow("an infinite hue is 0") << "hsl(calc(infinity) 100% 50%)" << "red";
    QTest::newRow("a division by zero clamped") << "rgb(calc(1 / 0) 0 0)" << "red";
    QTest::newRow("calc() for alpha") << "rgb(0 0 255 / calc(50% + 50%))" << "blue";
    QTest::newRow("calc() in the comma form") << "rgb(calc(255), 0, 0)" << "red";
    // An angle over an angle is a number (css/css-color/parsing/color-computed-relative-color.html).
    QTest::newRow("an angle over an angle")
        << "hsl(from hsl(50 50 50) h s calc((sin(l * (50rad / (50deg * (180 / pi)))) + 1) * 50))"
        << "color(srgb 0.553 0.492 0.184)";
    // 50rad / 50 is 1rad and l is 50, so both this row and the one above take the sine of 50
    // radians, about -0.262. (-0.262 + 1) × 50 is a lightness of about 36.9%.
    QTest::newRow("an angle over a number") << "hsl(from hsl(50 50 50) h s calc((sin(l * (50rad / 50)) + 1) * 50))"
                                            << "color(srgb 0.553 0.492 0.184)";
    // The types cancel as in arithmetic: two percentages multiplied and one divided out leave one
    // percentage, 50 × 50 / 25 = 100%.
    QTest::newRow("percentages over a percentage") << "rgb(calc(50% * 50% / 25%) 0 0)" << "red";

    // color-mix(): css/css-color/parsing/color-computed-color-mix-function.html.
    QTest::newRow("mix in hsl") << "color-mix(in hsl, hsl(120deg 10% 20%), hsl(30deg 30% 40%))"
                                << "color(srgb 0.33 0.36 0.24)";
    QTest::newRow("mix, percentages scaled to 100%")
        << "color-mix(in hsl, hsl(120deg 10% 20%) 30%, hsl(30deg 30% 40%) 90%)" << "color(srgb 0.4375 0.415625 0.2625)";
    // The colour left without a percentage gets the rest, 75%. The row above comes to the same by
    // scaling: 30% and 90% add up to 120%, so they count as 25% and 75%. The hue is 0.25 × 120 +
    // 0.75 × 30 = 52.5.
    QTest::newRow("mix, the percentage first") << "color-mix(in hsl, 25% hsl(120deg 10% 20%), hsl(30deg 30% 40%))"
                                               << "color(srgb 0.4375 0.415625 0.2625)";
    // White has no hue of its own, so it takes blue's 240 instead of dragging the mix halfway to
    // 0. Saturation and lightness are averaged to 50% and 75%.
    QTest::newRow("mix, white's powerless hue") << "color-mix(in hsl, white, blue)" << "color(srgb 0.625 0.625 0.875)";
    QTest::newRow("mix, shorter hue") << "color-mix(in hsl shorter hue, red, white)" << "color(srgb 0.875 0.625 0.625)";
    // The shorter arc (CSS Color 4, "Hue Interpolation") either way round
    // 0°: half-way between 10° and 350° is red, the longer arc's cyan.
    QTest::newRow("mix, shorter hue, the second above the first by more than 180°")
        << "color-mix(in hsl, hsl(10 100% 50%), hsl(350 100% 50%))" << "hsl(0 100% 50%)";
    QTest::newRow("mix, shorter hue, the second below the first by more than 180°")
        << "color-mix(in hsl, hsl(350 100% 50%), hsl(10 100% 50%))" << "hsl(0 100% 50%)";
    // The short way from 40 to 60 degrees is 20, so the long way is 340 backwards, and its middle
    // is 230 rather than 50.
    QTest::newRow("mix, longer hue") << "color-mix(in hsl longer hue, hsl(40deg 50% 50%), hsl(60deg 50% 50%))"
                                     << "color(srgb 0.25 0.33333333 0.75)";
    // An increasing hue must climb from 60 to 400, with 230 in the middle. Decreasing, in the next
    // row, goes straight down to 40 through 50.
    QTest::newRow("mix, increasing hue") << "color-mix(in hsl increasing hue, hsl(60deg 50% 50%), hsl(40deg 50% 50%))"
                                         << "color(srgb 0.25 0.33333333 0.75)";
    QTest::newRow("mix, decreasing hue") << "color-mix(in hsl decreasing hue, hsl(60deg 50% 50%), hsl(40deg 50% 50%))"
                                         << "color(srgb 0.75 0.66666667 0.25)";
    QTest::newRow("mix, none taken from the other") << "color-mix(in hsl, hsl(none none none), hsl(30deg 40% 80%))"
                                                    << "color(srgb 0.88 0.8 0.72)";
    // The missing lightness is taken from the other colour before mixing, so both have 60%.
    // Counting it as 0 would give 30% and a much darker result.
    QTest::newRow("mix, one none") << "color-mix(in hsl, hsl(120deg 20% none), hsl(30deg 40% 60%))"
                                   << "color(srgb 0.66 0.72 0.48)";
    // A missing alpha is filled in from the other colour, here 1, so the mix is opaque. Standing
    // alone, an alpha of none would be transparent.
    QTest::newRow("mix, alpha none") << "color-mix(in hsl, hsl(120deg 40% 40% / none), hsl(0deg 40% 40%))"
                                     << "color(srgb 0.56 0.56 0.24)";
    QTest::newRow("mix in oklch") << "color-mix(in oklch, oklch(0.1 0.2 30deg) 25%, oklch(0.5 0.6 70deg))"
                                  << "oklch(0.4 0.5 60)";
    QTest::newRow("mix in oklch, white and blue") << "color-mix(in oklch, white, blue)"
                                                  << "oklch(0.72600686 0.15660719 264.05202262)";
    // White takes red's hue, about 29.23. The longer way between two equal hues is the whole
    // circle, so the middle lies 180 degrees further on, at 209.23.
    QTest::newRow("mix in oklch, longer hue") << "color-mix(in oklch longer hue, red, white)"
                                              << "oklch(0.81397768 0.12884165 209.23388028)";
    QTest::newRow("mix in oklch, a hue none") << "color-mix(in oklch, oklch(0.1 0.2 none), oklch(0.5 0.6 70deg))"
                                              << "oklch(0.3 0.4 70)";
    QTest::newRow("mix in lch, achromatic") << "color-mix(in lch, lab(50 0 0), black)" << "lch(25 0 none)";
    QTest::newRow("mix in lch, increasing hue") << "color-mix(in lch increasing hue, red, black)"
                                                << "lch(27.1452707 53.4185908 40.85765651)";
    // Each component is weighed 1 to 3: 0.25 × 10 + 0.75 × 50 is 40, and likewise 50 and 60.
    QTest::newRow("mix in lab") << "color-mix(in lab, lab(10 20 30) 25%, lab(50 60 70))" << "lab(40 50 60)";
    QTest::newRow("mix of two the same in srgb-linear") << "color-mix(in srgb-linear, teal 30%, teal)" << "teal";
    QTest::newRow("mix in xyz of two the same") << "color-mix(in xyz, #3a7bd5, #3a7bd5)" << "#3a7bd5";
    // A colour may have a share of 0% as long as the others leave some: blue takes the full 100%.
    // Only when the whole sum is 0% does the mix become transparent.
    QTest::newRow("mix with a calc() percentage") << "color-mix(in srgb, red calc(100% - 100%), blue)" << "blue";
    QTest::newRow("mix within a mix") << "color-mix(in srgb, color-mix(in srgb, red, red), red)" << "red";
    // One colour or more, and Oklab where no space is named: CSS Color 5's
    // Editor's Draft, and the same test file.
    QTest::newRow("mix of one") << "color-mix(in srgb, red)" << "color(srgb 1 0 0)";
    // Each colour counts a third. CSS's green is 128 of 255, or 0.50196, hence 0.16732026 and not
    // a sixth.
    QTest::newRow("mix of three") << "color-mix(in srgb, red, green, blue)"
                                  << "color(srgb 0.33333333 0.16732026 0.33333333)";
    QTest::newRow("mix of three, each its percentage") << "color-mix(in srgb, red 50%, green 30%, blue 20%)"
                                                       << "color(srgb 0.5 0.15058824 0.2)";
    // The percentages add up to 180%, so each is divided by 1.8: 30, 60 and 90 become a sixth, a
    // third and a half.
    QTest::newRow("mix of three over 100%") << "color-mix(in srgb, red 30%, green 60%, blue 90%)"
                                            << "color(srgb 0.16666667 0.16732026 0.5)";
    QTest::newRow("mix of four") << "color-mix(in srgb, red, green, blue, white)" << "color(srgb 0.5 0.3754902 0.5)";
    QTest::newRow("mix of three, the one omitted takes the rest")
        << "color-mix(in srgb, red 20%, green, blue 30%)" << "color-mix(in srgb, red 20%, green 50%, blue 30%)";
    // Also read through color-mix() on the expected side, so this row checks the default space and
    // nothing about the mixing itself.
    QTest::newRow("mix without a method") << "color-mix(red, blue)" << "color-mix(in oklab, red, blue)";
    QTest::newRow("mix of three without a method") << "color-mix(teal 20%, olive, blue 30%)"
                                                   << "color-mix(in oklab, teal 20%, olive 50%, blue 30%)";

    // Relative colours: css/css-color/parsing/color-computed-relative-color.html.
    QTest::newRow("rgb() from a name") << "rgb(from rebeccapurple r g b)" << "color(srgb 0.4 0.2 0.6)";
    // The keywords r, g and b stand for channels from 0 to 255, so a 25 in their place is 25 / 255
    // = 0.098.
    QTest::newRow("rgb() from, a number") << "rgb(from rebeccapurple 25 g b / alpha)" << "color(srgb 0.09803922 0.2 0.6)";
    QTest::newRow("rgb() from, numbers and percentages") << "rgb(from rebeccapurple r 20% 10)"
                                                         << "color(srgb 0.4 0.2 0.03921569)";
    // Keywords may be used in any place, not just their own: b, which is 153, becomes red, and
    // half of r, 102 / 2 = 51, becomes green.
    QTest::newRow("rgb() from, keywords in calc()") << "rgb(from rebeccapurple b calc(r * .5) 10)"
                                                    << "color(srgb 0.6 0.2 0.03921569)";
    QTest::newRow("rgb() from, keywords to percentages")
        << "rgb(from rebeccapurple calc((r / 255) * 100%) calc((g / 255) * 100%) calc((b / 255) * 100%) / calc(alpha * 100%))"
        << "color(srgb 0.4 0.2 0.6)";
    QTest::newRow("hsl() from") << "hsl(from rebeccapurple h s l)" << "color(srgb 0.4 0.2 0.6)";
    QTest::newRow("hsl() from, a hue") << "hsl(from rebeccapurple 25 s l / alpha)" << "color(srgb 0.6 0.36666667 0.2)";
    // rebeccapurple is hsl(270 50% 40%). With the last two swapped it is 40% saturated at a
    // lightness of 50%, which works because s and l stand for plain numbers on the same scale of
    // 100.
    QTest::newRow("hsl() from, swapped") << "hsl(from rebeccapurple h l s)" << "color(srgb 0.5 0.3 0.7)";
    QTest::newRow("hsl() from, a percentage of a keyword") << "hsl(from rebeccapurple h s calc(50% * l / 100))"
                                                           << "color(srgb 0.2 0.1 0.3)";
    // The missing red survives the relative colour and is filled in from the other side of the
    // mix, 0.4. Turned into 0 too early, it would give 0.2.
    QTest::newRow("relative within a mix") << "color-mix(in srgb, rgb(from rebeccapurple none g b), rebeccapurple)"
                                           << "color(srgb 0.4 0.2 0.6)";
    QTest::newRow("relative from a mix") << "rgb(from color-mix(in srgb, red, red) r g b / alpha)" << "red";
    QTest::newRow("relative from relative") << "rgb(from rgb(from rebeccapurple r g b) r g b)" << "rebeccapurple";
    QTest::newRow("rgb() from teal") << "rgb(from teal r g calc(b / 2))" << "rgb(0 128 64)";
    QTest::newRow("hsl() from rebeccapurple") << "hsl(from rebeccapurple h s 70%)" << "hsl(270 50% 70%)";
    // From here to oklch() a colour goes into each space and straight back. The rounding errors of
    // the conversions must stay too small to change any channel.
    QTest::newRow("hwb() from") << "hwb(from #3a7bd5 h w b)" << "#3a7bd5";
    QTest::newRow("lab() from") << "lab(from #3a7bd5 l a b)" << "#3a7bd5";
    QTest::newRow("lch() from") << "lch(from #3a7bd5 l c h)" << "#3a7bd5";
    QTest::newRow("oklab() from") << "oklab(from #3a7bd5 l a b)" << "#3a7bd5";
    QTest::newRow("oklch() from") << "oklch(from #3a7bd5 l c h)" << "#3a7bd5";
    QTest::newRow("oklch() from, no chroma") << "oklch(from #3a7bd5 l 0 h)" << "oklch(from #3a7bd5 l 0 0)";
    QTest::newRow("color() from, in display-p3") << "color(from #3a7bd5 display-p3 r g b)" << "#3a7bd5";
    QTest::newRow("color() from, in xyz") << "color(from #3a7bd5 xyz x y z)" << "#3a7bd5";
    QTest::newRow("color() from, in srgb, a channel") << "color(from #3a7bd5 srgb 1 g b)" << "rgb(255 123 213)";
    // The origin's hue is taken as its angle in [0, 360) (CSS Color 4,
    // "Hue Syntax"), also where the origin is of the same space.
    QTest::newRow("oklch() from a negative hue of oklch()") << "oklch(from oklch(0.7 0.1 -30) l c calc(h / 2))"
                                                           << "oklch(0.7 0.1 165)";
    // -60 is first taken as 300, so half of it is 150. Halving -60 itself would give -30, another
    // colour. The lch() row works alike: -90 is 270, and a third of that is 90.
    QTest::newRow("hsl() from a negative hue of hsl()") << "hsl(from hsl(-60 100% 50%) calc(h / 2) s l)"
                                                       << "hsl(150 100% 50%)";
    QTest::newRow("lch() from a negative hue of lch()") << "lch(from lch(50 40 -90) l c calc(h / 3))" << "lch(50 40 90)";
    // White's lightness, converted, lands a rounding error under 1: it is
    // white's still, and so beyond sRGB's gamut only as oklch(1 ...) is.
    QTest::newRow("oklch() from white, a chroma") << "oklch(from white l 0.08 303)" << "oklch(1 0.08 303)";
    QTest::newRow("oklch() from black, a chroma") << "oklch(from black l 0.08 303)" << "oklch(0 0.08 303)";
    // The same rule at the other end: 400 becomes 40 before it is halved to 20, where half of 400
    // would be 200.
    QTest::newRow("hwb() from a hue past a turn") << "hwb(from hwb(400 10% 10%) calc(h / 2) w b)" << "hwb(20 10% 10%)";
}

void TestColorText::computedAsBrowsers()
{
    QFETCH(QString, text);
    QFETCH(QString, same);
    const TColorReading reading = Read_Color_Text(text);
    // Unread names the piece at which the reading stopped, which tells more in these long texts
    // than the text alone.
    QVERIFY2(reading.Color.has_value(), qPrintable(text + QLatin1String(" unread at ") + reading.Unread));
    const std::optional<TColor> expected = Parse_Color_Text(same);
    QVERIFY2(expected.has_value(), qPrintable(same));
    QCOMPARE(QString::number(*reading.Color, 16), QString::number(*expected, 16));
}

void TestColorText::refusalNamesWhatItCouldNotRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unread");

    QTest::newRow("a word for a channel") << "rgb(1 2 x)" << "x";
    // A function is reported by its name and an empty pair of brackets, without its arguments.
    QTest::newRow("var()") << "rgb(var(--a) 0 0)" << "var()";
    QTest::newRow("a length in calc()") << "rgb(calc(10em) 0 0)" << "10em";
    QTest::newRow("an unknown space") << "color-mix(in cmyk, red, blue)" << "cmyk";
    QTest::newRow("an unknown unit") << "hsl(1px 50% 50%)" << "1px";
    // The word comes back in the capitals of the input and not as a lower-case form used for
    // matching.
    QTest::newRow("currentcolor as an origin") << "rgb(from currentColor r g b)" << "currentColor";
    // The sign is reported with its number, as they form one value: this is what a missing space
    // after an operator looks like to the reader.
    QTest::newRow("an operator without spaces") << "rgb(calc(1 +2) 0 0)" << "+2";
    QTest::newRow("text after the colour") << "red blue" << "blue";
}

void TestColorText::refusalNamesWhatItCouldNotRead()
{
    QFETCH(QString, text);
    QFETCH(QString, unread);
    QCOMPARE(Read_Color_Text(text).Unread, unread);
}

void TestColorText::hugeTextIsRejectedAtOnce()
{
    const QString huge = QString(5 * 1024 * 1024, QLatin1Char('a'));
    const QString padded = QStringLiteral("#C86432") + QString(5 * 1024 * 1024, QLatin1Char(' '));
    // Refused by their length alone: the padded one would be a colour once
    // its white space were trimmed, so it was not read.
    QVERIFY(!Parse_Color_Text(huge).has_value());
    // Its first 7 characters are a valid code, so trimming before measuring would make this call
    // succeed. The limit must therefore apply to the text as it came.
    QVERIFY(!Parse_Color_Text(padded).has_value());
}

void TestColorText::codesOut()
{
    QCOMPARE(Color_Hex_Text(Pack_Color(200, 100, 50)), QStringLiteral("#C86432"));
    // Each channel has two digits: 0 is 00 and 10 is 0A, so the code is always read with its
    // channels in the right places.
    QCOMPARE(Color_Hex_Text(Pack_Color(0, 10, 255)), QStringLiteral("#000AFF"));
    QCOMPARE(Color_Rgb_Text(Pack_Color(200, 100, 50)), QStringLiteral("rgb(200, 100, 50)"));
    QCOMPARE(Color_Rgb_Text(Pack_Color(0, 0, 0)), QStringLiteral("rgb(0, 0, 0)"));
    // What goes out comes back in.
    QCOMPARE(*Parse_Color_Text(Color_Code_Text(1, 2, 3)), Pack_Color(1, 2, 3));
    // rgb() text holds whole channels, so this round trip is exact. The code text above returns
    // with its quotes, which the reader accepts.
    QCOMPARE(*Parse_Color_Text(Color_Rgb_Text(Pack_Color(250, 128, 7))), Pack_Color(250, 128, 7));
}

void TestColorText::cssFormsOut_data()
{
    // One colour per row and its text in three forms. The strings are compared exactly, so a
    // change to how digits are chosen fails here even if the new text reads back as the same
    // colour.
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("hsl");
    QTest::addColumn<QString>("hwb");
    QTest::addColumn<QString>("oklch");

    // hwb(215 22.7% 16.4%) reads back as #3A7BD5, but its green lies within
    // 0.02 of a half; hsl(215 65% 53.14%) kept a decimal 53.2% does without.
    QTest::newRow("#3A7BD5") << uint(Pack_Color(0x3A, 0x7B, 0xD5)) << "hsl(215 65% 53.2%)"
                             << "hwb(215 22.8% 16.4%)" << "oklch(58.7% 0.153 257)";
    // The sRGB primaries in OKLCH as Oklab's author publishes them.
    QTest::newRow("red") << uint(clRed) << "hsl(0 100% 50%)" << "hwb(0 0% 0%)" << "oklch(62.8% 0.2577 29.23)";
    QTest::newRow("blue") << uint(clBlue) << "hsl(240 100% 50%)" << "hwb(240 0% 0%)" << "oklch(45.2% 0.313 264.07)";
    // Colours without a hue are written with hue 0 and, in OKLCH, chroma 0, so rounding errors
    // from the conversion do not show up as stray digits.
    QTest::newRow("white") << uint(clWhite) << "hsl(0 0% 100%)" << "hwb(0 100% 0%)" << "oklch(100% 0 0)";
    QTest::newRow("black") << uint(clBlack) << "hsl(0 0% 0%)" << "hwb(0 0% 100%)" << "oklch(0% 0 0)";
    // 50% is exactly 127.5, a half: another reader may show 127.  Of the
    // hwb() texts as short, 51.4 / (51.4 + 51) is the closest to 128 / 255.
    QTest::newRow("a grey: hue 0") << uint(Pack_Color(128, 128, 128)) << "hsl(0 0% 50.2%)" << "hwb(0 51.4% 51%)"
                                   << "oklch(60% 0 0)";
    // Shorter than the first numbers one at a time would give: 13.8 is 14,
    // 80.8 is 81, 57.84 is 58 once the others are rounded too.
    QTest::newRow("#EE6840") << uint(Pack_Color(0xEE, 0x68, 0x40)) << "hsl(14 84% 59.2%)" << "hwb(14 25% 6.8%)"
                             << "oklch(67.6% 0.175 37)";
    // hsl(81 100% 25.5%) puts red at 0.65 × 0.51 × 255 = 84.53, which rounds to the 85 of 0x55
    // while staying just clear of the half.
    QTest::newRow("#558200") << uint(Pack_Color(0x55, 0x82, 0x00)) << "hsl(81 100% 25.5%)" << "hwb(81 0% 49%)"
                             << "oklch(55.2% 0.148 129.7)";
    QTest::newRow("#E74040") << uint(Pack_Color(0xE7, 0x40, 0x40)) << "hsl(0 78% 58%)" << "hwb(0 25% 9.4%)"
                             << "oklch(62% 0.204 25.5)";
    // hwb(107 10% 17.3%) has blue exactly 25.5.
    QTest::newRow("#42D31A") << uint(Pack_Color(0x42, 0xD3, 0x1A)) << "hsl(107 78% 46.5%)" << "hwb(107 10.2% 17.3%)"
                             << "oklch(76% 0.24 140.56)";
    // The exact hue is about 359.76. Rounded to a whole number it would be 360, the same as 0, and
    // blue would be lost; 359.8 gives a blue of 0.85, which rounds to 1.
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

// Reading and writing colour text needs no window system, so the test runs without a display.
QTEST_GUILESS_MAIN(TestColorText)
#include "tst_colortext.moc"
