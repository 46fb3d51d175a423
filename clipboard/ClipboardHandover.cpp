#include "ClipboardHandover.h"

#include "../desktop/Session.h"
#include "../desktop/Xcb.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <pthread.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>


extern char **environ;

namespace {

// A helper that has said nothing by then is left to itself, not killed.
constexpr int answerLimitMs = 30 * 1000;

// The helper sits beside the program in the build tree and in the
// installation's libexec folder; it is never looked up on PATH.
QString helperPath()
{
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {dir.filePath(QStringLiteral("quorvel-keep-clipboard")),
                                     dir.filePath(QStringLiteral(QUORVEL_HELPER_FROM_BINDIR))}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return {};
}

xcb_window_t selectionOwner(xcb_connection_t *connection, const char *selection)
{
    return Selection_Owner(connection, Intern_Atom(connection, selection));
}

// Our window that owns the clipboard, or XCB_NONE.  Asks the server rather
// than Qt, which may not yet have seen another client take the clipboard
// just before the program ended.
xcb_window_t ourClipboardOwner(xcb_connection_t *connection)
{
    const xcb_window_t owner = selectionOwner(connection, "CLIPBOARD");
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const bool ours = owner != XCB_NONE && (owner & ~setup->resource_id_mask) == setup->resource_id_base;
    return ours ? owner : xcb_window_t(XCB_NONE);
}

// Starts the helper with Text on its standard input and Owner, our window
// that owns the clipboard, on its command line, then waits for its word.
// The helper asks us for the time we took the clipboard and takes it over
// at that time, which the server refuses if anyone has copied since: so
// the program answers requests while it waits, and a helper that is slow
// is waited for, not killed.
void startHelper(const QString &path, const QByteArray &text, xcb_window_t owner)
{
    int toHelper[2];
    int fromHelper[2];
    if (pipe2(toHelper, O_CLOEXEC) != 0)
        return;
    if (pipe2(fromHelper, O_CLOEXEC) != 0) {
        close(toHelper[0]);
        close(toHelper[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHelper[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHelper[1], STDOUT_FILENO);
    const QByteArray program = QFile::encodeName(path);
    QByteArray ownerText = QByteArray::number(owner);
    char *argv[] = {const_cast<char *>(program.constData()), ownerText.data(), nullptr};
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(toHelper[0]);
    close(fromHelper[1]);

    if (started)
        Write_To_Pipe(toHelper[1], text.constData(), std::size_t(text.size()));
    close(toHelper[1]);
    if (started) {
        // Its answer, or its end, makes the pipe readable.  A loop of its
        // own: the application's has ended, and Qt answers the helper's
        // question for the clipboard only while a loop runs.
        QEventLoop waiting;
        QSocketNotifier answered(fromHelper[0], QSocketNotifier::Read);
        QObject::connect(&answered, &QSocketNotifier::activated, &waiting, &QEventLoop::quit);
        QTimer::singleShot(answerLimitMs, &waiting, &QEventLoop::quit);
        waiting.exec();
        pollfd ready{fromHelper[0], POLLIN, 0};
        char answer = 0;
        const bool keeps = poll(&ready, 1, 0) == 1 && read(fromHelper[0], &answer, 1) == 1 && answer == '1';
        // One that keeps the code runs on by itself, reaped by init once we
        // are gone; one that gave up has ended.
        if (!keeps && ready.revents)
            waitpid(pid, nullptr, 0);
    }
    close(fromHelper[0]);
}

} // namespace

bool Write_To_Pipe(int Fd, const char *Data, std::size_t Size)
{
    // A reader that is already gone would end the program with SIGPIPE:
    // hold the signal back, and take away the one this write raised.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);

    bool written = true;
    while (Size > 0) {
        const ssize_t n = write(Fd, Data, Size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            written = false;
            if (n < 0 && errno == EPIPE && !wasPending) {
                const timespec now{0, 0};
                sigtimedwait(&pipeSignal, nullptr, &now);
            }
            break;
        }
        Data += n;
        Size -= std::size_t(n);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

void Keep_Clipboard_After_Exit()
{
    xcb_connection_t *connection = X11_Connection();
    if (!connection || selectionOwner(connection, "CLIPBOARD_MANAGER") != XCB_NONE)
        return;
    const xcb_window_t owner = ourClipboardOwner(connection);
    if (owner == XCB_NONE)
        return;
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty())
        return;
    const QString helper = helperPath();
    if (!helper.isEmpty())
        startHelper(helper, text.toUtf8(), owner);
}
