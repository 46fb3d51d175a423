/*
 * Drives the colour form and the about form with key and wheel events, then compares grabbed
 * pixels, signal counts, selections and the clipboard with expected values. A method ending in
 * _data fills a table, and QTest runs the method of the same name once per row. Tests of the
 * colour form get it from showMain, which keeps it for the class; tests of the about form build
 * their own on the stack. After each row cleanup drops the form and the palette, but the style
 * stays, so a test that names no style runs in the last one set.
 */
#include "forms/AboutUnit.h"
#include "forms/Quorvel_ColorUnit.h"

#include <QAbstractEventDispatcher>
#include <QClipboard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <memory>

// How the windows look and answer the keyboard and the wheel, in more than
// one Qt style: group box frames, the focus mark on a scroll bar, Enter on
// buttons, wheel steps, the memo's keyboard selection, dark palettes.
class TestLook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void groupBoxFrames_data();
    void groupBoxFrames();
    void groupBoxesFollowPaletteChange();
    void focusedBarIsMarked_data();
    void focusedBarIsMarked();
    void enterClicksFocusedButton_data();
    void enterClicksFocusedButton();
    void enterOnBarDoesNothing();
    void wheelSteps_data();
    void wheelSteps();
    void memoSelectsFromKeyboard();
    void memoReadableUnderDarkPalette_data();
    void memoReadableUnderDarkPalette();
    void memoTextFollowsTheDesktop_data();
    void memoTextFollowsTheDesktop();

private:
    TForm_Main *showMain(const QString &style = QString());
    // Owns the form under test. The raw pointer showMain hands out is good until cleanup resets
    // this, so tests must not delete it.
    std::unique_ptr<TForm_Main> main;
};

namespace {

// Styles that this Qt build lacks are left out, so no row asks for a style that cannot be set. The
// names are matched without regard to case.
QStringList stylesToTry()
{
    QStringList styles;
    for (const QString &name : {QStringLiteral("Fusion"), QStringLiteral("Windows")})
        if (QStyleFactory::keys().contains(name, Qt::CaseInsensitive))
            styles << name;
    return styles;
}

// Roles not set here, Dark and Light among them, keep what a default QPalette holds.
// groupBoxesFollowPaletteChange therefore takes its expected frame colours from this palette
// rather than from fixed numbers.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    p.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    p.setColor(QPalette::Base, QColor(0x23, 0x23, 0x23));
    p.setColor(QPalette::Text, QColor(0xDD, 0xDD, 0xDD));
    p.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
    p.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    return p;
}

// The contrast of the most distinct pixel in the image against its most
// common one (the background).
double textContrast(const QImage &image)
{
    // Forcing alpha to opaque makes pixels of equal colour share one count, whatever their alpha.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();
    // 1.0 is the ratio of a colour against itself, so an image of a single colour, or an empty
    // one, yields 1.0 and fails a readability limit. Taking the best pixel keeps the softened
    // edges of letters from lowering the result.
    double best = 1.0;
    const TColor bg = From_QColor(QColor(background));
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast_Ratio(From_QColor(QColor(it.key())), bg));
    return best;
}

} // namespace

void TestLook::cleanup()
{
    // The form goes first, so it is no longer there to react when the palette is put back.
    main.reset();
    QApplication::setPalette(QPalette());
}

TForm_Main *TestLook::showMain(const QString &style)
{
    // The style is set before the form is built, so the form is constructed and laid out in it.
    if (!style.isEmpty())
        QApplication::setStyle(style);
    main = std::make_unique<TForm_Main>();
    Form_Main = main.get();
    main->show();
    main->activateWindow();
    // Keyboard focus needs an active window. When activation times out the caller gets null and
    // must stop with QVERIFY; the form still belongs to main and goes in cleanup.
    if (!QTest::qWaitForWindowActive(main.get()))
        return nullptr;
    return main.get();
}

