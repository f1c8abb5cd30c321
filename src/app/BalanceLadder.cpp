/*
 * Raises play data to fixed upgrade levels by granting the price of a step and then asking the
 * game's own level-up or mastery code to take it. Build goes through the block tracks, then max HP
 * and max shield, then the masteries, and stops at the first refusal with its reason in error.
 * BuildAll repeats this on a new record for each rung. The position of a rung in Rungs is also its
 * position in the list BuildAll returns.
 */
#include "BalanceLadder.h"

#include "engine/EnumNames.h"
#include "progression/LevelUpTrack.h"
#include "progression/MasteryTree.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"

namespace {

using Korvane::MasteryType;
using Korvane::PuzzleBlockType;

// One attack number sets both attackers and one gather number both gatherers. The row "day 1" with
// 4, 2, 1, 3, 2 gives Attack1 and Attack2 level 4, Shield 2, Pickax and Grape 1, max HP 3 and max
// shield 2.
BalanceLadder::Rung Levels(std::string name, int attack, int shield, int gather, int hp, int maxShield,
                           std::map<MasteryType, int> masteries = {}) {
    BalanceLadder::Rung rung;
    rung.name = std::move(name);
    rung.blockLevels = {{PuzzleBlockType::Attack1, attack}, {PuzzleBlockType::Attack2, attack},
                        {PuzzleBlockType::Shield, shield},  {PuzzleBlockType::Pickax, gather},
                        {PuzzleBlockType::Grape, gather}};
    rung.maxHpLevel = hp;
    rung.maxShieldLevel = maxShield;
    rung.masteries = std::move(masteries);
    return rung;
}

// Grants what a row asks for, so the operation itself checks and spends it.
template <typename Row>
void GrantCosts(const Row& row, Korvane::UserPlayData& playData) {
    // A cost slot with an id or count of zero or less grants nothing.
    const int ids[] = {row.itemId_01, row.itemId_02};
    const int counts[] = {row.itemCount_01, row.itemCount_02};
    for (int i = 0; i < 2; ++i)
        if (ids[i] > 0 && counts[i] > 0) playData.IncreaseItem(ids[i], counts[i], true);
    // The third cost is compiled only for row types that have such a field, which lets one
    // template serve both level rows and mastery rows.
    if constexpr (requires { row.itemId_03; })
        if (row.itemId_03 > 0 && row.itemCount_03 > 0) playData.IncreaseItem(row.itemId_03, row.itemCount_03, true);
}

// Takes one step a pass and reads the level again from playData, so a record already at or above
// the target is left as it is and reported as reached.
bool RaiseTrack(const Korvane::LevelUpTrack& track, int target, Korvane::UserPlayData& playData, std::string& error) {
    while (track.CurrentLevel(playData) < target) {
        // This check runs before the costs are granted, so it has to pass without the items in
        // hand; any refusal here ends the climb.
        const Korvane::LevelUpRefusal check = track.Check(playData, false);
        if (check != Korvane::LevelUpRefusal::None) {
            error = track.KeyName() + " " + std::to_string(track.CurrentLevel(playData)) + ": " + Engine::EnumToString(check);
            return false;
        }
        GrantCosts(*track.GetBaseLevelInfo(playData), playData);
        const Korvane::LevelUpRefusal refusal = track.LevelUp(playData);
        if (refusal != Korvane::LevelUpRefusal::None) {
            error = track.KeyName() + " " + std::to_string(track.CurrentLevel(playData)) + ": " + Engine::EnumToString(refusal);
            return false;
        }
    }
    return true;
}

// Learns the masteries up to their targets, each step as soon as the tree allows it (prerequisites
// and the total level the deeper rows ask for), until all are reached or none can move.
bool LearnMasteries(const std::map<MasteryType, int>& targets, Korvane::UserPlayData& playData, std::string& error) {
    const auto tree = Korvane::MasteryTree::Load();
    // A pass tries each unfinished mastery once, so a target several levels up takes several
    // passes. The loop ends after a pass in which nothing was learned, which happens both when all
    // targets are met and when the rest are blocked.
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [type, target] : targets) {
            if (playData.mastery.GetMasteryLevel(type) >= target) continue;
            const Korvane::MasteryLearnCheck check = tree->Check(type, playData);
            // Missing items are no obstacle, since the costs are granted just below. Any other
            // refusal is left for a later pass, when another mastery may have lifted it.
            if (check.refusal != Korvane::MasteryRefusal::None && check.refusal != Korvane::MasteryRefusal::NotEnoughItem)
                continue;
            if (const auto* row = tree->GetMasteryInfo(type, playData.mastery.GetMasteryLevel(type)))
                GrantCosts(*row, playData);
            if (tree->Learn(type, playData).Allowed()) moved = true;
        }
    }
    // The loop above ends the same way for success and for a standstill, so the levels are
    // compared with the targets here. The first one that falls short is named in error.
    for (const auto& [type, target] : targets)
        if (playData.mastery.GetMasteryLevel(type) < target) {
            error = "mastery " + Engine::EnumToString(type) + " stops at " +
                    std::to_string(playData.mastery.GetMasteryLevel(type)) + " of " + std::to_string(target);
            return false;
        }
    return true;
}

} // namespace

