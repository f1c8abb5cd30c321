#include "puzzle/CurseBlockManager.h"

#include "battle/BattleController.h"
#include "puzzle/CurseBlock_Blackening.h"

namespace Korvane {

CurseBlockManager::CurseBlockManager(PuzzleBoard* board) {
    _curses[PuzzleBoardCurseType::Paralysis] = std::make_unique<CurseBlock>(board, PuzzleBoardCurseType::Paralysis);
    _curses[PuzzleBoardCurseType::Hacking] = std::make_unique<CurseBlock>(board, PuzzleBoardCurseType::Hacking);
    _curses[PuzzleBoardCurseType::Blackening] = std::make_unique<CurseBlock_Blackening>(board);
    if (BattleController* battle = BattleController::Instance) {
        _followed = battle;
        _stateSubscription = battle->OnBattleStateChange.Subscribe(
            [this](BattleController::BattleState previous, BattleController::BattleState next) {
                // Curses without end last only while the room is played.
                if (previous != BattleController::BattleState::PlayRoom ||
                    next == BattleController::BattleState::PlayRoom)
                    return;
                for (auto& [type, curse] : _curses) curse->OnBattleEnd();
            });
    }
}

CurseBlockManager::~CurseBlockManager() {
    if (_followed && BattleController::Instance == _followed) _followed->OnBattleStateChange.Unsubscribe(_stateSubscription);
}

CurseBlock* CurseBlockManager::Item(PuzzleBoardCurseType type) const {
    auto it = _curses.find(type);
    return it == _curses.end() ? nullptr : it->second.get();
}

void CurseBlockManager::CurseKind(PuzzleBoardCurseType curse, PuzzleBoardCurseType other, int duration) {
    const PuzzleBlockType kind = Item(curse)->GetCurseTargetType();
    if (kind == PuzzleBlockType::None) return;
    if (Item(other)->IsCursedBlock(kind)) Item(other)->ReleaseCurse(kind);
    Item(curse)->StartCurse(kind, duration);
}

void CurseBlockManager::CurseParalysis(int duration) {
    CurseKind(PuzzleBoardCurseType::Paralysis, PuzzleBoardCurseType::Hacking, duration);
}

void CurseBlockManager::CurseHacking(int duration) {
    CurseKind(PuzzleBoardCurseType::Hacking, PuzzleBoardCurseType::Paralysis, duration);
}

void CurseBlockManager::CurseBlackening(int duration) {
    Item(PuzzleBoardCurseType::Blackening)->StartCurse(PuzzleBlockType::All, duration);
}

bool CurseBlockManager::IsCursedBlockType(PuzzleBlockType blockType) const {
    return IsCursed(PuzzleBoardCurseType::Hacking, blockType) || IsCursed(PuzzleBoardCurseType::Paralysis, blockType);
}

bool CurseBlockManager::IsCursed(PuzzleBoardCurseType curseType, PuzzleBlockType blockType) const {
    return Item(curseType)->IsCursedBlock(blockType);
}

bool CurseBlockManager::CheckCursed(PuzzleBoardCurseType curseType) const { return Item(curseType)->HasCursedBlock(); }

void CurseBlockManager::ReleaseCurse(PuzzleBoardCurseType curseType, PuzzleBlockType blockType) {
    Item(curseType)->ReleaseCurse(blockType);
}

void CurseBlockManager::ReleaseCurseAny(PuzzleBoardCurseType curseType) { Item(curseType)->ReleaseCurseAnyBlock(); }

} // namespace Korvane