void TestLook::groupBoxFrames_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("box");
    // Each style is paired with each box, giving row names such as "Fusion GroupBox3". QTest turns
    // the plain character pointer into the QString that the column declares.
    for (const QString &style : stylesToTry())
        for (const char *box : {"GroupBox3", "GroupBox1", "GroupBox2"})
            QTest::newRow(qPrintable(style + QLatin1Char(' ') + QLatin1String(box))) << style << box;
}

void TestLook::groupBoxFrames()
{
    QFETCH(QString, style);
    QFETCH(QString, box);
    TForm_Main *form = showMain(style);
    QVERIFY(form);
    auto *groupBox = form->findChild<QGroupBox *>(box);
    QVERIFY(groupBox);
    // RGB32 makes each pixel opaque, so it can be compared directly with the value of
    // QColor::rgb().
    const QImage image = groupBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPalette palette = groupBox->palette();
    const QRgb window = palette.color(QPalette::Window).rgb();
    const QRgb dark = palette.color(QPalette::Dark).rgb();
    const QRgb light = palette.color(QPalette::Light).rgb();

    const QFontMetrics metrics(groupBox->font());
    const int captionHeight = metrics.height();
    // The caption is expected to start 8 pixels from the left. With a title 60 pixels wide it ends
    // at 68, and the line is checked from x = 70 on.
    const int captionRight = 8 + metrics.horizontalAdvance(groupBox->title());
    // The frame's top edge runs through the middle of the caption's height. At a height of 14 the
    // dark row is 7 and the light row 8, with plain window colour at rows 5 and 10.
    const int line = captionHeight / 2;
    // Guarantees at least three columns for the loop below, which would otherwise pass without
    // checking a pixel.
    QVERIFY2(captionRight + 4 < image.width() - 2, "the caption fills the whole box");

    // The top line runs inside the caption's band, right of the caption, and
    // left of it up to the caption's start; the caption's band is the window's.
    for (int x = captionRight + 2; x < image.width() - 2; ++x) {
        QCOMPARE(image.pixel(x, line), dark);
        QCOMPARE(image.pixel(x, line + 1), light);
        QCOMPARE(image.pixel(x, line - 2), window);
        QCOMPARE(image.pixel(x, line + 3), window);
    }
    QCOMPARE(image.pixel(3, line), dark);
    // The left edge is two columns wide, dark then light. It is sampled five rows below the top
    // line, clear of the corner.
    QCOMPARE(image.pixel(0, line + 5), dark);
    QCOMPARE(image.pixel(1, line + 5), light);
    int captionInk = 0;
    for (int x = 8; x < captionRight; ++x) {
        // Only dark directly above light counts as the frame line, since a letter may hold either
        // colour by itself.
        QVERIFY2(image.pixel(x, line) != dark || image.pixel(x, line + 1) != light,
                 qPrintable(QStringLiteral("the frame line runs through the caption at x = %1").arg(x)));
        // Counts the caption's pixels in the row just above the line. More than three must differ
        // from the window colour, which shows that the text was really drawn.
        captionInk += image.pixel(x, line - 1) != window;
    }
    QVERIFY2(captionInk > 3, "no caption in the band");
    QVERIFY(groupBox->font().bold());
    QCOMPARE(groupBox->font().pixelSize(), 11);
}

void TestLook::groupBoxesFollowPaletteChange()
{
    TForm_Main *form = showMain();
    QVERIFY(form);
    QGroupBox *groupBox = form->GroupBox1;
    groupBox->grab(); // drawn once in the light palette
    // The palette is set on the form, not on the box, so the box has to pick it up by inheritance
    // and redraw in it.
    form->setPalette(darkPalette());
    const QImage image = groupBox->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int line = QFontMetrics(groupBox->font()).height() / 2;
    // Four pixels from the right edge, on the stretch of line beyond the caption.
    const int x = image.width() - 4;
    QCOMPARE(image.pixel(x, line), darkPalette().color(QPalette::Dark).rgb());
    QCOMPARE(image.pixel(x, line + 1), darkPalette().color(QPalette::Light).rgb());
    QCOMPARE(image.pixel(x, line - 2), darkPalette().color(QPalette::Window).rgb());
}

