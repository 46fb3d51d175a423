#include "painter/ColorPanel.h"
#include "forms/Quorvel_ColorUnit.h"

#include <QSet>
#include <QTest>

// Runs with QT_SCALE_FACTOR=2: the window doubles, and what it paints
// itself is drawn at the screen's resolution, not enlarged afterwards.
class TestHighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowIsTwiceItsSize();
    void panelIsPaintedAtDeviceResolution();
    void glyphsStaySharp();
};

void TestHighDpi::windowIsTwiceItsSize()
{
    TForm_Main form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), 2.0);
    QCOMPARE(form.size(), QSize(455, 325));
    QCOMPARE(form.grab().size(), QSize(910, 650));
}

void TestHighDpi::panelIsPaintedAtDeviceResolution()
{
    TForm_Main form;
    const QImage bitmap = form.Image_RGB->Bitmap();
    QCOMPARE(bitmap.size(), QSize(402, 178));
    QCOMPARE(bitmap.devicePixelRatio(), 2.0);
    QCOMPARE(bitmap.pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(bitmap.pixelColor(401, 177), QColor(Qt::black));

    // An enlarged 201 x 89 bitmap would repeat every pixel in 2 x 2 blocks;
    // text drawn at full resolution has edges inside such blocks.
    int splitBlocks = 0;
    for (int y = 2; y + 1 < bitmap.height() - 2; y += 2)
        for (int x = 2; x + 1 < bitmap.width() - 2; x += 2)
            splitBlocks += bitmap.pixel(x, y) != bitmap.pixel(x + 1, y + 1);
    QVERIFY2(splitBlocks > 20, qPrintable(QString::number(splitBlocks)));
}

void TestHighDpi::glyphsStaySharp()
{
    TForm_Main form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPixmap glyph = form.BitBtn_Copy_RGB->icon().pixmap(form.BitBtn_Copy_RGB->iconSize(), 2.0);
    QCOMPARE(glyph.size(), QSize(40, 40));
    // Only the glyph's own colours: no blended pixels from smooth scaling.
    const QImage image = glyph.toImage().convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() <= 5, qPrintable(QString::number(colours.size())));
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
