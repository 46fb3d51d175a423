/*
 * Exercises a TForm_Main from outside: tests move its scroll bars by call, key or mouse, then read
 * back labels, colour codes, panel bitmaps, the clipboard and the Updated signal. Expected values
 * come from data rows, from the .ui description or from a real QLineEdit run beside the form's own
 * edit. A new window is made and exposed before a test body runs and destroyed after it, so a body
 * may leave the window in whatever state it likes. The clipboard belongs to the whole process and
 * outlives the window, so tests that read it must set or clear it themselves. Two free helpers
 * carry the shared work: one judges a panel's bitmap, the other finds where to click on a bar.
 */
#include "forms/Quorvel_ColorUnit.h"
#include "window/Edit.h"

#include "Pixels.h"
#include "UiDescription.h"

#include <QClipboard>
#include <QFontInfo>
#include <QPair>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

namespace {

// Checks a panel by its pixels: a black corner, the fill colour just inside the frame at (3, 3),
// and over 100 pixels of exactly the text colour. Fill and text must differ, or the background
// itself would count as ink.
bool panelShows(TImage *image, TColor fill, TColor text)
{
    // In RGB32 a pixel reads back with alpha 255, as qRgb builds it, so the comparisons hold
    // whatever format the panel paints in.
    const QImage bitmap = image->Bitmap().convertToFormat(QImage::Format_RGB32);
    if (bitmap.pixel(0, 0) != qRgb(0, 0, 0) || bitmap.pixel(3, 3) != rgbOf(fill))
        return false;
    // The count leaves out the outermost pixels. With black text the black frame would otherwise
    // pass for ink: a 201 x 89 panel has 576 frame pixels, well over the limit.
    int ink = 0;
    for (int y = 1; y < bitmap.height() - 1; ++y)
        for (int x = 1; x < bitmap.width() - 1; ++x)
            ink += bitmap.pixel(x, y) == rgbOf(text);
    return ink > 100;
}

// Asks the bar's own style where it puts a part, so a click lands there under whichever style is
// in use. The thumb and the page areas move with the value, so a point must be fetched again after
// the value changes.
QPoint subControlCentre(QScrollBar *bar, QStyle::SubControl control)
{
    // The option is filled by hand because QScrollBar keeps its initStyleOption protected.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    // initFrom copies general widget state but not the direction, and a style may read it from
    // this flag instead of from the orientation field.
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).center();
}

} // namespace

// QTest finds the private slots by name. A slot ending in _data runs first and fills the table for
// its namesake, which then runs once per row, with init and cleanup around each run.
class TestMainForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void windowSettings();
    void neverMaximised_data();
    void neverMaximised();
    void controls_data();
    void controls();
    void readOutColours_data();
    void readOutColours();
    void keyboardOrderAndInitialFocus();
    void fonts_data();
    void fonts();
    void barsDrawnOverReadOuts();
    void paintedBeforeFirstShown();
    void hintsOnlyWhereSwitchedOn();

    void startsPaintedForBlack();
    void channels_data();
    void channels();
    void oneUpdatePerRealChange();
    void guardStopsNestedUpdates();

    void copyGlyphBesideCaption();
    void copyPutsNineCharacters();
    void enterHeldClicksOnce();
    void hiddenEditCopiesAsALineEdit_data();
    void hiddenEditCopiesAsALineEdit();
    void dragFollowsThumb();
    void stepsOnScrollBar_data();
    void stepsOnScrollBar();
    void stepRepaintsOnlyWhatChanged();

private:
    void setChannels(int red, int green, int blue);
    // Owned here, and null outside the span between init and cleanup.
    std::unique_ptr<TForm_Main> form;
};

