/*
 * Drives the Contrast window with key presses, clicks, clipboard contents and drop events, and
 * reads the outcome from its labels, fields and scene. Before each test, init makes a new main
 * window; cleanup destroys it together with the Contrast window it owns, so no test meets the
 * windows of another. Apart from the test of the panels' menu, the tests first open the window
 * through openByKey, which leaves it visible and active. From then on contrast() finds it among
 * the main window's children. Waits and retries stand wherever the window system answers later
 * than the call.
 */
#include "colour/ColorReader.h"
#include "colour/Contrast.h"
#include "colour/ShownContrast.h"
#include "desktop/ScreenPicker.h"
#include "forms/ColorOut.h"
#include "forms/ContrastUnit.h"
#include "forms/Quorvel_ColorUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QPointer>
#include "PanelMenu.h"
#include "SignPlace.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

// The Contrast window as a user meets it: opened from the panels' menu and
// by its key, its colours set by paste, swap and a suggestion, its figures
// in words, every control a key away.
class TestContrastWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensFromTheMenuAndItsKey();
    void keepsTheBackgroundOfTheRun();
    void pasteSwapAndSuggestions();
    void ctrlVPastesIntoTheSideWithTheFocus();
    void figuresInTheLanguagesDecimals();
    void refusalCoversNoControl();
    void dropsOnEitherColour();
    void verdictsInWords_data();
    void verdictsInWords();
    void whereNothingReaches();
    void everyButtonHasItsOwnKey();
    void escapeClosesAndTheSizeStays();
    void neverMaximised_data();
    void neverMaximised();
    void besideTheMainWindowAndBelowNone();
    void typedColours_data();
    void typedColours();
    void translucentColoursAndWhatIsBeneath();
    void aVisionSeesTheSamples();
    void suggestionsForEveryVision();
    void aCancelledPickGivesTheAlphaBack();

private:
    // Null until the window is first opened, and looked up anew on each call. Hiding the window
    // does not remove it, so a test that needs it open has to ask isVisible as well.
    TForm_Contrast *contrast() const { return form->findChild<TForm_Contrast *>(); }
    void openByKey();

    std::unique_ptr<TForm_Main> form;
};

void TestContrastWindow::init()
{
    form = std::make_unique<TForm_Main>();
    form->show();
    form->activateWindow();
    // Activation is asynchronous, and a key sent before it is complete could miss the main
    // window's shortcuts.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestContrastWindow::cleanup()
{
    form.reset();
}

void TestContrastWindow::openByKey()
{
    // The main window must be the active one for its Ctrl+T to fire, and after an earlier opening
    // that may no longer be so. The last line waits in turn for the Contrast window, so that
    // callers can send it keys at once.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY2(contrast() && contrast()->isVisible(), "Ctrl+T opened no Contrast window");
    QVERIFY(QTest::qWaitForWindowActive(contrast()));
}

void TestContrastWindow::opensFromTheMenuAndItsKey()
{
    // The window is made on demand: before the first request there must be nothing to find.
    QVERIFY2(!contrast(), "the Contrast window is made before it is asked for");
    form->Set_Color(Pack_Color(0x77, 0x77, 0x77));
    // The menu deletes itself once an item closes it.
    QPointer<QMenu> menu(Open_Panel_Menu(form.get(), form->Image_RGB));
    QVERIFY(menu);
    QAction *item = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Con&trast\u2026"))
            item = action;
    }
    QVERIFY2(item, "no Contrast item in the panel's menu");
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    item->trigger();
    QVERIFY(contrast() && contrast()->isVisible());
    QCOMPARE(contrast()->Text_Color(), Pack_Color(0x77, 0x77, 0x77));
    QCOMPARE(contrast()->Background_Color(), clWhite);
    QCOMPARE(contrast()->Label_Ratio->text(), QStringLiteral("Contrast ratio 4.47:1"));
    // Owned by the main window, a window of its own.
    QCOMPARE(contrast()->parentWidget(), form.get());
    QVERIFY(contrast()->isWindow());

    contrast()->hide();
    // A second opening takes the main window's colour afresh as the text colour and does not go on
    // with the grey left from the first.
    form->Set_Color(clBlue);
    openByKey();
    QCOMPARE(contrast()->Text_Color(), clBlue);
    // The QPointer turns null if the menu has deleted itself by now, and deleting null does
    // nothing; otherwise the menu is freed here.
    delete menu;
}