void TestLook::focusedBarIsMarked_data()
{
    QTest::addColumn<QString>("style");
    for (const QString &style : stylesToTry())
        QTest::newRow(qPrintable(style)) << style;
}

void TestLook::focusedBarIsMarked()
{
    QFETCH(QString, style);
    TForm_Main *form = showMain(style);
    QVERIFY(form);
    // Focus may arrive only after some events have run, so this waits for it. The red bar is
    // expected to get it first.
    QTRY_COMPARE(QApplication::focusWidget(), form->ScrollBar_Red);
    auto look = [](QWidget *bar) { return bar->grab().toImage(); };
    QVERIFY(look(form->ScrollBar_Red) != look(form->ScrollBar_Green));
    // The two unfocused bars serve as the control: since they look the same, the difference seen
    // on the focused one comes from the focus.
    QCOMPARE(look(form->ScrollBar_Green), look(form->ScrollBar_Blue));

    QTest::keyClick(form->ScrollBar_Red, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->ScrollBar_Green);
    QVERIFY(look(form->ScrollBar_Green) != look(form->ScrollBar_Red));
    QCOMPARE(look(form->ScrollBar_Red), look(form->ScrollBar_Blue));
    // Steady: nothing pending or scheduled takes the mark away again, as a
    // blinking mark's timer would.
    const QImage marked = look(form->ScrollBar_Green);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Covers timers started on the bar itself; the loop after it covers QTimer objects among its
    // children.
    QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(form->ScrollBar_Green).isEmpty());
    for (const QTimer *timer : form->ScrollBar_Green->findChildren<QTimer *>())
        QVERIFY2(!timer->isActive(), qPrintable(timer->objectName()));
    QCOMPARE(look(form->ScrollBar_Green), marked);
}

void TestLook::enterClicksFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("copied");

    const int none = Qt::NoModifier;
    // The test sets red to 200 first, which is C8 in hex. Copy Safe gives CC, or 204, the multiple
    // of 51 nearest to 200. Green and blue stay at 0.
    QTest::newRow("Enter on Copy RGB") << "BitBtn_Copy_RGB" << int(Qt::Key_Return) << none << "\"#C80000\"";
    // A real keypad Enter carries the keypad modifier.
    QTest::newRow("keypad Enter on Copy Safe") << "BitBtn_Copy_Safe" << int(Qt::Key_Enter) << int(Qt::KeypadModifier)
                                               << "\"#CC0000\"";
    QTest::newRow("Enter without the keypad modifier") << "BitBtn_Copy_Safe" << int(Qt::Key_Enter) << none
                                                       << "\"#CC0000\"";
    QTest::newRow("Space on Copy Safe") << "BitBtn_Copy_Safe" << int(Qt::Key_Space) << none << "\"#CC0000\"";
    // An empty text means that nothing is to be copied; the test then checks that the window has
    // closed.
    QTest::newRow("Enter on Close") << "BitBtn_Close" << int(Qt::Key_Return) << none << "";
}

void TestLook::enterClicksFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, copied);
    TForm_Main *form = showMain();
    QVERIFY(form);
    form->ScrollBar_Red->setValue(200);
    auto *target = form->findChild<QPushButton *>(button);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    // Several rows expect the same code, so without this a text left by an earlier row could pass
    // for a fresh copy.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QSignalSpy clicks(target, &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Exactly one click: a key handled both by the button and by the form would show up here as
    // two.
    QCOMPARE(clicks.count(), 1);
    if (!copied.isEmpty())
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    else
        QVERIFY(!form->isVisible());
}

