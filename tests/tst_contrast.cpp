/*
 * Checks the colour arithmetic behind the contrast figures without opening a window. Small local
 * helpers work out luminance, ratio and layering a second time, and the results of the colour code
 * are held against them; the APCA figures are held against fixed reference numbers. Apart from one
 * test with a single case, a _data method fills a table of rows, and Qt Test calls the method of
 * the same name once for each row. Plain pairs are 8-bit colours, while translucent ones are read
 * from CSS text into a scene and flattened before they are compared.
 */
#include "colour/ColorFormats.h"
#include "colour/ColorReader.h"
#include "colour/ColorSpaces.h"
#include "colour/Contrast.h"
#include "colour/ShownContrast.h"

#include <QTest>

#include <cmath>

// The contrast figures against the published formulas, written here
// afresh: WCAG 2.2's relative luminance and contrast ratio, and the
// reference values of APCA's own implementation.
class TestContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ratioAndVerdicts_data();
    void ratioAndVerdicts();
    void apcaMatchesItsReference_data();
    void apcaMatchesItsReference();
    void nearestPassingText_data();
    void nearestPassingText();
    void translucentPairs_data();
    void translucentPairs();
    void apcaOfTheColoursShown();
    void suggestionsKeepTheAlpha_data();
    void suggestionsKeepTheAlpha();
    void suggestionsWrittenWithTheirAlpha_data();
    void suggestionsWrittenWithTheirAlpha();
};

namespace {

// WCAG 2.2, "relative luminance" and "contrast ratio", as the
// Understanding documents write them.
double luminance(TColor color)
{
    // Each channel is scaled to 0..1 and made linear before it is weighted; the weights add up to
    // 1, so white gives 1 and black 0. For #777777, s is 119 / 255 = 0.467, which becomes about
    // 0.184 in each channel, and so the luminance is 0.184 too.
    const TChannels c = Unpack_Color(color);
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red) + 0.7152 * linear(c.Green) + 0.0722 * linear(c.Blue);
}

