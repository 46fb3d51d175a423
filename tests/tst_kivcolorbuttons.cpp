/*
 * Checks a panel of eight colour buttons, first alone, then as built from a window description,
 * then in the main window. The first tests set its properties and compare the resulting size and
 * button positions, including when a size given from outside must survive a property being set.
 * The middle ones press the buttons and follow the colour from the pressed button into the panel's
 * last colour and its change signal, and also look at what is painted. The last ones follow a
 * click on to the main window's scroll bars, colour codes and preview. Each test builds its own
 * widgets, so none relies on another having run.
 */
#include "components/KivColorButtons.h"
#include "forms/Quorvel_ColorUnit.h"
#include "platform/Canvas.h"
#include "platform/SpeedButton.h"
#include "ui_StoredSize.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Qt Test runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot of the same name without that ending. Renaming one of a pair without the other
// leaves the test without its rows.
class TestKivColorButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void arrangement_data();
    void arrangement();
    void clamps_data();
    void clamps();
    void equalValueChangesNothing();
    void storedSizeStandsAnEqualOwnProperty_data();
    void storedSizeStandsAnEqualOwnProperty();
    void lastColorFiresNothing();
    void clickReportsColour();
    void pressSlideOffReleaseSetsNothing();
    void colourFillsMarginsToo();
    void buttonsShowDotsInTheirColours();
    void colourFollowsParentUntilSet();
    void descriptionKeepsStoredSize();

    void mainWindowSettings();
    void mainWindowButtons_data();
    void mainWindowButtons();
    void sameColourStillUpdatesOnce();
    void buttonsTakeNoFocus();
};

// Rows and columns follow the orientation's name, so cb2x4 is two rows of four, filled row by row.
// A button stands at margin + column * (width + spacing) across, and likewise down. The panel
// measures the buttons, the gaps between them and both margins, less one pixel each way.
void TestKivColorButtons::arrangement_data()
{
    // The orientation travels as a plain int and is cast back in the test. The other column types
    // must match the QFETCH types exactly, or the fetch fails at run time.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("positions");

    using K = TKivColorButtons;
    // Eight buttons of 24 make 192, and the panel is 191 wide. The last button starts at 168 and
    // so reaches one pixel past the panel's edge, which is the expected result here.
    QTest::newRow("1x8 defaults") << int(K::cb1x8) << 24 << 24 << 0 << 0 << QSize(191, 23)
                                  << QList<QPoint>{{0, 0}, {24, 0}, {48, 0}, {72, 0}, {96, 0}, {120, 0}, {144, 0}, {168, 0}};
    QTest::newRow("2x4 defaults") << int(K::cb2x4) << 24 << 24 << 0 << 0 << QSize(95, 47)
                                  << QList<QPoint>{{0, 0}, {24, 0}, {48, 0}, {72, 0}, {0, 24}, {24, 24}, {48, 24}, {72, 24}};
    QTest::newRow("4x2 defaults") << int(K::cb4x2) << 24 << 24 << 0 << 0 << QSize(47, 95)
                                  << QList<QPoint>{{0, 0}, {24, 0}, {0, 24}, {24, 24}, {0, 48}, {24, 48}, {0, 72}, {24, 72}};
    QTest::newRow("8x1 defaults") << int(K::cb8x1) << 24 << 24 << 0 << 0 << QSize(23, 191)
                                  << QList<QPoint>{{0, 0}, {0, 24}, {0, 48}, {0, 72}, {0, 96}, {0, 120}, {0, 144}, {0, 168}};
    QTest::newRow("main window's buttons") << int(K::cb1x8) << 34 << 30 << 0 << 0 << QSize(271, 29)
                                           << QList<QPoint>{{0, 0}, {34, 0}, {68, 0}, {102, 0}, {136, 0}, {170, 0}, {204, 0}, {238, 0}};
    QTest::newRow("main window's buttons in 2x4") << int(K::cb2x4) << 34 << 30 << 0 << 0 << QSize(135, 59)
                                                  << QList<QPoint>{{0, 0}, {34, 0}, {68, 0}, {102, 0}, {0, 30}, {34, 30}, {68, 30}, {102, 30}};
    // The margin counts on both sides: 192 + 2 * 4 - 1 = 199 across and 24 + 8 - 1 = 31 down, with
    // the first button at 4, 4.
    QTest::newRow("margin 4") << int(K::cb1x8) << 24 << 24 << 4 << 0 << QSize(199, 31)
                              << QList<QPoint>{{4, 4}, {28, 4}, {52, 4}, {76, 4}, {100, 4}, {124, 4}, {148, 4}, {172, 4}};
    // Spacing counts between buttons and not at the ends: 4 * 24 + 3 * 2 - 1 = 101 across, 2 * 24
    // + 2 - 1 = 49 down. The step from one button to the next is 26.
    QTest::newRow("spacing 2 in 2x4") << int(K::cb2x4) << 24 << 24 << 0 << 2 << QSize(101, 49)
                                      << QList<QPoint>{{0, 0}, {26, 0}, {52, 0}, {78, 0}, {0, 26}, {26, 26}, {52, 26}, {78, 26}};
}