void TestLook::enterOnBarDoesNothing()
{
    TForm_Main *form = showMain();
    QVERIFY(form);
    form->ScrollBar_Green->setValue(40);
    form->ScrollBar_Green->setFocus(Qt::TabFocusReason);
    // Attached after setValue, so the update caused by preparing the bar is not counted.
    QSignalSpy updates(form, &TForm_Main::Updated);
    QTest::keyClick(form->ScrollBar_Green, Qt::Key_Return);
    QTest::keyClick(form->ScrollBar_Green, Qt::Key_Enter);
    QCOMPARE(updates.count(), 0);
    QCOMPARE(form->ScrollBar_Green->value(), 40);
    QVERIFY(form->isVisible());
}

void TestLook::wheelSteps_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QList<QPoint>>("notches");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("updates");
    QTest::addColumn<bool>("inverted");

    // Qt gives wheel angles in eighths of a degree, and 120 is one notch of a common mouse. A
    // negative y turns the wheel down, which raises the value here.
    const QList<QPoint> down{{0, -120}};
    const QList<QPoint> up{{0, 120}};
    const int none = Qt::NoModifier;
    QTest::newRow("down on red") << "ScrollBar_Red" << down << none << 101 << 1 << false;
    QTest::newRow("up on green") << "ScrollBar_Green" << up << none << 99 << 1 << false;
    QTest::newRow("right on blue") << "ScrollBar_Blue" << QList<QPoint>{{-120, 0}} << none << 101 << 1 << false;
    QTest::newRow("left on blue") << "ScrollBar_Blue" << QList<QPoint>{{120, 0}} << none << 99 << 1 << false;
    // With Shift or Ctrl a notch moves a page of 16: 100 becomes 116 going down and 84 going up.
    QTest::newRow("shift down pages") << "ScrollBar_Red" << down << int(Qt::ShiftModifier) << 116 << 1 << false;
    QTest::newRow("ctrl up pages") << "ScrollBar_Green" << up << int(Qt::ControlModifier) << 84 << 1 << false;
    // One event carrying two notches must still report each step, hence two updates for the move
    // from 100 to 102.
    QTest::newRow("two notches, two updates") << "ScrollBar_Red" << QList<QPoint>{{0, -240}} << none << 102 << 2 << false;
    // The first half notch moves nothing but has to be remembered; the second completes 120 and
    // gives the single step.
    QTest::newRow("half notches add up") << "ScrollBar_Red" << QList<QPoint>{{0, -60}, {0, -60}} << none << 101 << 1 << false;
    // Two events of one page each: 100, 116, 132, with one update per event.
    QTest::newRow("clamped at the end") << "ScrollBar_Red" << QList<QPoint>{{0, -120}, {0, -120}}
                                        << int(Qt::ShiftModifier) << 132 << 2 << false;
    // Natural scrolling: as Qt's own sliders take it, the other way round.
    QTest::newRow("inverted up moves down") << "ScrollBar_Red" << up << none << 101 << 1 << true;
    QTest::newRow("inverted down moves up") << "ScrollBar_Red" << down << none << 99 << 1 << true;
}

void TestLook::wheelSteps()
{
    QFETCH(QString, bar);
    QFETCH(QList<QPoint>, notches);
    QFETCH(int, modifiers);
    QFETCH(int, expected);
    QFETCH(int, updates);
    QFETCH(bool, inverted);

    TForm_Main *form = showMain();
    QVERIFY(form);
    auto *target = form->findChild<QScrollBar *>(bar);
    // Set before the spy is attached, so only the wheel's own updates are counted.
    target->setValue(100);
    QSignalSpy spy(form, &TForm_Main::Updated);
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    for (const QPoint &angle : notches) {
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                          Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, inverted);
        QApplication::sendEvent(target, &wheel);
        if (inverted) {
            // Qt's own slider, too, turns an inverted notch the other way.
            auto moved = [&](bool invertedNotch) {
                // A new slider for each call carries over no part of a notch, and at 100 it has
                // room to move both ways.
                QSlider plain(Qt::Horizontal);
                plain.setRange(0, 255);
                plain.setValue(100);
                QWheelEvent same(at, at, QPoint(), angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                                 invertedNotch);
                QApplication::sendEvent(&plain, &same);
                return plain.value() - 100;
            };
            // Only the directions are compared, because the size of the slider's step depends on
            // the desktop's wheel settings.
            QCOMPARE(moved(true), -moved(false));
        }
    }
    QCOMPARE(target->value(), expected);
    QCOMPARE(spy.count(), updates);
}

