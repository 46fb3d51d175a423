#include "painter/ColorPanel.h"
#include "platform/Image.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

namespace {

QRgb rgbOf(TColor color)
{
    const TChannels c = Unpack_Color(color);
    return qRgb(c.Red, c.Green, c.Blue);
}

QFont panelFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(21);
    font.setBold(true);
    return font;
}

} // namespace

class TestColorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsFrameFillAndCentredText_data();
    void paintsFrameFillAndCentredText();
    void secondCallLeavesNoTrace();
    void canvasBitmapIsCreatedOnceAtControlSize();
    void panelFontIsCourierOrItsMetricTwin();
};

void TestColorPanel::paintsFrameFillAndCentredText_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<uint>("color");
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("textColor");

    const QSize panel(201, 89);
    QTest::newRow("black gets white text") << panel << Pack_Color(0, 0, 0) << "\"#000000\"" << clWhite;
    QTest::newRow("white gets black text") << panel << Pack_Color(255, 255, 255) << "\"#FFFFFF\"" << clBlack;
    QTest::newRow("pure blue gets black text") << panel << Pack_Color(0, 0, 255) << "\"#0000FF\"" << clBlack;
    QTest::newRow("blue 192 gets white text") << panel << Pack_Color(0, 0, 192) << "\"#0000C0\"" << clWhite;
    QTest::newRow("orange") << panel << Pack_Color(255, 128, 0) << "\"#FF8000\"" << clBlack;
    QTest::newRow("odd sizes are centred too") << QSize(120, 41) << Pack_Color(25, 26, 230) << "\"#191AE6\"" << clBlack;
    QTest::newRow("a large panel") << QSize(320, 150) << Pack_Color(0, 51, 255) << "\"#0033FF\"" << clBlack;
}

void TestColorPanel::paintsFrameFillAndCentredText()
{
    QFETCH(QSize, size);
    QFETCH(uint, color);
    QFETCH(QString, text);
    QFETCH(uint, textColor);

    TImage image;
    image.resize(size);
    Draw_Color_Panel(image, color, text);
    const QImage bitmap = image.Bitmap().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(bitmap.size(), size);

    const int W = size.width();
    const int H = size.height();
    for (int x = 0; x < W; ++x) {
        QCOMPARE(bitmap.pixel(x, 0), qRgb(0, 0, 0));
        QCOMPARE(bitmap.pixel(x, H - 1), qRgb(0, 0, 0));
    }
    for (int y = 0; y < H; ++y) {
        QCOMPARE(bitmap.pixel(0, y), qRgb(0, 0, 0));
        QCOMPARE(bitmap.pixel(W - 1, y), qRgb(0, 0, 0));
    }

    // Inside the frame every pixel is the fill, except for the text's ink,
    // which stays within the text box placed at (W/2 - TW/2, H/2 - TH/2).
    const QFontMetrics metrics(panelFont());
    const int TW = metrics.horizontalAdvance(text);
    const int TH = metrics.height();
    const QRect textBox(W / 2 - TW / 2, H / 2 - TH / 2, TW, TH);
    QRect ink;
    int fullInk = 0;
    for (int y = 1; y < H - 1; ++y) {
        for (int x = 1; x < W - 1; ++x) {
            const QRgb pixel = bitmap.pixel(x, y);
            if (pixel == rgbOf(color))
                continue;
            QVERIFY2(textBox.contains(x, y),
                     qPrintable(QStringLiteral("stray pixel at %1,%2 outside the text box").arg(x).arg(y)));
            ink |= QRect(x, y, 1, 1);
            if (pixel == rgbOf(textColor))
                ++fullInk;
        }
    }
    QVERIFY2(fullInk > 100, "the text is not drawn in the expected colour");
    // Monospaced digits: the ink is centred on the panel within a pixel or two.
    QVERIFY(qAbs(ink.center().x() - W / 2) <= 2);
    QVERIFY(qAbs(ink.center().y() - H / 2) <= 3);
}

void TestColorPanel::secondCallLeavesNoTrace()
{
    TImage twice;
    twice.resize(201, 89);
    Draw_Color_Panel(twice, clWhite, QStringLiteral("\"#FFFFFF\" and more"));
    Draw_Color_Panel(twice, Pack_Color(0, 51, 255), QStringLiteral("\"#0033FF\""));

    TImage once;
    once.resize(201, 89);
    Draw_Color_Panel(once, Pack_Color(0, 51, 255), QStringLiteral("\"#0033FF\""));

    QCOMPARE(twice.Bitmap(), once.Bitmap());
}

void TestColorPanel::canvasBitmapIsCreatedOnceAtControlSize()
{
    TImage image;
    image.resize(201, 89);
    QVERIFY(image.Bitmap().isNull());
    TCanvas *first = &image.Canvas();
    QCOMPARE(image.Bitmap().size(), QSize(201, 89));

    // The bitmap stays with the control; the painter keeps reading the
    // control's size, and a later resize does not replace the bitmap.
    image.resize(100, 50);
    QCOMPARE(&image.Canvas(), first);
    QCOMPARE(image.Bitmap().size(), QSize(201, 89));
}

void TestColorPanel::panelFontIsCourierOrItsMetricTwin()
{
    const QFontInfo info(panelFont());
    QVERIFY2(info.family() == QLatin1String("Courier New") || info.family() == QLatin1String("Liberation Mono"),
             qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), 21);
    QVERIFY(info.bold());
}

QTEST_MAIN(TestColorPanel)
#include "tst_colorpanel.moc"