void TestKivColorButtons::arrangement()
{
    QFETCH(int, orientation);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, margin);
    QFETCH(int, spacing);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, positions);

    TKivColorButtons buttons;
    // The panel is not resized by the test itself, so the size compared below comes from the
    // setters alone. Once the last setter has returned, size and positions must already be right,
    // without the panel being shown.
    buttons.SetOrientation(TKivColorButtonOrientation(orientation));
    buttons.SetButtonWidth(width);
    buttons.SetButtonHeight(height);
    buttons.SetMargin(margin);
    buttons.SetSpacing(spacing);
    QCOMPARE(buttons.size(), size);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(buttons.Button(i)->pos(), positions.at(i));
        QCOMPARE(buttons.Button(i)->size(), QSize(width, height));
    }
}

// Button width and height are held within 5 to 1024, margin and spacing to at most 1024. Zero is
// therefore a valid margin but becomes 5 as a button height. The row with 5 checks that the lower
// limit itself passes unchanged.
void TestKivColorButtons::clamps_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");

    QTest::newRow("width 3") << QByteArray("ButtonWidth") << 3 << 5;
    QTest::newRow("width 5") << QByteArray("ButtonWidth") << 5 << 5;
    QTest::newRow("width 2000") << QByteArray("ButtonWidth") << 2000 << 1024;
    QTest::newRow("height 0") << QByteArray("ButtonHeight") << 0 << 5;
    QTest::newRow("height 1025") << QByteArray("ButtonHeight") << 1025 << 1024;
    QTest::newRow("margin 2000") << QByteArray("Margin") << 2000 << 1024;
    QTest::newRow("margin 0") << QByteArray("Margin") << 0 << 0;
    QTest::newRow("spacing 65535") << QByteArray("Spacing") << 65535 << 1024;
}

void TestKivColorButtons::clamps()
{
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(int, stored);

    TKivColorButtons buttons;
    // setProperty returns true just for a property the class declares and a value it can convert.
    // A misspelt name would make a dynamic property and return false, so this check keeps the
    // comparison below from passing on such a property.
    QVERIFY(buttons.setProperty(property.constData(), value));
    QCOMPARE(buttons.property(property.constData()).toInt(), stored);
}

