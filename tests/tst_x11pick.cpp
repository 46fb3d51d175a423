#include "desktop/x11/X11PickGrab.h"
#include "desktop/session/Session.h"
#include "desktop/xcb/Xcb.h"

#include <QSignalSpy>
#include <QTest>

// The X11 pick against a real X server (run by x11_pick.sh on a private
// Xvfb): what restarts its idle minute, and its patience with another
// client that holds the keyboard for a moment.
class TestX11Pick : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void pointerMotionAloneRestartsTheIdleMinute();
    void aKeyboardHeldForAMomentIsWaitedFor();
    void aKeyboardHeldLongerRefusesThePick();

private:
    // Another client on the same server: it moves the pointer and holds
    // the keyboard as a desktop's key binding does.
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
    connect(&grab, &TX11PickGrab::Hovered, this, [&] { leftAtMotion = grab.Idle_Left_Ms(); });
    grab.Start();
    QVERIFY(grab.Idle_Left_Ms() > 0);
    const int leftAtStart = grab.Idle_Left_Ms();
    // Half a second gone without input...
    QTRY_VERIFY(grab.Idle_Left_Ms() < leftAtStart - 500);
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

void TestX11Pick::aKeyboardHeldForAMomentIsWaitedFor()
{
    QVERIFY(holdKeyboard());
    TX11PickGrab grab(X11_Connection(), nullptr);
    QSignalSpy refused(&grab, &TX11PickGrab::Refused);
    grab.Start();
    QCOMPARE(grab.Idle_Left_Ms(), 0); // not yet: the keyboard is taken
    xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
    xcb_flush(other);
    QTRY_VERIFY(grab.Idle_Left_Ms() > 0);
    QCOMPARE(refused.count(), 0);
    grab.Cancel();
}

void TestX11Pick::aKeyboardHeldLongerRefusesThePick()
{
    QVERIFY(holdKeyboard());
    TX11PickGrab grab(X11_Connection(), nullptr);
    QSignalSpy refused(&grab, &TX11PickGrab::Refused);
    grab.Start();
    QTRY_COMPARE(refused.count(), 1);
    QCOMPARE(grab.Idle_Left_Ms(), 0);
    xcb_ungrab_keyboard(other, XCB_CURRENT_TIME);
    xcb_flush(other);
}

QTEST_MAIN(TestX11Pick)
#include "tst_x11pick.moc"
