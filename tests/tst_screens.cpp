#include "forms/Quorvel_ColorUnit.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

// Runs on two offscreen screens, the second of pixel ratio 2
// (fixtures/two-screens.json): a window moved between them is drawn sharp
// on each.
class TestScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void panelsFollowTheScreensPixelRatio();
};

void TestScreens::panelsFollowTheScreensPixelRatio()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    TForm_Main form;
    form.move(100, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Set_Color(Pack_Color(0x3A, 0x7B, 0xD5));
    QCOMPARE(form.Image_RGB->Bitmap().devicePixelRatio(), 1.0);

    form.move(1024 + 100, 100);
    QTRY_COMPARE(form.windowHandle()->screen()->name(), QStringLiteral("dense"));
    for (TImage *panel : {form.Image_RGB, form.Image_Safe}) {
        QTRY_COMPARE(panel->Bitmap().devicePixelRatio(), 2.0);
        const QImage &bitmap = panel->Bitmap();
        QCOMPARE(bitmap.size(), QSize(402, 178));
        // Drawn again, not left blank: its frame and its colour.
        QCOMPARE(bitmap.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(bitmap.pixelColor(10, 10), panel == form.Image_RGB ? QColor(0x3A, 0x7B, 0xD5) : QColor(0x33, 0x66, 0xCC));
    }
    const QPixmap glyph = form.BitBtn_Copy_RGB->icon().pixmap(form.BitBtn_Copy_RGB->iconSize(), 2.0);
    QCOMPARE(glyph.size(), QSize(40, 40));

    // The group boxes are drawn again too: a caption drawn at ratio 1 and
    // enlarged would repeat every pixel in 2 x 2 blocks; drawn at 2 its
    // glyphs have edges inside them.
    const QImage box = form.GroupBox3->grab(QRect(0, 0, 120, 14)).toImage();
    QCOMPARE(box.devicePixelRatio(), 2.0);
    int splitBlocks = 0;
    for (int y = 0; y + 1 < box.height(); y += 2)
        for (int x = 0; x + 1 < box.width(); x += 2)
            splitBlocks += box.pixel(x, y) != box.pixel(x + 1, y + 1) || box.pixel(x, y) != box.pixel(x + 1, y);
    QVERIFY2(splitBlocks > 20, qPrintable(QString::number(splitBlocks)));
}

QTEST_MAIN(TestScreens)
#include "tst_screens.moc"