const std::vector<BalanceLadder::Rung>& BalanceLadder::Rungs() {
    // attack (both attackers), Shield, gatherers (Pickax, Grape), max HP, max shield; masteries.
    static const std::vector<Rung> rungs = {
        Levels("new", 1, 1, 1, 1, 1),
        Levels("day 1", 4, 2, 1, 3, 2),
        Levels("for spot 2", 9, 9, 5, 9, 9, {{MasteryType::ItemSlot, 1}}),
        Levels("for spot 3", 19, 18, 11, 19, 18,
               {{MasteryType::ItemSlot, 3}, {MasteryType::ShieldStartRatio, 1}, {MasteryType::IncreaseOre, 1}}),
        Levels("for spot 4", 27, 26, 13, 27, 26,
               {{MasteryType::ItemSlot, 3},
                {MasteryType::ShieldStartRatio, 2},
                {MasteryType::ShieldKeepRaio, 1},
                {MasteryType::IncreaseOre, 2},
                {MasteryType::IncreaseFood, 1}}),
        Levels("for spot 5", 37, 37, 19, 37, 37,
               {{MasteryType::ItemSlot, 4},
                {MasteryType::ShieldStartRatio, 3},
                {MasteryType::ShieldKeepRaio, 2},
                {MasteryType::DecreaseCancelCount, 1},
                {MasteryType::BlockMaxPower, 1},
                {MasteryType::IncreaseOre, 2},
                {MasteryType::IncreaseFood, 1},
                {MasteryType::IncreaseCoin, 1}}),
    };
    return rungs;
}

// Levels are only raised, never lowered, and a failure leaves the steps already taken in playData.
bool BalanceLadder::Build(const Rung& rung, Korvane::UserPlayData& playData, std::string& error) {
    for (const auto& [type, level] : rung.blockLevels) {
        auto track = Korvane::LevelUpTrack::ForBlock(type);
        if (!track.Load()) {
            error = track.KeyName() + ": no level table";
            return false;
        }
        if (!RaiseTrack(track, level, playData, error)) return false;
    }
    // The pairs are copied because elements of a braced list are const, and the copy gives Load a
    // track it may change.
    for (auto [track, level] : {std::pair{Korvane::LevelUpTrack::ForMaxHp(), rung.maxHpLevel},
                                std::pair{Korvane::LevelUpTrack::ForMaxShield(), rung.maxShieldLevel}}) {
        if (!track.Load()) {
            error = track.KeyName() + ": no level table";
            return false;
        }
        if (!RaiseTrack(track, level, playData, error)) return false;
    }
    if (!LearnMasteries(rung.masteries, playData, error)) return false;
    // The battle reads the written levels, as it does after a load.
    playData.OnPrevSave();
    return true;
}

// All or nothing: one failed rung discards those built before it, and its name is put in front of
// the reason.
std::vector<std::shared_ptr<Korvane::UserPlayData>> BalanceLadder::BuildAll(std::string& error) {
    std::vector<std::shared_ptr<Korvane::UserPlayData>> built;
    for (const Rung& rung : Rungs()) {
        // The level-ups save the current play data: each rung is built as the current one.
        Korvane::GameSave::CurrentPlayData = std::make_shared<Korvane::UserPlayData>();
        if (!Build(rung, *Korvane::GameSave::CurrentPlayData, error)) {
            error = "rung '" + rung.name + "': " + error;
            return {};
        }
        // The vector shares ownership of the record. The next pass points CurrentPlayData at a new
        // one, so finished rungs are not touched again.
        built.push_back(Korvane::GameSave::CurrentPlayData);
    }
    Korvane::GameSave::CurrentPlayData.reset();
    return built;
}
