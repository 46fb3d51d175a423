#pragma once

#include <QString>

// What became of the copied code when the program let it go.
struct TKeeping {
    enum TOutcome { koKept, koNotOurs, koLost };
    TOutcome Outcome = koNotOurs;
    QString Why; // where it was lost, in a few words
};
