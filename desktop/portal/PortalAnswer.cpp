#include "PortalAnswer.h"

#include "PortalHint.h"
#include "PortalResponse.h"

#include <QCoreApplication>
#include <QDBusArgument>

#include <cmath>

namespace {

TPortalAnswer failed(const QString &why)
{
    return {TPortalAnswer::Failed, 0, why};
}

} // namespace

TPortalAnswer Read_Portal_Answer(uint Response, const QVariantMap &Results)
{
    if (Response == unsigned(TPortalResponse::Cancelled))
        return {TPortalAnswer::Cancelled, 0, {}};
    if (Response != unsigned(TPortalResponse::Success))
        // Not a cancel: a backend of another desktop that cannot pick here
        // (GNOME's on sway), or a pick refused while an earlier one is
        // still on screen (GNOME).
        //: %1 names the package of this desktop's backend
        return failed(QCoreApplication::translate("TPortalAnswer",
                                                  "the desktop's picker failed, or an earlier pick is still open (%1)")
                          .arg(Portal_Backend_Hint()));

    const QString noColour = QCoreApplication::translate("TPortalAnswer", "the desktop answered with no colour it could show");
    const QVariant value = Results.value(QStringLiteral("color"));
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return failed(noColour);
    // Reading a member as a double that the sender wrote as something else
    // reads garbage, so the whole signature is checked first.
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return failed(noColour);
    double rgb[3] = {};
    argument.beginStructure();
    argument >> rgb[0] >> rgb[1] >> rgb[2];
    argument.endStructure();
    int channel[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!(rgb[i] >= 0 && rgb[i] <= 1)) // NaN fails this too
            return failed(noColour);
        channel[i] = int(std::lround(rgb[i] * 255));
    }
    return {TPortalAnswer::Picked, Pack_Color(channel[0], channel[1], channel[2]), {}};
}