// A setter re-arranges the panel when the stored value changes, and re-arranging replaces whatever
// size the panel had. The odd size of 300 x 40 serves as a marker: while it stands, no
// re-arrangement has taken place.
void TestKivColorButtons::equalValueChangesNothing()
{
    TKivColorButtons buttons;
    buttons.resize(300, 40);
    buttons.SetCaption(QStringLiteral("l"));
    buttons.SetFontName(QStringLiteral("WingDings"));
    buttons.SetFontSize(10);
    buttons.SetButtonWidth(24);
    buttons.SetButtonHeight(3000); // clamps to 1024: a change
    QCOMPARE(buttons.size(), QSize(191, 1023));

    buttons.resize(300, 40);
    buttons.SetButtonHeight(1024);
    buttons.SetButtonHeight(5000); // clamps to the 1024 it holds: no change
    buttons.SetMargin(0);
    buttons.SetSpacing(0);
    buttons.SetOrientation(TKivColorButtons::cb1x8);
    // The two colours have no part in the layout, so even new values for them must leave the size
    // alone.
    buttons.SetColor(0x00FF00);
    buttons.SetLastColor(0xFF);
    QCOMPARE(buttons.size(), QSize(300, 40));

    // Texts compare exactly, case and all.
    buttons.SetFontName(QStringLiteral("Wingdings"));
    // The font name now differs from the stored one in the case of a single letter, and that is
    // enough to re-arrange: 8 * 24 - 1 = 191 across and 1024 - 1 = 1023 down.
    QCOMPARE(buttons.size(), QSize(191, 1023));
}

void TestKivColorButtons::storedSizeStandsAnEqualOwnProperty_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // As a window description applies them, each equal to the constructor's.
    QTest::newRow("Caption") << QByteArray("Caption") << QVariant(QStringLiteral("l"));
    QTest::newRow("FontSize") << QByteArray("FontSize") << QVariant::fromValue<uchar>(10);
    QTest::newRow("FontName") << QByteArray("FontName") << QVariant(QStringLiteral("WingDings"));
    QTest::newRow("ButtonWidth") << QByteArray("ButtonWidth") << QVariant::fromValue<ushort>(24);
    QTest::newRow("ButtonHeight") << QByteArray("ButtonHeight") << QVariant::fromValue<ushort>(24);
    QTest::newRow("Margin") << QByteArray("Margin") << QVariant::fromValue<ushort>(0);
    QTest::newRow("Spacing") << QByteArray("Spacing") << QVariant::fromValue<ushort>(0);
    QTest::newRow("Orientation") << QByteArray("Orientation") << QVariant::fromValue(TKivColorButtons::cb1x8);
    QTest::newRow("LastColor") << QByteArray("LastColor") << QVariant(0u);
    QTest::newRow("Color") << QByteArray("Color") << QVariant(uint(clYellow));
}

// Each row runs on a fresh panel, so one property that wrongly re-arranges is named by its row and
// not hidden by another.
void TestKivColorButtons::storedSizeStandsAnEqualOwnProperty()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    TKivColorButtons buttons;
    buttons.setGeometry(10, 20, 300, 40);
    QVERIFY(buttons.setProperty(property.constData(), value));
    QCOMPARE(buttons.geometry(), QRect(10, 20, 300, 40));
    // The buttons keep their default places and do not spread over the wider panel: the eighth is
    // still at 7 * 24 = 168.
    QCOMPARE(buttons.Button(7)->geometry(), QRect(168, 0, 24, 24));
}

// Setting the last colour from code, through the setter or the property, stores it silently. Only
// storing is tested here; the click test below covers the signal.
void TestKivColorButtons::lastColorFiresNothing()
{
    TKivColorButtons buttons;
    QSignalSpy changes(&buttons, &TKivColorButtons::OnChange);
    buttons.SetLastColor(0x00FFFF);
    buttons.setProperty("LastColor", 0xFF00FFu);
    QCOMPARE(buttons.LastColor(), TColor(0xFF00FF));
    QCOMPARE(changes.count(), 0);
}

