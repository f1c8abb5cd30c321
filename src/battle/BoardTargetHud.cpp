/*
 * Turns the counts still to match into a bit mask and passes it to the current battle's board
 * whenever the objective is shown or hidden. Hiding sends an empty mask, which replaces the
 * earlier marks.
 */
#include "battle/BoardTargetHud.h"

#include "battle/BattleController.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

std::uint8_t BoardTargetHud::KindMask(const std::map<PuzzleBlockType, int>& remaining) {
    std::uint8_t mask = 0;
    for (const auto& [type, count] : remaining) {
        const int kind = static_cast<int>(type);
        // Kind 2 with 3 blocks left sets bit value 4; a finished kind adds nothing.
        if (count > 0 && kind >= 0 && kind < 5) mask |= static_cast<std::uint8_t>(1u << kind);
    }
    return mask;
}

void BoardTargetHud::Show(const std::map<PuzzleBlockType, int>& remaining) {
    TargetBlockHud::Show(remaining);
    Mark(KindMask(remaining));
}

void BoardTargetHud::Hide() {
    TargetBlockHud::Hide();
    Mark(0);
}

void BoardTargetHud::Mark(std::uint8_t kindMask) {
    // The board of the battle being played, looked up when the objective changes (rarely).
    if (BattleController* battle = BattleController::Instance; battle && battle->board) battle->board->SetMarkedKinds(kindMask);
}

} // namespace Korvane
