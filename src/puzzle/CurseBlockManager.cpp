/*
 * Holds one curse object per curse type and routes requests to it by the type's number. Paralysis
 * and hacking go through CurseKind, which picks a block kind and keeps the two from sharing it;
 * blackening covers the whole board and takes no pick. When the battle leaves PlayRoom, a
 * subscription made in the constructor passes OnBattleEnd to all three.
 */
#include "puzzle/CurseBlockManager.h"

#include "puzzle/CurseBlock_Blackening.h"
#include "puzzle/PuzzleBoardHost.h"

namespace Korvane {

CurseBlockManager::CurseBlockManager(PuzzleBoard* board) {
    // The enum value is the array index, so the values must stay within the array's three places.
    _curses[static_cast<size_t>(PuzzleBoardCurseType::Paralysis)] =
        std::make_unique<CurseBlock>(board, PuzzleBoardCurseType::Paralysis);
    _curses[static_cast<size_t>(PuzzleBoardCurseType::Hacking)] =
        std::make_unique<CurseBlock>(board, PuzzleBoardCurseType::Hacking);
    _curses[static_cast<size_t>(PuzzleBoardCurseType::Blackening)] = std::make_unique<CurseBlock_Blackening>(board);
    if (PuzzleBoardHost* host = PuzzleBoardHost::Current()) {
        _stateSubscription = host->OnBattleStateChange.SubscribeScoped(
            [this](BattleState previous, BattleState next) {
                // Curses without end last only while the room is played.
                if (previous != BattleState::PlayRoom || next == BattleState::PlayRoom)
                    return;
                for (auto& curse : _curses) curse->OnBattleEnd();
            });
    }
}

CurseBlockManager::~CurseBlockManager() = default;

CurseBlock* CurseBlockManager::Item(PuzzleBoardCurseType type) const {
    const auto index = static_cast<size_t>(type);
    // A negative value turns into a huge index and also gives null. The methods below use the
    // result unchecked, so they need one of the three real types.
    return index < _curses.size() ? _curses[index].get() : nullptr;
}

void CurseBlockManager::CurseKind(PuzzleBoardCurseType curse, PuzzleBoardCurseType other, int duration) {
    const PuzzleBlockType kind = Item(curse)->GetCurseTargetType();
    if (kind == PuzzleBlockType::None) return;
    // A block has a single BlockStatus and cannot show both curses, so the other one ends before
    // the new one marks its blocks.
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
    // Blackening is left out: it answers for the whole board whatever kind is asked.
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