void TestKivColorButtons::clickReportsColour()
{
    TKivColorButtons buttons;
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    QSignalSpy changes(&buttons, &TKivColorButtons::OnChange);
    QTest::mouseClick(buttons.Button(5), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    // The signal's argument is the panel and not the button pressed, so a receiver reads the
    // colour from the panel's LastColor or Tag, both of which hold it by then.
    QCOMPARE(changes.at(0).at(0).value<QObject *>(), &buttons);
    QCOMPARE(buttons.LastColor(), TColor(0xFF00FF));
    QCOMPARE(buttons.Tag, 0xFF00FF);
    // Momentary: after the click the button looks as it did before.
    QTest::mouseMove(&buttons, QPoint(2, 2));
    // The pointer is put at the same spot, away from this button, before each of the two pictures,
    // so that a hover look cannot make them differ.
    const QImage before = buttons.Button(4)->grab().toImage();
    QTest::mouseClick(buttons.Button(4), Qt::LeftButton);
    QTest::mouseMove(&buttons, QPoint(2, 2));
    QCOMPARE(buttons.Button(4)->grab().toImage(), before);
}

// The button starts at 168, so 30 pixels left of it is 138, which lies over the sixth button (120
// to 143). Neither the button pressed nor the one under the release may report a colour; white or
// magenta would both differ from the 0 expected at the end.
void TestKivColorButtons::pressSlideOffReleaseSetsNothing()
{
    TKivColorButtons buttons;
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    QSignalSpy changes(&buttons, &TKivColorButtons::OnChange);
    TSpeedButton *white = buttons.Button(7);
    QTest::mousePress(white, Qt::LeftButton, {}, white->rect().center());
    QTest::mouseMove(white, QPoint(-30, white->height() / 2));
    QTest::mouseRelease(white, Qt::LeftButton, {}, QPoint(-30, white->height() / 2));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(buttons.LastColor(), TColor(0));
}

void TestKivColorButtons::colourFillsMarginsToo()
{
    TKivColorButtons buttons;
    buttons.SetMargin(6);
    // A TColor holds red in its lowest byte: 0x0080FF is blue 0x00, green 0x80, red 0xFF, which is
    // why the QColor below lists the bytes the other way round.
    buttons.SetColor(0x0080FF); // orange
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    const QImage image = buttons.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // All four points lie in the 6 pixel margin, two at opposite corners, one at the left and one
    // at the top, so no button covers them.
    for (const QPoint at : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1), QPoint(3, image.height() / 2),
                            QPoint(image.width() / 2, 2)})
        QCOMPARE(QColor(image.pixel(at)), QColor(0xFF, 0x80, 0x00));
}

void TestKivColorButtons::buttonsShowDotsInTheirColours()
{
    TKivColorButtons buttons;
    buttons.SetFontSize(16);
    for (int i = 0; i < 8; ++i) {
        TSpeedButton *button = buttons.Button(i);
        QCOMPARE(button->FontColor(), TKivColorButtons::ButtonColors[i]);
        const QString text = button->text();
        QCOMPARE(text.size(), 1);
        // QFontInfo tells the family actually in use after font matching, while the font itself
        // would just repeat the name asked for. Without Wingdings the letter would show as a
        // letter, so the text must then be the black circle character.
        const bool symbolFont = QFontInfo(button->font()).family().compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0;
        QVERIFY2(symbolFont || text == QStringLiteral(u"\u25CF"), qPrintable(text));
        QVERIFY2(QFontMetrics(button->font()).inFont(text.at(0)), "the dot's font cannot draw it");
        // A size of 16 points at 96 dots to the inch is 16 * 96 / 72 = 21.3, taken as 21 pixels.
        QCOMPARE(button->font().pixelSize(), 21);
    }

    // As drawn: a round dot of the button's colour in the middle of each.
    buttons.SetButtonWidth(34);
    buttons.SetButtonHeight(30);
    buttons.show();
    QVERIFY(QTest::qWaitForWindowExposed(&buttons));
    for (int i = 0; i < 8; ++i) {
        const QImage image = buttons.Button(i)->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor colour = To_QColor(TKivColorButtons::ButtonColors[i]);
        // The rectangle starts null, and uniting a null rectangle with another gives the other, so
        // it grows from the first match to the box around all of them. Matching is exact, which
        // leaves out the blended pixels at the dot's edge.
        QRect dot;
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour) {
                    dot |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        // This comes before the checks on the box because with no match the box would be null and
        // its centre meaningless.
        QVERIFY2(count >= 40, qPrintable(QStringLiteral("button %1: %2 pixels of its colour").arg(i).arg(count)));
        QVERIFY2(qAbs(dot.center().x() - image.width() / 2) <= 2 && qAbs(dot.center().y() - image.height() / 2) <= 3,
                 qPrintable(QStringLiteral("button %1: dot at %2,%3").arg(i).arg(dot.center().x()).arg(dot.center().y())));
        // Round, not square: the corners of its box are not its colour.
        QVERIFY(image.pixelColor(dot.topLeft()) != colour);
        QVERIFY(qAbs(dot.width() - dot.height()) <= 1);
        // As large as the symbol font's dot at 21 px: about 16 px across.
        QVERIFY2(dot.width() >= 14 && dot.width() <= 16, qPrintable(QStringLiteral("button %1: dot %2 px across").arg(i).arg(dot.width())));
    }
}

