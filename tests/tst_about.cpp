/*
 * Drives the About window and its main window through real widgets, and checks geometry, fonts,
 * pictures, keys, focus and modal behaviour. init builds both windows anew for each test, and for
 * each data row, and publishes them through the globals Form_Main and Form_About; cleanup clears
 * those and destroys the windows. Tests of modal use go through showModal, which clicks the main
 * window's button and runs the test's steps inside the nested event loop. Tests of look and layout
 * show the window without a modal loop and hide it again. Expected places come partly from the
 * form's .ui description and partly from numbers written here.
 */
#include "forms/AboutUnit.h"
#include "forms/Quorvel_ColorUnit.h"
#include "platform/SpeedButton.h"

#include "UiDescription.h"

#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QAccessible>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class TestAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowSettings();
    void controls_data();
    void controls();
    void memoLinesAndLook();
    void okButton();
    void biggerKeepsPlacesSmallerScrolls();
    void labels_data();
    void labels();
    void picturesSizeThemselves();
    void picturesShownOnScreen();

    void keys_data();
    void keys();
    void closeBoxCancels();
    void mainWindowBlockedWhileOpen();
    void reopensWhereLeftWithFocusKept();
    void madeOnFirstUseAsADialogOfTheMainWindow();

private:
    // Shows the About window modally through the main window's button, runs
    // whileOpen once it is up and returns the modal result.
    int showModal(const std::function<void()> &whileOpen);

    // Both windows are owned here, and the globals only point at them. main is declared first, so
    // the About window is destroyed before it even without cleanup.
    std::unique_ptr<TForm_Main> main;
    std::unique_ptr<TForm_About> about;
};

// The main window's About button works on whatever Form_About points at, so the global has to be
// set before a test clicks it. Waiting until the main window is active lets later focus and modal
// checks start from a known state.
void TestAbout::init()
{
    main = std::make_unique<TForm_Main>();
    Form_Main = main.get();
    about = std::make_unique<TForm_About>();
    Form_About = about.get();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main.get()));
}

// The globals are cleared first, so that nothing can reach a window through them while it is being
// destroyed. Resetting main does nothing if a test has already destroyed it.
void TestAbout::cleanup()
{
    Form_About = nullptr;
    Form_Main = nullptr;
    about.reset();
    main.reset();
}

// The click does not return until the About window closes, so whileOpen has to close it before it
// ends. If it does not, or if the window never becomes active and whileOpen is not run, the timer
// closes the window after 30 seconds with -1.
int TestAbout::showModal(const std::function<void()> &whileOpen)
{
    // Stays -1 if the window never reports a result. QDialog's own codes are 0 for Rejected and 1
    // for Accepted, so -1 cannot be taken for either.
    int result = -1;
    // Never leave a test hanging in the modal loop; gone with this call, so
    // it cannot close a later test's window.
    QTimer safety;
    safety.setSingleShot(true);
    safety.setInterval(30000);
    connect(&safety, &QTimer::timeout, about.get(), [this] { about->done(-1); });
    // Queued before the click, because the click blocks: the zero timer fires once the modal loop
    // processes events. The 30 seconds count from that moment.
    QTimer::singleShot(0, this, [&] {
        safety.start();
        if (QTest::qWaitForWindowActive(about.get()))
            whileOpen();
    });
    // The connection removes itself after one result, so a second showModal in the same test does
    // not write to this call's local variable.
    connect(about.get(), &QDialog::finished, this, [&result](int r) { result = r; }, Qt::SingleShotConnection);
    QTest::mouseClick(main->BitBtn_About, Qt::LeftButton);
    return result;
}

