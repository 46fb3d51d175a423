#include "ClipboardHandover.h"

#include "../desktop/ClipboardMark.h"
#include "../desktop/Session.h"
#include "../desktop/Xcb.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <vector>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// A helper that has said nothing by then is left to itself, not killed.
constexpr int answerLimitMs = 30 * 1000;
// A clipboard manager answers a request to save in a moment; one that has
// not by then will not (wlroots' XWayland owns CLIPBOARD_MANAGER and never
// answers).
constexpr int managerLimitMs = 1000;
constexpr int releaseLimitMs = 1000;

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

// The helper has no Qt and says why in English; these are its words, for
// the catalogues.
[[maybe_unused]] const char *const helperReasons[] = {
    QT_TRANSLATE_NOOP("TClipboardKeeper", "no X server answers"),
    QT_TRANSLATE_NOOP("TClipboardKeeper", "another program has copied since"),
    QT_TRANSLATE_NOOP("TClipboardKeeper", "the compositor went away"),
    QT_TRANSLATE_NOOP("TClipboardKeeper", "no Wayland compositor answers"),
    QT_TRANSLATE_NOOP("TClipboardKeeper", "the compositor has no seat"),
    QT_TRANSLATE_NOOP("TClipboardKeeper", "the compositor offers no data-control"),
};

QString helperSaid(const QString &why)
{
    return QCoreApplication::translate("TClipboardKeeper", why.toUtf8().constData());
}

TKeeping lost(const QString &why)
{
    return {TKeeping::koLost, why};
}

// Starts the helper with Text on its standard input and Arguments on its
// command line, and waits for its word, running the event loop meanwhile:
// the helper may ask the program (for the time it took the clipboard), and
// the program's copy must stay while the helper looks at it.
TKeeping startHelper(const QStringList &arguments, const QByteArray &text)
{
    const QString path = helperPath();
    if (path.isEmpty())
        return lost(QCoreApplication::translate("TClipboardKeeper", "its helper is not installed"));
    int toHelper[2];
    int fromHelper[2];
    if (pipe2(toHelper, O_CLOEXEC) != 0)
        return lost(QString::fromLocal8Bit(std::strerror(errno)));
    if (pipe2(fromHelper, O_CLOEXEC) != 0) {
        close(toHelper[0]);
        close(toHelper[1]);
        return lost(QString::fromLocal8Bit(std::strerror(errno)));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toHelper[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromHelper[1], STDOUT_FILENO);
    // Nothing of the program's own streams: a caller that reads them to
    // their end ($(quorvel --pick --copy)) must not wait for the helper.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray program = QFile::encodeName(path);
    std::vector<QByteArray> words{program};
    for (const QString &argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(toHelper[0]);
    close(fromHelper[1]);
    if (spawned != 0) {
        close(toHelper[1]);
        close(fromHelper[0]);
        return lost(QString::fromLocal8Bit(std::strerror(spawned)));
    }
    Write_To_Pipe(toHelper[1], text.constData(), std::size_t(text.size()));
    close(toHelper[1]);

    // Its answer, or its end, makes the pipe readable.  A loop of its own:
    // at exit the application's has ended, and Qt serves the clipboard
    // only while a loop runs.
    QEventLoop waiting;
    QSocketNotifier answered(fromHelper[0], QSocketNotifier::Read);
    QObject::connect(&answered, &QSocketNotifier::activated, &waiting, &QEventLoop::quit);
    QTimer::singleShot(answerLimitMs, &waiting, &QEventLoop::quit);
    waiting.exec();
    char line[256] = {};
    pollfd ready{fromHelper[0], POLLIN, 0};
    const ssize_t n = poll(&ready, 1, 0) == 1 ? read(fromHelper[0], line, sizeof line - 1) : 0;
    close(fromHelper[0]);
    const QString word = QString::fromLocal8Bit(line, n > 0 ? n : 0).trimmed();
    // One that keeps the code runs on by itself, reaped by init once we
    // are gone; one that gave up has ended, or soon will.
    if (word == QLatin1String("kept"))
        return {TKeeping::koKept, QString()};
    if (ready.revents)
        waitpid(pid, nullptr, 0);
    if (word.startsWith(QLatin1String("not ours")))
        return {TKeeping::koNotOurs, helperSaid(word.mid(9))};
    if (word.startsWith(QLatin1String("lost ")))
        return lost(helperSaid(word.mid(5)));
    return lost(QCoreApplication::translate("TClipboardKeeper", "its helper did not answer"));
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

// Runs the event loop until Done() or Limit ms, on a connection of our
// own (its events read here), while Qt serves its own.
template <typename F>
void runUntil(xcb_connection_t *connection, int limit, F done)
{
    QEventLoop waiting;
    const auto check = [&] {
        while (const TXcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if (done(event.get()))
                waiting.quit();
        }
    };
    QSocketNotifier events(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(&events, &QSocketNotifier::activated, &waiting, check);
    QTimer::singleShot(limit, &waiting, &QEventLoop::quit);
    bool already = false;
    while (const TXcbPtr<xcb_generic_event_t> event{xcb_poll_for_event(connection)})
        already = already || done(event.get());
    if (!already)
        waiting.exec();
}

// Counts the requests for the clipboard's data that reach Qt.
class TRequestCounter : public QAbstractNativeEventFilter
{
public:
    explicit TRequestCounter(xcb_atom_t clipboard)
        : clipboard(clipboard)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TRequestCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (eventType == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_SELECTION_REQUEST
            && reinterpret_cast<const xcb_selection_request_event_t *>(event)->selection == clipboard)
            ++requests;
        return false;
    }

    int requests = 0;

private:
    xcb_atom_t clipboard;
};

// Whether the clipboard manager has saved the clipboard: asked as the
// freedesktop convention says (SAVE_TARGETS on CLIPBOARD_MANAGER), while
// Qt hands it the data.  Its word counts only where it asked for the data
// first: wlroots' XWayland says yes at once and saves nothing.
bool managerSaved()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_window_t window = Create_Hidden_Window(connection);
    const xcb_atom_t manager = Intern_Atom(connection, "CLIPBOARD_MANAGER");
    const xcb_atom_t property = Intern_Atom(connection, "_QUORVEL_SAVED");
    xcb_convert_selection(connection, window, manager, Intern_Atom(connection, "SAVE_TARGETS"), property,
                          Server_Time(connection, window));
    xcb_flush(connection);
    const TRequestCounter fetches(Intern_Atom(connection, "CLIPBOARD"));
    bool saved = false;
    runUntil(connection, managerLimitMs, [&](const xcb_generic_event_t *event) {
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY || notify->requestor != window)
            return false;
        saved = notify->property != XCB_NONE;
        return true;
    });
    xcb_disconnect(connection);
    return saved && fetches.requests > 0;
}

// Waits until Qt has seen that it no longer owns the clipboard: until then
// its exit would ask the clipboard manager to save it again, and wait.
void waitUntilQtLetsGo()
{
    QEventLoop waiting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (!QGuiApplication::clipboard()->ownsClipboard())
            waiting.quit();
    });
    poll.start(10);
    QTimer::singleShot(releaseLimitMs, &waiting, &QEventLoop::quit);
    waiting.exec();
}

