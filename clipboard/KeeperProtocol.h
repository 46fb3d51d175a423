#pragma once

// The one line the clipboard's helper answers the program with, on its
// standard output: an outcome and, unless it kept the text, why not.  Both
// sides read and write it here, by name; the helper has no Qt.

#include <optional>
#include <string>

enum class TKeeperOutcome { Kept, NotOurs, Lost };

enum class TKeeperReason {
    None,
    NoXServer,
    CopiedSince,
    CompositorGone,
    NoCompositor,
    NoSeat,
    NoDataControl,
};

struct TKeeperAnswer {
    TKeeperOutcome Outcome = TKeeperOutcome::Lost;
    TKeeperReason Reason = TKeeperReason::None;
};

std::string Keeper_Answer_Line(TKeeperAnswer Answer);
// Nothing where the line is not one the helper writes.
std::optional<TKeeperAnswer> Parse_Keeper_Answer(const std::string &Line);
