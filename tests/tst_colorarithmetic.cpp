/*
 * Checks the integer colour arithmetic: packing three channels into one number and back, snapping
 * a channel to the nearest multiple of 51, telling light colours from dark ones, and the contrast
 * ratio of two colours. Most tests are tables whose rows sit on both sides of a limit, so that a
 * limit moved by one fails. The snapping is also run over all 256 inputs against a formula, which
 * catches errors between the table's rows.
 */
#include "colour/ColorArithmetic.h"

#include <QTest>

class TestColorArithmetic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void packing_data();
    void packing();
    void nearestSafeValueCoversEveryInput();
    void nearestSafeValue_data();
    void nearestSafeValue();
    void lightColor_data();
    void lightColor();
    void contrastRatio_data();
    void contrastRatio();
};

void TestColorArithmetic::packing_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<uint>("packed");
    QTest::addColumn<QString>("code");

    QTest::newRow("black") << 0 << 0 << 0 << 0x000000u << "\"#000000\"";
    QTest::newRow("white") << 255 << 255 << 255 << 0xFFFFFFu << "\"#FFFFFF\"";
    // Red is the low byte and blue the high one, the reverse of the text's order: 255, 128, 0
    // packs to 0x0080FF but is written #FF8000.
    QTest::newRow("orange: blue in the high byte") << 255 << 128 << 0 << 0x0080FFu << "\"#FF8000\"";
    QTest::newRow("pure blue") << 0 << 0 << 255 << 0xFF0000u << "\"#0000FF\"";
    QTest::newRow("ten pads and is uppercase") << 10 << 171 << 205 << 0xCDAB0Au << "\"#0AABCD\"";
    QTest::newRow("channels keep their order") << 25 << 26 << 230 << 0xE61A19u << "\"#191AE6\"";
    QTest::newRow("safe orange") << 255 << 153 << 0 << 0x0099FFu << "\"#FF9900\"";
}

void TestColorArithmetic::packing()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(uint, packed);
    QFETCH(QString, code);

    QCOMPARE(Pack_Color(red, green, blue), TColor(packed));
    const TChannels back = Unpack_Color(packed);
    QCOMPARE(back.Red, red);
    QCOMPARE(back.Green, green);
    QCOMPARE(back.Blue, blue);
    QCOMPARE(Color_Code_Text(red, green, blue), code);
    QCOMPARE(Color_Code_Text(red, green, blue).size(), 9);
}

void TestColorArithmetic::nearestSafeValueCoversEveryInput()
{
    // Down for a remainder (by 51) of 25 or less, up otherwise.
    for (int input = 0; input <= 255; ++input) {
        // Integer division does the rounding: 76 gives 101 / 51 = 1, so 51, while 77 gives 102 /
        // 51 = 2, so 102. The branch from 230 up agrees with the formula, since 255 / 51 and 280 /
        // 51 are both 5.
        const int expected = input >= 230 ? 255 : 51 * ((input + 25) / 51);
        int value = input;
        Nearest_Safe_Value(value);
        QVERIFY2(value == expected, qPrintable(QStringLiteral("%1 -> %2, expected %3").arg(input).arg(value).arg(expected)));
    }
}

void TestColorArithmetic::nearestSafeValue_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");

    const int rows[][2] = {{0, 0},     {25, 0},     {26, 51},    {51, 51},    {76, 51},    {77, 102},
                           {127, 102}, {128, 153},  {178, 153},  {179, 204},  {229, 204},  {230, 255},
                           {254, 255}, {255, 255}};
    for (const auto &row : rows)
        QTest::addRow("%d", row[0]) << row[0] << row[1];
}

void TestColorArithmetic::nearestSafeValue()
{
    QFETCH(int, input);
    QFETCH(int, expected);
    int value = input;
    Nearest_Safe_Value(value);
    QCOMPARE(value, expected);
}

void TestColorArithmetic::lightColor_data()
{
    QTest::addColumn<uint>("color");
    QTest::addColumn<bool>("light");

    QTest::newRow("black") << Pack_Color(0, 0, 0) << false;
    QTest::newRow("white") << Pack_Color(255, 255, 255) << true;
    // The rows from here fit a sum of squared channels that must exceed 36864 to be light. 192² is
    // exactly 36864 and stays dark, 193² is 37249. For greys, 3 × 110² = 36300 is dark and 3 ×
    // 111² = 36963 is light.
    QTest::newRow("blue 192, S = 36864 exactly") << Pack_Color(0, 0, 192) << false;
    QTest::newRow("blue 193") << Pack_Color(0, 0, 193) << true;
    QTest::newRow("red 193") << Pack_Color(193, 0, 0) << true;
    QTest::newRow("green 192") << Pack_Color(0, 192, 0) << false;
    QTest::newRow("grey 110") << Pack_Color(110, 110, 110) << false;
    QTest::newRow("grey 111") << Pack_Color(111, 111, 111) << true;
    QTest::newRow("pure blue") << Pack_Color(0, 0, 255) << true;
    QTest::newRow("top byte ignored") << (0xFF000000u | Pack_Color(0, 0, 0)) << false;
}

void TestColorArithmetic::lightColor()
{
    QFETCH(uint, color);
    QFETCH(bool, light);
    QCOMPARE(Is_Light_Color(color), light);
}

void TestColorArithmetic::contrastRatio_data()
{
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("second");
    QTest::addColumn<double>("ratio");

    QTest::newRow("black on white") << clBlack << clWhite << 21.0;
    QTest::newRow("white on black, either order") << clWhite << clBlack << 21.0;
    QTest::newRow("same colour") << clSilver << clSilver << 1.0;
    QTest::newRow("black on silver") << clBlack << clSilver << 11.54;
    QTest::newRow("light grey on silver") << Pack_Color(0xEE, 0xEE, 0xEE) << clSilver << 1.57;
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance. White is 1 and pure
    // blue 0.0722, so 1.05 / 0.1222 = 8.59; black on white is 1.05 / 0.05 = 21.
    QTest::newRow("white on pure blue") << clWhite << clBlue << 8.59;
    QTest::newRow("yellow on red") << clYellow << clRed << 3.72;
}

void TestColorArithmetic::contrastRatio()
{
    QFETCH(uint, first);
    QFETCH(uint, second);
    QFETCH(double, ratio);
    // The table gives ratios to two decimals, so an exact comparison would fail on correct
    // results.
    QVERIFY2(qAbs(Contrast_Ratio(first, second) - ratio) < 0.01, qPrintable(QString::number(Contrast_Ratio(first, second))));
}

QTEST_GUILESS_MAIN(TestColorArithmetic)
#include "tst_colorarithmetic.moc"
