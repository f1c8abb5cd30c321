// One objective: block kinds with the number still to match (kind All: any acting block), shown
// on its display, calling onClear once every target is down to 0.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include "battle/SpecificTargetBlock.h"
#include "battle/TargetBlockHud.h"
#include "data/BlockTypes.h"

namespace Engine {
class Random;
}

namespace Korvane {

class TargetBlockModule {
public:
    // What the counts of a new objective are scaled by (room balance and mastery).
    struct CountRules {
        float decreaseCancelCount = 0.0f;
    };

    TargetBlockHud* hud = nullptr;
    std::function<void()> onClear;

    // Counts of one target kind: at least 1 block always, so every objective can be met.
    static int GetTargetBlockCount(int blockKinds, float blockCount, float decreaseCancelCount, Engine::Random& random);
    // The number of kinds of a random objective, kept within 1 and the five base kinds.
    static int ClampKinds(int blockKinds);

    void StartRandom(int blockKinds, float blockCount, const CountRules& rules, std::function<void()> clear, bool show);
    void StartSpecific(const std::vector<SpecificTargetBlock>& blocks, float specificAdd, const CountRules& rules,
                       std::function<void()> clear);
    void StartAllBlockTarget(int blockCount, const CountRules& rules, std::function<void()> clear);
    // From absorbed blocks (entries of 0 are skipped); none left: one random kind with defaultCount.
    void StartWithAbsorb(const std::map<PuzzleBlockType, int>& absorbed, int defaultCount, std::function<void()> clear,
                         bool show);

    void RemoveBlock(PuzzleBlockType blockType, int count);
    bool HasTargets() const { return !_blockTargets.empty(); }
    bool IsClear() const;
    void Show();
    void End();
    const std::map<PuzzleBlockType, int>& Targets() const { return _blockTargets; }

private:
    void SetTargets(std::function<void()> clear);
    std::map<PuzzleBlockType, int> _blockTargets;
};

} // namespace Korvane
