#include "ColorPortal.h"

#include "PortalAnswer.h"
#include "PortalHint.h"
#include "PortalRequest.h"
#include "PortalResponse.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
// PickColor came with version 2 of the interface.
constexpr uint pickColorVersion = 2;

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
    //: %1 names the package of this desktop's backend
    return QCoreApplication::translate("TColorPortal", "the desktop portal has no Screenshot backend for this desktop (%1)")
        .arg(Portal_Backend_Hint());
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
        if (open.isEmpty())
            return;
        dropAll();
        Q_EMIT Failed(tr("the desktop portal left the session bus before it answered"));
    });
}

void TColorPortal::askVersion()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        offer = TOffer::Missing;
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
        offer = offered ? TOffer::Offered : TOffer::Missing;
        if (!offered)
            whyNoPick = whyNot(reply.error(), version);
        Q_EMIT Answered(offered);
    });
}

TColorPortal::~TColorPortal()
{
    if (!open.isEmpty())
        open.last()->Close_Before_Exit();
}

void TColorPortal::dropAll()
{
    for (TPortalRequest *request : std::as_const(open))
        request->deleteLater();
    open.clear();
}

void TColorPortal::answer(unsigned Response, const QVariantMap &Results)
{
    const TPortalAnswer answer = Read_Portal_Answer(Response, Results);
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

void TColorPortal::answered(TPortalRequest *Request, unsigned Response, const QVariantMap &Results)
{
    const bool last = !open.isEmpty() && open.last() == Request;
    open.removeOne(Request);
    Request->deleteLater();
    if (!last || (Response == unsigned(TPortalResponse::Other) && !open.isEmpty()))
        return;
    dropAll();
    answer(Response, Results);
}

void TColorPortal::Pick(const QString &ParentWindow)
{
    if (!open.isEmpty()) {
        // The portal takes its picker down, and answers no more; where it
        // cannot, the answer that still comes may be the user's pick.
        open.last()->Close();
        while (open.size() > 1)
            open.takeFirst()->deleteLater();
    }
    QDBusConnection bus = QDBusConnection::sessionBus();

    // The portal answers on a request object whose path follows from our
    // name on the bus and the token: listen there before asking, so that
    // no answer can come first.
    const QString token = QStringLiteral("quorvel%1").arg(QRandomGenerator::global()->generate());
    const QString sender = bus.baseService().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
    TPortalRequest *request =
        new TPortalRequest(portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token, this);
    open.append(request);
    connect(request, &TPortalRequest::Answered, this,
            [this, request](unsigned Response, const QVariantMap &Results) { answered(request, Response, Results); });
    if (!request->Listening()) {
        dropAll();
        Q_EMIT Failed(tr("the session bus refused to pass the desktop portal's answer on"));
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, screenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << ParentWindow << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        if (open.isEmpty() || open.last() != request)
            return; // a later pick took over, or the answer came already
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            dropAll();
            //: %1 is the portal's own message, in its language
            Q_EMIT Failed(tr("the desktop portal refused to pick: %1").arg(reply.error().message()));
            return;
        }
        // A portal older than handle_token answers on a path of its own.
        const QString path = reply.value().path();
        if (path != request->Path() && !request->Move_To(path)) {
            dropAll();
            Q_EMIT Failed(tr("the session bus refused to pass the desktop portal's answer on"));
        }
    });
}