void TestContrastWindow::keepsTheBackgroundOfTheRun()
{
    openByKey();
    // Both colours are changed, but only the background is to last: at the next opening the text
    // becomes the main window's red.
    contrast()->Set_Colors(clBlack, clYellow);
    contrast()->hide();
    form->Set_Color(clRed);
    openByKey();
    QCOMPARE(contrast()->Text_Color(), clRed);
    QCOMPARE(contrast()->Background_Color(), clYellow);
    // A translucent background stays so.
    const TDrawnColor half = *Read_Drawn_Color(QStringLiteral("rgb(0 0 255 / 50%)")).Color;
    // Set_Drawn takes colours with their alpha; the present text is passed back in so that only
    // the background changes.
    contrast()->Set_Drawn(contrast()->Scene().Text, half);
    contrast()->hide();
    openByKey();
    QCOMPARE(contrast()->Scene().Background.Alpha, 0.5);
    QCOMPARE(contrast()->Text_Color(), clRed);
}

void TestContrastWindow::pasteSwapAndSuggestions()
{
    form->Set_Color(Pack_Color(0x77, 0x77, 0x77));
    openByKey();
    TForm_Contrast *w = contrast();
    QGuiApplication::clipboard()->setText(QStringLiteral("navy"));
    w->Button_Background_Paste->click();
    QCOMPARE(w->Background_Color(), Pack_Color(0, 0, 0x80));
    QGuiApplication::clipboard()->setText(QStringLiteral("#FFFF00"));
    w->Button_Text_Paste->click();
    QCOMPARE(w->Text_Color(), clYellow);
    QCOMPARE(w->Background_Color(), Pack_Color(0, 0, 0x80));
    QTest::mouseClick(w->Button_Swap, Qt::LeftButton);
    QCOMPARE(w->Text_Color(), Pack_Color(0, 0, 0x80));
    QCOMPARE(w->Background_Color(), clYellow);
    w->Button_Text_Main->click();
    QCOMPARE(w->Text_Color(), Pack_Color(0x77, 0x77, 0x77));

    // #777777 on yellow fails AA; the suggestion makes it pass, and its
    // code goes on the clipboard as the main window copies.
    QVERIFY(Contrast_Ratio(w->Text_Color(), w->Background_Color()) < 4.5);
    // The grey stands at 4.17:1 here: yellow has a luminance of 0.928 and the grey 0.184, and
    // 0.978 / 0.234 is 4.17. AA therefore has something to suggest.
    QVERIFY(w->Button_Apply_AA->isEnabled());
    w->Button_Copy_AA->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QLatin1Char('#')) && copied.size() == 7, qPrintable(copied));
    QTest::mouseClick(w->Button_Apply_AA, Qt::LeftButton);
    QVERIFY(Contrast_Ratio(w->Text_Color(), w->Background_Color()) >= 4.5);
    // Red is the low byte of a TColor, so it is compared with the # and first two digits of the
    // copied code. This ties what Copy wrote to what Apply set, by the red channel.
    QCOMPARE(QStringLiteral("#%1").arg(w->Text_Color() & 0xFF, 2, 16, QLatin1Char('0')).toUpper(), copied.left(3));
    QVERIFY2(!w->Button_Apply_AA->isEnabled(), "a colour that passes is offered as its own suggestion");
    QVERIFY(w->Label_Text_AA->text().contains(QLatin1String("Passes")));
}

