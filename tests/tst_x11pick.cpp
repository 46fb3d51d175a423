#include "desktop/x11/X11PickGrab.h"
#include "desktop/session/Session.h"
#include "desktop/xcb/Xcb.h"
#include "desktop/ScreenPicker.h"
#include "forms/Quorvel_ColorUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include <QSignalSpy>
#include <QTest>

// The X11 pick against a real X server (run by x11_pick.sh on a private
// Xvfb): what restarts its idle minute, and its patience with another
// client that holds the keyboard for a moment; and the refusal of a pick
// in the window, which on X11 both rings and shows.
class TestX11Pick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pointerMotionAloneRestartsTheIdleMinute();
    void aKeyboardHeldByAnother_data();
    void aKeyboardHeldByAnother();
    void aRefusedPickRingsAndShows();

private:
    // How long the pick has left before a minute without input ends it;
    // 0 where it does not run.  Asked before the pick starts, it makes the
    // timer precise: a coarse one of a minute may move by seconds, and what
    // is left would then be no measure of when input came last.
    static int idleLeftMs(TX11PickGrab &grab)
    {
        QTimer *idle = grab.findChild<QTimer *>(QStringLiteral("idle"));
        if (!idle)
            return -1;
        idle->setTimerType(Qt::PreciseTimer);
        return idle->isActive() ? idle->remainingTime() : 0;
    }

    // Another client takes the keyboard, as a key binding does for a moment.
    bool holdKeyboard()
    {
        const TXcbPtr<xcb_grab_keyboard_reply_t> held(xcb_grab_keyboard_reply(
            other, xcb_grab_keyboard(other, 0, otherRoot, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
            nullptr));
        return held && held->status == XCB_GRAB_STATUS_SUCCESS;
    }

    xcb_connection_t *other = nullptr;
    xcb_window_t otherRoot = XCB_NONE;
};

void TestX11Pick::init()
{
    other = xcb_connect(nullptr, nullptr);
    QVERIFY(!xcb_connection_has_error(other));
    otherRoot = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
}

void TestX11Pick::cleanup()
{
    xcb_disconnect(other);
}

void TestX11Pick::pointerMotionAloneRestartsTheIdleMinute()
{
    TX11PickGrab grab(X11_Connection(), nullptr);
    QSignalSpy cancelled(&grab, &TX11PickGrab::Cancelled);
    int leftAtMotion = 0;
    connect(&grab, &TX11PickGrab::Hovered, this, [&] { leftAtMotion = idleLeftMs(grab); });
    QCOMPARE(idleLeftMs(grab), 0);
    grab.Start();
    QVERIFY(idleLeftMs(grab) > 0);
    const int leftAtStart = idleLeftMs(grab);
    // Half a second gone without input...
    QTRY_VERIFY(idleLeftMs(grab) < leftAtStart - 500);
    // ...then the pointer moves, and nothing else happens.
    leftAtMotion = 0;
    xcb_warp_pointer(other, XCB_NONE, otherRoot, 0, 0, 0, 0, 300, 200);
    xcb_flush(other);
    QTRY_VERIFY(leftAtMotion > 0);
    QVERIFY2(leftAtMotion > leftAtStart - 400, qPrintable(QStringLiteral("%1 ms left, %2 at the start")
                                                              .arg(leftAtMotion)
                                                              .arg(leftAtStart)));
    QCOMPARE(cancelled.count(), 0);
    grab.Cancel();
}

void TestX11Pick::aKeyboardHeldByAnother_data()
{
    QTest::addColumn<bool>("letGo");
    QTest::newRow("for a moment: waited for") << true;
    QTest::newRow("longer: the pick is refused") << false;
}

void TestX11Pick::aKeyboardHeldByAnother()
{
    QFETCH(bool, letGo);
    QVERIFY(holdKeyboard());
    TX11PickGrab grab(X11_Connection(), nullptr);
    QSignalSpy refused(&grab, &TX11PickGrab::Refused);
    QCOMPARE(idleLeftMs(grab), 0);
    grab.Start();
    QCOMPARE(idleLeftMs(grab), 0); // not yet: the keyboard is taken
    if (letGo) {
        xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
        xcb_flush(other);
        QTRY_VERIFY(idleLeftMs(grab) > 0);
        QCOMPARE(refused.count(), 0);
        grab.Cancel();
    } else {
        QTRY_COMPARE(refused.count(), 1);
        QCOMPARE(idleLeftMs(grab), 0);
        xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
        xcb_flush(other);
    }
}

// Where a bell rings, a refusal of colour text only rings; a refused pick
// rings and shows why, for the reason must be read.
void TestX11Pick::aRefusedPickRingsAndShows()
{
    QVERIFY(Platform_Has_Bell());
    TForm_Main form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    const auto sign = [&] { return form.findChild<QLabel *>(QStringLiteral("Refusal_Sign")); };
    QVERIFY2(!sign() || !sign()->isVisible(), "a paste of no colour shows a sign where the bell rings");
    auto *picker = form.findChild<TScreenPicker *>();
    QVERIFY(picker);
    Q_EMIT picker->Refused(QStringLiteral("another program holds the pointer"));
    QVERIFY2(sign() && sign()->isVisible(), "a refused pick shows no sign");
    QCOMPARE(sign()->text(), QStringLiteral("No pick from the screen: another program holds the pointer"));
}

QTEST_MAIN(TestX11Pick)
#include "tst_x11pick.moc"
