/*
 * Asks the desktop portal over the session bus for a colour picked by the user, and turns its
 * answer into Picked or Cancelled. Pick makes one PortalRequest for each call, subscribes it to
 * the Response signal and only then sends PickColor. The request object deletes itself after the
 * answer; where the call itself fails, the reply's watcher lets it go.
 */
#include "ColorPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QRandomGenerator>

#include <functional>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// Receives the portal's answer on the request object it names.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Must be set before the object is connected to the bus, since calling an empty std::function
    // throws.
    std::function<void(uint, const QVariantMap &)> answered;

public Q_SLOTS:
    void Response(uint response, const QVariantMap &results)
    {
        answered(response, results);
        // Deferred because the object is still running its own slot here.
        deleteLater();
    }
};

} // namespace

bool TColorPortal::Available()
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    if (!bus)
        return false;
    // A running portal settles it; otherwise it is enough that the bus can start one on demand.
    // Both questions block until the bus replies.
    if (bus->isServiceRegistered(portalService))
        return true;
    const QDBusReply<QStringList> activatable = bus->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(portalService);
}

void TColorPortal::Pick()
{
    // The portal answers on a request object whose path follows from our
    // name on the bus and the token: listen there before asking.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = QStringLiteral("quorvel%1").arg(QRandomGenerator::global()->generate());
    // For the bus name :1.42 this gives 1_42, and with the token quorvel7 the path ends in
    // /request/1_42/quorvel7.
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString requestPath = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    auto *request = new PortalRequest(this);
    request->answered = [this](uint response, const QVariantMap &results) {
        const QDBusArgument argument = results.value(QStringLiteral("color")).value<QDBusArgument>();
        // Any response code but 0 ends as Cancelled, and so does a result without a colour: a
        // missing entry yields an empty argument, whose type is not a structure.
        if (response != 0 || argument.currentType() != QDBusArgument::StructureType) {
            Q_EMIT Cancelled();
            return;
        }
        double rgb[3] = {0, 0, 0};
        argument.beginStructure();
        argument >> rgb[0] >> rgb[1] >> rgb[2];
        argument.endStructure();
        // Scales 0..1 to 0..255 and clamps what lies outside: 0.5 gives 127.5, rounded to 128, and
        // 1.2 gives 306, cut to 255.
        auto channel = [](double v) { return qBound(0, qRound(v * 255), 255); };
        Q_EMIT Picked(Pack_Color(channel(rgb[0]), channel(rgb[1]), channel(rgb[2])));
    };
    if (!bus.connect(portalService, requestPath, QStringLiteral("org.freedesktop.portal.Request"),
                     QStringLiteral("Response"), request, SLOT(Response(uint, QVariantMap)))) {
        // Nothing has been asked of the portal yet, so the pick can end here.
        delete request;
        Q_EMIT Cancelled();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath,
                                                       QStringLiteral("org.freedesktop.portal.Screenshot"),
                                                       QStringLiteral("PickColor"));
    // The handle_token makes the portal use the path listened on above; the empty string names no
    // parent window.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (!w->isError())
            return;
        // After an error no Response is expected, so the request would otherwise linger until this
        // object is destroyed.
        request->deleteLater();
        Q_EMIT Cancelled();
    });
}

#include "ColorPortal.moc"
