/*
 * Turns the helper's answer into a line of words and back, through two tables that both directions
 * share: a name changed there changes for writer and reader at once. Writing looks a row up by its
 * enum value, reading by its name. The line end is left to the callers: the helper adds it,
 * Run_Keeper trims it off.
 */
#include "KeeperProtocol.h"

#include <algorithm>
#include <iterator>

namespace {

struct TOutcomeName {
    TKeeperOutcome Outcome;
    const char *Name;
};
constexpr TOutcomeName outcomes[] = {
    {TKeeperOutcome::Kept, "kept"},
    {TKeeperOutcome::NotOurs, "not-ours"},
    {TKeeperOutcome::Lost, "lost"},
};

struct TReasonName {
    TKeeperReason Reason;
    const char *Name;
};
// None has no row, so an answer without a reason is written as the outcome alone.
constexpr TReasonName reasons[] = {
    {TKeeperReason::NoXServer, "no-x-server"},
    {TKeeperReason::CopiedSince, "copied-since"},
    {TKeeperReason::CompositorGone, "compositor-gone"},
    {TKeeperReason::NoCompositor, "no-compositor"},
    {TKeeperReason::NoSeat, "no-seat"},
    {TKeeperReason::NoDataControl, "no-data-control"},
};

} // namespace

std::string Keeper_Answer_Line(TKeeperAnswer Answer)
{
    std::string line;
    for (const TOutcomeName &outcome : outcomes) {
        if (outcome.Outcome == Answer.Outcome)
            line = outcome.Name;
    }
    // {NotOurs, CopiedSince} becomes "not-ours copied-since".
    for (const TReasonName &reason : reasons) {
        if (reason.Reason == Answer.Reason)
            line += std::string(" ") + reason.Name;
    }
    return line;
}

std::optional<TKeeperAnswer> Parse_Keeper_Answer(const std::string &Line)
{
    // Without a space this is npos, and the whole line is taken as the outcome. An empty line
    // matches no row and gives nothing.
    const std::string::size_type space = Line.find(' ');
    const std::string first = Line.substr(0, space);
    const std::string second = space == std::string::npos ? std::string() : Line.substr(space + 1);
    TKeeperAnswer answer;
    const auto outcome = std::find_if(std::begin(outcomes), std::end(outcomes),
                                      [&](const TOutcomeName &o) { return first == o.Name; });
    if (outcome == std::end(outcomes))
        return std::nullopt;
    answer.Outcome = outcome->Outcome;
    // A bare "kept" is complete; a bare "lost" or "not-ours" lacks its reason and is refused.
    if (second.empty())
        return answer.Outcome == TKeeperOutcome::Kept ? std::optional(answer) : std::nullopt;
    const auto reason = std::find_if(std::begin(reasons), std::end(reasons),
                                     [&](const TReasonName &r) { return second == r.Name; });
    if (reason == std::end(reasons) || answer.Outcome == TKeeperOutcome::Kept)
        return std::nullopt;
    answer.Reason = reason->Reason;
    return answer;
}
