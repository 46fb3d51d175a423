#include "ColorPortal.h"

#include "PortalAnswer.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>
#include <QRandomGenerator>

#include <functional>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with version 2 of the interface.
constexpr uint pickColorVersion = 2;
// The portal's answer to a request that it failed.
constexpr uint responseFailed = 2;

// What is missing, from the portal's answer to the question of its version.
QString whyNot(const QDBusError &error, uint version)
{
    if (!error.isValid()) {
        //: %1 and %2 are version numbers
        return QCoreApplication::translate("TColorPortal",
                                           "the desktop portal's Screenshot interface is version %1; colour picking needs %2")
            .arg(version)
            .arg(pickColorVersion);
    }
    if (error.type() == QDBusError::ServiceUnknown || error.type() == QDBusError::NoReply
        || error.type() == QDBusError::Timeout) {
        return QCoreApplication::translate("TColorPortal",
                                           "no desktop portal answers on the session bus (package xdg-desktop-portal)");
    }
    return QCoreApplication::translate("TColorPortal",
                                       "the desktop portal has no Screenshot backend for this desktop "
                                       "(on sway: xdg-desktop-portal-wlr with pipewire, and xdg-desktop-portal-gtk)");
}

// Receives the portal's answer on the request object it names.
class PortalRequest : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    std::function<void(uint, const QVariantMap &)> answered;

public Q_SLOTS:
    void Response(uint response, const QVariantMap &results) { answered(response, results); }
};

bool connectResponse(const QString &path, QObject *receiver)
{
    return QDBusConnection::sessionBus().connect(portalService, path, requestInterface, QStringLiteral("Response"),
                                                 receiver, SLOT(Response(uint, QVariantMap)));
}

void disconnectResponse(const QString &path, QObject *receiver)
{
    QDBusConnection::sessionBus().disconnect(portalService, path, requestInterface, QStringLiteral("Response"),
                                             receiver, SLOT(Response(uint, QVariantMap)));
}

} // namespace

TColorPortal::TColorPortal(QObject *Parent)
    : QObject(Parent)
{
    askVersion();
    if (!QDBusConnection::sessionBus().isConnected())
        return;
    // A portal that leaves the bus answers no pick still pending.
    auto *gone = new QDBusServiceWatcher(portalService, QDBusConnection::sessionBus(),
                                         QDBusServiceWatcher::WatchForUnregistration, this);
    connect(gone, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        if (!receiver && !awaitingClosed)
            return;
        forget();
        forgetClosed();
        Q_EMIT Failed(tr("the desktop portal left the session bus before it answered"));
    });
}

void TColorPortal::askVersion()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        known = true;
        whyNoPick = tr("there is no session bus to reach the desktop portal on");
        return;
    }
    // Starts the portal where the bus can; a portal without a picker of
    // the desktop's behind it has no Screenshot interface and says so.
    QDBusMessage get = QDBusMessage::createMethodCall(portalService, portalPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << screenshotInterface << QStringLiteral("version");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        bool ok = false;
        const uint version = reply.isError() ? 0 : reply.value().variant().toUInt(&ok);
        const bool offered = ok && version >= pickColorVersion;
        available = offered;
        known = true;
        if (!offered)
            whyNoPick = whyNot(reply.error(), version);
        Q_EMIT Answered(available);
    });
}

void TColorPortal::forget()
{
    if (receiver) {
        disconnectResponse(pending, receiver);
        receiver->deleteLater();
    }
    receiver = nullptr;
    pending.clear();
}

void TColorPortal::forgetClosed()
{
    if (closedReceiver) {
        disconnectResponse(closed, closedReceiver);
        closedReceiver->deleteLater();
    }
    closedReceiver = nullptr;
    closed.clear();
    awaitingClosed = false;
}

void TColorPortal::closePending()
{
    if (pending.isEmpty())
        return;
    // The portal takes its picker down, and answers no more; where it
    // cannot, the answer that still comes may be the user's pick.
    QDBusMessage close = QDBusMessage::createMethodCall(portalService, pending, requestInterface,
                                                        QStringLiteral("Close"));
    close.setAutoStartService(false);
    QDBusConnection::sessionBus().call(close, QDBus::NoBlock);
    forgetClosed();
    closed = pending;
    closedReceiver = receiver;
    receiver = nullptr;
    pending.clear();
}

void TColorPortal::answer(uint code, const QVariantMap &results)
{
    const TPortalAnswer answer = Read_Portal_Answer(code, results);
    switch (answer.Kind) {
    case TPortalAnswer::Picked:
        Q_EMIT Picked(answer.Color);
        break;
    case TPortalAnswer::Cancelled:
        Q_EMIT Cancelled();
        break;
    case TPortalAnswer::Failed:
        Q_EMIT Failed(answer.Why);
        break;
    }
}

void TColorPortal::listen(const QString &path)
{
    if (receiver)
        disconnectResponse(pending, receiver);
    pending = path;
    if (receiver && !connectResponse(path, receiver)) {
        forget();
        forgetClosed();
        Q_EMIT Failed(tr("the session bus refused to pass the desktop portal's answer on"));
    }
}

void TColorPortal::Pick(const QString &ParentWindow)
{
    closePending();
    QDBusConnection bus = QDBusConnection::sessionBus();

    // The portal answers on a request object whose path follows from our
    // name on the bus and the token: listen there before asking, so that
    // no answer can come first.
    const QString token = QStringLiteral("quorvel%1").arg(QRandomGenerator::global()->generate());
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    QPointer<PortalRequest> request = new PortalRequest(this);
    receiver = request;
    request->answered = [this, request](uint code, const QVariantMap &results) {
        if (!request || request != receiver)
            return;
        forget();
        if (code == responseFailed && closedReceiver) {
            awaitingClosed = true;
            return;
        }
        forgetClosed();
        answer(code, results);
    };
    auto *closing = qobject_cast<PortalRequest *>(closedReceiver);
    if (closing) {
        closing->answered = [this, closing](uint code, const QVariantMap &results) {
            if (closing != closedReceiver)
                return;
            // Before the new pick failed, the old one's answer is no pick
            // of the user's: nothing of it is left to wait for.
            const bool awaited = awaitingClosed;
            forgetClosed();
            if (awaited)
                answer(code, results);
        };
    }
    listen(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);
    if (!receiver)
        return;

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, screenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << ParentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (!request || request != receiver)
            return; // a later pick took over, or the answer came already
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            forget();
            forgetClosed();
            //: %1 is the portal's own message, in its language
            Q_EMIT Failed(tr("the desktop portal refused to pick: %1").arg(reply.error().message()));
            return;
        }
        // A portal older than handle_token answers on a path of its own.
        const QString path = reply.value().path();
        if (path != pending)
            listen(path);
    });
}

#include "ColorPortal.moc"