void TestAbout::windowSettings()
{
    QVERIFY(about->isHidden());
    QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvel"));
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // QWIDGETSIZE_MAX is Qt's default, so this checks that no upper limit has been put on the
    // window's size.
    QCOMPARE(about->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(about->font().pixelSize(), 11);
    QCOMPARE(main->BitBtn_About->geometry(), QRect(360, 16, 89, 33));
    QCOMPARE(main->BitBtn_About->text(), QStringLiteral("About"));
    QVERIFY(main->BitBtn_About->font().bold());
}

// Each control of the client area where the description puts it.
void TestAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // The rows are read from the form's description at run time, so a control moved there is
    // checked at its new place without a change here.
    const QHash<QString, TUiControl> described = Read_Ui_Controls(QStringLiteral(QUORVEL_SOURCE_DIR "/forms/AboutUnit.ui"));
    int rows = 0;
    QStringList names = described.keys();
    // A QHash gives its keys in no fixed order; sorting keeps the rows in the same order from run
    // to run.
    names.sort();
    for (const QString &name : names) {
        if (described[name].Parent == QLatin1String("ClientArea")) {
            QTest::newRow(qPrintable(name)) << name << described[name].Geometry;
            ++rows;
        }
    }
    // Without this, a description that could not be read, or a renamed ClientArea, would leave
    // controls() with nothing to compare.
    QVERIFY2(rows > 0, "the description's client area holds no control");
}

void TestAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto *widget = about->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name + QLatin1String(" is missing")));
    // A widget's geometry is relative to its parent, so the numbers on the next line mean the same
    // as the description's only if the parent is ClientArea.
    QCOMPARE(widget->parentWidget(), about->ClientArea);
    QCOMPARE(widget->geometry(), geometry);
}

void TestAbout::memoLinesAndLook()
{
    // Wrapping at the widget's width does not add line breaks to the plain text, so these 22 are
    // the lines as stored, whatever the font or the memo's width.
    const QStringList lines = about->Memo_Main->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines.at(0), QStringLiteral("Quorvel"));
    QCOMPARE(lines.at(1), QStringLiteral("Version 1.0"));
    QVERIFY(lines.at(2).contains(QLatin1String("2026")));
    QVERIFY(lines.at(3).contains(QLatin1String("rights")));
    QVERIFY(lines.at(4).isEmpty());
    QVERIFY(lines.at(5).contains(QLatin1String("16,777,216")));
    QVERIFY(lines.at(17).isEmpty());
    QVERIFY(lines.at(18).contains(QLatin1String("256 colours")));

    TMemo *memo = about->Memo_Main;
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(memo->font().bold());
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    QCOMPARE(memo->viewport()->grab().toImage().pixelColor(2, 2), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(about->Image2->Bitmap().pixelColor(0, 0), QColor(0xC0, 0xC0, 0xC0));
    about->hide();
}

void TestAbout::okButton()
{
    TBitBtn *ok = about->BitBtn1;
    // QDialog can itself make a button the default when it is shown. Asking before the first show
    // proves that the form set it.
    QVERIFY2(ok->isDefault(), "OK is the default before the window is first shown");
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->ModalResult(), int(QDialog::Accepted));
    QCOMPARE(ok->iconSize(), QSize(20, 20));
    const QImage normal = ok->icon().pixmap(20, 20, QIcon::Normal).toImage();
    const QImage disabled = ok->icon().pixmap(20, 20, QIcon::Disabled).toImage();
    // The icon's bottom left corner has to be transparent, while the point (7, 15) lies in the
    // check mark: green when enabled, grey when disabled.
    QCOMPARE(normal.pixelColor(0, 19).alpha(), 0);
    QCOMPARE(normal.pixelColor(7, 15), QColor(0, 128, 0));
    QCOMPARE(disabled.pixelColor(7, 15), QColor(128, 128, 128));
    QVERIFY(ok->font().bold());
    // On screen: the green check mark left of the caption, no olive round it.
    const QImage shown = ok->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int green = 0;
    int olive = 0;
    // Starts at the full width, so that any green pixel lowers it, and a picture with no green
    // could not pass the check for the left half.
    int firstGreen = shown.width();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c == QColor(0, 128, 0)) {
                ++green;
                firstGreen = qMin(firstGreen, x);
            }
            olive += c == QColor(128, 128, 0);
        }
    }
    QVERIFY2(green > 10, qPrintable(QString::number(green)));
    QCOMPARE(olive, 0);
    QVERIFY(firstGreen < shown.width() / 2);
    about->hide();
}