// If a check fails here, QTest skips the test body that would have followed.
void TestMainForm::init()
{
    form = std::make_unique<TForm_Main>();
    form->show();
    // Mouse positions, grabs and the native window handle used by the tests need a window that is
    // really on screen, and show() alone does not wait for that.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void TestMainForm::cleanup()
{
    form.reset();
}

// The bars move one after another, so the form passes through intermediate colours. From black,
// 255, 255, 255 goes by way of #FF0000 and #FFFF00; a channel already at its value causes no
// update.
void TestMainForm::setChannels(int red, int green, int blue)
{
    form->ScrollBar_Red->setValue(red);
    form->ScrollBar_Green->setValue(green);
    form->ScrollBar_Blue->setValue(blue);
}

void TestMainForm::windowSettings()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Quorvel"));
    QCOMPARE(form->size(), QSize(455, 325));
    // An equal minimum and maximum are what fix the size; the missing maximize button alone would
    // not stop a resize at the border.
    QCOMPARE(form->minimumSize(), QSize(455, 325));
    QCOMPARE(form->maximumSize(), QSize(455, 325));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The icon comes once the first frame is out, and then to every window.
    QTRY_VERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(form->font().pixelSize(), 11);
    QVERIFY(!form->font().bold());
    // Where "MS Sans Serif" is missing, an Arial-metric face stands in.
    const QString family = QFontInfo(form->font()).family();
    // QFontInfo names the face that was actually matched, while the font's own family would merely
    // repeat the request.
    QVERIFY2(QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"}).contains(family),
             qPrintable(family));
}

// The window system may put the window in a state that would resize it
// (a title bar offering maximize, a shortcut of the desktop's): it goes
// back, in its own size and place, and minimising still works.
void TestMainForm::neverMaximised_data()
{
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void TestMainForm::neverMaximised()
{
    QFETCH(Qt::WindowState, asked);
    const QRect before = form->geometry();
    // The state is set on the QWindow, beneath the widget, so the form meets the change as one
    // coming from the window system.
    form->windowHandle()->setWindowStates(asked);
    // The return to normal may need the event loop, hence the polling; the geometry is compared
    // once the state has settled.
    QTRY_COMPARE(form->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(form->geometry(), before);
    form->showMinimized();
    QTRY_VERIFY(form->isMinimized());
}

// Each control of the description where it puts it, of its class, in its
// parent, with the text it shows once the window is made.
void TestMainForm::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<TUiControl>("described");
    QTest::addColumn<QString>("text");

    // What the controls show at run time. A name not listed here yields an empty text further
    // down.
    const QHash<QString, QString> texts = {
        {"GroupBox3", "Select RGB Color"}, {"Label_Red", "  0"}, {"Label_Green", "  0"}, {"Label_Blue", "  0"},
        {"GroupBox1", "RGB Color"}, {"BitBtn_Copy_RGB", "Copy"}, {"GroupBox2", "Nearest Browser Safe Color"},
        {"BitBtn_Copy_Safe", "Copy"}, {"BitBtn_Close", "Close"}, {"BitBtn_About", "About"}, {"Edit_Temp", "Edit_Temp"}};
    // The rows come from the .ui description itself, so a control added there is tested without a
    // change here.
    const QHash<QString, TUiControl> described = Read_Ui_Controls(QStringLiteral(QUORVEL_SOURCE_DIR "/forms/Quorvel_ColorUnit.ui"));
    // Stops an unread or nearly empty description from passing with few rows or none. The table
    // above has 11 texts, so at least 12 controls are required.
    QVERIFY(described.size() > texts.size());
    QStringList names = described.keys();
    // A QHash has no fixed order; sorting keeps the rows in the same sequence from run to run.
    names.sort();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name << described[name] << texts.value(name);
}

void TestMainForm::controls()
{
    QFETCH(QString, name);
    QFETCH(TUiControl, described);
    QFETCH(QString, text);

    auto *widget = form->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name + QLatin1String(" is missing")));
    // The class name must match exactly: a subclass of the described class fails too.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), described.ClassName);
    QCOMPARE(widget->parentWidget()->objectName(), described.Parent);
    QCOMPARE(widget->geometry(), described.Geometry);
    // The first matching kind decides which text is read. A widget of none of these four kinds,
    // such as a scroll bar, gets no text check.
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        QCOMPARE(box->title(), text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        QCOMPARE(button->text(), text);
    else if (auto *edit = qobject_cast<TEdit *>(widget))
        QCOMPARE(edit->text(), text);
    // Edit_Temp must exist with its geometry and text like the rest, yet be the one control that
    // is hidden.
    QCOMPARE(widget->isVisible(), name != QLatin1String("Edit_Temp"));
}

