/*
 * Drives a real main window through the ways a colour enters or leaves it: paste, drop, panel
 * menus and screen picks. Data-driven tests take their rows from the matching _data slot, act on
 * the window and compare its Code_RGB string, in several tests also the number of Updated signals.
 * Each row gets a window of its own, so no colour, focus or refusal sign carries over from the row
 * before. The clipboard is shared by the whole process, so a test that reads it fills it first.
 * The platform is expected to have no bell, which is why refusals are looked for in a label named
 * Refusal_Sign.
 */
#include "desktop/ScreenPicker.h"
#include "forms/ColorOut.h"
#include "forms/Quorvel_ColorUnit.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QTimer>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include "PanelMenu.h"

#include "SignPlace.h"

#include <QTest>

#include <memory>

class TestColorTransfer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds init() and cleanup() by their names and runs them around each data row, not
    // just around each test function.
    void init();
    void cleanup();

    void pasteSetsLikeAColourButton_data();
    void pasteSetsLikeAColourButton();
    void dropSetsTheColour_data();
    void dropSetsTheColour();
    void panelMenus_data();
    void panelMenus();
    void pasteItemAlwaysThere();
    void menuKeyOpensThePanelMenu();
    void pickOutcomes_data();
    void pickOutcomes();
    void refusalShowsWhereNoBellRings_data();
    void refusalShowsWhereNoBellRings();

private:
    // Held by the fixture, not by a test: a failed check returns from the test at once, and
    // cleanup() still destroys the window.
    std::unique_ptr<TForm_Main> form;
};

void TestColorTransfer::init()
{
    form = std::make_unique<TForm_Main>();
    form->show();
    form->activateWindow();
    // QApplication::focusWidget() is null while no window is active, so the key tests need this
    // wait. If it fails, Qt Test skips the test function for that row.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TestColorTransfer::cleanup()
{
    form.reset();
}

void TestColorTransfer::pasteSetsLikeAColourButton_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<int>("key");
    // Key and modifiers travel as plain ints and are cast back at the key click; the type given
    // here must be the one QFETCH names.
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("updates");

    QTest::newRow("Ctrl+V, a code") << "\"#C86432\"" << int(Qt::Key_V) << int(Qt::ControlModifier) << "\"#C86432\"" << 1;
    QTest::newRow("Shift+Insert, rgb()") << "rgb(1, 2, 3)" << int(Qt::Key_Insert) << int(Qt::ShiftModifier)
                                          << "\"#010203\"" << 1;
    // A new window shows black, so this paste changes no digit, yet one Updated is still expected:
    // a valid paste counts even when the colour stays the same.
    QTest::newRow("the colour already shown") << "#000" << int(Qt::Key_V) << int(Qt::ControlModifier)
                                              << "\"#000000\"" << 1;
    // A refused paste must emit no Updated at all and leave the starting black.
    QTest::newRow("no colour") << "colour me" << int(Qt::Key_V) << int(Qt::ControlModifier) << "\"#000000\"" << 0;
}

void TestColorTransfer::pasteSetsLikeAColourButton()
{
    QFETCH(QString, clipboard);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, code);
    QFETCH(int, updates);

    QGuiApplication::clipboard()->setText(clipboard);
    QSignalSpy spy(form.get(), &TForm_Main::Updated);
    // The key goes to the focused child, not to the window, so the row fails if that widget keeps
    // the shortcut for itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), updates);
    QCOMPARE(form->Code_RGB, code);
    // The label has to follow its scroll bar: after #C86432 the red bar stands at 200 and the
    // label reads two blanks and 200. A paste that changed the code alone would be caught by the
    // two differing.
    QCOMPARE(form->Label_Red->text(), QStringLiteral("  %1").arg(form->ScrollBar_Red->value()));
    // The flag has to be down again when the key click returns, in the refused row too.
    QVERIFY(!form->Updating);
}

void TestColorTransfer::dropSetsTheColour_data()
{
    // An invalid QColor or an empty text means that the drag carries no data of that kind; the
    // test then leaves it out of the mime data.
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("code");

    QTest::newRow("a dragged colour") << QColor(10, 20, 30) << "" << true << "\"#0A141E\"";
    // Black is a valid QColor, unlike the default-built QColor() of the text rows, and must be
    // taken as a colour. It differs from the #123456 set beforehand, so a drop that did nothing
    // would show.
    QTest::newRow("a dragged black") << QColor(Qt::black) << "" << true << "\"#000000\"";
    // A code inside a longer text is refused, while the next row's blanks around a lone code are
    // allowed.
    QTest::newRow("colour text") << QColor() << "rebeccapurple-free text: #abcdef" << false << "\"#123456\"";
    QTest::newRow("a code as text") << QColor() << " #ABCDEF " << true << "\"#ABCDEF\"";
    // A colour well's translucent colour, refused as its text would be.
    QTest::newRow("a dragged translucent colour") << QColor(255, 0, 0, 128) << "" << false << "\"#123456\"";
}

