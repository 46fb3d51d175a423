/*
 * Lets the user pick a colour from anywhere on the screen, by one of two routes. On X11 the
 * grabber widget takes the mouse and keyboard, a timer and mouse moves report the colour under the
 * pointer through Hovered, and a click or Escape ends the pick. On Wayland the desktop portal does
 * the picking over D-Bus and sends back only the final colour. On both routes the picking flag
 * blocks a second start, and it is cleared before Picked or Cancelled goes out.
 */
#include "ScreenPicker.h"

#include "Canvas.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusArgument>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScreen>
#include <QWidget>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

bool onWayland()
{
    // The platform name can carry a suffix, as in "wayland-egl".
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Receives the portal's answer on the request object it names.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    std::function<void(uint, const QVariantMap &)> answered;

public Q_SLOTS:
    // D-Bus calls this slot by its name and signature. The object is still running its own slot
    // here, so it is deleted later, from the event loop.
    void Response(uint response, const QVariantMap &results)
    {
        answered(response, results);
        deleteLater();
    }
};

} // namespace

TScreenPicker::TScreenPicker(QWidget *Grabber)
    : QObject(Grabber)
    , grabber(Grabber)
{
    // Moves outside the window do not always arrive as events while the
    // pointer is grabbed: follow the pointer itself as well.
    tracking.setInterval(30);
    connect(&tracking, &QTimer::timeout, this, &TScreenPicker::follow);
}

bool TScreenPicker::Available() const
{
    if (onX11())
        return true;
    if (!onWayland())
        return false;
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    if (bus->isServiceRegistered(portalService))
        return true;
    // A portal that is not running yet still counts if the bus can start it on demand.
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(portalService);
}

void TScreenPicker::Start()
{
    if (picking || !Available())
        return;
    picking = true;
    if (onX11())
        startOnX11();
    else
        startWithPortal();
}

void TScreenPicker::startOnX11()
{
    grabber->installEventFilter(this);
    grabber->grabMouse(Qt::CrossCursor);
    grabber->grabKeyboard();
    // Differs from a usual pointer position, so the follow() below reports a colour at once, even
    // if the pointer has not moved since the last pick.
    lastPosition = QPoint(-1, -1);
    tracking.start();
    follow();
}

void TScreenPicker::follow()
{
    const QPoint position = QCursor::pos();
    // The timer and the mouse events both lead here; a pointer at rest costs no screen grab and
    // sends no repeated Hovered.
    if (position == lastPosition)
        return;
    lastPosition = position;
    Q_EMIT Hovered(colourAt(position));
}

TColor TScreenPicker::colourAt(const QPoint &Global) const
{
    QScreen *screen = QGuiApplication::screenAt(Global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    // Window 0 is the whole screen, and the offsets count from that screen's corner: global x 2000
    // on a screen that begins at 1920 gives 80.
    const QPixmap pixel = screen->grabWindow(0, Global.x() - area.x(), Global.y() - area.y(), 1, 1);
    return From_QColor(pixel.toImage().pixelColor(0, 0));
}

bool TScreenPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != grabber || !picking)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove:
        follow();
        return true;
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QPoint at = mouse->globalPosition().toPoint();
        // The grabs are released before any signal goes out, so a receiver finds the mouse and
        // keyboard free and may call Start again.
        finish();
        if (mouse->button() == Qt::LeftButton)
            Q_EMIT Picked(colourAt(at));
        else
            Q_EMIT Cancelled();
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Swallowed, so that the grabber does not act on them during a pick.
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            finish();
            Q_EMIT Cancelled();
        }
        return true;
    default:
        return false;
    }
}

// Undoes startOnX11. The portal route grabs nothing and only clears the flag.
void TScreenPicker::finish()
{
    picking = false;
    tracking.stop();
    grabber->removeEventFilter(this);
    grabber->releaseMouse();
    grabber->releaseKeyboard();
}

void TScreenPicker::startWithPortal()
{
    // The portal answers on a request object whose path follows from our
    // name on the bus and the token: listen there before asking.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("quorvel%1").arg(QRandomGenerator::global()->generate());
    // A bus name such as ":1.42" becomes "1_42", the form the portal uses in its request paths.
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    auto *request = new PortalRequest(this);
    request->answered = [this](uint response, const QVariantMap &results) {
        picking = false;
        const QDBusArgument argument = results.value(QStringLiteral("color")).value<QDBusArgument>();
        // Response 0 means success; any other value, or a result without a colour structure,
        // counts as cancelled.
        if (response != 0 || argument.currentType() != QDBusArgument::StructureType) {
            Q_EMIT Cancelled();
            return;
        }
        double rgb[3] = {0, 0, 0};
        argument.beginStructure();
        argument >> rgb[0] >> rgb[1] >> rgb[2];
        argument.endStructure();
        // The portal gives channels from 0 to 1: 0.5 becomes 127.5 and rounds to 128. Values
        // outside that range are clamped.
        auto channel = [](double v) { return qBound(0, qRound(v * 255), 255); };
        Q_EMIT Picked(Pack_Color(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
    };
    if (!bus.connect(portalService, requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                     QStringLiteral("Response"), request, SLOT(Response(uint, QVariantMap)))) {
        delete request;
        picking = false;
        Q_EMIT Cancelled();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("PickColor"));
    // The token must be the one in requestPath, or the answer would arrive on a path nobody
    // listens to.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // A successful reply only means that the request was taken; the colour comes later through
        // Response. After an error no answer is expected, so the request is dropped and the pick
        // ends here.
        if (!w->isError())
            return;
        request->deleteLater();
        picking = false;
        Q_EMIT Cancelled();
    });
}

#include "ScreenPicker.moc"
