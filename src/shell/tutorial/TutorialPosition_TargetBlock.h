// Points at a target block of an objective (the chest's, or the one that cancels an enemy's
// attack): the first block on the board of the objective's first kind still to match, so the
// line lands on a block the player can match. Only while a battle is being played.
#pragma once
#include "battle/TargetBlockModuleType.h"
#include "shell/tutorial/TutorialPositionBase.h"

namespace Korvane::Tutorial {

class TutorialPosition_TargetBlock : public TutorialPositionBase {
public:
    explicit TutorialPosition_TargetBlock(TargetBlockModuleType module) : _module(module) {}

    std::optional<Engine::Vector2> CalcPosition() const override;

private:
    TargetBlockModuleType _module;
};

} // namespace Korvane::Tutorial
