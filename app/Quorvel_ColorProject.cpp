#include "../clipboard/ClipboardHandover.h"

#include "../forms/AboutUnit.h"
#include "../forms/Quorvel_ColorUnit.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// Until the platform is up, its own messages are noise to a user: keep them
// back, and turn a failure to reach the display into one line and a plain
// exit instead of an abort with a core dump.
void startupMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Q_UNUSED(message);
    Q_UNUSED(context);
    if (type != QtFatalMsg)
        return;
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    std::fprintf(stderr, "quorvel: cannot open a display (DISPLAY=%s, WAYLAND_DISPLAY=%s); "
                         "start it from a desktop session, or without one under xvfb-run\n",
                 display && *display ? display : "unset", wayland && *wayland ? wayland : "unset");
    std::_Exit(EXIT_FAILURE);
}

// Signals that ask the program to end (logout, kill, Ctrl+C in a terminal)
// close its windows the way the close box does, so the program ends
// normally.  They are blocked before any thread starts and read from a
// descriptor in the event loop.
int blockEndSignals()
{
    sigset_t endSet;
    sigemptyset(&endSet);
    sigaddset(&endSet, SIGTERM);
    sigaddset(&endSet, SIGINT);
    sigaddset(&endSet, SIGHUP);
    if (pthread_sigmask(SIG_BLOCK, &endSet, nullptr) != 0)
        return -1;
    const int fd = signalfd(-1, &endSet, SFD_NONBLOCK | SFD_CLOEXEC);
    if (fd < 0)
        pthread_sigmask(SIG_UNBLOCK, &endSet, nullptr); // better the default end than none
    return fd;
}

} // namespace

int main(int argc, char *argv[])
{
    // The program takes no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    const int endSignals = blockEndSignals();
    const QtMessageHandler defaultHandler = qInstallMessageHandler(startupMessages);
    QApplication Application(qtArgc, argv);
    qInstallMessageHandler(defaultHandler);

    // One id names the desktop entry, the metadata and the icon; the window's
    // WM_CLASS (from the application name) and Wayland app id (from the
    // desktop file name) carry it, so desktops match the window to them.
    const QString id = QStringLiteral("org.quorvel.Quorvel");
    QApplication::setApplicationName(id);
    QApplication::setDesktopFileName(id);
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvel"));

    TForm_Main mainForm;
    Form_Main = &mainForm;
    // Every window carries the program's icon, the About window too.
    QApplication::setWindowIcon(Form_Main->windowIcon());
    TForm_About aboutForm;
    Form_About = &aboutForm;

    if (endSignals >= 0) {
        auto *endRequested = new QSocketNotifier(endSignals, QSocketNotifier::Read, &Application);
        QObject::connect(endRequested, &QSocketNotifier::activated, [endSignals] {
            signalfd_siginfo info;
            while (read(endSignals, &info, sizeof info) == sizeof info) {
            }
            QApplication::closeAllWindows();
        });
    }

    Form_Main->show();
    const int status = QApplication::exec();
    Keep_Clipboard_After_Exit();
    if (endSignals >= 0)
        close(endSignals);
    return status;
}