// Each side has its own Ctrl+V, for the colour whose controls hold the
// focus; one for the whole window would clash with the other and neither
// would paste.
void TestContrastWindow::ctrlVPastesIntoTheSideWithTheFocus()
{
    openByKey();
    TForm_Contrast *w = contrast();
    // The main window's own activation may still be on its way.
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    // A button takes the focus here and not the field, for in a line edit Ctrl+V would be the
    // field's own paste.
    w->Button_Text_Main->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("#123456"));
    QTest::keyClick(w->Button_Text_Main, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->Text_Color(), Pack_Color(0x12, 0x34, 0x56));
    QCOMPARE(w->Background_Color(), clWhite);
    w->Button_Background_Main->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("#654321"));
    QTest::keyClick(w->Button_Background_Main, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w->Background_Color(), Pack_Color(0x65, 0x43, 0x21));
    QCOMPARE(w->Text_Color(), Pack_Color(0x12, 0x34, 0x56));
}

// The sign of a refused paste hides none of the window's buttons.
void TestContrastWindow::refusalCoversNoControl()
{
    openByKey();
    TForm_Contrast *w = contrast();
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    w->Button_Text_Main->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    QTest::keyClick(w->Button_Text_Main, Qt::Key_V, Qt::ControlModifier);
    auto *sign = w->findChild<QLabel *>(QStringLiteral("Refusal_Sign"));
    QVERIFY2(sign && sign->isVisible(), "no sign of the refusal");
    QVERIFY(w->rect().contains(sign->geometry()));
    // Being inside the window is not enough: the list of controls under the sign must be empty as
    // well.
    QCOMPARE(Controls_Covered(w, sign), QStringList());
}

// The figures as the user's language writes numbers: 4,47 in German.
void TestContrastWindow::figuresInTheLanguagesDecimals()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Colors(Pack_Color(0x77, 0x77, 0x77), clWhite);
    const QString ratio = w->Label_Ratio->text();
    const QString apca = w->Label_Apca->text();
    // Put back before the checks: a failing QVERIFY returns at once, and the German default would
    // then stay for the tests that follow.
    QLocale::setDefault(before);
    QVERIFY2(ratio.contains(QLatin1String("4,47:1")), qPrintable(ratio));
    QVERIFY2(apca.contains(QLatin1String("71,1")), qPrintable(apca));
}

void TestContrastWindow::dropsOnEitherColour()
{
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Colors(clBlack, clWhite);
    QMimeData mime;
    mime.setText(QStringLiteral("teal"));
    // Sends the two events that make up a drop. The enter event has to be accepted first, as a
    // widget that refuses it would get no drop from a user. sendEvent delivers at once, so the
    // mime data on the stack outlives both events.
    const auto dropOn = [&](QWidget *target) {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    };
    dropOn(w->GroupBox_Background);
    QCOMPARE(w->Background_Color(), Pack_Color(0, 0x80, 0x80));
    QCOMPARE(w->Text_Color(), clBlack);
    // The data now holds a colour as well as the text teal, and the colour must win: magenta is
    // expected, not teal again.
    mime.setColorData(QColor(0xFF, 0x00, 0xFF));
    dropOn(w->GroupBox_Text);
    QCOMPARE(w->Text_Color(), Pack_Color(0xFF, 0, 0xFF));
    QCOMPARE(w->Background_Color(), Pack_Color(0, 0x80, 0x80));
}

void TestContrastWindow::verdictsInWords_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<uint>("background");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("verdicts"); // + passes, - fails: text AA, AAA, large AA, AAA, graphics
    // 4.47 misses 4.5 and 7 but clears 3, so the minus signs fall on text AA, text AAA and large
    // AAA.
    QTest::newRow("#777777 on white") << uint(Pack_Color(0x77, 0x77, 0x77)) << uint(clWhite) << "4.47" << "--+-+";
    QTest::newRow("#767676 on white") << uint(Pack_Color(0x76, 0x76, 0x76)) << uint(clWhite) << "4.54" << "+-+++";
    QTest::newRow("black on white") << uint(clBlack) << uint(clWhite) << "21.00" << "+++++";
    QTest::newRow("equal") << uint(clRed) << uint(clRed) << "1.00" << "-----";
}