// The helper takes the clipboard over at the very time Qt took it, and Qt
// ignores the news of a loss at its own time: told of a later one, it lets
// go.
void tellQtItHasLost(xcb_window_t owner)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) {
        xcb_selection_clear_event_t clear{};
        clear.response_type = XCB_SELECTION_CLEAR;
        clear.time = Server_Time(connection, Create_Hidden_Window(connection));
        clear.owner = owner;
        clear.selection = Intern_Atom(connection, "CLIPBOARD");
        xcb_send_event(connection, 0, owner, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&clear));
        xcb_flush(connection);
    }
    xcb_disconnect(connection);
    waitUntilQtLetsGo();
}

TKeeping keepOnX11(xcb_connection_t *connection)
{
    const xcb_window_t owner = ourClipboardOwner(connection);
    const QString text = QGuiApplication::clipboard()->text();
    if (owner == XCB_NONE || text.isEmpty())
        return {};
    const bool manager = selectionOwner(connection, "CLIPBOARD_MANAGER") != XCB_NONE;
    if (manager && managerSaved()) {
        // The manager takes the clipboard once it has saved it.
        waitUntilQtLetsGo();
        return {TKeeping::koKept, QString()};
    }
    const TKeeping kept = startHelper({QStringLiteral("x11"), QString::number(owner)}, text.toUtf8());
    if (kept.Outcome == TKeeping::koKept && manager)
        tellQtItHasLost(owner);
    return kept;
}

bool onWayland()
{
    return Qt_Platform() == TQtPlatform::Wayland;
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

TKeeping Keep_Clipboard_After_Exit()
{
    if (xcb_connection_t *connection = X11_Connection())
        return keepOnX11(connection);
    if (onWayland()) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        const QString text = clipboard->text();
        if (!clipboard->ownsClipboard() || text.isEmpty())
            return {};
        const QString mark = QString::fromStdString(Clipboard_Mark(QCoreApplication::applicationPid()));
        return startHelper({QStringLiteral("wayland"), mark}, text.toUtf8());
    }
    return {};
}

TKeeping Copy_And_Keep(const QString &Text)
{
    // The helper sets the clipboard itself: where it cannot, the clipboard
    // still holds what another program put there.  Without a window a
    // Wayland program has no input event to set the selection with; the
    // data-control protocol needs none, and XWayland's clipboard, where an
    // X server runs, reaches the Wayland programs too.
    const QByteArray text = Text.toUtf8();
    if (X11_Connection())
        return startHelper({QStringLiteral("x11-now")}, text);
    if (!onWayland())
        return lost(QCoreApplication::translate("TClipboardKeeper", "this platform has no clipboard to keep it on"));
    const TKeeping wayland = startHelper({QStringLiteral("wayland-now")}, text);
    if (wayland.Outcome == TKeeping::koKept)
        return wayland;
    if (!X11_Reachable())
        //: %1 is why the Wayland clipboard could not be used
        return lost(QCoreApplication::translate("TClipboardKeeper", "%1, and no X server answers").arg(wayland.Why));
    const TKeeping x11 = startHelper({QStringLiteral("x11-now")}, text);
    return x11.Outcome == TKeeping::koKept ? x11 : lost(wayland.Why + QStringLiteral("; ") + x11.Why);
}
