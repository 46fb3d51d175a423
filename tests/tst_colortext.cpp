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
    void hugeTextIsRejectedAtOnce();
    void codesOut();
};

void TestColorText::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("color");

    const TColor c = Pack_Color(0xC8, 0x64, 0x32);
    QTest::newRow("#RRGGBB") << "#C86432" << c;
    QTest::newRow("lower case") << "#c86432" << c;
    QTest::newRow("mixed case") << "#c8643A" << Pack_Color(0xC8, 0x64, 0x3A);
    QTest::newRow("RRGGBB") << "C86432" << c;
    QTest::newRow("the copied code, quotes and all") << "\"#C86432\"" << c;
    QTest::newRow("white space round it") << "  \t\"#C86432\"\n" << c;
    QTest::newRow("#RGB") << "#F80" << Pack_Color(0xFF, 0x88, 0x00);
    QTest::newRow("#rgb") << "#abc" << Pack_Color(0xAA, 0xBB, 0xCC);
    QTest::newRow("rgb()") << "rgb(200, 100, 50)" << c;
    QTest::newRow("rgb() without spaces") << "rgb(200,100,50)" << c;
    QTest::newRow("rgb() with more spaces") << "rgb( 200 ,100 , 50 )" << c;
    QTest::newRow("RGB() in capitals") << "RGB(0, 0, 255)" << clBlue;
    QTest::newRow("rgb() at the ends") << "rgb(0, 255, 0)" << clLime;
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
    const auto parsed = Parse_Color_Text(text);
    QVERIFY2(parsed.has_value(), qPrintable(text));
    QCOMPARE(*parsed, TColor(color));
}

void TestColorText::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("only quotes and spaces") << " \"\" ";
    QTest::newRow("five digits") << "#12345";
    QTest::newRow("seven digits") << "#1234567";
    QTest::newRow("eight digits with alpha") << "#FFC86432";
    QTest::newRow("not hex") << "#GG0000";
    QTest::newRow("five bare digits") << "12345";
    QTest::newRow("sentence") << "the colour is #C86432";
    QTest::newRow("two codes") << "#C86432 #000000";
    QTest::newRow("channel over 255") << "rgb(256, 0, 0)";
    QTest::newRow("negative channel") << "rgb(-1, 0, 0)";
    QTest::newRow("two channels") << "rgb(1, 2)";
    QTest::newRow("four channels") << "rgb(1, 2, 3, 4)";
    QTest::newRow("percentages") << "rgb(50%, 0%, 0%)";
    QTest::newRow("fractions") << "rgb(1.5, 0, 0)";
    QTest::newRow("no closing bracket") << "rgb(1, 2, 3";
    QTest::newRow("no closing bracket after two digits") << "rgb(1, 2, 34";
    QTest::newRow("a colour, but longer than any colour") << "rgb(" + QString(30, ' ') + "1," + QString(30, ' ') + "2,"
                                                               + QString(30, ' ') + "3)";
    QTest::newRow("rgba") << "rgba(1, 2, 3, 0.5)";
    QTest::newRow("unknown name") << "notacolour";
    QTest::newRow("transparent") << "transparent";
    QTest::newRow("a colour in 4097 characters") << "#C86432" + QString(4090, ' ');
    QTest::newRow("name with a space") << "light blue";
    QTest::newRow("other digits") << QString::fromUtf8("rgb(\u0661, 0, 0)");
}

void TestColorText::rejected()
{
    QFETCH(QString, text);
    QVERIFY2(!Parse_Color_Text(text).has_value(), qPrintable(text));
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

QTEST_GUILESS_MAIN(TestColorText)
#include "tst_colortext.moc"
