// The loupe of a pick from the screen, apart from any X server: where it
// goes beside the pointer, and what it draws.
#include "../desktop/X11Loupe.h"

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
    // 3 × 3 cells of 10 px at ratio 1: a red column in the middle, the left
    // column off the screen.
    const TColor red = Pack_Color(255, 0, 0), blue = Pack_Color(0, 0, 255);
    const std::vector<std::optional<TColor>> cells = {std::nullopt, red, blue, std::nullopt, red,
                                                      blue,         std::nullopt, red, blue};
    const QImage image = Draw_Loupe(cells, 3, 10, 1.0);
    QCOMPARE(image.width(), 3 * 10 + 2);
    QVERIFY(image.height() > 3 * 10 + 2);
    QCOMPARE(image.pixelColor(1 + 15, 1 + 5), QColor(Qt::red));   // the top middle cell
    QCOMPARE(image.pixelColor(1 + 25, 1 + 25), QColor(Qt::blue)); // bottom right
    QCOMPARE(image.pixelColor(1 + 15, 1 + 15), QColor(Qt::red));  // the centre, inside its frame
    QCOMPARE(image.pixelColor(1 + 10, 1 + 15), QColor(Qt::black)); // the frame
    QCOMPARE(image.pixelColor(1 + 9, 1 + 15), QColor(Qt::white));
    // Off the screen: hatched, not one flat colour.
    QSet<QRgb> hatch;
    for (int y = 1; y < 11; ++y)
        for (int x = 1; x < 11; ++x)
            hatch.insert(image.pixel(x, y));
    QVERIFY(hatch.size() > 1);
    // The code is written in the strip under the cells.
    QSet<QRgb> strip;
    for (int y = 32; y < image.height() - 1; ++y)
        for (int x = 1; x < image.width() - 1; ++x)
            strip.insert(image.pixel(x, y));
    QVERIFY(strip.contains(qRgb(255, 255, 255)));
}

QTEST_MAIN(TestLoupe)
#include "tst_loupe.moc"