void TestMainForm::readOutColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");

    QTest::newRow("red") << "Label_Red" << QColor(255, 0, 0) << QColor(255, 255, 0);
    QTest::newRow("green") << "Label_Green" << QColor(0, 255, 0) << QColor(0, 0, 0);
    QTest::newRow("blue") << "Label_Blue" << QColor(0, 0, 255) << QColor(255, 255, 0);
}

void TestMainForm::readOutColours()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);
    QFETCH(QColor, text);

    auto *label = form->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->font().pixelSize(), 13);
    QVERIFY(label->font().bold());
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // The label's name leads to the bar of the same channel: Label_Red becomes ScrollBar_Red. The
    // value 188 puts three digits in the read-out.
    form->findChild<QScrollBar *>(QString(name).replace(QLatin1String("Label"), QLatin1String("ScrollBar")))->setValue(188);
    // Grabbing the label renders it without its siblings, so the bar that overlaps its right end
    // is not in the picture.
    const QImage image = label->grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), background);
    // Smoothed glyph edges have mixed colours and do not match, so only solid ink counts.
    int textPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < 57; ++x)
            textPixels += image.pixelColor(x, y) == text;
    QVERIFY2(textPixels > 10, qPrintable(QString::number(textPixels)));
}

void TestMainForm::keyboardOrderAndInitialFocus()
{
    form->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks have to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), form->ScrollBar_Red);

    // Red already has the focus, so the list starts with green; red at the end shows that Tab
    // wraps round. The hidden Edit_Temp must not turn up as a stop.
    const QList<QWidget *> expected = {form->ScrollBar_Green, form->ScrollBar_Blue, form->BitBtn_Copy_RGB,
                                       form->BitBtn_Copy_Safe, form->BitBtn_About, form->BitBtn_Close,
                                       form->ScrollBar_Red};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    // QRect::right() is the last column inside, hence the + 1. With the label ending at 80 and the
    // bar starting at 65, the overlap is 80 - 65 + 1 = 16.
    QCOMPARE(form->Label_Red->geometry().right() - form->ScrollBar_Red->geometry().left() + 1, 16);

    // A click on a bar gives it the keyboard focus, as Tab does.
    for (QScrollBar *bar : {form->ScrollBar_Blue, form->ScrollBar_Green}) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, subControlCentre(bar, QStyle::SC_ScrollBarAddPage));
        QCOMPARE(QApplication::focusWidget(), bar);
    }
}

void TestMainForm::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");

    // The form has a row of its own: its plain font must not have turned bold along with those of
    // its children.
    QTest::newRow("Form_Main") << "Form_Main" << 11 << false;
    for (const char *box : {"GroupBox3", "GroupBox1", "GroupBox2"})
        QTest::newRow(box) << box << 11 << true;
    for (const char *label : {"Label_Red", "Label_Green", "Label_Blue"})
        QTest::newRow(label) << label << 13 << true;
    // The Copy buttons take their group box's bold font.
    for (const char *button : {"BitBtn_Copy_RGB", "BitBtn_Copy_Safe", "BitBtn_About", "BitBtn_Close"})
        QTest::newRow(button) << button << 11 << true;
}

