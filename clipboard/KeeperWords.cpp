/*
 * Gives each of the helper's reasons as a short translated phrase, without capital or full stop,
 * since Copy_And_Keep may set it inside a longer message.
 */
#include "KeeperWords.h"

#include <QCoreApplication>

QString Keeper_Reason_Text(TKeeperReason Reason)
{
    // With no default case, a compiler can warn when a new reason has no words here.
    switch (Reason) {
    case TKeeperReason::None:
        break;
    case TKeeperReason::NoXServer:
        return QCoreApplication::translate("TClipboardKeeper", "no X server answers");
    case TKeeperReason::CopiedSince:
        return QCoreApplication::translate("TClipboardKeeper", "another program has copied since");
    case TKeeperReason::CompositorGone:
        return QCoreApplication::translate("TClipboardKeeper", "the compositor went away");
    case TKeeperReason::NoCompositor:
        return QCoreApplication::translate("TClipboardKeeper", "no Wayland compositor answers");
    case TKeeperReason::NoSeat:
        return QCoreApplication::translate("TClipboardKeeper", "the compositor has no seat");
    case TKeeperReason::NoDataControl:
        return QCoreApplication::translate("TClipboardKeeper", "the compositor offers no data-control");
    }
    // None ends here: Parse_Keeper_Answer accepts it only with Kept, which needs no words.
    return QString();
}