void TestLook::memoSelectsFromKeyboard()
{
    TForm_About about;
    about.show();
    about.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    TMemo *memo = about.Memo_Main;
    memo->setFocus(Qt::TabFocusReason);
    // Going to the end first makes Ctrl+Home a real move, so the test shows that plain cursor keys
    // work in the read-only memo.
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("Quorvel"));
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Quorvel"));
    // Moving without Shift drops the selection, so the next one starts fresh at the head of the
    // second line.
    QTest::keyClick(memo, Qt::Key_Down);
    QTest::keyClick(memo, Qt::Key_Home);
    QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("Ve"));
    QTest::keyClick(memo, Qt::Key_Return);
    QVERIFY(about.isVisible());
    QVERIFY(memo->isReadOnly());
    // Had Return been taken as typing, it would have replaced the selected "Ve" with a line break
    // and made 23 lines.
    QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')).size(), 22);
}

void TestLook::memoReadableUnderDarkPalette_data()
{
    // The two rows cover separate paths: a palette found when the form is built, and one that
    // changes under a finished form.
    QTest::addColumn<bool>("darkBeforeCreation");
    QTest::newRow("dark from the start") << true;
    QTest::newRow("turned dark while running") << false;
}

void TestLook::memoReadableUnderDarkPalette()
{
    QFETCH(bool, darkBeforeCreation);
    if (darkBeforeCreation)
        QApplication::setPalette(darkPalette());
    TForm_About about;
    if (!darkBeforeCreation)
        QApplication::setPalette(darkPalette());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage memo = about.Memo_Main->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The memo's background stays silver even in a dark palette. The dark palette's own text
    // colour, DDDDDD, would reach only about 1.3:1 on it, which is why the contrast is measured
    // next.
    QCOMPARE(memo.pixelColor(2, 2), QColor(0xC0, 0xC0, 0xC0));
    const double contrast = textContrast(memo);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
    // The desktop's own colours stay where the description does not fix one.
    QCOMPARE(about.Label1->palette().color(QPalette::WindowText), darkPalette().color(QPalette::WindowText));
}

void TestLook::memoTextFollowsTheDesktop_data()
{
    QTest::addColumn<QColor>("desktopText");
    QTest::addColumn<QColor>("shown");
    // Readable on silver: the desktop's colour as it is.
    QTest::newRow("navy") << QColor(0x00, 0x00, 0x80) << QColor(0x00, 0x00, 0x80);
    // 3.85:1 on silver, under the 4.5:1 a text needs: black instead.
    QTest::newRow("grey of 3.85:1") << QColor(0x59, 0x59, 0x59) << QColor(Qt::black);
}

void TestLook::memoTextFollowsTheDesktop()
{
    QFETCH(QColor, desktopText);
    QFETCH(QColor, shown);
    QPalette first = QApplication::palette();
    // Maroon has about 6:1 on silver, so the memo shows it unchanged. Starting from it proves that
    // the colour checked at the end came from the later change.
    first.setColor(QPalette::Text, QColor(0x80, 0x00, 0x00));
    QApplication::setPalette(first);
    TForm_About about;
    QCOMPARE(about.Memo_Main->palette().color(QPalette::Text), QColor(0x80, 0x00, 0x00));
    // The desktop's text colour changes while the program runs.
    QPalette changed = first;
    changed.setColor(QPalette::Text, desktopText);
    // The memo is checked straight away, with no event loop in between, so the new colour must be
    // in place when this call returns.
    QApplication::setPalette(changed);
    QCOMPARE(about.Memo_Main->palette().color(QPalette::Text), shown);
}

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
QTEST_MAIN(TestLook)
#include "tst_look.moc"
