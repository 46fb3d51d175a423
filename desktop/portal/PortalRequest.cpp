/*
 * Subscribes to the Response signal at one object path on the session bus and passes the first
 * answer on as Answered. The flag listening pairs connect with disconnect: listen() subscribes at
 * the current path, and a move, an answer or destruction ends that. Close requests go out as
 * separate method calls and leave the subscription alone, so an answer can still arrive after one.
 */
#include "PortalRequest.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
constexpr int closeAtExitLimitMs = 1000;

QDBusMessage closeMessage(const QString &path)
{
    QDBusMessage close = QDBusMessage::createMethodCall(portalService, path, requestInterface,
                                                        QStringLiteral("Close"));
    // A portal that isn't running holds no request to close, so this call must not start one.
    close.setAutoStartService(false);
    return close;
}

} // namespace

TPortalRequest::TPortalRequest(const QString &Path, QObject *Parent)
    : QObject(Parent)
    , path(Path)
{
    listening = listen();
}

TPortalRequest::~TPortalRequest()
{
    stopListening();
}

bool TPortalRequest::listen()
{
    return QDBusConnection::sessionBus().connect(portalService, path, requestInterface, QStringLiteral("Response"),
                                                 this, SLOT(Response(uint, QVariantMap)));
}

void TPortalRequest::stopListening()
{
    if (listening)
        QDBusConnection::sessionBus().disconnect(portalService, path, requestInterface, QStringLiteral("Response"),
                                                 this, SLOT(Response(uint, QVariantMap)));
    listening = false;
}

bool TPortalRequest::Move_To(const QString &Path)
{
    // Dropped while path still holds the old value: disconnect needs the same path that connect
    // was given.
    stopListening();
    path = Path;
    listening = listen();
    return listening;
}

void TPortalRequest::Close()
{
    QDBusConnection::sessionBus().call(closeMessage(path), QDBus::NoBlock);
}

void TPortalRequest::Close_Before_Exit()
{
    QDBusConnection::sessionBus().call(closeMessage(path), QDBus::Block, closeAtExitLimitMs);
}

void TPortalRequest::Response(uint Response, const QVariantMap &Results)
{
    // One answer a request: the portal sends no more, and a late copy
    // through a second connection must not count twice.
    stopListening();
    Q_EMIT Answered(Response, Results);
}
