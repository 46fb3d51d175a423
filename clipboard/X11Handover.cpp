#include "X11Handover.h"

#include "KeeperProcess.h"

#include "../desktop/session/Session.h"
#include "../desktop/wayland/ClipboardMark.h"
#include "../desktop/xcb/Xcb.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>

namespace {

// A clipboard manager answers a request to save in a moment; one that has
// not by then will not (wlroots' XWayland owns CLIPBOARD_MANAGER and never
// answers).
constexpr int managerLimitMs = 1000;
constexpr int releaseLimitMs = 1000;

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

// Sees the clipboard's events on their way to Qt: the requests for its
// data, counted, and each loss of it, told once Qt has handled it.
class TClipboardEvents : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit TClipboardEvents(xcb_atom_t clipboard)
        : clipboard(clipboard)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~TClipboardEvents() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST
            && reinterpret_cast<const xcb_selection_request_event_t *>(event)->selection == clipboard)
            ++Requests;
        if (type == XCB_SELECTION_CLEAR
            && reinterpret_cast<const xcb_selection_clear_event_t *>(event)->selection == clipboard)
            // Qt handles it once this returns.
            QMetaObject::invokeMethod(this, &TClipboardEvents::Lost, Qt::QueuedConnection);
        return false;
    }

    int Requests = 0;

Q_SIGNALS:
    void Lost();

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
    const TClipboardEvents fetches(Intern_Atom(connection, "CLIPBOARD"));
    bool saved = false;
    runUntil(connection, managerLimitMs, [&](const xcb_generic_event_t *event) {
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY || notify->requestor != window)
            return false;
        saved = notify->property != XCB_NONE;
        return true;
    });
    xcb_disconnect(connection);
    return saved && fetches.Requests > 0;
}

// Waits until Qt has seen that it no longer owns the clipboard: until then
// its exit would ask the clipboard manager to save it again, and wait.  Qt
// tells no change when the new owner took the clipboard at Qt's own time,
// as the helper does, so the news is watched for where it arrives.
void waitUntilQtLetsGo(xcb_connection_t *connection)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QEventLoop waiting;
    const TClipboardEvents watch(Intern_Atom(connection, "CLIPBOARD"));
    QObject::connect(&watch, &TClipboardEvents::Lost, &waiting, [&] {
        if (!clipboard->ownsClipboard())
            waiting.quit();
    });
    QTimer::singleShot(releaseLimitMs, &waiting, &QEventLoop::quit);
    if (clipboard->ownsClipboard())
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
}

} // namespace

TKeeping Hand_Over_On_X11(xcb_connection_t *Connection)
{
    const xcb_window_t owner = ourClipboardOwner(Connection);
    const QString text = QGuiApplication::clipboard()->text();
    if (owner == XCB_NONE || text.isEmpty())
        return {};
    const bool manager = selectionOwner(Connection, "CLIPBOARD_MANAGER") != XCB_NONE;
    if (manager && managerSaved()) {
        // The manager takes the clipboard once it has saved it.
        waitUntilQtLetsGo(Connection);
        return {TKeeperOutcome::Kept, QString()};
    }
    QStringList arguments{QStringLiteral("x11"), QString::number(owner)};
    // Through XWayland the helper keeps the code on the Wayland side too.
    if (Wayland_Session())
        arguments << QString::fromStdString(Clipboard_Mark(QCoreApplication::applicationPid()));
    const TKeeping kept = Run_Keeper(arguments, text.toUtf8());
    if (kept.Outcome == TKeeperOutcome::Kept && manager) {
        tellQtItHasLost(owner);
        waitUntilQtLetsGo(Connection);
    }
    return kept;
}

#include "X11Handover.moc"
