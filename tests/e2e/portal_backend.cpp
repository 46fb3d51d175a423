// A desktop's portal backend for the tests: behind the real
// xdg-desktop-portal it offers org.freedesktop.impl.portal.Screenshot
// (and the Access dialog the frontend asks for alongside), and answers
// PickColor as the test says, now or later or never.
//
//   test_portal_backend BUS-NAME LOG-FILE [MODE]
//
// The test steers it on the same bus, at /quorvel/test, interface
// org.quorvel.Test:
//   SetMode(s)  "#RRGGBB" answers every pick with that colour, "cancel"
//               cancels it, "fail" fails it, "hold" keeps it waiting;
//               "stuck" keeps it waiting as a picker that cannot be taken
//               down does: Close fails, and a pick asked while one waits
//               fails at once; "mute" answers nothing at all, not even
//               a question of its properties
//   Release(s)  answers the oldest waiting pick: "#RRGGBB" or "cancel"
// Each event is a line in LOG-FILE: "pick [PARENT] HANDLE", "closed HANDLE",
// "released HANDLE".
//
// Run as org.freedesktop.portal.Desktop it stands in for the portal itself,
// as a hostile one: the program's PickColor is answered on its request
// object, in the modes above or in these, which the real portal would
// never pass on: "wrongtype" a colour of (sdd), "nested" one of ((d)dd),
// "nan" the colour (NaN, 2, -1), "huge" a dictionary of 200000 entries
// and no colour, "hangup" leaves the bus without an answer.
#include "../PortalColours.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTextStream>
#include <QtNumeric>

#include <cstdio>
#include <deque>

using PortalColours::NamedRgb;
using PortalColours::NestedRgb;
using PortalColours::Rgb;

namespace {

const QString screenshotInterface = QStringLiteral("org.freedesktop.impl.portal.Screenshot");
const QString frontendInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString accessInterface = QStringLiteral("org.freedesktop.impl.portal.Access");
const QString requestInterface = QStringLiteral("org.freedesktop.impl.portal.Request");
const QString frontRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString testInterface = QStringLiteral("org.quorvel.Test");

class Backend : public QDBusVirtualObject
{
public:
    explicit Backend(const QString &logPath)
        : log(logPath)
    {
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(logPath));
    }

    QString introspect(const QString &) const override
    {
        return QStringLiteral("<interface name=\"%1\"><method name=\"PickColor\"/>"
                              "<property name=\"version\" type=\"u\" access=\"read\"/></interface>"
                              "<interface name=\"%2\"><method name=\"AccessDialog\"/></interface>")
            .arg(screenshotInterface, accessInterface);
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        const QString interface = message.interface();
        const QString member = message.member();
        const QVariantList args = message.arguments();
        QDBusConnection bus = connection;
        if (mode == QLatin1String("mute") && interface != testInterface)
            return true;

        if (interface == propertiesInterface) {
            const QVariantMap properties{{QStringLiteral("version"), QVariant::fromValue(uint(2))}};
            const QString asked = args.value(0).toString();
            const bool ours = asked == screenshotInterface || asked == frontendInterface;
            if (member == QLatin1String("GetAll")) {
                bus.send(message.createReply(QVariant::fromValue(ours ? properties : QVariantMap())));
            } else if (member == QLatin1String("Get") && ours) {
                bus.send(message.createReply(QVariant::fromValue(QDBusVariant(uint(2)))));
            } else {
                bus.send(message.createErrorReply(QDBusError::UnknownProperty, QStringLiteral("no such property")));
            }
            return true;
        }
        if (interface == accessInterface && member == QLatin1String("AccessDialog")) {
            bus.send(message.createReply({uint(0), QVariantMap()}));
            return true;
        }
        if (interface == screenshotInterface && member == QLatin1String("PickColor")) {
            const QString handle = qvariant_cast<QDBusObjectPath>(args.value(0)).path();
            write(QStringLiteral("pick [%1] %2").arg(args.value(2).toString(), handle));
            if (mode == QLatin1String("stuck") && !held.empty())
                answer(bus, message, QStringLiteral("fail"));
            else if (mode == QLatin1String("hold") || mode == QLatin1String("stuck"))
                held.push_back({message, handle});
            else
                answer(bus, message, mode);
            return true;
        }
        if (interface == frontendInterface && member == QLatin1String("PickColor")) {
            pickAsPortal(bus, message);
            return true;
        }
        if ((interface == requestInterface || interface == frontRequestInterface)
            && member == QLatin1String("Close")) {
            const QString handle = message.path();
            if (mode == QLatin1String("stuck")) {
                write(QStringLiteral("refused to close %1").arg(handle));
                bus.send(message.createErrorReply(QDBusError::Failed, QStringLiteral("the picker is up")));
                return true;
            }
            for (auto it = held.begin(); it != held.end(); ++it) {
                if (it->handle == handle) {
                    held.erase(it);
                    break;
                }
            }
            write(QStringLiteral("closed %1").arg(handle));
            bus.send(message.createReply());
            return true;
        }
        if (interface == testInterface && member == QLatin1String("SetMode")) {
            mode = args.value(0).toString();
            bus.send(message.createReply());
            return true;
        }
        if (interface == testInterface && member == QLatin1String("Release")) {
            if (held.empty()) {
                bus.send(message.createErrorReply(QDBusError::Failed, QStringLiteral("no pick waits")));
                return true;
            }
            const Held pick = held.front();
            held.pop_front();
            answer(bus, pick.call, args.value(0).toString());
            write(QStringLiteral("released %1").arg(pick.handle));
            bus.send(message.createReply());
            return true;
        }
        return false;
    }