// The controls keep their places at any window size; only the client area grows, and scroll bars
// appear once it no longer fits. Resizes and state changes may arrive through the event loop,
// hence the checks that retry.
void TestAbout::biggerKeepsPlacesSmallerScrolls()
{
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    QCOMPARE(about->frameGeometry().size(), QSize(482, 288));
    about->resize(800, 600);
    QTRY_COMPARE(about->ClientArea->size(), QSize(800, 600));
    QCOMPARE(about->BitBtn1->geometry(), QRect(8, 224, 89, 33));
    QVERIFY(!about->ScrollBox->verticalScrollBar()->isVisible());
    // At 150 high the OK button, which ends at 224 + 33 = 257, no longer fits, so the vertical bar
    // has to appear.
    about->resize(300, 150);
    QTRY_VERIFY(about->ScrollBox->verticalScrollBar()->isVisible());
    // Sizeable, it may be maximised, unlike the main window.
    about->showMaximized();
    QTRY_VERIFY(about->windowHandle()->windowStates() & Qt::WindowMaximized);
    QTRY_VERIFY(about->width() > 482);
    about->showNormal();
    QTRY_COMPARE(about->windowHandle()->windowStates(), Qt::WindowNoState);
    // Back at 300 wide, the memo's right edge at 88 + 377 = 465 lies outside the view. Its
    // geometry is relative to its parent, so scrolling would not change the numbers compared next.
    QVERIFY(about->ScrollBox->horizontalScrollBar()->isVisible());
    QCOMPARE(about->Memo_Main->geometry(), QRect(88, 8, 377, 169));
    about->hide();
}

// The last column serves twice: as the label's word wrap setting and as whether its text really
// takes more than one line when drawn.
void TestAbout::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("wraps");

    QTest::newRow("notice of authorship") << "Label1" << 16 << false;
    QTest::newRow("terms") << "Label2" << 11 << true;
}

void TestAbout::labels()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, wraps);

    auto *label = about->findChild<QLabel *>(name);
    QVERIFY(label);
    // QFontInfo tells which font was really matched, not the one asked for, so the list also holds
    // the substitutes accepted where the first is not installed.
    const QFontInfo info(label->font());
    QVERIFY2(QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"}).contains(info.family()),
             qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), pixelSize);
    QVERIFY(info.bold());
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(label->wordWrap(), wraps);

    // As drawn: centred in the label, on one line or on more.
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The corner pixel stands for the background, which needs the text to stay clear of it.
    // Whatever differs from it counts as ink.
    const QRgb background = image.pixel(0, 0);
    // Grows to the smallest rectangle round all the ink; it stays empty if nothing was drawn, and
    // then its centre would mean nothing.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(qAbs(ink.center().x() - image.width() / 2) <= 3, qPrintable(QString::number(ink.center().x())));
    // Adding half a line before dividing rounds to the nearest count of lines. With a spacing of
    // 13, ink 9 high gives (9 + 6) / 13 = 1, and ink 22 high gives 28 / 13 = 2.
    const int lines = (ink.height() + QFontMetrics(label->font()).lineSpacing() / 2) / QFontMetrics(label->font()).lineSpacing();
    QCOMPARE(lines > 1, wraps);
    about->hide();
}

void TestAbout::picturesSizeThemselves()
{
    // The stored geometry of a picture that sizes itself gives way to the picture's size.
    const QString picture = QStringLiteral(QUORVEL_FIXTURES "/Picture20x10.xpm");
    TImage image;
    image.setGeometry(8, 8, 70, 59);
    image.SetAutoSize(true);
    image.SetPicture(picture);
    QCOMPARE(image.geometry(), QRect(8, 8, 20, 10));
    QCOMPARE(image.Bitmap().pixelColor(0, 0), QColor(0xFF, 0, 0));

    // Without automatic sizing the picture leaves the size alone. Switching it on afterwards
    // applies to the picture already loaded, so the two setters work in either order.
    TImage fixed;
    fixed.resize(70, 59);
    fixed.SetPicture(picture);
    QCOMPARE(fixed.size(), QSize(70, 59));
    fixed.SetAutoSize(true);
    QCOMPARE(fixed.size(), QSize(20, 10));

    QCOMPARE(about->Image1->size(), QSize(70, 59));
    QCOMPARE(about->Image2->size(), QSize(70, 70));
}

