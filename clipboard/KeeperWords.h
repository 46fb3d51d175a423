#pragma once

#include "KeeperProtocol.h"

#include <QString>

// The helper's reasons in the user's language.
QString Keeper_Reason_Text(TKeeperReason Reason);