void TestContrastWindow::verdictsInWords()
{
    QFETCH(uint, text);
    QFETCH(uint, background);
    QFETCH(QString, ratio);
    QFETCH(QString, verdicts);
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Colors(text, background);
    QCOMPARE(w->Label_Ratio->text(), QStringLiteral("Contrast ratio %1:1").arg(ratio));
    // In the order of the characters in the verdicts column, since the loop pairs the two by
    // index.
    const QLabel *labels[] = {w->Label_Text_AA, w->Label_Text_AAA, w->Label_Large_AA, w->Label_Large_AAA,
                              w->Label_Graphics_AA};
    for (int i = 0; i < 5; ++i) {
        const bool passes = verdicts.at(i) == u'+';
        const QString shown = labels[i]->text();
        // A mark and a word: not colour alone.
        QVERIFY2(shown.startsWith(passes ? QStringLiteral("\u2713 Passes") : QStringLiteral("\u2717 Fails")),
                 qPrintable(shown));
    }
    QVERIFY(w->Label_Apca->text().contains(QLatin1String("draft")));
}

void TestContrastWindow::whereNothingReaches()
{
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Colors(Pack_Color(0x30, 0x30, 0x30), Pack_Color(0x77, 0x77, 0x77));
    // Black on #777777 reaches 4.68 and white 4.48, so 7 is out of reach while 4.5 can still be
    // met by a colour at or near black. One suggestion is therefore refused and the other offered.
    QCOMPARE(w->Label_Suggest_AAA->text(), QStringLiteral("No text colour reaches 7:1 on this background"));
    QVERIFY(!w->Button_Apply_AAA->isEnabled());
    QVERIFY(!w->Button_Copy_AAA->isEnabled());
    QVERIFY(w->Button_Apply_AA->isEnabled());
}

void TestContrastWindow::everyButtonHasItsOwnKey()
{
    openByKey();
    QSet<QChar> keys;
    for (QAbstractButton *button : contrast()->findChildren<QAbstractButton *>()) {
        // A field's mark of a refusal is no button of its own.
        if (qobject_cast<QLineEdit *>(button->parentWidget()))
            continue;
        const QString text = button->text();
        // The character after the ampersand is the button's Alt key. It is compared in lower case,
        // because &S and &s answer to the same key.
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text + QLatin1String(" has no key")));
        const QChar key = text.at(at + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(text + QLatin1String(" shares its key")));
        keys.insert(key);
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(text + QLatin1String(" is not reached by Tab")));
    }
}