void TestAbout::picturesShownOnScreen()
{
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    QCOMPARE(QAccessible::queryAccessibleInterface(about.get())->role(), QAccessible::Dialog);
    // Widget coordinates are used below as pixel positions in this image, which agree at a device
    // pixel ratio of 1. Both images are converted to RGB32 so that their pixels compare as plain
    // values.
    const QImage window = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (TImage *picture : {about->Image1, about->Image2}) {
        const QImage bitmap = picture->Bitmap().convertToFormat(QImage::Format_RGB32);
        const QPoint at = picture->mapTo(about.get(), QPoint(0, 0));
        int differing = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                differing += window.pixel(at.x() + x, at.y() + y) != bitmap.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1: %2 pixels differ on screen").arg(picture->objectName()).arg(differing)));
    }
    about->hide();
}

// A result of -1 means that the key leaves the window open and the test closes it itself. The row
// names matter: keys() takes the extra trip with Tab and Shift+Tab for those that begin with "Tab,
// Shift+Tab".
void TestAbout::keys_data()
{
    QTest::addColumn<bool>("memoFocused");
    QTest::addColumn<bool>("wantReturns");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");

    QTest::newRow("Enter on OK closes") << false << true << int(Qt::Key_Return) << int(QDialog::Accepted);
    QTest::newRow("keypad Enter on OK closes") << false << true << int(Qt::Key_Enter) << int(QDialog::Accepted);
    QTest::newRow("Enter in the memo stays") << true << true << int(Qt::Key_Return) << -1;
    QTest::newRow("keypad Enter in the memo stays") << true << true << int(Qt::Key_Enter) << -1;
    QTest::newRow("Tab, Shift+Tab, Enter on OK closes") << false << true << int(Qt::Key_Return)
                                                        << int(QDialog::Accepted);
    QTest::newRow("Tab, Shift+Tab, Tab, keypad Enter in the memo stays") << true << true << int(Qt::Key_Enter) << -1;
    QTest::newRow("Escape stays") << false << true << int(Qt::Key_Escape) << -1;
    QTest::newRow("Escape in the memo stays") << true << true << int(Qt::Key_Escape) << -1;
}

void TestAbout::keys()
{
    QFETCH(bool, memoFocused);
    QFETCH(bool, wantReturns);
    QFETCH(int, key);
    QFETCH(int, result);

    about->Memo_Main->SetWantReturns(wantReturns);
    bool stillOpen = false;
    const bool roundTrip = QByteArray(QTest::currentDataTag()).startsWith("Tab, Shift+Tab");
    const int got = showModal([&] {
        // A failed check in here leaves only the lambda, not the test. The window then stays open
        // until the timer in showModal closes it.
        QCOMPARE(QApplication::focusWidget(), about->BitBtn1);
        // OK stays the window's default button wherever the focus goes.
        QVERIFY(about->BitBtn1->isDefault());
        if (roundTrip) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), about->Memo_Main);
            QVERIFY(about->BitBtn1->isDefault());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), about->BitBtn1);
            QVERIFY(about->BitBtn1->isDefault());
        }
        // The round trip ends on OK again, so one Tab reaches the memo in either kind of row.
        if (memoFocused)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(about->BitBtn1->isDefault());
        QCOMPARE(QApplication::focusWidget(), memoFocused ? static_cast<QWidget *>(about->Memo_Main)
                                                          : static_cast<QWidget *>(about->BitBtn1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        // Closing a dialog hides it before the key click returns, so visibility tells at once
        // whether the key closed it.
        stillOpen = about->isVisible();
        if (stillOpen)
            about->done(-1);
    });
    // A result of -1 alone could also mean that the window never reported one, so whether it was
    // still open is compared separately.
    QCOMPARE(stillOpen, result == -1);
    QCOMPARE(got, result);
}