// The lighter colour goes on top whichever argument it is, so the order of the two does not matter
// and the result runs from 1 to 21. The 0.05 keeps the division defined against black: white on
// black is 1.05 / 0.05 = 21.
double wcagRatio(TColor a, TColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString hex(TColor color)
{
    const TChannels c = Unpack_Color(color);
    return QStringLiteral("#%1%2%3")
        .arg(c.Red, 2, 16, QLatin1Char('0'))
        .arg(c.Green, 2, 16, QLatin1Char('0'))
        .arg(c.Blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace

void TestContrast::ratioAndVerdicts_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");

    QTest::newRow("black on white, 21:1") << uint(clBlack) << uint(clWhite);
    QTest::newRow("white on black") << uint(clWhite) << uint(clBlack);
    QTest::newRow("the same colour, 1:1") << uint(Pack_Color(0x3A, 0x7B, 0xD5)) << uint(Pack_Color(0x3A, 0x7B, 0xD5));
    QTest::newRow("#777777 on white, 4.47:1, fails") << uint(Pack_Color(0x77, 0x77, 0x77)) << uint(clWhite);
    QTest::newRow("#767676 on white, 4.54:1, passes") << uint(Pack_Color(0x76, 0x76, 0x76)) << uint(clWhite);
    // For each threshold, the colours on a few lines through the cube whose
    // ratio against white or black lies within 0.01 of it, either side.
    for (const double threshold : {Contrast_Large_AA, Contrast_AA, Contrast_AAA}) {
        for (const TColor background : {clWhite, clBlack}) {
            for (int line = 0; line < 8; ++line) {
                for (int v = 0; v < 256; ++v) {
                    // Each entry is a line through the cube with v running along it. Of the 3 x 2
                    // x 8 x 256 = 12288 candidates, only those close to a threshold become rows,
                    // so the rows sit where a wrong comparison or a rounded ratio would change a
                    // verdict.
                    const TColor lines[] = {Pack_Color(v, v, v),   Pack_Color(v, v, 255), Pack_Color(255, v, 0),
                                            Pack_Color(v, 0, 0),   Pack_Color(0, v, 0),   Pack_Color(0, 0, v),
                                            Pack_Color(v, 128, 0), Pack_Color(0, v, 200)};
                    const TColor text = lines[line];
                    const double r = wcagRatio(text, background);
                    if (std::abs(r - threshold) <= 0.01)
                        QTest::addRow("%s on %s, %.4f by %.1f", qPrintable(hex(text)), qPrintable(hex(background)), r,
                                      threshold)
                            << uint(text) << uint(background);
                }
            }
        }
    }
}

void TestContrast::ratioAndVerdicts()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    const double expected = wcagRatio(text, background);
    const double ratio = Contrast_Ratio(text, background);
    QVERIFY2(std::abs(ratio - expected) < 1e-12, qPrintable(QString::number(ratio, 'g', 17)));
    QCOMPARE(Contrast_Ratio(background, text), ratio);
    // Cut off, never rounded up: 4.478 is 4.47.
    QCOMPARE(Contrast_Ratio_Text(ratio), QString::number(std::floor(expected * 100) / 100, 'f', 2));
    // The verdicts are taken from the full ratio, not from the text cut to two decimals. A ratio
    // of 4.498 shows as 4.49 and fails AA; rounded up, it would show 4.50 beside a failing
    // verdict.
    const TContrastVerdicts v = Contrast_Verdicts(ratio);
    QCOMPARE(v.TextAA, expected >= 4.5);
    QCOMPARE(v.TextAAA, expected >= 7);
    QCOMPARE(v.LargeAA, expected >= 3);
    QCOMPARE(v.LargeAAA, expected >= 4.5);
    QCOMPARE(v.GraphicsAA, expected >= 3);
}

void TestContrast::apcaMatchesItsReference_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<double>("lc");
    // The reference values of APCA 0.0.98G-4g in its author's implementation,
    // apca-w3 0.1.9 (test/index.js), text first: they exercise every
    // constant.  Its README's older low pair (#123 on #234, 1.75) predates
    // the clip of contrasts below Lc 10 to 0 that 0.1.9 applies.
    QTest::newRow("#888 on #fff") << uint(Pack_Color(0x88, 0x88, 0x88)) << uint(clWhite) << 63.056469930209424;
    // The sign carries the polarity: dark text on a lighter background is positive, light text on
    // a darker one negative. Swapping the colours also changes the size, 63.06 against 68.54, so
    // the first eight rows come in swapped pairs.
    QTest::newRow("#fff on #888") << uint(clWhite) << uint(Pack_Color(0x88, 0x88, 0x88)) << -68.54146436644962;
    QTest::newRow("#000 on #aaa") << uint(clBlack) << uint(Pack_Color(0xAA, 0xAA, 0xAA)) << 58.146262578561334;
    QTest::newRow("#aaa on #000") << uint(Pack_Color(0xAA, 0xAA, 0xAA)) << uint(clBlack) << -56.24113336839742;
    QTest::newRow("#123 on #def") << uint(Pack_Color(0x11, 0x22, 0x33)) << uint(Pack_Color(0xDD, 0xEE, 0xFF))
                                  << 91.66830811481631;
    QTest::newRow("#def on #123") << uint(Pack_Color(0xDD, 0xEE, 0xFF)) << uint(Pack_Color(0x11, 0x22, 0x33))
                                  << -93.06770049484275;
    // 8.32 here and -7.53 in the next row are smaller than 10 in size and still not 0, so the clip
    // is not a plain cut of the final figure at 10.
    QTest::newRow("#123 on #444") << uint(Pack_Color(0x11, 0x22, 0x33)) << uint(Pack_Color(0x44, 0x44, 0x44))
                                  << 8.32326136957393;
    QTest::newRow("#444 on #123") << uint(Pack_Color(0x44, 0x44, 0x44)) << uint(Pack_Color(0x11, 0x22, 0x33))
                                  << -7.526878460278154;
    QTest::newRow("#123 on #234, below the clip") << uint(Pack_Color(0x11, 0x22, 0x33))
                                                  << uint(Pack_Color(0x22, 0x33, 0x44)) << 0.0;
}