void TestContrastWindow::escapeClosesAndTheSizeStays()
{
    openByKey();
    TForm_Contrast *w = contrast();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QSize size = w->size();
    // With these colours the AAA suggestion gives way to a sentence, a change of content that
    // could make the layout ask for another size.
    w->Set_Colors(Pack_Color(0x30, 0x30, 0x30), Pack_Color(0x77, 0x77, 0x77));
    QCOMPARE(w->size(), size);
    w->Set_Colors(clBlack, clWhite);
    QCOMPARE(w->size(), size);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

// A window of fixed size like the main one: no maximize button, and a
// state that would resize it taken back, in its own size and place.
// The Contrast window hides none of the main window: it opens beside it
// where the screen has room, and stays above no window, so that either can
// be raised.
void TestContrastWindow::besideTheMainWindowAndBelowNone()
{
    openByKey();
    TForm_Contrast *w = contrast();
    QCOMPARE(w->windowType(), Qt::Window);
    QVERIFY(w->windowHandle());
    // The main window is the parent widget, yet the native window must have no transient parent:
    // with one, a window manager would keep Contrast above the main window.
    QCOMPARE(w->windowHandle()->transientParent(), nullptr);
    // Placing a window goes through the window system and can take several rounds of the event
    // loop, hence the retry. If the frames still overlap, the message gives both positions and
    // sizes.
    QTRY_VERIFY2(!w->frameGeometry().intersects(form->frameGeometry()),
                 qPrintable(QStringLiteral("main %1,%2 %3x%4, Contrast %5,%6 %7x%8")
                                .arg(form->frameGeometry().x()).arg(form->frameGeometry().y())
                                .arg(form->width()).arg(form->height())
                                .arg(w->frameGeometry().x()).arg(w->frameGeometry().y())
                                .arg(w->width()).arg(w->height())));
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    QCOMPARE(w->frameGeometry().top(), form->frameGeometry().top());
}

// Each colour has a field that takes any colour text as it is typed: one
// that reads sets it, one that does not is marked with why, and the last
// good colour stays.
void TestContrastWindow::typedColours_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    // The exact tooltip of a refused text; it stays empty and unread where the colour is taken.
    QTest::addColumn<QString>("why");
    QTest::newRow("text, a colour") << "Edit_Text" << "rgb(10 20 30)" << true << "";
    QTest::newRow("text, translucent") << "Edit_Text" << "#0009" << true << "";
    QTest::newRow("text, no colour") << "Edit_Text" << "rgb(10 20" << false << "No colour Quorvel reads";
    QTest::newRow("background, a page's variable") << "Edit_Background" << "var(--bg)" << false
                                                   << "A browser works this out on its page: it is no fixed colour";
    QTest::newRow("background, a colour") << "Edit_Background" << "oklch(70% 0.1 200 / 50%)" << true << "";
    QTest::newRow("beneath, opaque") << "Edit_Beneath" << "#123" << true << "";
    QTest::newRow("beneath, translucent") << "Edit_Beneath" << "#1238" << false
                                          << "What lies beneath is opaque: this colour is translucent";
}

void TestContrastWindow::typedColours()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, why);
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Colors(clBlack, clWhite);
    auto *edit = w->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    // What the text was one key before (#123 of #1238) is the last good colour.
    QTest::keyClicks(edit, typed.chopped(1));
    // Taken one key before the end, so that before and after differ by the last key alone. For
    // #1238 the field holds #123 at this point, which reads and is opaque; the 8 then adds an
    // alpha of 0x88 and the text is refused, so the scene must still be at #123.
    const TContrastScene before = w->Scene();
    QTest::keyClicks(edit, typed.right(1));
    const TContrastScene after = w->Scene();
    // The mark is an action inside the line edit and counts only while visible, so a hidden one is
    // the same as none.
    const auto mark = [&]() -> QAction * {
        for (QAction *a : edit->actions()) {
            if (a->isVisible())
                return a;
        }
        return nullptr;
    };
    if (taken) {
        QVERIFY2(!mark(), "a colour that reads is marked");
        const std::optional<TDrawnColor> read = Read_Drawn_Color(typed).Color;
        QVERIFY(read);
        const TDrawnColor &set = field == QLatin1String("Edit_Text") ? after.Text : after.Background;
        // What lies beneath has coordinates but no alpha, so the coordinates are all there is to
        // compare.
        if (field == QLatin1String("Edit_Beneath"))
            QCOMPARE(after.Beneath, read->Srgb);
        else
            QVERIFY(set.Srgb == read->Srgb && set.Alpha == read->Alpha);
        return;
    }
    QVERIFY2(mark(), "text that is no colour is not marked");
    QCOMPARE(mark()->toolTip(), why);
    QCOMPARE(edit->accessibleDescription(), why);
    QVERIFY(after.Text.Srgb == before.Text.Srgb && after.Background.Srgb == before.Background.Srgb
            && after.Beneath == before.Beneath);
    // A colour that comes another way replaces the refused text.
    if (field != QLatin1String("Edit_Beneath")) {
        w->Set_Colors(Pack_Color(1, 2, 3), Pack_Color(4, 5, 6));
        QVERIFY(!mark());
        QCOMPARE(edit->text(), field == QLatin1String("Edit_Text") ? QStringLiteral("#010203") : QStringLiteral("#040506"));
    }
}