namespace {
// Counts how often the dragged data is read, each read being a round trip
// to the program that drags it.
class CountingMimeData : public QMimeData
{
public:
    mutable int reads = 0;

protected:
    // Typed getters such as text() and colorData() reach the data through this virtual, so one
    // counter covers them. It is const, hence the mutable counter; the data itself still comes
    // from the base class.
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        ++reads;
        return QMimeData::retrieveData(mimeType, type);
    }
};
} // namespace

void TestColorTransfer::dropSetsTheColour()
{
    QFETCH(QColor, colour);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, code);

    form->Set_Color(Pack_Color(0x12, 0x34, 0x56)); // what a refused drop leaves
    // The drag events keep only a pointer to this object, so it is declared before them and
    // outlives them.
    CountingMimeData mime;
    if (colour.isValid())
        mime.setColorData(colour);
    if (!text.isEmpty())
        mime.setText(text);
    // Offscreen, as on Wayland, no bell rings: a drag of no colour is let
    // through to its drop, which shows why it is refused.
    const QPointF at(400, 150);
    // The events go straight to the window, without a real drag, in the order a platform sends
    // them: enter, moves, drop.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &enter);
    QVERIFY(enter.isAccepted());
    // Reading while the drag enters is allowed. The five moves that follow, at x = 300 to 380, may
    // add no read, so the window has to remember its verdict from the enter event.
    const int readsOnEntering = mime.reads;
    for (int x = 300; x < 400; x += 20) {
        QDragMoveEvent move(QPoint(x, 150), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &move);
        QVERIFY(move.isAccepted());
    }
    QCOMPARE(mime.reads, readsOnEntering);
    // Created after Set_Color() and the moves, so it counts only what the drop itself emits.
    QSignalSpy spy(form.get(), &TForm_Main::Updated);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &drop);
    QCOMPARE(form->Code_RGB, code);
    QCOMPARE(spy.count(), accepted ? 1 : 0);
    // The label may not exist when nothing has been refused; a null pointer then counts as no
    // visible sign, which is what an accepted row expects.
    auto *sign = form->findChild<QLabel *>(QStringLiteral("Refusal_Sign"));
    QCOMPARE(sign && sign->isVisible(), !accepted);
    if (!accepted)
        QCOMPARE(sign->text(), QStringLiteral("What was dropped holds no colour Quorvel can show"));
    if (sign)
        sign->hide();
}

void TestColorTransfer::panelMenus_data()
{
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("safe");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("copied");

    // The end of the menu in all three rows. An empty string stands for a separator, and the &
    // marks are part of the action texts, so a changed mnemonic fails the comparison too.
    const QStringList pasteAndPick{"", "Con&trast\u2026", "", "&Paste colour", "Pic&k colour from screen"};
    QTest::newRow("RGB panel") << uint(Pack_Color(200, 100, 50)) << false
                               << QStringList{"&Copy \"#C86432\"", "Copy #C86432 &without quotes",
                                              "Copy &rgb(200, 100, 50)", "Copy &hsl(20 60% 49%)",
                                              "Copy hw&b(20 19.6% 21.6%)", "Copy &oklch(61.3% 0.142 45)"}
                                      + pasteAndPick
                               << QStringList{"\"#C86432\"", "#C86432", "rgb(200, 100, 50)", "hsl(20 60% 49%)",
                                              "hwb(20 19.6% 21.6%)", "oklch(61.3% 0.142 45)"};
    // The same chosen colour as in the row above, but this panel offers its own: 200, 100, 50
    // become 204, 102, 51, each the nearest multiple of 51.
    QTest::newRow("safe panel") << uint(Pack_Color(200, 100, 50)) << true
                                << QStringList{"&Copy \"#CC6633\"", "Copy #CC6633 &without quotes",
                                               "Copy &rgb(204, 102, 51)", "Copy &hsl(20 60% 50%)",
                                               "Copy hw&b(20 20% 20%)", "Copy &oklch(62.3% 0.145 45)"}
                                       + pasteAndPick
                                << QStringList{"\"#CC6633\"", "#CC6633", "rgb(204, 102, 51)", "hsl(20 60% 50%)",
                                               "hwb(20 20% 20%)", "oklch(62.3% 0.145 45)"};
    // A colour that has a name gets a seventh copy item, after the six forms and before the shared
    // end.
    QTest::newRow("a colour with a name") << uint(Pack_Color(0, 128, 128)) << false
                                          << QStringList{"&Copy \"#008080\"", "Copy #008080 &without quotes",
                                                         "Copy &rgb(0, 128, 128)", "Copy &hsl(180 100% 25.1%)",
                                                         "Copy hw&b(180 0% 49.8%)", "Copy &oklch(54.4% 0.093 194)",
                                                         "Copy &name teal"}
                                                 + pasteAndPick
                                          << QStringList{"\"#008080\"", "#008080", "rgb(0, 128, 128)",
                                                         "hsl(180 100% 25.1%)", "hwb(180 0% 49.8%)",
                                                         "oklch(54.4% 0.093 194)", "teal"};
}