// Until a colour is set, the panel reports its parent's window colour. After SetColor its own
// colour stands, even when the parent's palette changes later. The panel is freed by its parent at
// the end of the test.
void TestKivColorButtons::colourFollowsParentUntilSet()
{
    QWidget parent;
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(10, 20, 30));
    parent.setPalette(p);
    auto *buttons = new TKivColorButtons(&parent);
    QCOMPARE(buttons->Color(), Pack_Color(10, 20, 30));
    buttons->SetColor(clYellow);
    QCOMPARE(buttons->Color(), clYellow);
    p.setColor(QPalette::Window, QColor(40, 50, 60));
    parent.setPalette(p);
    QCOMPARE(buttons->Color(), clYellow);
}

void TestKivColorButtons::descriptionKeepsStoredSize()
{
    QWidget host;
    Ui::StoredSize description;
    description.setupUi(&host);
    // Only values equal to the constructor's: the stored size stands.
    QCOMPARE(description.Buttons->geometry(), QRect(10, 20, 300, 40));
    // A differing own property re-arranges after the stored size was set.
    QCOMPARE(description.Rearranged->geometry(), QRect(10, 80, 95, 59));
    QCOMPARE(description.Rearranged->Orientation(), TKivColorButtons::cb2x4);
}

void TestKivColorButtons::mainWindowSettings()
{
    TForm_Main form;
    TKivColorButtons *buttons = form.KivColorButtons1;
    QCOMPARE(buttons->parentWidget(), form.GroupBox3);
    // The size is what the arrangement gives for eight buttons of 34 x 30, 8 * 34 - 1 = 271 by 30
    // - 1 = 29. The right edge, 66 + 271 = 337, must meet that of the red scroll bar, so a change
    // to the button width moves it out of line.
    QCOMPARE(buttons->geometry(), QRect(66, 116, 271, 29));
    QCOMPARE(buttons->x() + buttons->width(), form.ScrollBar_Red->x() + form.ScrollBar_Red->width());
    QCOMPARE(int(buttons->FontSize()), 16);
    QCOMPARE(buttons->FontName(), QStringLiteral("WingDings"));
    QCOMPARE(buttons->Caption(), QStringLiteral("l"));
    QCOMPARE(int(buttons->ButtonWidth()), 34);
    QCOMPARE(int(buttons->ButtonHeight()), 30);
    QCOMPARE(buttons->Hint, QStringLiteral("Select a primary color"));
    // The hint is held as text on the panel but must not appear as a tool tip, neither on the
    // panel nor on a button.
    QVERIFY(buttons->toolTip().isEmpty());
    for (int i = 0; i < 8; ++i)
        QVERIFY(buttons->Button(i)->toolTip().isEmpty());
    QCOMPARE(buttons->Color(), From_QColor(form.GroupBox3->palette().color(QPalette::Window)));
}

