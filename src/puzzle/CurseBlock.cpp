/*
 * Tracks which block types are cursed on a puzzle board. A type gets a counter at its first curse,
 * and the calls that name a type are passed on to that counter, while the board's turn updates go
 * to all counters. _randomCache holds the types a new curse may pick: StartCurse takes the type
 * out and OnCurseEnd puts it back. GetCurseTargetType only draws a type; it stays available until
 * StartCurse is called with it.
 */
#include "puzzle/CurseBlock.h"

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

CurseBlock::CurseBlock(PuzzleBoard* board, PuzzleBoardCurseType curseType) : Board(board), CurseType(curseType) {
    // The callback captures this, so the destructor has to unsubscribe. The board must therefore
    // outlive this object.
    _turnSubscription = board->OnTurnUpdated.Subscribe([this] { _OnTurnUpdated(); });
    _InitCache();
}

CurseBlock::~CurseBlock() { Board->OnTurnUpdated.Unsubscribe(_turnSubscription); }

void CurseBlock::_InitCache() {
    _randomCache = {PuzzleBlockType::Attack1, PuzzleBlockType::Attack2, PuzzleBlockType::Shield,
                    PuzzleBlockType::Pickax, PuzzleBlockType::Grape};
}

PuzzleBlockType CurseBlock::GetCurseTargetType() {
    // Empty when all candidates are cursed at once; callers must be ready for None.
    if (_randomCache.empty()) return PuzzleBlockType::None;
    return _randomCache[static_cast<size_t>(Engine::Random::Rules().Range(0, static_cast<int>(_randomCache.size())))];
}

CurseBlockCounter* CurseBlock::FindCounter(PuzzleBlockType blockType) const {
    // A counter stays in the list after its curse ends, so finding one does not mean the type is
    // cursed; ask IsCursed for that.
    for (const auto& [type, counter] : _blockCounter)
        if (type == blockType) return counter.get();
    return nullptr;
}

CurseBlockCounter* CurseBlock::GetOrCreateCounter(PuzzleBlockType blockType) {
    if (CurseBlockCounter* counter = FindCounter(blockType)) return counter;
    // The counter is a heap object behind a unique_ptr, so the returned pointer stays valid when
    // the list grows.
    return _blockCounter.emplace_back(blockType, std::make_unique<CurseBlockCounter>(this, blockType)).second.get();
}

void CurseBlock::StartCurse(PuzzleBlockType selectedType, int duration) {
    // Does nothing for a type that is not a candidate. Cursing a type again reuses its counter and
    // calls Start with the new duration.
    _randomCache.erase(std::remove(_randomCache.begin(), _randomCache.end(), selectedType), _randomCache.end());
    GetOrCreateCounter(selectedType)->Start(duration);
}

void CurseBlock::OnCurseEnd(PuzzleBlockType blockType) {
    // Without this check a type ended twice would be listed twice and drawn twice as often.
    if (std::find(_randomCache.begin(), _randomCache.end(), blockType) == _randomCache.end())
        _randomCache.push_back(blockType);
}

void CurseBlock::OnCurseTurnUpdate(PuzzleBlockType, int) {}

void CurseBlock::OnCurseTimeUpdate(float) {}

bool CurseBlock::IsCursedBlock(PuzzleBlockType blockType) const {
    const CurseBlockCounter* counter = FindCounter(blockType);
    return counter && counter->IsCursed();
}

// Kinds outside 0..31 (the whole board's curse) have no bit.
void CurseBlock::_NoteCursed(PuzzleBlockType blockType, bool cursed) {
    const int kind = static_cast<int>(blockType);
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined in C++.
    if (kind < 0 || kind >= 32) return;
    const unsigned bit = 1u << kind;
    // Kind 3 has bit 8: OR sets it, AND with the complement clears it, and the other kinds keep
    // their bits.
    _cursedBits = cursed ? _cursedBits | bit : _cursedBits & ~bit;
}

bool CurseBlock::HasCursedBlock() const {
    // Asks the counters and not _cursedBits, so a curse on a kind without a bit is found too.
    return std::any_of(_blockCounter.begin(), _blockCounter.end(), [](const auto& c) { return c.second->IsCursed(); });
}

int CurseBlock::GetCureseRemainTurn(PuzzleBlockType blockType) const {
    const CurseBlockCounter* counter = FindCounter(blockType);
    return counter ? counter->RemainCount : 0;
}

void CurseBlock::ReleaseCurse(PuzzleBlockType blockType) {
    if (CurseBlockCounter* counter = FindCounter(blockType)) counter->Stop();
}

void CurseBlock::ReleaseCurseAnyBlock() {
    for (const auto& entry : _blockCounter)
        if (entry.second->IsCursed()) return entry.second->Stop();
}

void CurseBlock::DecreaseCurseTime(PuzzleBlockType blockType, int decreaseTime) {
    if (CurseBlockCounter* counter = FindCounter(blockType)) counter->DecreaseCount(decreaseTime);
}

void CurseBlock::_OnTurnUpdated() {
    for (const auto& entry : _blockCounter) entry.second->OnTurnUpdated();
}

void CurseBlock::AddCursedBlock(PuzzleBlockType blockType, PuzzleBlock* block) {
    // A block is dropped silently when its type has no counter yet, so StartCurse has to come
    // before this call.
    if (CurseBlockCounter* counter = FindCounter(blockType)) counter->AddTarget(block);
}

void CurseBlock::RemoveCursedBlock(PuzzleBlockType blockType, PuzzleBlock* block) {
    if (CurseBlockCounter* counter = FindCounter(blockType)) counter->RemoveTarget(block);
}

void CurseBlock::ForgetBlock(PuzzleBlock* block) {
    // Goes through all counters because the block's type is not given; afterwards none should
    // still hold the pointer.
    for (const auto& entry : _blockCounter) entry.second->RemoveTarget(block);
}

void CurseBlock::OnBattleEnd() {
    for (const auto& entry : _blockCounter) entry.second->ClearInfinite();
}

} // namespace Korvane