void TestColorTransfer::panelMenus()
{
    QFETCH(uint, colour);
    QFETCH(bool, safe);
    QFETCH(QStringList, items);
    QFETCH(QStringList, copied);

    form->Set_Color(colour);
    const QString code = form->Code_RGB;
    // The test owns the menu, so it is deleted when the function returns, before cleanup()
    // destroys the window.
    std::unique_ptr<QMenu> menu(Open_Panel_Menu(form.get(), safe ? form->Image_Safe : form->Image_RGB));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QStringList texts;
    for (QAction *action : actions)
        texts << (action->isSeparator() ? QString() : action->text());
    QCOMPARE(texts, items);
    // The copy items come first in the menu, so index i fits both lists. The clipboard is set to
    // "stale" each time, or an item that copies nothing could pass on the text left by an earlier
    // one.
    for (int i = 0; i < copied.size(); ++i) {
        QGuiApplication::clipboard()->setText(QStringLiteral("stale"));
        actions.at(i)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied.at(i));
    }
    // Copying sets nothing.
    QCOMPARE(form->Code_RGB, code);
}

namespace {
// Compares the whole text, & included, and gives null when no action has it; callers check for
// that before using the result.
QAction *item(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}
} // namespace

void TestColorTransfer::pasteItemAlwaysThere()
{
    // The menu asks the clipboard nothing: Paste is there whatever it holds.
    QGuiApplication::clipboard()->setText(QStringLiteral("no colour"));
    std::unique_ptr<QMenu> menu(Open_Panel_Menu(form.get(), form->Image_RGB));
    QVERIFY(menu);
    QAction *paste = item(menu.get(), QStringLiteral("&Paste colour"));
    QVERIFY(paste && paste->isEnabled());
    QSignalSpy spy(form.get(), &TForm_Main::Updated);
    // The item is enabled but the text is no colour, so the refusal comes when Paste is triggered,
    // and without an Updated.
    paste->trigger();
    QCOMPARE(spy.count(), 0);
    // Off X11 and Wayland there is no screen to pick from.
    QAction *pick = item(menu.get(), QStringLiteral("Pic&k colour from screen"));
    QVERIFY(pick && !pick->isEnabled());

    QGuiApplication::clipboard()->setText(QStringLiteral("navy"));
    // The new menu is made before reset() deletes the old one. The actions found so far die with
    // the old menu, so paste has to be looked up again.
    menu.reset(Open_Panel_Menu(form.get(), form->Image_Safe));
    QVERIFY(menu);
    paste = item(menu.get(), QStringLiteral("&Paste colour"));
    QVERIFY(paste);
    paste->trigger();
    QCOMPARE(spy.count(), 1);
    // Paste sets the chosen colour; the safe panel follows.
    QCOMPARE(form->Code_RGB, QStringLiteral("\"#000080\""));
    // Navy's blue is 128, between 102 and 153 on the scale in steps of 51; 153 is nearer, and is
    // 99 in hex.
    QCOMPARE(form->Code_Safe, QStringLiteral("\"#000099\""));
}

void TestColorTransfer::menuKeyOpensThePanelMenu()
{
    // As at start: a scroll bar has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(form->ScrollBar_Red));
    QWidget *focused = QApplication::focusWidget();
    // Built with the reason Keyboard and sent to the focused child; an event the child ignores
    // travels up to its parents, as with a real menu key.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, focused->rect().center(),
                              focused->mapToGlobal(focused->rect().center()));
    QApplication::sendEvent(focused, &menuKey);
    QMenu *menu = nullptr;
    // Retried because the menu may open only after the event returns. The assignment inside the
    // condition looks the menu up afresh at each try and leaves the pointer for the lines below.
    QTRY_VERIFY((menu = form->findChild<QMenu *>(QStringLiteral("PanelMenu"))) && menu->isVisible());
    QVERIFY(item(menu, QStringLiteral("&Paste colour")));
    menu->close();
}