void TestContrast::apcaMatchesItsReference()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    QFETCH(double, lc);
    const double got = Apca_Contrast(text, background);
    // The tolerance is absolute because 0 is among the expected values, where a relative one would
    // demand an exact match. The message prints 17 significant digits, enough to tell any two
    // doubles apart.
    QVERIFY2(std::abs(got - lc) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
}

void TestContrast::nearestPassingText_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<double>("threshold");
    // False where neither black nor white reaches the threshold on that background; the test then
    // expects an empty result, not the closest miss.
    QTest::addColumn<bool>("exists");

    const TColor grey = Pack_Color(0x77, 0x77, 0x77);
    QTest::newRow("#777777 on white, AA") << uint(grey) << uint(clWhite) << 4.5 << true;
    QTest::newRow("#777777 on white, AAA") << uint(grey) << uint(clWhite) << 7.0 << true;
    QTest::newRow("a blue on white") << uint(Pack_Color(0x3A, 0x7B, 0xD5)) << uint(clWhite) << 4.5 << true;
    QTest::newRow("a blue on white, AAA") << uint(Pack_Color(0x3A, 0x7B, 0xD5)) << uint(clWhite) << 7.0 << true;
    QTest::newRow("red on black") << uint(clRed) << uint(clBlack) << 7.0 << true;
    QTest::newRow("yellow on white") << uint(clYellow) << uint(clWhite) << 4.5 << true;
    QTest::newRow("a dark blue on navy") << uint(Pack_Color(0x10, 0x20, 0x60)) << uint(Pack_Color(0, 0, 0x80)) << 4.5
                                         << true;
    // #1D838A (4.50:1) lies between two lightness steps: the step after it
    // gives #1D828A.
    QTest::newRow("a cyan on white, between two steps") << uint(Pack_Color(0x74, 0xCF, 0xD7)) << uint(clWhite) << 4.5
                                                        << true;
    QTest::newRow("already passes") << uint(clBlack) << uint(clWhite) << 7.0 << true;
    // Text equal to its background starts at 1:1, with both directions open. On #777777 black
    // clears 4.5 with 4.68 and white misses it with 4.48, so only a darker colour can be the
    // answer.
    QTest::newRow("the background's own colour") << uint(grey) << uint(grey) << 4.5 << true;
    // Black on #777777 is 4.68:1 and white 4.48:1: nothing reaches 7:1.
    QTest::newRow("mid-grey, 7:1 out of reach") << uint(Pack_Color(0x30, 0x30, 0x30)) << uint(grey) << 7.0 << false;
    QTest::newRow("mid-grey, white text, 7:1 out of reach") << uint(clWhite) << uint(grey) << 7.0 << false;
}