void TestMainForm::fonts()
{
    QFETCH(QString, name);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);

    // findChild searches below the form and cannot return the form itself.
    QWidget *widget = name == form->objectName() ? form.get() : form->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Size and weight are read from the matched font as well, so a substitute that lacks the bold
    // face or the size is caught.
    const QFontInfo info(widget->font());
    QVERIFY2(QStringList({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arial"}).contains(info.family()),
             qPrintable(info.family()));
    QCOMPARE(info.pixelSize(), pixelSize);
    QCOMPARE(info.bold(), bold);
}

void TestMainForm::barsDrawnOverReadOuts()
{
    // Each bar covers the right 16 pixels of its read-out: there the
    // window shows the bar, not the read-out's colour.
    const QImage box = form->GroupBox3->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QList<QPair<QLabel *, QColor>> readOuts = {
        {form->Label_Red, Qt::red}, {form->Label_Green, QColor(0, 255, 0)}, {form->Label_Blue, Qt::blue}};
    for (const auto &[label, colour] : readOuts) {
        const int y = label->geometry().center().y();
        QCOMPARE(box.pixelColor(label->x() + 2, y), colour);
        // Column 64 is the last one left to the read-out; from 65 to the label's right edge the
        // bar must cover it.
        QCOMPARE(box.pixelColor(64, y), colour);
        for (int x = 65; x <= label->geometry().right(); ++x)
            QVERIFY2(box.pixelColor(x, y) != colour, qPrintable(QStringLiteral("%1 shows at x = %2").arg(label->objectName()).arg(x)));
    }
}

void TestMainForm::paintedBeforeFirstShown()
{
    // The fixture's form has already been shown, so a second window that never is shows what
    // construction alone paints.
    TForm_Main hidden;
    QVERIFY(!hidden.isVisible());
    QVERIFY(!hidden.Image_RGB->Bitmap().isNull());
    QVERIFY(panelShows(hidden.Image_RGB, clBlack, clWhite));
    QVERIFY(panelShows(hidden.Image_Safe, clBlack, clWhite));
    QCOMPARE(hidden.Image_RGB->accessibleDescription(), QStringLiteral("\"#000000\""));
    QCOMPARE(hidden.Label_Green->text(), QStringLiteral("  0"));
}

void TestMainForm::hintsOnlyWhereSwitchedOn()
{
    const QHash<QString, QString> hints = {
        {"ScrollBar_Red", "Set Red value of RGB Color"},
        {"ScrollBar_Green", "Set Green value of RGB Color"},
        {"ScrollBar_Blue", "Set Blue value of RGB Color"},
        {"BitBtn_Copy_RGB", "Copy HTML code for RGB Color to the clipboard"},
        {"BitBtn_Copy_Safe", "Copy HTML code for Browser Safe Color to the clipboard"},
    };
    const auto widgets = form->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Skips the unnamed and qt_ widgets, which Qt creates inside its own controls.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A name missing from the table gives an empty string, so this line also demands that the
        // remaining controls have no hint.
        QCOMPARE(widget->toolTip(), hints.value(widget->objectName()));
    }
    // findChildren leaves out the form, so it is checked separately.
    QVERIFY(form->toolTip().isEmpty());
}

void TestMainForm::startsPaintedForBlack()
{
    QCOMPARE(form->Code_RGB, QStringLiteral("\"#000000\""));
    QCOMPARE(form->Code_Safe, QStringLiteral("\"#000000\""));
    QVERIFY(panelShows(form->Image_RGB, clBlack, clWhite));
    QVERIFY(panelShows(form->Image_Safe, clBlack, clWhite));
    // A flag left set by the update during construction would block the later ones.
    QVERIFY(!form->Updating);
}

void TestMainForm::channels_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<QStringList>("readOuts");
    QTest::addColumn<QString>("codeRgb");
    QTest::addColumn<QString>("codeSafe");
    QTest::addColumn<uint>("safe");
    QTest::addColumn<uint>("textRgb");
    QTest::addColumn<uint>("textSafe");

    // The read-outs are two spaces and the number, not padded to a common width: a 0 shows as
    // three characters, a 255 as five.
    QTest::newRow("white") << 255 << 255 << 255 << QStringList{"  255", "  255", "  255"} << "\"#FFFFFF\""
                           << "\"#FFFFFF\"" << clWhite << clBlack << clBlack;
    // Safe channels are multiples of 51, and the values here sit just beside the midpoints. 25 is
    // nearer 0, 26 is nearer 51 (0x33), and 230 is nearer 255 than 204.
    QTest::newRow("near blue") << 25 << 26 << 230 << QStringList{"  25", "  26", "  230"} << "\"#191AE6\""
                               << "\"#0033FF\"" << Pack_Color(0, 51, 255) << clBlack << clBlack;
    QTest::newRow("pure blue") << 0 << 0 << 255 << QStringList{"  0", "  0", "  255"} << "\"#0000FF\""
                               << "\"#0000FF\"" << clBlue << clBlack << clBlack;
    // 128 lies between 102 and 153, just past their midpoint of 127.5, so green becomes 153, which
    // is 0x99.
    QTest::newRow("orange") << 255 << 128 << 0 << QStringList{"  255", "  128", "  0"} << "\"#FF8000\""
                            << "\"#FF9900\"" << Pack_Color(255, 153, 0) << clBlack << clBlack;
    // The one row where the panels need different text colours: blue 180 takes white, while its
    // safe neighbour 204 (0xCC) takes black. It shows that each panel picks its text from its own
    // fill.
    QTest::newRow("dark blue") << 0 << 0 << 180 << QStringList{"  0", "  0", "  180"} << "\"#0000B4\""
                               << "\"#0000CC\"" << Pack_Color(0, 0, 204) << clWhite << clBlack;
}