    void SetMode(const QString &Mode) { mode = Mode; }

private:
    struct Held
    {
        QDBusMessage call;
        QString handle;
    };

    void answer(QDBusConnection &bus, const QDBusMessage &call, const QString &how)
    {
        const QColor color(how);
        if (!color.isValid()) {
            bus.send(call.createReply({uint(how == QLatin1String("fail") ? 2 : 1), QVariantMap()}));
            return;
        }
        const Rgb rgb{color.redF(), color.greenF(), color.blueF()};
        bus.send(call.createReply({uint(0), QVariantMap{{QStringLiteral("color"), QVariant::fromValue(rgb)}}}));
    }

    // The portal's own PickColor: the answer is a signal on the request
    // object that the caller's name and token give.
    void pickAsPortal(QDBusConnection &bus, const QDBusMessage &call)
    {
        const QString token = qdbus_cast<QVariantMap>(call.arguments().value(1)).value(QStringLiteral("handle_token")).toString();
        const QString sender = call.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString handle = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        write(QStringLiteral("pick [%1] %2").arg(call.arguments().value(0).toString(), handle));
        bus.send(call.createReply(QVariant::fromValue(QDBusObjectPath(handle))));
        if (mode == QLatin1String("hangup")) {
            bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
            QCoreApplication::exit(0);
            return;
        }
        QDBusMessage response = QDBusMessage::createSignal(handle, frontRequestInterface, QStringLiteral("Response"));
        QVariantMap results;
        uint code = 0;
        if (mode == QLatin1String("wrongtype")) {
            results.insert(QStringLiteral("color"), QVariant::fromValue(NamedRgb{QStringLiteral("red"), 0.5, 0.5}));
        } else if (mode == QLatin1String("nested")) {
            results.insert(QStringLiteral("color"), QVariant::fromValue(NestedRgb{{0.5}, 0.5, 0.5}));
        } else if (mode == QLatin1String("nan")) {
            results.insert(QStringLiteral("color"), QVariant::fromValue(Rgb{qQNaN(), 2, -1}));
        } else if (mode == QLatin1String("huge")) {
            for (int i = 0; i < 200000; ++i)
                results.insert(QStringLiteral("key%1").arg(i), QStringLiteral("value %1").arg(i));
        } else {
            const QColor color(mode);
            if (color.isValid())
                results.insert(QStringLiteral("color"), QVariant::fromValue(Rgb{color.redF(), color.greenF(), color.blueF()}));
            else
                code = mode == QLatin1String("cancel") ? 1 : 2;
        }
        response << code << results;
        bus.send(response);
    }

    void write(const QString &line)
    {
        log.write((line + QLatin1Char('\n')).toUtf8());
    }

    QFile log;
    QString mode = QStringLiteral("hold");
    std::deque<Held> held;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: test_portal_backend BUS-NAME LOG-FILE [MODE]\n");
        return 2;
    }
    PortalColours::Register();
    QDBusConnection bus = QDBusConnection::sessionBus();
    Backend backend(QString::fromLocal8Bit(argv[2]));
    if (argc == 4)
        backend.SetMode(QString::fromLocal8Bit(argv[3]));
    if (!bus.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &backend,
                                   QDBusConnection::SubPath)
        || !bus.registerVirtualObject(QStringLiteral("/quorvel/test"), &backend)
        || !bus.registerService(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot serve on the bus: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
