/*
 * Compares, range-checks and lists the stored fields of one finished run. Differences holds the
 * one definition of two runs ending alike, and SameEnd only asks whether it found anything.
 * Problem is what RunHistory::Load applies to the runs it has read, before the list is accepted. A
 * new field has to be added to Fields to be stored, to Differences if a replay must reach it
 * again, and to Problem if it has a range.
 */
#include "save/RunRecord.h"

#include <cmath>

#include "engine/TextFormat.h"

namespace Korvane::Save {

// Adds in 64 bits and caps the result: two stacks of 2000000000 make 4000000000, which is returned
// as 2147483647 instead of overflowing int.
int RunRecord::LootTotal() const {
    long long total = 0;
    for (const RunLoot& l : loot) total += l.count;
    return total > 2147483647LL ? 2147483647 : static_cast<int>(total);
}

bool RunRecord::SameEnd(const RunRecord& o) const { return Differences(o).empty(); }

// Values are compared as the text that would be reported, so a difference too small to show is
// none. `resumed` is left out as well as the end time and the key.
std::string RunRecord::Differences(const RunRecord& o) const {
    std::string out;
    auto differ = [&](const char* name, const std::string& mine, const std::string& theirs) {
        if (mine != theirs) out += std::string(name) + ": " + mine + " vs " + theirs + "\n";
    };
    // Three decimals set the tolerance for the float figures: 12.3401 and 12.3404 both read
    // "12.340" and count as equal.
    auto number = [](float v) { return Engine::TextFormat::Of("{0:F3}", v); };
    // Two of item 3 and one of item 5 give "3x2 5x1 ". The list's order is part of the text, so
    // both runs must keep their loot in ascending id order to match.
    auto loots = [](const std::vector<RunLoot>& l) {
        std::string s;
        for (const RunLoot& item : l) s += std::to_string(item.id) + "x" + std::to_string(item.count) + " ";
        return s;
    };
    differ("seed", std::to_string(seed), std::to_string(o.seed));
    differ("spot", std::to_string(spotID), std::to_string(o.spotID));
    differ("result", Engine::EnumToString(result), Engine::EnumToString(o.result));
    // Cause and enemy are one entry, so falling to a different enemy is a difference even when
    // both runs ended as Defeated.
    differ("cause", Engine::EnumToString(endCause) + " " + std::to_string(causeNpcId),
           Engine::EnumToString(o.endCause) + " " + std::to_string(o.causeNpcId));
    differ("rooms", std::to_string(roomsPassed), std::to_string(o.roomsPassed));
    differ("duration", number(durationSeconds), number(o.durationSeconds));
    differ("damage dealt", number(damageDealt), number(o.damageDealt));
    differ("damage taken", number(damageTaken), number(o.damageTaken));
    differ("hp", number(hpLeft), number(o.hpLeft));
    differ("loot", loots(loot), loots(o.loot));
    return out;
}

std::string RunRecord::Problem() const {
    if (spotID <= 0) return "no spot (" + std::to_string(spotID) + ")";
    // The upper bound is the last enumerator; a result added after GaveUp is refused until this
    // bound moves. The same holds for BrokenData below.
    if (static_cast<int>(result) < 0 || static_cast<int>(result) > static_cast<int>(RunResult::GaveUp))
        return "no result " + std::to_string(static_cast<int>(result));
    if (static_cast<int>(endCause) < 0 || static_cast<int>(endCause) > static_cast<int>(RunEndCause::BrokenData))
        return "no end cause " + std::to_string(static_cast<int>(endCause));
    if (roomsPassed < 0) return "a negative room count";
    // The isfinite test is needed besides the sign: NaN < 0 is false, so NaN would otherwise pass.
    for (float v : {durationSeconds, damageDealt, damageTaken, hpLeft})
        if (!std::isfinite(v) || v < 0.0f) return "a figure that is negative or not a number";
    for (const RunLoot& l : loot)
        if (l.count <= 0) return "a loot count of " + std::to_string(l.count);
    return {};
}

// The quoted names are the keys in the stored text, so renaming one changes the format, while
// renaming a member does not.
const Engine::FieldList<RunRecord>& RunRecord::Fields() {
    static const auto list = Engine::FieldList<RunRecord>()
                                 .Add("seed", &RunRecord::seed)
                                 .Add("spotID", &RunRecord::spotID)
                                 .Add("result", &RunRecord::result)
                                 .Add("endCause", &RunRecord::endCause)
                                 .Add("causeNpcId", &RunRecord::causeNpcId)
                                 .Add("roomsPassed", &RunRecord::roomsPassed)
                                 .Add("durationSeconds", &RunRecord::durationSeconds)
                                 .Add("damageDealt", &RunRecord::damageDealt)
                                 .Add("damageTaken", &RunRecord::damageTaken)
                                 .Add("hpLeft", &RunRecord::hpLeft)
                                 .Add("loot", &RunRecord::loot)
                                 .Add("resumed", &RunRecord::resumed)
                                 .Add("endedAt", &RunRecord::endedAt)
                                 .Add("replayKey", &RunRecord::replayKey);
    return list;
}

} // namespace Korvane::Save
