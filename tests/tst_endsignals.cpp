#include "app/EndSignals.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>

// A request to end (SIGTERM, SIGINT, SIGHUP) that comes while the program
// starts: an event loop that runs before the main one (Qt runs some as it
// starts) reads it and leaves it waiting, so that the windows are not
// closed half made; the main loop carries it out as it starts.
class TestEndSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRequestBeforeTheMainLoopWaitsForIt();
};

void TestEndSignals::aRequestBeforeTheMainLoopWaitsForIt()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The handler writes to the pipe before raise() returns: the loop
    // below finds it readable at once.
    std::raise(SIGTERM);
    QCoreApplication::processEvents();
    QVERIFY2(window.isVisible(), "a request read before the main loop closed the window then");

    End_Signals_In_Main_Loop();
    // Only where the request was lost does this end the loop.
    bool lost = false;
    QTimer::singleShot(60000, qApp, [&] {
        lost = true;
        QCoreApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!lost);
    QVERIFY(!window.isVisible());
}

// The handlers come before the application, as in the program.
int main(int argc, char *argv[])
{
    Install_End_Signal_Handlers();
    QApplication application(argc, argv);
    Watch_End_Signals();
    TestEndSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endsignals.moc"