void TestContrast::nearestPassingText()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    QFETCH(double, threshold);
    QFETCH(bool, exists);
    const std::optional<TPassingText> found = Nearest_Passing_Text(text, background, threshold);
    QCOMPARE(found.has_value(), exists);
    if (!found) {
        // Black and white are the ends of the luminance scale, so the strongest contrast with a
        // background comes from one of them. If both miss the threshold, every other colour does
        // too, which proves the empty result right.
        QVERIFY(wcagRatio(clBlack, background) < threshold && wcagRatio(clWhite, background) < threshold);
        return;
    }
    // It passes once rounded to 8 bits, by the published formula.
    QVERIFY2(wcagRatio(found->Color, background) >= threshold,
             qPrintable(hex(found->Color) + QLatin1String(" ") + QString::number(wcagRatio(found->Color, background))));
    if (found->Color == text)
        return;
    // No colour at a lightness closer to the text's does, looked for far
    // finer than the 8-bit colours lie.
    const TCoords oklch = Oklch_Of(text);
    const double distance = std::abs(found->Lightness - oklch[0]);
    // The walk goes from the text's lightness towards the suggestion's, keeping the text's chroma
    // and hue, and ends just short of the suggestion, which itself passes. A gap of 0.1 gives
    // about ten thousand samples. Each is turned into an 8-bit colour before its ratio is taken,
    // because rounding can carry a colour across the threshold.
    const double direction = found->Lightness > oklch[0] ? 1 : -1;
    constexpr double fine = 1e-5;
    for (double d = fine; d < distance - fine; d += fine) {
        const std::optional<TColor> closer = Shown_Color(Css_Color(TCssSpace::Oklch, {oklch[0] + direction * d, oklch[1], oklch[2]}));
        QVERIFY(closer);
        QVERIFY2(wcagRatio(*closer, background) < threshold,
                 qPrintable(hex(*closer) + QLatin1String(" is closer and passes too")));
    }
    // Hue kept: the suggestion's hue is the text's, where it has chroma left.
    const TCoords got = Oklch_Of(found->Color);
    // Hues are angles, so the difference is folded into -180 to 180: 1 against 359 comes out as 2,
    // not -358. Near grey a tiny change of one channel swings the hue widely, hence the check on
    // chroma; the 10 degrees leave room for rounding to 8 bits.
    if (oklch[1] > 0.05 && got[1] > 0.05)
        QVERIFY2(std::abs(std::remainder(got[2] - oklch[2], 360.0)) < 10, qPrintable(hex(found->Color)));
}