void TestColorTransfer::pickOutcomes_data()
{
    // What the picker reports, one step a character: h hovered (the X11
    // preview, a new colour each time), u the user sets a colour meanwhile
    // (the portal leaves the window free), p picked, c cancelled.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("code");

    QTest::newRow("previewed, taken") << "hhp" << "\"#0000FF\"";
    QTest::newRow("previewed, cancelled: back to the colour before") << "hhc" << "\"#102030\"";
    QTest::newRow("portal, cancelled: the user's colour stays") << "uc" << "\"#C86432\"";
    QTest::newRow("portal, taken") << "up" << "\"#0000FF\"";
    // Taking a pick ends the undo: after p the user's #C86432 is set, and the late cancel must not
    // bring back #102030.
    QTest::newRow("a cancel after a taken pick undoes nothing") << "hpuc" << "\"#C86432\"";
    // Traced: h shows #010000, p sets #0000FF, h shows #020000, c goes back to #0000FF and not to
    // #102030.
    QTest::newRow("a second pick undoes to where it began") << "hphc" << "\"#0000FF\"";
}

void TestColorTransfer::pickOutcomes()
{
    QFETCH(QString, steps);
    QFETCH(QString, code);
    // The test emits the picker's signals itself, so only the window's answers to them are tested
    // and no screen is read.
    auto *picker = form->findChild<TScreenPicker *>();
    QVERIFY(picker);
    form->Set_Color(Pack_Color(0x10, 0x20, 0x30));
    int hovered = 0;
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'h':
            Q_EMIT picker->Hovered(Pack_Color(++hovered, 0, 0));
            break;
        case 'u':
            form->Set_Color(Pack_Color(0xC8, 0x64, 0x32));
            break;
        case 'p':
            Q_EMIT picker->Picked(Pack_Color(0, 0, 0xFF));
            break;
        case 'c':
            Q_EMIT picker->Cancelled();
            break;
        }
    }
    QCOMPARE(form->Code_RGB, code);
}

// The offscreen platform, like Qt's Wayland one, has no bell: a refusal
// shows in the window instead, moves nothing, and is announced.
void TestColorTransfer::refusalShowsWhereNoBellRings_data()
{
    QTest::addColumn<bool>("pick");
    QTest::addColumn<QString>("says");
    QTest::newRow("a paste of no colour") << false << "The clipboard holds no colour Quorvel can show";
    QTest::newRow("a pick the desktop refuses") << true << "No pick from the screen: another program holds the pointer";
}

void TestColorTransfer::refusalShowsWhereNoBellRings()
{
    QFETCH(bool, pick);
    QFETCH(QString, says);
    form->Set_Color(Pack_Color(0x10, 0x20, 0x30));
    // Taken before the refusal, so a sign that first appears with it has no entry here.
    QMap<const QWidget *, QRect> before;
    for (const QWidget *control : form->findChildren<QWidget *>())
        before.insert(control, control->geometry());
    if (pick) {
        auto *picker = form->findChild<TScreenPicker *>();
        QVERIFY(picker);
        // The reason given with the signal ends up after "No pick from the screen: " in the sign's
        // text.
        Q_EMIT picker->Refused(QStringLiteral("another program holds the pointer"));
    } else {
        QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
    }
    auto *sign = form->findChild<QLabel *>(QStringLiteral("Refusal_Sign"));
    QVERIFY2(sign && sign->isVisible(), "no sign of the refusal");
    QCOMPARE(sign->text(), says);
    QVERIFY(form->rect().contains(sign->geometry()));
    QCOMPARE(Controls_Covered(form.get(), sign), QStringList());
    // What a screen reader reads of it.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(sign);
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), says);
    // Nothing moved or changed its size, and the colour stays.
    for (const QWidget *control : form->findChildren<QWidget *>()) {
        // Widgets made since the snapshot have no earlier place to compare with and are skipped.
        if (control != sign && before.contains(control))
            QCOMPARE(control->geometry(), before.value(control));
    }
    QCOMPARE(form->Code_RGB, QStringLiteral("\"#102030\""));
    // Brief: it goes by itself.
    auto *timer = sign->findChild<QTimer *>();
    // Only the timer's state is checked: it is running and will fire once. The test does not wait
    // for the sign to go.
    QVERIFY(timer && timer->isActive() && timer->isSingleShot());
}

// Starts a full QApplication, which widgets need. The moc file is included because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestColorTransfer)
#include "tst_colortransfer.moc"
