/*
 * Sets up an objective as a map from block kind to remaining count and counts it down as blocks
 * are matched. Each Start method replaces the old targets, stores the callback and then shows the
 * result, unless told not to. RemoveBlock does the counting and, on reaching the end, hides the
 * display and calls onClear.
 */
#include "battle/TargetBlockModule.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Random.h"

namespace Korvane {

namespace {
constexpr std::array<PuzzleBlockType, 5> BaseKinds = {PuzzleBlockType::Attack1, PuzzleBlockType::Attack2,
                                                      PuzzleBlockType::Shield, PuzzleBlockType::Pickax,
                                                      PuzzleBlockType::Grape};
} // namespace

int TargetBlockModule::ClampKinds(int blockKinds) { return std::clamp(blockKinds, 1, static_cast<int>(BaseKinds.size())); }

int TargetBlockModule::GetTargetBlockCount(int blockKinds, float blockCount, float decreaseCancelCount,
                                           Engine::Random& random) {
    // Real division: 9 blocks over 2 kinds gives 4.5 before the 1..2 draw.
    const float u = random.Range(1.0f, 2.0f);
    // The divisor is blockKinds + 1, so 9 blocks over 2 kinds give 9 / 3 = 3; a draw of 1.5 makes
    // that 4.5, floored to 4.
    const int n = std::max(1, static_cast<int>(std::floor(blockCount / static_cast<float>(blockKinds + 1) * u)));
    // The mastery share is the whole part of the product; a share of everything still leaves 1.
    const int share = static_cast<int>(decreaseCancelCount * static_cast<float>(n));
    // With n = 4 and decreaseCancelCount 0.3 the product 1.2 is cut to a share of 1, which leaves
    // 3.
    return std::max(1, n - share);
}

void TargetBlockModule::SetTargets(std::function<void()> clear) { onClear = std::move(clear); }

void TargetBlockModule::StartRandom(int blockKinds, float blockCount, const CountRules& rules,
                                    std::function<void()> clear, bool show) {
    _blockTargets.clear();
    const int kinds = ClampKinds(blockKinds);
    Engine::Random& random = Engine::Random::Rules();
    // Draws until enough different kinds are found. This ends because ClampKinds never asks for
    // more kinds than BaseKinds holds; a repeated kind is skipped before a count is drawn for it.
    while (static_cast<int>(_blockTargets.size()) < kinds) {
        const PuzzleBlockType type = BaseKinds[static_cast<size_t>(random.Range(0, static_cast<int>(BaseKinds.size())))];
        if (_blockTargets.count(type)) continue;
        _blockTargets[type] = GetTargetBlockCount(kinds, blockCount, rules.decreaseCancelCount, random);
    }
    SetTargets(std::move(clear));
    if (show) Show();
}

void TargetBlockModule::StartSpecific(const std::vector<SpecificTargetBlock>& blocks, float specificAdd,
                                      const CountRules& rules, std::function<void()> clear) {
    _blockTargets.clear();
    std::map<PuzzleBlockType, int> distinct;
    for (const auto& entry : blocks) distinct[entry.blockType] = 0;
    // A kind listed twice counts once in the divisor, but both of its entries add to its target,
    // each with its own draw and its own specificAdd. Entries Attack1, Attack1 and Shield
    // therefore use 2 kinds.
    const int kinds = static_cast<int>(distinct.size());
    for (const auto& entry : blocks)
        _blockTargets[entry.blockType] += GetTargetBlockCount(kinds, static_cast<float>(entry.count) + specificAdd,
                                                              rules.decreaseCancelCount, Engine::Random::Rules());
    if (_blockTargets.empty()) // a damaged entry list still asks for something
        _blockTargets[PuzzleBlockType::Attack1] = 1;
    SetTargets(std::move(clear));
    Show();
}

void TargetBlockModule::StartAllBlockTarget(int blockCount, const CountRules& rules, std::function<void()> clear) {
    _blockTargets.clear();
    // All counts as a single kind, so the divisor is 2: a blockCount of 10 gives between 5 and 10
    // before the mastery share is taken off.
    _blockTargets[PuzzleBlockType::All] =
        GetTargetBlockCount(1, static_cast<float>(blockCount), rules.decreaseCancelCount, Engine::Random::Rules());
    SetTargets(std::move(clear));
    Show();
}

// Absorbed counts become the targets exactly as they are, with no random scaling and no mastery
// share.
void TargetBlockModule::StartWithAbsorb(const std::map<PuzzleBlockType, int>& absorbed, int defaultCount,
                                        std::function<void()> clear, bool show) {
    _blockTargets.clear();
    for (const auto& [type, count] : absorbed)
        if (count > 0) _blockTargets[type] = count;
    if (_blockTargets.empty()) {
        Engine::Random& random = Engine::Random::Rules();
        _blockTargets[BaseKinds[static_cast<size_t>(random.Range(0, static_cast<int>(BaseKinds.size())))]] =
            std::max(1, defaultCount);
    }
    SetTargets(std::move(clear));
    if (show) Show();
}

bool TargetBlockModule::IsClear() const {
    // all_of is true for an empty range, so without this check a module with no objective would
    // count as met.
    if (_blockTargets.empty()) return false;
    return std::all_of(_blockTargets.begin(), _blockTargets.end(), [](const auto& t) { return t.second <= 0; });
}

void TargetBlockModule::RemoveBlock(PuzzleBlockType blockType, int count) {
    // Once the objective is met, further blocks stop here, so onClear is not called a second time.
    if (IsClear()) return;
    // An All target takes the count whatever the matched kind; otherwise a kind that is not a
    // target is ignored.
    const PuzzleBlockType key = _blockTargets.count(PuzzleBlockType::All) ? PuzzleBlockType::All : blockType;
    auto found = _blockTargets.find(key);
    if (found == _blockTargets.end()) return;
    // Surplus is dropped: 2 left and 5 matched gives 0, and the extra 3 do not carry over to
    // another kind.
    found->second = std::max(0, found->second - count);
    if (IsClear()) {
        // Hiding must come before the callback, or it would hide an objective the callback has
        // just shown.
        if (hud) hud->Hide();
        // Calling a copy keeps the function alive while it runs, even if it calls End or a Start
        // method that overwrites onClear.
        auto clear = onClear; // the callback may start the next objective on this module
        if (clear) clear();
    } else {
        Show();
    }
}

void TargetBlockModule::Show() {
    if (hud) hud->Show(_blockTargets);
}

void TargetBlockModule::End() {
    _blockTargets.clear();
    onClear = nullptr;
    if (hud) hud->Hide();
}

} // namespace Korvane