void TestKivColorButtons::mainWindowButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");

    // The order is that of the button index, whose bits stand for red (4), green (2) and blue (1):
    // index 5 is red and blue, magenta. The quotation marks belong to the code the window
    // produces.
    const char *codes[] = {"\"#000000\"", "\"#0000FF\"", "\"#00FF00\"", "\"#00FFFF\"",
                           "\"#FF0000\"", "\"#FF00FF\"", "\"#FFFF00\"", "\"#FFFFFF\""};
    const char *names[] = {"black", "blue", "green", "cyan", "red", "magenta", "yellow", "white"};
    for (int i = 0; i < 8; ++i)
        QTest::newRow(names[i]) << i << codes[i];
}

void TestKivColorButtons::mainWindowButtons()
{
    QFETCH(int, index);
    QFETCH(QString, code);

    TForm_Main form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The buttons' channels are 0 or 255, so from these values every click has to move all three
    // scroll bars. The spy is made afterwards and does not count these moves.
    form.ScrollBar_Red->setValue(100);
    form.ScrollBar_Green->setValue(110);
    form.ScrollBar_Blue->setValue(120);

    QSignalSpy updates(&form, &TForm_Main::Updated);
    QTest::mouseClick(form.KivColorButtons1->Button(index), Qt::LeftButton);
    // Three scroll bars change, yet the window must report a single update.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(form.Code_RGB, code);
    QCOMPARE(form.Code_Safe, code);
    const TChannels c = Unpack_Color(TKivColorButtons::ButtonColors[index]);
    QCOMPARE(form.ScrollBar_Red->value(), c.Red);
    QCOMPARE(form.ScrollBar_Green->value(), c.Green);
    QCOMPARE(form.ScrollBar_Blue->value(), c.Blue);
    QCOMPARE(form.Label_Blue->text(), QStringLiteral("  %1").arg(c.Blue));
    const QImage panel = form.Image_RGB->Bitmap().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(From_QColor(panel.pixelColor(3, 3)), TKivColorButtons::ButtonColors[index]);
    // The flag must be down again once the click has been handled.
    QVERIFY(!form.Updating);
}

// The first click brings the scroll bars to 255. The second then changes no value, and a scroll
// bar emits valueChanged just on a change, so the one update counted has to come from the click
// itself.
void TestKivColorButtons::sameColourStillUpdatesOnce()
{
    TForm_Main form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.KivColorButtons1->Button(7), Qt::LeftButton);

    QSignalSpy updates(&form, &TForm_Main::Updated);
    QSignalSpy moves(form.ScrollBar_Red, &QScrollBar::valueChanged);
    QTest::mouseClick(form.KivColorButtons1->Button(7), Qt::LeftButton);
    QCOMPARE(updates.count(), 1);
    QCOMPARE(moves.count(), 0);
    QCOMPARE(form.Code_RGB, QStringLiteral("\"#FFFFFF\""));
}

void TestKivColorButtons::buttonsTakeNoFocus()
{
    TForm_Main form;
    form.show();
    // Waiting for the window to be active, not merely exposed, matters here: focusWidget() is null
    // while no window of the program is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // isAncestorOf() is false for the widget itself, so the checks below cover the buttons inside
    // the panel and this one covers the panel.
    QVERIFY(form.KivColorButtons1->focusPolicy() == Qt::NoFocus);
    for (int step = 0; step < 10; ++step) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QVERIFY2(!form.KivColorButtons1->isAncestorOf(focus), "a colour button took the focus by Tab");
        // The key goes to the widget that has the focus now, so each round moves one step along
        // the Tab order.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QTest::mouseClick(form.KivColorButtons1->Button(3), Qt::LeftButton);
    QVERIFY(!form.KivColorButtons1->isAncestorOf(QApplication::focusWidget()));
}

QTEST_MAIN(TestKivColorButtons)
#include "tst_kivcolorbuttons.moc"
