// The loupe of a pick from the screen, apart from any X server: where it
// goes beside the pointer, and what it draws.
#include "../desktop/x11/X11Loupe.h"

#include <QGuiApplication>
#include <QTest>

class TestLoupe : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void picture();
};

void TestLoupe::placement_data()
{
    QTest::addColumn<QPoint>("hotspot");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QPoint>("expected");

    // Two monitors side by side, the right one taller and lower.
    const QRect left(0, 0, 1024, 768);
    const QRect right(1024, 0, 1280, 1024);
    const QSize size(137, 159);
    const int away = 7 + 12 + 1;
    QTest::newRow("middle: below and right") << QPoint(500, 400) << left << QPoint(500 + away, 400 + away);
    QTest::newRow("right edge: below, pushed left") << QPoint(1020, 400) << left << QPoint(1024 - size.width(), 400 + away);
    QTest::newRow("bottom edge: right, pushed up") << QPoint(500, 767) << left << QPoint(500 + away, 768 - size.height());
    QTest::newRow("bottom right corner: left, pushed up")
        << QPoint(1023, 767) << left << QPoint(1023 - away + 1 - size.width(), 768 - size.height());
    QTest::newRow("top left corner") << QPoint(0, 0) << left << QPoint(away, away);
    QTest::newRow("left edge of the right monitor stays on it")
        << QPoint(1024, 1000) << right << QPoint(1024 + away, 1024 - size.height());
    QTest::newRow("right edge of the left monitor does not spill over")
        << QPoint(1015, 10) << left << QPoint(1024 - size.width(), 10 + away);
}

void TestLoupe::placement()
{
    QFETCH(QPoint, hotspot);
    QFETCH(QRect, monitor);
    QFETCH(QPoint, expected);
    const int reach = 7;
    const QSize size(137, 159);
    const QRect placed = Place_Loupe(hotspot, reach, size, monitor, 12);
    QCOMPARE(placed.topLeft(), expected);
    QCOMPARE(placed.size(), size);
    QVERIFY(monitor.contains(placed));
    // Neither the pixels it magnifies nor their neighbours.
    QVERIFY(!placed.intersects(QRect(hotspot - QPoint(reach + 1, reach + 1), QSize(2 * reach + 3, 2 * reach + 3))));
}

void TestLoupe::picture()
{
    // 3 × 3 cells of 10 px at ratio 2: a red column in the middle, the left
    // column off the screen.
    const TColor red = Pack_Color(255, 0, 0), blue = Pack_Color(0, 0, 255);
    const std::vector<std::optional<TColor>> cells = {std::nullopt, red, blue, std::nullopt, red,
                                                      blue,         std::nullopt, red, blue};
    const TLoupePicture picture = Loupe_Picture(cells, 3, 10, 2.0);
    QCOMPARE(picture.Size, QSize(3 * 10 + 2, 3 * 10 + 2 + 40));
    // The strip's code is the hot spot's pixel, the middle cell, in a
    // square of 5 whose cells all differ.
    std::vector<std::optional<TColor>> numbered;
    for (int i = 0; i < 25; ++i)
        numbered.push_back(Pack_Color(i, 255 - i, 7 * i));
    QCOMPARE(Loupe_Picture(numbered, 5, 4, 1.0).Under, numbered[12]);
    QCOMPARE(picture.Strip, QRect(0, 31, 32, 41));

    // What shows at a point is the last fill over it.
    auto at = [&](QPoint point) {
        std::optional<TColor> shown = Pack_Color(1, 2, 3); // nothing drawn there
        for (const TLoupeFill &fill : picture.Fills) {
            if (fill.Rect.contains(point))
                shown = fill.Color;
        }
        return shown;
    };
    const TColor black = 0, white = Pack_Color(255, 255, 255);
    QCOMPARE(at({0, 0}), std::optional<TColor>(black));            // the border
    QCOMPARE(at({1 + 5, 1 + 5}), std::optional<TColor>());          // off the screen
    QCOMPARE(at({1 + 15, 1 + 5}), std::optional<TColor>(red));      // the top middle cell
    QCOMPARE(at({1 + 25, 1 + 25}), std::optional<TColor>(blue));    // bottom right
    // The centre, framed: white just outside it, black at its edge, the
    // colour inside, two device pixels in at ratio 2.
    QCOMPARE(at({1 + 9, 1 + 15}), std::optional<TColor>(white));
    QCOMPARE(at({1 + 11, 1 + 15}), std::optional<TColor>(black));
    QCOMPARE(at({1 + 12, 1 + 15}), std::optional<TColor>(red));
    QCOMPARE(at({1 + 17, 1 + 17}), std::optional<TColor>(red));
    for (const TLoupeFill &fill : picture.Fills) {
        QVERIFY(QRect(QPoint(0, 0), picture.Size).contains(fill.Rect));
        QVERIFY(!fill.Rect.intersects(picture.Strip));
    }

    // The code in the strip, white on black; none for a pixel off the screen.
    const QImage strip = Draw_Loupe_Strip(red, picture.Strip.size(), 2.0);
    QSet<QRgb> colours;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
            colours.insert(strip.pixel(x, y));
    QVERIFY(colours.contains(qRgb(255, 255, 255)));
    QVERIFY(colours.contains(qRgb(0, 0, 0)));
    QCOMPARE(Loupe_Strip_Text(Pack_Color(0x3A, 0x7B, 0xD5)), QStringLiteral("#3A7BD5"));
    QCOMPARE(Loupe_Strip_Text(std::nullopt), QString());
    const QImage blank = Draw_Loupe_Strip(std::nullopt, picture.Strip.size(), 2.0);
    QCOMPARE(blank.pixel(blank.width() / 2, blank.height() / 2), qRgb(0, 0, 0));
}

QTEST_MAIN(TestLoupe)
#include "tst_loupe.moc"
