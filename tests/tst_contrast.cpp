#include "colour/ColorSpaces.h"
#include "colour/Contrast.h"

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
};

namespace {

// WCAG 2.2, "relative luminance" and "contrast ratio", as the
// Understanding documents write them.
double luminance(TColor color)
{
    const TChannels c = Unpack_Color(color);
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red) + 0.7152 * linear(c.Green) + 0.0722 * linear(c.Blue);
}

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
    QTest::newRow("#fff on #888") << uint(clWhite) << uint(Pack_Color(0x88, 0x88, 0x88)) << -68.54146436644962;
    QTest::newRow("#000 on #aaa") << uint(clBlack) << uint(Pack_Color(0xAA, 0xAA, 0xAA)) << 58.146262578561334;
    QTest::newRow("#aaa on #000") << uint(Pack_Color(0xAA, 0xAA, 0xAA)) << uint(clBlack) << -56.24113336839742;
    QTest::newRow("#123 on #def") << uint(Pack_Color(0x11, 0x22, 0x33)) << uint(Pack_Color(0xDD, 0xEE, 0xFF))
                                  << 91.66830811481631;
    QTest::newRow("#def on #123") << uint(Pack_Color(0xDD, 0xEE, 0xFF)) << uint(Pack_Color(0x11, 0x22, 0x33))
                                  << -93.06770049484275;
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
    QVERIFY2(std::abs(got - lc) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
}

void TestContrast::nearestPassingText_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<double>("threshold");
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
    if (oklch[1] > 0.05 && got[1] > 0.05)
        QVERIFY2(std::abs(std::remainder(got[2] - oklch[2], 360.0)) < 10, qPrintable(hex(found->Color)));
}

QTEST_GUILESS_MAIN(TestContrast)
#include "tst_contrast.moc"
