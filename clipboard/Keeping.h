#pragma once

#include "KeeperProtocol.h"

#include <QString>

// What became of the copied code when the program let it go: the helper's
// own outcome, and where it was lost, in a few words.
struct TKeeping {
    TKeeperOutcome Outcome = TKeeperOutcome::NotOurs;
    QString Why;
};
