#include "puzzle/PuzzleMiniBoard.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleMatch.h"

namespace Korvane {

PuzzleMiniBoard::PuzzleMiniBoard(std::string name) : PuzzleBoard(std::move(name)) {
    reportsPlay = false;
    // Nothing flies to a party member here, so nothing needs the battle's trail targets; the
    // board's lock and shuffle pictures never show (it is never locked and never shuffles).
}

PuzzleMiniBoard::Layout PuzzleMiniBoard::CreateBoardPreset() const {
    return Layout(static_cast<size_t>(std::max(horizonCount, 0)),
                  std::vector<PuzzleBlockType>(static_cast<size_t>(std::max(verticalCount, 0)), PuzzleBlockType::Attack1));
}

PuzzleBlockType PuzzleMiniBoard::PresetAt(int h, int v) const {
    if (h < 0 || v < 0 || h >= static_cast<int>(boardPreset.size())) return PuzzleBlockType::Attack1;
    const auto& column = boardPreset[static_cast<size_t>(h)];
    return v < static_cast<int>(column.size()) ? column[static_cast<size_t>(v)] : PuzzleBlockType::Attack1;
}

std::vector<PuzzleMiniBoard::BoardPreset> PuzzleMiniBoard::SerializablePreset() const {
    std::vector<BoardPreset> stored;
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v) stored.push_back({h, v, PresetAt(h, v)});
    return stored;
}

void PuzzleMiniBoard::SetSerializablePreset(const std::vector<BoardPreset>& stored) {
    boardPreset = CreateBoardPreset();
    for (const BoardPreset& cell : stored) {
        const bool placeable = IsBaseBlockType(cell.blockType) || cell.blockType == PuzzleBlockType::Stone;
        if (!IsInside(cell.x, cell.y) || !placeable) {
            Engine::Log::Error(Engine::TextFormat::Of("미니 보드 배치 ({0}, {1}) {2}: 보드 밖이거나 놓을 수 없는 블럭이라 건너뜁니다.",
                                                      cell.x, cell.y, Engine::EnumToString(cell.blockType)));
            continue;
        }
        boardPreset[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)] = cell.blockType;
    }
}

PuzzleBlock* PuzzleMiniBoard::_CreateBlockInstance() {
    PuzzleBlock* block = PuzzleBoard::_CreateBlockInstance();
    if (block) block->renderLayer = BlockLayer;
    return block;
}

PuzzleBlockType PuzzleMiniBoard::NextSpawnKind() const {
    return static_cast<PuzzleBlockType>(Engine::Random::Cosmetic().Range(0, 5));
}

void PuzzleMiniBoard::_InitMiniBoard() {
    // The board's own pools (blocks, records, moves) and curse manager, without a backdrop and
    // without a battle to follow (IsMiniBoard), then an empty grid of its size. Merged power stays
    // on the matched block, where the page's reader sees it appear (a power block reserved for a
    // replacement would be drawn from the rules stream).
    Initialize();
    usePowerBlockSpawn = false;
    PrepareGrid();
    if (boardPreset.empty()) boardPreset = CreateBoardPreset();
    if (!_searchRecord) _searchRecord = TakeMatch();
    _Play();
}

void PuzzleMiniBoard::_InitBlock() {
    _hintList.clear();
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v) {
            PuzzleBlock* block = GetBlock(h, v);
            if (!block) {
                block = _CreateBlockInstance();
                if (!block) continue;
                SetCell(h, v, block);
            }
            block->InitBlock(this, h, v);
            block->SetBlockType(PresetAt(h, v));
            block->SetActive(true);
            if (block->BlockType == hintTarget) _hintList.push_back(block);
        }
    ++_layouts;
}

void PuzzleMiniBoard::ShowHint() {
    ClearHint(); // a layout shown again keeps one mark per block, not one more each second
    for (PuzzleBlock* block : _hintList) block->SpawnHintEffect(HintEffectList());
}

bool PuzzleMiniBoard::IsStableBoard() {
    if (!HasGrid()) return false;
    for (const PuzzleBlock* block : Grid())
        if (!block || !block->IsSpawned || block->IsBusy() || block->IsMatching) return false;
    return true;
}

PuzzleMatch* PuzzleMiniBoard::FindDemonstrationMove() {
    if (!_searchRecord) _searchRecord = TakeMatch();
    PuzzleMatch* record = _searchRecord;
    record->Reset();
    auto free = [this](const PuzzleBlock* b) {
        return b && !b->IsBusy() && !b->IsMatching && b->BlockStatus != PuzzleBlockStatus::Lock;
    };
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v) {
            PuzzleBlock* block = GetBlock(h, v);
            if (!free(block)) continue;
            for (BlockSwapDirection direction : {BlockSwapDirection::Right, BlockSwapDirection::Up}) {
                PuzzleBlock* other = GetNeighbor(block, direction);
                if (!other || !block->IsSwapable(other)) continue;
                if (block->BlockType != hintTarget && other->BlockType != hintTarget) continue;
                record->Reset();
                record->ProcessMatch(block, other->IndexH, other->IndexV, direction, true);
                record->ProcessMatch(other, h, v, PuzzleBlock::ReversDirection(direction), true);
                if (!record->HasSameMatchBlock(_hintList)) continue;
                // As a drag does: the moving block is swapping before its swap starts.
                block->SetSwapping(true);
                block->PlaySwap(direction, other);
                ++_demonstrations;
                return record;
            }
        }
    record->Reset();
    return record;
}

void PuzzleMiniBoard::_Play() {
    _loop.Stop();
    _loop = StartRoutine(_AutoPlay());
}

Engine::Routine PuzzleMiniBoard::_AutoPlay() {
    // Started again while a cascade runs, the layout waits for it: a block still breaking or
    // falling must not be laid out under its own running routine.
    if (_layouts > 0) co_await Engine::Until([this] { return IsStableBoard(); });
    _InitBlock();
    ShowHint();
    co_await Engine::Seconds(WaitStable);
    for (;;) {
        FindDemonstrationMove();
        while (!IsStableBoard()) co_await Engine::Seconds(WaitStable);
        _InitBlock();
        ShowHint();
        co_await Engine::Seconds(WaitStable);
    }
}

void PuzzleMiniBoard::OnDestroy() {
    _loop.Stop();
    _hintList.clear();
    PuzzleBoard::OnDestroy(); // its record pools are its own children and go with it
}

} // namespace Korvane