void TestMainForm::channels()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(QStringList, readOuts);
    QFETCH(QString, codeRgb);
    QFETCH(QString, codeSafe);
    QFETCH(uint, safe);
    QFETCH(uint, textRgb);
    QFETCH(uint, textSafe);

    setChannels(red, green, blue);
    // The extra parentheses keep the commas of the braced list from being read as separators of
    // macro arguments.
    QCOMPARE((QStringList{form->Label_Red->text(), form->Label_Green->text(), form->Label_Blue->text()}), readOuts);
    QCOMPARE(form->Color_RGB, Pack_Color(red, green, blue));
    QCOMPARE(form->Code_RGB, codeRgb);
    QCOMPARE(form->Color_Safe, TColor(safe));
    QCOMPARE(form->Code_Safe, codeSafe);
    QVERIFY(panelShows(form->Image_RGB, form->Color_RGB, textRgb));
    QVERIFY(panelShows(form->Image_Safe, safe, textSafe));
}

void TestMainForm::oneUpdatePerRealChange()
{
    // A spy records from its creation on, so it must exist before the first move.
    QSignalSpy updates(form.get(), &TForm_Main::Updated);
    form->ScrollBar_Green->setValue(128);
    QCOMPARE(updates.count(), 1);
    form->ScrollBar_Green->setValue(128);
    QCOMPARE(updates.count(), 1);
    form->ScrollBar_Green->setValue(300); // clamped to 255: a change
    QCOMPARE(updates.count(), 2);
    QCOMPARE(form->ScrollBar_Green->value(), 255);
    // 999 is clamped to 255, the value the bar already has, so Qt emits no change and the form has
    // nothing to update.
    form->ScrollBar_Green->setValue(999); // the clamp cancels it
    QCOMPARE(updates.count(), 2);
}

void TestMainForm::guardStopsNestedUpdates()
{
    QSignalSpy updates(form.get(), &TForm_Main::Updated);
    // A copy by value: QImage detaches on writing, so painting in the panel later would not alter
    // this one.
    const QImage before = form->Image_RGB->Bitmap();
    // Puts the form in the state it has in the middle of an update. Both the bar's signal and a
    // direct call must then return without effect.
    form->Updating = true;
    // The bar itself does move and keeps 200; the label, the code and the panel stay behind until
    // the next update.
    form->ScrollBar_Red->setValue(200);
    form->Update_All();
    QCOMPARE(updates.count(), 0);
    QCOMPARE(form->Label_Red->text(), QStringLiteral("  0"));
    QCOMPARE(form->Code_RGB, QStringLiteral("\"#000000\""));
    QCOMPARE(form->Image_RGB->Bitmap(), before);

    form->Updating = false;
    // One call catches up by reading the bars afresh: the red 200 is 0xC8, hence #C80000.
    form->Update_All();
    QCOMPARE(updates.count(), 1);
    QCOMPARE(form->Code_RGB, QStringLiteral("\"#C80000\""));
}