// A translucent background lies over what is beneath, and the figures are
// of what is shown.
void TestContrastWindow::translucentColoursAndWhatIsBeneath()
{
    openByKey();
    TForm_Contrast *w = contrast();
    QGuiApplication::clipboard()->setText(QStringLiteral("rgba(0, 0, 0, .6)"));
    w->Button_Text_Paste->click();
    QCOMPARE(w->Scene().Text.Alpha, 0.6);
    w->Set_Drawn(w->Scene().Text, *Read_Drawn_Color(QStringLiteral("white")).Color);
    // Black at 0.6 over white leaves 0.4 * 255 = 102, which is #666666, and its ratio to white is
    // 1.05 / 0.183 = 5.74.
    QCOMPARE(w->Label_Ratio->text(), QStringLiteral("Contrast ratio 5.74:1"));
    QVERIFY2(w->Label_Text_Code->text().startsWith(QLatin1String("#00000099, shown #666666")),
             qPrintable(w->Label_Text_Code->text()));
    // Half white over a black page: white text on it is 3.97:1.
    w->Edit_Beneath->setFocus();
    // With the old text selected, the typed word replaces it instead of being added to it.
    w->Edit_Beneath->selectAll();
    QTest::keyClicks(w->Edit_Beneath, QStringLiteral("black"));
    w->Set_Drawn(*Read_Drawn_Color(QStringLiteral("white")).Color,
                 *Read_Drawn_Color(QStringLiteral("rgb(255 255 255 / 50%)")).Color);
    // The ratio comes from the unrounded mix: 127.5 gives 1.05 / 0.264 = 3.97, while the rounded
    // #808080 in the label would give 3.94.
    QCOMPARE(w->Label_Ratio->text(), QStringLiteral("Contrast ratio 3.97:1"));
    QVERIFY(w->Label_Background_Code->text().endsWith(QLatin1String("shown #808080")));
}

// The samples are drawn as the chosen vision sees them, and the table names
// the lowest vision: a red that meets AA on black for typical vision only.
void TestContrastWindow::aVisionSeesTheSamples()
{
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Colors(Pack_Color(0xE9, 0x04, 0x25), clBlack);
    const QImage typical = w->Frame_Sample->grab().toImage();
    QVERIFY(w->Label_Visions->text().contains(QLatin1String("Typical: 4.50:1, passes AA")));
    QVERIFY(w->Label_Visions->text().contains(QLatin1String("Protanopia: 2.91:1, fails AA")));
    QVERIFY(w->Label_Visions->text().endsWith(QLatin1String("Lowest: Protanopia")));
    w->Combo_Vision->setCurrentIndex(1);
    QCOMPARE(w->Label_Ratio->text(), QStringLiteral("Contrast ratio 2.91:1"));
    QVERIFY(w->Frame_Sample->grab().toImage() != typical);
    // The sample's palette carries the colour as seen, not as set: #E90425 has become #625722.
    QCOMPARE(w->Frame_Sample->palette().color(QPalette::WindowText), QColor(0x62, 0x57, 0x22));
    // An -anomaly takes its severity.
    QVERIFY(!w->Spin_Severity->isEnabled());
    w->Combo_Vision->setCurrentIndex(5);
    QVERIFY(w->Spin_Severity->isEnabled());
    // The two ends of the severity scale: at 100 the ratio must equal that of the vision at index
    // 1, and at 0 that of typical vision.
    w->Spin_Severity->setValue(100);
    QCOMPARE(w->Label_Ratio->text(), QStringLiteral("Contrast ratio 2.91:1"));
    w->Spin_Severity->setValue(0);
    QCOMPARE(w->Label_Ratio->text(), QStringLiteral("Contrast ratio 4.50:1"));
    w->Combo_Vision->setCurrentIndex(0);
}