// The close box gives Rejected, although Escape, which rejects a plain QDialog, leaves this window
// open.
void TestAbout::closeBoxCancels()
{
    const int got = showModal([&] { about->close(); });
    QCOMPARE(got, int(QDialog::Rejected));
    QVERIFY(main->isVisible());
}

void TestAbout::mainWindowBlockedWhileOpen()
{
    // Each click below has something to give it away: Copy would replace the clipboard text, Close
    // would hide the main window, and the colour button would change the code from "#008000",
    // which is green at 128.
    main->ScrollBar_Green->setValue(128);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // Clicks through the window system, which knows about the modal window.
    auto click = [this](QWidget *target) {
        const QPoint centre = target->mapTo(main.get(), target->rect().center());
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, centre);
    };
    showModal([&] {
        QCOMPARE(QApplication::activeModalWidget(), about.get());
        click(main->BitBtn_Copy_RGB);
        click(main->BitBtn_Close);
        click(main->KivColorButtons1->Button(7));
        QVERIFY(main->isVisible());
        QTest::keyClick(about->BitBtn1, Qt::Key_Return);
    });
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(main->isVisible());
    QCOMPARE(main->Code_RGB, QStringLiteral("\"#008000\""));
}

void TestAbout::reopensWhereLeftWithFocusKept()
{
    const QRect screen = about->screen()->geometry();
    QPoint first;
    showModal([&] {
        first = about->frameGeometry().topLeft();
        about->Memo_Main->setFocus();
        // An offset from the centred place, so that the second opening can tell a remembered
        // position from a window centred again.
        about->move(first + QPoint(-37, 23));
        // The key goes straight to the OK button without moving the focus, so the memo still holds
        // it when the window closes.
        QTest::keyClick(about->BitBtn1, Qt::Key_Return);
    });
    // The first opening is centred by the frame's size: on a screen of 1024 by 768, a frame of 482
    // by 288 would start at (271, 240). The screen's own origin is not added, so this expects it
    // at (0, 0).
    QCOMPARE(first, QPoint((screen.width() - about->frameGeometry().width()) / 2,
                           (screen.height() - about->frameGeometry().height()) / 2));

    showModal([&] {
        QCOMPARE(about->frameGeometry().topLeft(), first + QPoint(-37, 23));
        QCOMPARE(QApplication::focusWidget(), about->Memo_Main);
        about->close();
    });
}

void TestAbout::madeOnFirstUseAsADialogOfTheMainWindow()
{
    // The window made by init still exists but is not a child of the main window, as the next line
    // confirms, so a window found there later was made by the click. showModal is no use here,
    // because it is tied to the window from init.
    Form_About = nullptr;
    QVERIFY(!main->findChild<TForm_About *>());
    // The timer fires in the window's own modal loop, so the window is there.
    TForm_About *made = nullptr;
    bool shown = false;
    // Has to be queued before each click, since the click blocks until the window is closed. It
    // records what it found first, then ends the modal loop.
    const auto closeIt = [&] {
        made = main->findChild<TForm_About *>();
        shown = made && made->isVisible();
        if (made)
            made->done(QDialog::Accepted);
    };
    QTimer::singleShot(0, this, closeIt);
    QTest::mouseClick(main->BitBtn_About, Qt::LeftButton);
    QVERIFY(made && shown);
    QCOMPARE(Form_About, made);
    QCOMPARE(made->parentWidget(), main.get());
    // A second use shows the same window.
    QTimer::singleShot(0, this, closeIt);
    QTest::mouseClick(main->BitBtn_About, Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(main->findChildren<TForm_About *>().size(), 1);
    // Gone with the main window, it leaves no dangling pointer behind.
    main.reset();
    // The window was a child of the main window and was destroyed with it, so the global has to
    // read null by now. The cast gives both sides of the comparison the same type.
    QCOMPARE(Form_About, static_cast<TForm_About *>(nullptr));
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