void TestMainForm::copyGlyphBesideCaption()
{
    // The glyph's navy lines mark where it is drawn; the caption's ink lies
    // to its right, a few pixels on, and the two are centred together.
    const QImage image = form->BitBtn_Copy_RGB->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Reports whether some pixel of a column satisfies the test. Four rows at the top and bottom
    // are left out to keep clear of the button's border.
    auto columnHas = [&image](int x, auto predicate) {
        for (int y = 4; y < image.height() - 4; ++y)
            if (predicate(image.pixelColor(x, y)))
                return true;
        return false;
    };
    // -1 stands for not found, and the scan ends at the first navy column.
    int glyphLeft = -1;
    for (int x = 0; x < image.width() && glyphLeft < 0; ++x)
        if (columnHas(x, [](const QColor &c) { return c == QColor(0, 0, 128); }))
            glyphLeft = x;
    QVERIFY2(glyphLeft >= 0, "glyph not found");
    // The navy lines start 4 px inside the 20 px image.
    const int imageLeft = glyphLeft - 4;
    // The right edge is inclusive: navy at column 14 puts the 20 px image at columns 10 to 29.
    const int imageRight = imageLeft + 19;
    int textLeft = -1;
    int textRight = -1;
    // Starting beyond the image keeps dark lines of the glyph from being taken for the caption.
    // The first dark column gives its left edge, the last its right.
    for (int x = imageRight + 1; x < image.width(); ++x) {
        if (columnHas(x, [](const QColor &c) { return c.lightness() < 80; })) {
            if (textLeft < 0)
                textLeft = x;
            textRight = x;
        }
    }
    QVERIFY2(textLeft >= 0, "caption not found");
    // Counts the columns strictly between the two: an image ending at 29 and ink starting at 34
    // give a gap of 4.
    const int gap = textLeft - imageRight - 1;
    // Qt spaces icon and text by 4 px; the caption's ink may start a pixel early.
    QVERIFY2(gap >= 3 && gap <= 6, qPrintable(QStringLiteral("gap %1").arg(gap)));
    const int centre = (imageLeft + textRight) / 2;
    QVERIFY2(qAbs(centre - image.width() / 2) <= 3, qPrintable(QStringLiteral("centre %1").arg(centre)));
}

void TestMainForm::copyPutsNineCharacters()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QTest::mouseClick(form->BitBtn_Copy_RGB, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("\"#000000\""));
    // Both codes are the same for black, so without clearing, a second button that copied nothing
    // would still pass.
    clipboard->clear();
    QTest::mouseClick(form->BitBtn_Copy_Safe, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("\"#000000\""));

    // 200 is not a safe value; the nearest is 204, so the two buttons must now give different
    // codes, C8 and CC.
    form->ScrollBar_Red->setValue(200);
    QTest::mouseClick(form->BitBtn_Copy_RGB, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("\"#C80000\""));
    // Two quotes, the # and six digits make nine.
    QCOMPARE(clipboard->text().size(), 9);
    QTest::mouseClick(form->BitBtn_Copy_Safe, Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("\"#CC0000\""));
    QVERIFY(!form->Edit_Temp->isVisible());
}

// Held down, Enter repeats: the focused button is clicked for the press,
// not again for each repeat.
void TestMainForm::enterHeldClicksOnce()
{
    form->BitBtn_Copy_Safe->setFocus();
    QSignalSpy clicks(form->BitBtn_Copy_Safe, &QAbstractButton::clicked);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form->BitBtn_Copy_Safe, &press);
    for (int i = 0; i < 3; ++i) {
        // The final true marks the press as an auto-repeat, which is how the button can tell it
        // from a new press.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(form->BitBtn_Copy_Safe, &repeat);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(form->BitBtn_Copy_Safe, &release);
    // Counted after the release, so a click added by letting the key go would show up too.
    QCOMPARE(clicks.count(), 1);
}

void TestMainForm::hiddenEditCopiesAsALineEdit_data()
{
    // Steps on the edit: t sets a text, s selects all, c copies.
    QTest::addColumn<QString>("steps");
    QTest::newRow("set, select, copy") << "tsc";
    QTest::newRow("copy with nothing selected") << "tc";
    // The second text must drop the selection made on the first, so the copy finds nothing
    // selected.
    QTest::newRow("a new text clears the selection") << "tstc";
    QTest::newRow("copy twice") << "tscc";
    QTest::newRow("select an empty edit") << "sc";
}

