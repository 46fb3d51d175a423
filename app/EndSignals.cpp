#include "EndSignals.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <algorithm>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A signal handler can reach nothing but what is static.
int endPipe[2] = {-1, -1};

void requestEnd(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(endPipe[1], &byte, 1);
    errno = saved;
}

void endNow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    if (std::any_of(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); })) {
        QApplication::closeAllWindows();
    } else {
        // A pick with no window of its own, or the end already under way:
        // every loop ends, those that wait for the clipboard's hand-over too.
        QCoreApplication::exit(0);
    }
}

// Reads the pipe; what it reads before the main loop runs waits for it.
class TEndWatch : public QObject
{
    Q_OBJECT

public:
    explicit TEndWatch(QObject *parent)
        : QObject(parent)
        , requests(endPipe[0], QSocketNotifier::Read, this)
    {
        connect(&requests, &QSocketNotifier::activated, this, [this] {
            char bytes[64];
            while (read(endPipe[0], bytes, sizeof bytes) > 0) {
            }
            if (running)
                endNow();
            else
                waiting = true;
        });
    }

    void MainLoopStarts()
    {
        running = true;
        if (waiting)
            endNow();
    }

private:
    QSocketNotifier requests;
    bool running = false;
    bool waiting = false;
};

} // namespace

void Install_End_Signal_Handlers()
{
    if (pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // the default action still ends the program
    struct sigaction action = {};
    action.sa_handler = requestEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void Watch_End_Signals()
{
    if (endPipe[0] >= 0)
        new TEndWatch(qApp);
}

void End_Signals_In_Main_Loop()
{
    // Posted now, it runs first in the loop that comes next: the main one.
    if (auto *watch = qApp->findChild<TEndWatch *>(QString(), Qt::FindDirectChildrenOnly))
        QTimer::singleShot(0, watch, &TEndWatch::MainLoopStarts);
}

#include "EndSignals.moc"
