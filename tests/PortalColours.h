#pragma once

// Colours as a desktop portal sends them over D-Bus, and shapes it should
// not send, for the tests' portal and the fuzzing of the program's reading.
// Each is a D-Bus structure of its members, in order.

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QString>

#include <tuple>

namespace PortalColours {

struct Rgb { // (ddd): the portal's own
    double red = 0, green = 0, blue = 0;
    auto Members() const { return std::tie(red, green, blue); }
    auto Members() { return std::tie(red, green, blue); }
};
struct Rgba { // (dddd)
    double red = 0, green = 0, blue = 0, alpha = 0;
    auto Members() const { return std::tie(red, green, blue, alpha); }
    auto Members() { return std::tie(red, green, blue, alpha); }
};
struct NamedRgb { // (sdd)
    QString red;
    double green = 0, blue = 0;
    auto Members() const { return std::tie(red, green, blue); }
    auto Members() { return std::tie(red, green, blue); }
};
struct Boxed { // (d)
    double value = 0;
    auto Members() const { return std::tie(value); }
    auto Members() { return std::tie(value); }
};
struct NestedRgb { // ((d)dd)
    Boxed red;
    double green = 0, blue = 0;
    auto Members() const { return std::tie(red, green, blue); }
    auto Members() { return std::tie(red, green, blue); }
};

template <class T, class = decltype(std::declval<const T &>().Members())>
QDBusArgument &operator<<(QDBusArgument &argument, const T &colour)
{
    argument.beginStructure();
    std::apply([&](const auto &...member) { ((argument << member), ...); }, colour.Members());
    argument.endStructure();
    return argument;
}

template <class T, class = decltype(std::declval<T &>().Members())>
const QDBusArgument &operator>>(const QDBusArgument &argument, T &colour)
{
    argument.beginStructure();
    std::apply([&](auto &...member) { ((argument >> member), ...); }, colour.Members());
    argument.endStructure();
    return argument;
}

} // namespace PortalColours

Q_DECLARE_METATYPE(PortalColours::Rgb)
Q_DECLARE_METATYPE(PortalColours::Rgba)
Q_DECLARE_METATYPE(PortalColours::NamedRgb)
Q_DECLARE_METATYPE(PortalColours::Boxed)
Q_DECLARE_METATYPE(PortalColours::NestedRgb)

namespace PortalColours {

inline void Register()
{
    qDBusRegisterMetaType<Rgb>();
    qDBusRegisterMetaType<Rgba>();
    qDBusRegisterMetaType<NamedRgb>();
    qDBusRegisterMetaType<Boxed>();
    qDBusRegisterMetaType<NestedRgb>();
}

} // namespace PortalColours