void TestMainForm::hiddenEditCopiesAsALineEdit()
{
    QFETCH(QString, steps);
    QClipboard *clipboard = QGuiApplication::clipboard();
    // What a line edit leaves on the clipboard is what Edit_Temp must.
    const auto run = [&](auto &edit) {
        // A known text beforehand tells a copy that left the clipboard alone from one that emptied
        // it.
        clipboard->setText(QStringLiteral("stale"));
        // Numbers the texts, so the result shows which one was copied: the first t sets "#000001"
        // in quotes, the second "#000002".
        int texts = 0;
        for (const QChar step : steps) {
            if (step == u't')
                edit.setText(QStringLiteral("\"#%1\"").arg(++texts, 6, 10, QLatin1Char('0')));
            else if (step == u's')
                edit.selectAll();
            else
                edit.copy();
        }
        return clipboard->text();
    };
    QLineEdit lineEdit;
    TEdit hidden;
    // The compiler may evaluate the two calls in either order; that is harmless, since each run
    // begins by resetting the clipboard.
    QCOMPARE(run(hidden), run(lineEdit));
}

void TestMainForm::dragFollowsThumb()
{
    TScrollBar *bar = form->ScrollBar_Blue;
    QSignalSpy updates(form.get(), &TForm_Main::Updated);
    // Taken once at value 0; the later positions are offsets from this point, as the thumb moves
    // with the mouse.
    const QPoint start = subControlCentre(bar, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    int lastValue = bar->value();
    for (int dx = 20; dx <= 400; dx += 20) {
        QTest::mouseMove(bar, start + QPoint(dx, 0));
        // Not strictly greater: once the thumb has reached the end, further moves leave the value
        // at 255.
        QVERIFY(bar->value() >= lastValue);
        lastValue = bar->value();
        QCOMPARE(form->Label_Blue->text(), QStringLiteral("  %1").arg(lastValue));
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + QPoint(400, 0));
    QCOMPARE(bar->value(), 255);
    // A bar that reported its value on release alone would give a single update here.
    QVERIFY2(updates.count() > 5, "the panels did not follow the thumb during the drag");
    QCOMPARE(form->Code_RGB, QStringLiteral("\"#0000FF\""));
}

void TestMainForm::stepsOnScrollBar_data()
{
    // A key on the focused bar, or a click on a part of it.
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");  // or 0
    QTest::addColumn<int>("part"); // a sub-control, -1 for the groove near the far end; with no key
    QTest::addColumn<int>("expected");

    for (const char *bar : {"ScrollBar_Red", "ScrollBar_Green", "ScrollBar_Blue"}) {
        // The + 10 skips the letters of "ScrollBar_", so rows are named "Red right" and the like.
        // Each lambda fills the column its rows don't use with 0.
        auto key = [bar](const char *name, int start, Qt::Key key, int expected) {
            QTest::addRow("%s %s", bar + 10, name) << bar << start << int(key) << 0 << expected;
        };
        auto click = [bar](const char *name, int start, int part, int expected) {
            QTest::addRow("%s click %s", bar + 10, name) << bar << start << 0 << part << expected;
        };
        key("right", 100, Qt::Key_Right, 101);
        key("left", 100, Qt::Key_Left, 99);
        key("down", 100, Qt::Key_Down, 101);
        key("up", 100, Qt::Key_Up, 99);
        // A page is 16, so 100 goes to 116 or 84. Near the ends the step is cut short: 250 + 16
        // stops at 255, and 5 - 16 at 0.
        key("page down", 100, Qt::Key_PageDown, 116);
        key("page up", 100, Qt::Key_PageUp, 84);
        key("end", 100, Qt::Key_End, 255);
        key("home", 100, Qt::Key_Home, 0);
        key("page up clamps at 0", 5, Qt::Key_PageUp, 0);
        key("page down clamps at 255", 250, Qt::Key_PageDown, 255);
        key("right clamps at 255", 255, Qt::Key_Right, 255);
        click("right arrow", 100, QStyle::SC_ScrollBarAddLine, 101);
        click("left arrow", 100, QStyle::SC_ScrollBarSubLine, 99);
        click("right arrow from 0", 0, QStyle::SC_ScrollBarAddLine, 1);
        click("page right", 100, QStyle::SC_ScrollBarAddPage, 116);
        click("page left", 100, QStyle::SC_ScrollBarSubPage, 84);
        click("page right clamps at 255", 250, QStyle::SC_ScrollBarAddPage, 255);
        click("page left clamps at 0", 3, QStyle::SC_ScrollBarSubPage, 0);
        // Clicking near the far end of the groove pages, it does not jump there.
        click("far end pages", 1, -1, 17);
    }
}

void TestMainForm::stepsOnScrollBar()
{
    QFETCH(QString, bar);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, part);
    QFETCH(int, expected);

    auto *target = form->findChild<QScrollBar *>(bar);
    QCOMPARE(target->minimum(), 0);
    QCOMPARE(target->maximum(), 255);
    target->setValue(start);
    // Created after the starting value is set, so the spy counts the step under test and not the
    // preparation.
    QSignalSpy updates(form.get(), &TForm_Main::Updated);
    if (key) {
        QTest::keyClick(target, Qt::Key(key));
    } else {
        // For -1 the point lies 30 px left of the right arrow's centre, which is in the groove
        // while the thumb is near the left end.
        const QPoint at = part >= 0 ? subControlCentre(target, QStyle::SubControl(part))
                                    : subControlCentre(target, QStyle::SC_ScrollBarAddLine) - QPoint(30, 0);
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }
    QCOMPARE(target->value(), expected);
    // A step that leaves the value where it was, such as right from 255, must not cause an update.
    QCOMPARE(updates.count(), start == expected ? 0 : 1);
    auto *label = form->findChild<QLabel *>(QString(bar).replace(QLatin1String("ScrollBar"), QLatin1String("Label")));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("  %1").arg(expected));
}