namespace {

struct Rgba {
    double r, g, b, a; // 0 to 255, alpha 0 to 1
};

// CSS Compositing 1, source-over with the simple alpha compositing of
// Porter and Duff onto an opaque backdrop: co = as * Cs + (1 - as) * Cb,
// per channel of the gamma-encoded colour, as browsers draw.
Rgba over(const Rgba &top, const Rgba &below)
{
    // The result has alpha 1, so it can be the backdrop of the next layer, as in translucentPairs.
    // The alpha of the lower colour is not read, so it must be opaque. Black at 0.6 over white
    // gives 0.6 * 0 + 0.4 * 255 = 102 per channel.
    const auto mix = [&](double s, double b) { return top.a * s + (1 - top.a) * b; };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

// The same curve and weights as luminance above, but on unrounded channels. Going through TColor
// would first turn 127.5 into a whole level and shift the ratio by far more than the 1e-9 allowed.
double luminanceOf(const Rgba &c)
{
    const auto linear = [](double v) {
        const double s = v / 255;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

TContrastScene sceneOf(const QString &text, const QString &background, TColor beneath = clWhite)
{
    // Both texts must read as colours, since the optionals are dereferenced directly. Beneath
    // takes coordinates with no alpha, and the members not set here keep their defaults.
    TContrastScene scene;
    scene.Text = *Read_Drawn_Color(text).Color;
    scene.Background = *Read_Drawn_Color(background).Color;
    scene.Beneath = Srgb_Color(beneath).Coords;
    return scene;
}

} // namespace

// Translucent text and backgrounds: the ratio is that of the text laid
// over the background laid over what is beneath, by the formulas above.
void TestContrast::translucentPairs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<uint>("beneath");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("br");
    QTest::addColumn<double>("bg");
    QTest::addColumn<double>("bb");
    QTest::addColumn<double>("ba");
    // A design system's secondary text, 60% black on white.
    QTest::newRow("rgba(0,0,0,.6) on white") << "rgba(0,0,0,.6)" << "white" << uint(clWhite) << 0. << 0. << 0. << 0.6
                                             << 255. << 255. << 255. << 1.;
    QTest::newRow("#0009 on white") << "#0009" << "white" << uint(clWhite) << 0. << 0. << 0. << 153 / 255.0 << 255.
                                    << 255. << 255. << 1.;
    QTest::newRow("alpha 0: the background itself") << "rgb(255 0 0 / 0)" << "#3a7bd5" << uint(clWhite) << 255. << 0.
                                                    << 0. << 0. << 58. << 123. << 213. << 1.;
    QTest::newRow("alpha 1: the colour itself") << "rgb(10 20 30 / 1)" << "#eee" << uint(clWhite) << 10. << 20. << 30.
                                                << 1. << 238. << 238. << 238. << 1.;
    // Worked through: half blue over black is 0, 0, 127.5. White at 0.7 over that gives 178.5,
    // 178.5 and 178.5 + 0.3 * 127.5 = 216.75.
    QTest::newRow("both translucent, beneath black")
        << "rgb(255 255 255 / 70%)" << "rgb(0 0 255 / 50%)" << uint(clBlack) << 255. << 255. << 255. << 0.7 << 0. << 0.
        << 255. << 0.5;
    QTest::newRow("both translucent, beneath yellow")
        << "hsl(0 100% 50% / .25)" << "rgba(0, 128, 0, .4)" << uint(clYellow) << 255. << 0. << 0. << 0.25 << 0.
        << 128. << 0. << 0.4;
    QTest::newRow("a mix with transparent") << "color-mix(in srgb, black 30%, transparent)" << "white" << uint(clWhite)
                                            << 0. << 0. << 0. << 0.3 << 255. << 255. << 255. << 1.;
}

void TestContrast::translucentPairs()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(uint, beneath);
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(double, a);
    QFETCH(double, br);
    QFETCH(double, bg);
    QFETCH(double, bb);
    QFETCH(double, ba);
    const TChannels under = Unpack_Color(beneath);
    // The order matters: the background is laid on what is beneath first, and the text on the
    // result. The other way round, the text would be dimmed by its own background.
    const Rgba shownBackground = over({br, bg, bb, ba}, {double(under.Red), double(under.Green), double(under.Blue), 1});
    const Rgba shownText = over({r, g, b, a}, shownBackground);
    const double lt = luminanceOf(shownText);
    const double lb = luminanceOf(shownBackground);
    const double expected = (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05);
    const double got = Scene_Ratio(sceneOf(text, background, beneath));
    QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QStringLiteral("%1, not %2").arg(got).arg(expected)));
}

// Lc is of the colours shown: 7/15 black over white is #888 exactly, whose
// Lc on white the author's implementation gives (apca-w3 0.1.9).
void TestContrast::apcaOfTheColoursShown()
{
    // #0007 has alpha 0x77 / 255 = 7 / 15, so 8 / 15 of white remains: 136, or 0x88, in each
    // channel. The expected figure is therefore that of the #888 on #fff row.
    const TShownPair shown = Shown_Pair(sceneOf(QStringLiteral("#0007"), QStringLiteral("white")));
    QVERIFY(std::abs(Apca_Contrast_Srgb(shown.Text, shown.Background) - 63.056469930209424) < 1e-9);
}

// A suggestion keeps the text's alpha: laid over, it reaches the
// threshold, and one 8-bit level of lightness nearer the text's does not.
void TestContrast::suggestionsKeepTheAlpha_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    QTest::addColumn<double>("threshold");
    QTest::newRow("60% grey text on white, AA") << "rgb(119 119 119 / 80%)" << "white" << Contrast_AA;
    QTest::newRow("80% blue on a translucent yellow, AAA") << "rgb(58 123 213 / 80%)" << "rgb(255 255 0 / 50%)"
                                                            << Contrast_AAA;
    QTest::newRow("light text on dark, translucent") << "rgb(150 150 200 / 70%)" << "#222" << Contrast_AAA;
}