// Asked to pass for every vision of the table, a suggestion does.
void TestContrastWindow::suggestionsForEveryVision()
{
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Colors(Pack_Color(0xE9, 0x04, 0x25), clBlack);
    w->Check_Every_Vision->setChecked(true);
    QVERIFY(w->Button_Apply_AA->isEnabled());
    w->Button_Apply_AA->click();
    for (const TVisionKind kind : Checked_Visions) {
        // A copy of the scene with only the vision replaced, so that each kind is measured by
        // itself, whatever vision the window has chosen. One kind below the threshold is enough to
        // fail the suggestion.
        TContrastScene seen = w->Scene();
        seen.Vision = TVision{kind, 1};
        QVERIFY2(Scene_Ratio(seen) >= Contrast_AA, qPrintable(QString::number(int(kind))));
    }
    // Where none passes for every vision, it says so.
    w->Set_Colors(Pack_Color(0x30, 0x30, 0x30), Pack_Color(0x77, 0x77, 0x77));
    // The colours are those of whereNothingReaches, but with the box checked the sentence speaks
    // of every vision and no longer of this background.
    QCOMPARE(w->Label_Suggest_AAA->text(), QStringLiteral("No text colour reaches 7:1 for every vision"));
    w->Check_Every_Vision->setChecked(false);
}

// A pick shows the colour under the pointer as it moves; cancelled, it
// gives back the colour as it was, alpha and all.
void TestContrastWindow::aCancelledPickGivesTheAlphaBack()
{
    openByKey();
    TForm_Contrast *w = contrast();
    w->Set_Drawn(*Read_Drawn_Color(QStringLiteral("#0009")).Color,
                 *Read_Drawn_Color(QStringLiteral("rgb(0 0 255 / 50%)")).Color);
    const TContrastScene before = w->Scene();
    const QList<TScreenPicker *> pickers = w->findChildren<TScreenPicker *>();
    QCOMPARE(pickers.size(), 2);
    for (TScreenPicker *picker : pickers) {
        // The signals are emitted by hand, so nothing has to be picked from a real screen. Both
        // colours start translucent and both are compared after each picker, so it does not matter
        // in which order the pickers are found.
        Q_EMIT picker->Hovered(clRed);
        Q_EMIT picker->Cancelled();
        QCOMPARE(w->Scene().Text.Alpha, before.Text.Alpha);
        QCOMPARE(w->Scene().Background.Alpha, before.Background.Alpha);
        QVERIFY(w->Scene().Text.Srgb == before.Text.Srgb && w->Scene().Background.Srgb == before.Background.Srgb);
    }
}

void TestContrastWindow::neverMaximised_data()
{
    QTest::addColumn<Qt::WindowState>("asked");
    QTest::newRow("maximised") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void TestContrastWindow::neverMaximised()
{
    QFETCH(Qt::WindowState, asked);
    openByKey();
    TForm_Contrast *w = contrast();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QTRY_VERIFY(w->windowIcon().availableSizes().contains(QSize(32, 32)));
    const QRect before = w->geometry();
    // The state is set on the native window, which does not depend on a maximize button. Undoing
    // it takes events, so the next line waits until the state is normal again, and only then is
    // the geometry compared.
    w->windowHandle()->setWindowStates(asked);
    QTRY_COMPARE(w->windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(w->geometry(), before);
}

// These tests show widgets, wait for activation and use the clipboard, so they need a full
// QApplication with a window system behind it.
QTEST_MAIN(TestContrastWindow)
#include "tst_contrastwindow.moc"
