// An objective's display that also marks, on the board, the blocks of the kinds still to match,
// so a telegraph shows the player what to look for on the board itself.
#pragma once
#include <cstdint>
#include <map>

#include "battle/TargetBlockHud.h"

namespace Korvane {

class BoardTargetHud : public TargetBlockHud {
public:
    void Show(const std::map<PuzzleBlockType, int>& remaining) override;
    void Hide() override;

    // Bit per base kind with blocks still to match; "any block" marks none (every block would be).
    static std::uint8_t KindMask(const std::map<PuzzleBlockType, int>& remaining);

private:
    static void Mark(std::uint8_t kindMask);
};

} // namespace Korvane
