// The desktop portal's answer to a pick, as another program on the bus may
// send it: the response code and a dictionary built from the input, with
// any key, values of any type, colours of the wrong shape and channels out
// of range, NaN and the infinities among them.  Each answer crosses a real
// D-Bus connection between two ends in this process, so the reader sees
// what the bus library hands the program.
#include "desktop/portal/PortalAnswer.h"
#include "tests/PortalColours.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServer>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

using PortalColours::NamedRgb;
using PortalColours::Rgb;
using PortalColours::Rgba;

namespace {

// Reads the input from the front, and zeros once it is used up.
class TBytes
{
public:
    TBytes(const std::uint8_t *data, std::size_t size) : data(data), size(size) {}
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    double Double()
    {
        // Half the time one of the values a careless sender writes.
        static const double special[] = {0.0, 1.0, -0.0, 0.5, 2.0, -1.0, 1.0000001, -1e-300,
                                         NAN, INFINITY, -INFINITY, 255.0, 1e308, 0.99999999, 0.0019607, 1e-320};
        const std::uint8_t pick = Byte();
        if (pick < 128)
            return special[pick % (sizeof special / sizeof *special)];
        double value = 0;
        std::uint8_t raw[sizeof value];
        for (std::uint8_t &b : raw)
            b = Byte();
        std::memcpy(&value, raw, sizeof value);
        return value;
    }
    QString Text()
    {
        const int length = Byte() % 12;
        QString text;
        for (int i = 0; i < length; ++i)
            text.append(QChar(0x20 + Byte() % 0x5f));
        return text;
    }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at = 0;
};

QVariant value(TBytes &in, int depth);

QVariantMap dictionary(TBytes &in, int depth)
{
    QVariantMap map;
    const int entries = in.Byte() % 6;
    for (int i = 0; i < entries; ++i) {
        const std::uint8_t key = in.Byte();
        map.insert(key < 160 ? QStringLiteral("color") : in.Text(), value(in, depth + 1));
    }
    return map;
}

QVariant value(TBytes &in, int depth)
{
    switch (in.Byte() % (depth > 3 ? 9 : 13)) {
    // Twice: the shape a portal should send comes up most.
    case 0:
    case 1: return QVariant::fromValue(Rgb{in.Double(), in.Double(), in.Double()});
    case 2: return QVariant::fromValue(Rgba{in.Double(), in.Double(), in.Double(), in.Double()});
    case 3: return QVariant::fromValue(NamedRgb{in.Text(), in.Double(), in.Double()});
    case 4: return in.Double();
    case 5: return int(in.Byte()) - 128;
    case 6: return uint(in.Byte());
    case 7: return in.Text();
    case 8: return bool(in.Byte() & 1);
    case 9: return QVariant::fromValue(QDBusVariant(value(in, depth + 1)));
    case 10: {
        QVariantList list;
        const int n = in.Byte() % 5;
        for (int i = 0; i < n; ++i)
            list.append(QVariant::fromValue(QDBusVariant(value(in, depth + 1))));
        return list;
    }
    case 11: return QStringList{in.Text(), in.Text()};
    default: return dictionary(in, depth);
    }
}

// The receiving end: hands each answer to the reader.
class TReceiver : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &) override
    {
        if (message.member() == QLatin1String("Done")) {
            done = true;
            return true;
        }
        const QVariantList args = message.arguments();
        if (args.size() != 2)
            return true;
        const QVariantMap results = qdbus_cast<QVariantMap>(args.at(1));
        const TPortalAnswer answer = Read_Portal_Answer(args.at(0).toUInt(), results);
        if (answer.Kind != Expected.Kind || (answer.Kind == TPortalAnswer::Picked && answer.Color != Expected.Color)) {
            std::fprintf(stderr, "answered %d, colour %06x; the portal sent %d, colour %06x\n", int(answer.Kind),
                         answer.Color, int(Expected.Kind), Expected.Color);
            std::abort();
        }
        if (answer.Kind == TPortalAnswer::Failed && answer.Why.isEmpty()) {
            std::fprintf(stderr, "a failure that does not say why\n");
            std::abort();
        }
        return true;
    }
    // What the sender meant, by the portal's documentation: response 0 with
    // "color" (ddd), each channel from 0 to 1, is that colour, each channel
    // times 255 to the nearest; response 1 is a cancel; anything else fails.
    TPortalAnswer Expected;
    bool done = false;
};

struct TPeers {
    QTemporaryDir folder;
    std::optional<QDBusServer> server;
    std::optional<QDBusConnection> sender;
    std::optional<QDBusConnection> receiving;
    TReceiver receiver;
};
TPeers *peers = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication application(*argc, *argv);
    PortalColours::Register();
    static TPeers connected;
    peers = &connected;
    peers->server.emplace(QStringLiteral("unix:dir=") + peers->folder.path());
    QObject::connect(&*peers->server, &QDBusServer::newConnection, [](const QDBusConnection &connection) {
        peers->receiving.emplace(connection);
        peers->receiving->registerVirtualObject(QStringLiteral("/request"), &peers->receiver);
    });
    peers->sender.emplace(QDBusConnection::connectToPeer(peers->server->address(), QStringLiteral("portal")));
    while (!peers->receiving)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (!peers->sender->isConnected()) {
        std::fprintf(stderr, "no D-Bus connection between the two ends\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TBytes in(data, size);
    const std::uint8_t code = in.Byte();
    QDBusMessage answer = QDBusMessage::createMethodCall(QString(), QStringLiteral("/request"),
                                                         QStringLiteral("org.freedesktop.portal.Request"),
                                                         QStringLiteral("Response"));
    const uint response = code < 200 ? code % 4 : code;
    const QVariantMap results = dictionary(in, 0);
    answer << response << results;

    TPortalAnswer &expected = peers->receiver.Expected;
    expected = {response == 1 ? TPortalAnswer::Cancelled : TPortalAnswer::Failed, 0, {}};
    const QVariant colour = results.value(QStringLiteral("color"));
    if (response == 0 && colour.metaType() == QMetaType::fromType<Rgb>()) {
        const Rgb c = colour.value<Rgb>();
        auto in01 = [](double v) { return v >= 0 && v <= 1; };
        auto byte = [](double v) { return int(std::floor(v * 255 + 0.5)); };
        if (in01(c.red) && in01(c.green) && in01(c.blue))
            expected = {TPortalAnswer::Picked, TColor(byte(c.red) | byte(c.green) << 8 | byte(c.blue) << 16), {}};
    }
    peers->sender->send(answer);
    // Messages keep their order: once the second has come, the first has
    // been read, or refused by the bus library.
    peers->receiver.done = false;
    peers->sender->send(QDBusMessage::createMethodCall(QString(), QStringLiteral("/request"),
                                                       QStringLiteral("org.quorvel.Fuzz"), QStringLiteral("Done")));
    while (!peers->receiver.done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}