void TestContrast::suggestionsKeepTheAlpha()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    QFETCH(double, threshold);
    const TContrastScene scene = sceneOf(text, background);
    const std::optional<TPassingText> found = Nearest_Passing_In_Scene(scene, threshold);
    QVERIFY(found);
    const TChannels c = Unpack_Color(found->Color);
    const Rgba shownBackground = over({scene.Background.Srgb[0] * 255, scene.Background.Srgb[1] * 255,
                                       scene.Background.Srgb[2] * 255, scene.Background.Alpha},
                                      {255, 255, 255, 1});
    // Takes the candidate as whole 8-bit levels, gives it the text's own alpha and leaves only the
    // mixing unrounded.
    const auto ratioWith = [&](TChannels t) {
        const Rgba shownText = over({double(t.Red), double(t.Green), double(t.Blue), scene.Text.Alpha}, shownBackground);
        const double lt = luminanceOf(shownText);
        const double lb = luminanceOf(shownBackground);
        return (std::max(lt, lb) + 0.05) / (std::min(lt, lb) + 0.05);
    };
    QVERIFY2(ratioWith(c) >= threshold, qPrintable(hex(found->Color)));
    // One level of lightness nearer: the 8-bit colour of a lightness a
    // level's worth closer to the text's.
    const TCoords oklch = Oklch_Of(Nearest_Levels(scene.Text.Srgb));
    // Steps back towards the text: a suggestion lighter than the text is made darker, and the
    // other way round. The step is 1 / 255, about 0.0039 of lightness, while chroma and hue stay
    // the text's.
    const double step = (found->Lightness > oklch[0] ? -1 : 1) / 255.0;
    const std::optional<TColor> nearer =
        Shown_Color(Css_Color(TCssSpace::Oklch, {found->Lightness + step, oklch[1], oklch[2]}));
    QVERIFY(nearer);
    QVERIFY2(ratioWith(Unpack_Color(*nearer)) < threshold, qPrintable(hex(*nearer) + QLatin1String(" passes too")));
}

// Written with its alpha, a suggestion reads back as the same colour.
void TestContrast::suggestionsWrittenWithTheirAlpha_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("written");
    // The rows all write the colour 58, 123, 213 at alpha 0.6. In hex the alpha is a byte: 0.6 *
    // 255 = 153 = 0x99.
    QTest::newRow("hex") << "hex" << "#3A7BD599";
    QTest::newRow("quoted") << "quoted" << "\"#3A7BD599\"";
    QTest::newRow("rgb") << "rgb" << "rgba(58, 123, 213, 0.6)";
    QTest::newRow("hsl") << "hsl" << "hsl(215 65% 53.2% / 0.6)";
    QTest::newRow("oklch") << "oklch" << "oklch(58.7% 0.153 257 / 0.6)";
}

void TestContrast::suggestionsWrittenWithTheirAlpha()
{
    QFETCH(QString, format);
    QFETCH(QString, written);
    const TColorFormat *f = Color_Format_Named(format);
    QVERIFY(f);
    QCOMPARE(Write_With_Alpha(*f, Example_Color, 0.6), written);
    const std::optional<TDrawnColor> back = Read_Drawn_Color(written).Color;
    QVERIFY(back);
    // The hsl and oklch texts carry rounded numbers, so what is read back can be slightly off and
    // is compared after rounding to 8-bit levels. The alpha is compared the same way, as 153 of
    // 255.
    QCOMPARE(Nearest_Levels(back->Srgb), Example_Color);
    QCOMPARE(int(std::lround(back->Alpha * 255)), 153);
    QCOMPARE(Write_With_Alpha(*f, Example_Color, 1), f->Write(Example_Color));
}

// This main sets up a QCoreApplication only, so the tests run without a display and must not
// create widgets.
QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
