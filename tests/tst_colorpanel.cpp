/*
 * Checks the colour panel by drawing it twice: once with Draw_Color_Panel into a TImage, and once
 * with plain QPainter calls in expectedPanel, then comparing the pixels. The expected ink colour
 * comes from the table, so the choice between black and white text is tested along with the
 * layout. Further tests cover what stays behind between calls: earlier drawing, the bitmap that
 * the control creates on first use, and the font left set on its canvas.
 */
#include "painter/ColorPanel.h"
#include "platform/Image.h"
#include "Pixels.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QFontMetrics>
#include <QTest>

namespace {

// The panel's text face: "Courier New", or where it is missing its
// metric-compatible stand-in; 16 points at 96 dpi are 21 pixels.
QFont panelFont()
{
    const QString family = QFontDatabase::hasFamily(QStringLiteral("Courier New")) ? QStringLiteral("Courier New")
                                                                                 : QStringLiteral("Liberation Mono");
    QFont font(family);
    // A pixel size does not depend on the screen's resolution, as a point size would: 16 × 96 / 72
    // is 21.33, taken as 21.
    font.setPixelSize(21);
    font.setBold(true);
    return font;
}

// The panel drawn the plain way: fill, black outermost pixels, the text at
// (W/2 - TW/2, H/2 - TH/2) on a box of the fill colour.
QImage expectedPanel(QSize size, TColor fill, TColor ink, const QString &text)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(rgbOf(fill)));
    QPainter painter(&image);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the given width and height. At 201 wide, a width
    // of 200 covers columns 0 to 200; without the -1 the right and bottom edges would fall outside
    // the image.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    const QFont font = panelFont();
    const QFontMetrics metrics(font, &image);
    const int TW = metrics.horizontalAdvance(text);
    const int TH = metrics.height();
    // Each half is cut to a whole number on its own, and the order matters. A text 117 wide on a
    // panel of 120 starts at 60 - 58 = 2, where (120 - 117) / 2 would start it at 1 and every
    // glyph would differ.
    const QPoint origin(size.width() / 2 - TW / 2, size.height() / 2 - TH / 2);
    painter.setFont(font);
    painter.setPen(QColor(rgbOf(ink)));
    // drawText takes the baseline, while origin is the top of the text box, so the ascent is
    // added.
    painter.drawText(origin + QPoint(0, metrics.ascent()), text);
    return image;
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
    void drawsWithThePanelFont();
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
    QTest::newRow("dark grey gets white text") << panel << Pack_Color(110, 110, 110) << "\"#6E6E6E\"" << clWhite;
    QTest::newRow("light grey gets black text") << panel << Pack_Color(111, 111, 111) << "\"#6F6F6F\"" << clBlack;
    QTest::newRow("any text is drawn the same way") << panel << Pack_Color(0, 128, 0) << "Quorvel" << clWhite;
    const QSize odd(120, 41);
    QTest::newRow("odd size, near blue") << odd << Pack_Color(25, 26, 230) << "\"#191AE6\"" << clBlack;
    QTest::newRow("odd size, black") << odd << clBlack << "\"#000000\"" << clWhite;
    QTest::newRow("odd size, orange") << odd << Pack_Color(255, 128, 0) << "\"#FF8000\"" << clBlack;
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
    // Images of different formats compare as unequal even with the same colours, so the bitmap is
    // brought to the format of the expected image first.
    const QImage bitmap = image.Bitmap().convertToFormat(QImage::Format_RGB32);
    const QImage expected = expectedPanel(size, color, textColor, text);
    QCOMPARE(bitmap.size(), size);
    if (bitmap != expected) {
        const QString where = QDir::temp().filePath(QStringLiteral("panel-%1.png").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')));
        bitmap.save(where);
        expected.save(QString(where).replace(QLatin1String(".png"), QLatin1String("-expected.png")));
        QFAIL(qPrintable(QStringLiteral("the panel differs from the expected drawing; both saved beside %1").arg(where)));
    }
}

void TestColorPanel::secondCallLeavesNoTrace()
{
    TImage twice;
    twice.resize(201, 89);
    // The first text is the longer one and the first fill differs, so anything the second call
    // failed to paint over would show at the sides of its shorter text.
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
    // Sizing the control creates no bitmap; the first call of Canvas() does, at the size the
    // control has then.
    QVERIFY(image.Bitmap().isNull());
    TCanvas *first = &image.Canvas();
    QCOMPARE(image.Bitmap().size(), QSize(201, 89));

    // The bitmap stays with the control; the painter keeps reading the
    // control's size, and a later resize does not replace the bitmap.
    image.resize(100, 50);
    QCOMPARE(&image.Canvas(), first);
    QCOMPARE(image.Bitmap().size(), QSize(201, 89));
}

void TestColorPanel::drawsWithThePanelFont()
{
    TImage image;
    image.resize(201, 89);
    Draw_Color_Panel(image, clWhite, QStringLiteral("\"#FFFFFF\""));
    // 16 points bold at 96 pixels an inch; the metrics show which family
    // it resolved to.
    QCOMPARE(image.Canvas().Font.Size, 16);
    QCOMPARE(image.Canvas().Font.Style, int(TCanvas::fsBold));
    QCOMPARE(image.Canvas().TextHeight(QStringLiteral("x")), QFontMetrics(panelFont()).height());
    QCOMPARE(image.Canvas().TextWidth(QStringLiteral("\"#FFFFFF\"")),
             QFontMetrics(panelFont()).horizontalAdvance(QStringLiteral("\"#FFFFFF\"")));
}

// Fonts need a GUI application object, so this test cannot use the GUILESS main.
QTEST_MAIN(TestColorPanel)
#include "tst_colorpanel.moc"