namespace {
// Counts paint events per widget while installed as an event filter. Destroying it takes it off
// the widgets, so it may live on the stack of a test.
class PaintCounter : public QObject
{
public:
    QHash<QObject *, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The index operator starts a widget at 0 on its first paint.
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        // False passes the event on; true would swallow it and leave the widget unpainted.
        return false;
    }
};
} // namespace

void TestMainForm::stepRepaintsOnlyWhatChanged()
{
    // Delivers paints still pending from the first showing, which would otherwise be counted
    // against the step.
    QCoreApplication::processEvents();
    PaintCounter counter;
    // These lie under the widgets that change. Qt also repaints a parent beneath a child that is
    // not declared opaque, so a zero count here depends on the changing children covering their
    // own area.
    const QList<QWidget *> behind = {form.get(), form->GroupBox1, form->GroupBox2, form->GroupBox3};
    // Image_Safe is expected to repaint although a red of 1 leaves the safe colour at black.
    const QList<QWidget *> changed = {form->ScrollBar_Red, form->Label_Red, form->Image_RGB, form->Image_Safe};
    const QList<QWidget *> untouched = {form->ScrollBar_Green, form->ScrollBar_Blue, form->BitBtn_Copy_RGB,
                                        form->BitBtn_Close};
    for (QWidget *w : behind + changed + untouched)
        w->installEventFilter(&counter);

    // A user's step: the red bar moves, Qt repaints what the change dirtied.
    QTest::keyClick(form->ScrollBar_Red, Qt::Key_Right);
    // Widget updates are queued, so the paints arrive in the event loop and not within the key
    // click.
    QCoreApplication::processEvents();
    QCOMPARE(form->Code_RGB, QStringLiteral("\"#010000\""));
    // At least one, because Qt may deliver the repaint of a widget in several events.
    for (QWidget *w : changed)
        QVERIFY2(counter.paints.value(w) >= 1, qPrintable(w->objectName() + QLatin1String(" was not repainted")));
    for (QWidget *w : behind + untouched)
        QVERIFY2(counter.paints.value(w) == 0, qPrintable(w->objectName() + QLatin1String(" was repainted for a step")));

    // Showing the window again draws everything.
    form->hide();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCoreApplication::processEvents();
    // The loop before the hiding proved these counts to be 0, so a count now comes from the second
    // showing.
    for (QWidget *w : behind)
        QVERIFY2(counter.paints.value(w) >= 1, qPrintable(w->objectName() + QLatin1String(" was not drawn when shown again")));
}

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included here, after
// the class.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
