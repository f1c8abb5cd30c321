/*
 * Runs the match board: a grid of pooled blocks kept in step with a kind map that finds moves. A
 * swap or tap fills a match record; its removal routine breaks the blocks, queues replacements and
 * starts a settling pass, whose landed blocks are matched again until nothing matches. A deadlock
 * check may then start a shuffle. Removals, falls and shuffles are routines that wait while the
 * board is paused. The selection queries share scratch lists, so a result holds only until the
 * next query; statuses, curses, hints and auto play build on these parts.
 */
#include "puzzle/PuzzleBoard.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "data/RoomTypeUtil.h"
#include "data/SoundNames.h"
#include "engine/AudioClipLibrary.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "framework/BasePool.h"
#include "framework/PoolManager.h"
#include "framework/TimerManager.h"
#include "framework/audio/SoundManager.h"
#include "puzzle/CurseBlockManager.h"
#include "puzzle/PuzzleBackBoard.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBlockData.h"
#include "puzzle/PuzzleBlockMove.h"
#include "puzzle/PuzzleBoardHost.h"
#include "puzzle/PuzzleBoardOverlay.h"
#include "puzzle/PuzzleCombo.h"
#include "puzzle/PuzzleComboHud.h"
#include "puzzle/PuzzleEffect.h"
#include "puzzle/PuzzleMatch.h"
#include "puzzle/PuzzleSimpleDamage.h"

namespace Korvane {
namespace {

// A fresh fill that keeps coming out deadlocked (a board too small to ever have a move) gives up.
constexpr int MaxFillAttempts = 1000;

double Now() { return Engine::Time::time; }

// Statuses that a merge takes off the first block of its group; MergeGroupPower leaves any other
// status on it.
bool IsReleasedOnMerge(PuzzleBlockStatus status) {
    return status == PuzzleBlockStatus::Pollution || status == PuzzleBlockStatus::Lock ||
           status == PuzzleBlockStatus::StoneBomb || status == PuzzleBlockStatus::빈대;
}

} // namespace

// The roots, overlays and trail targets exist from construction, while the pools and the link to
// the battle wait for Initialize.
PuzzleBoard::PuzzleBoard(std::string name) : Engine::SceneObject(std::move(name)) {
    boardRoot = AddChild<Engine::SceneObject>("BoardRoot");
    boardRoot->localScale = {1.0f, -1.0f}; // rows count upwards, the canvas downwards
    comboRoot = AddChild<Engine::SceneObject>("ComboRoot");
    comboRoot->localScale = {1.0f, -1.0f};
    boardShuffle = AddChild<PuzzleBoardOverlay>(this, PuzzleBoardOverlay::Style::Shuffle);
    boardShuffle->SetActive(false);
    boardLock = AddChild<PuzzleBoardOverlay>(this, PuzzleBoardOverlay::Style::Lock);
    boardLock->SetActive(false);
    // One target for each base kind, in the order of the kinds' values, as TrailTarget indexes
    // them.
    trailTargets = {Engine::Vector2{-260.0f, -420.0f}, Engine::Vector2{-130.0f, -420.0f},
                    Engine::Vector2{0.0f, -420.0f}, Engine::Vector2{130.0f, -420.0f},
                    Engine::Vector2{260.0f, -420.0f}};
}

PuzzleBoard::~PuzzleBoard() = default;

// Runs once however often it is called. The order counts: the pools have to exist before
// PreloadPools fills them, and the curse manager and host before the first fill, which asks one
// for cursed kinds and the other for a saved board.
void PuzzleBoard::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // A demonstration board sits on a help page: no backdrop of its own and no battle to follow.
    if (!IsMiniBoard()) _backBoard = AddChild<PuzzleBackBoard>(this);
    Nuvio::PoolManager* pools = Nuvio::PoolManager::CreateInstance();
    PuzzleBlockData::Get().RegistPools();
    // The sources are inactive templates owned by the board. For blocks and damage numbers the
    // source is also the key by which its pool is found and, in OnDestroy, removed.
    _blockSource = std::make_unique<PuzzleBlock>("PuzzleBlock");
    _blockSource->SetActive(false);
    _blockPool = pools->RegistPool(_blockSource.get(), horizonCount * verticalCount, 5);
    _damageSource = std::make_unique<PuzzleSimpleDamage>();
    _damageSource->SetActive(false);
    pools->RegistPool(_damageSource.get(), 10, 5);
    _matchSource = std::make_unique<PuzzleMatch>(this);
    _matchDataPool = Nuvio::BasePool::CreatePool(this, _matchSource.get(), 3, 1);
    _moveSource = std::make_unique<PuzzleBlockMove>(this);
    _movingDataPool = Nuvio::BasePool::CreatePool(this, _moveSource.get(), 3, 1);
    PreloadPools();
    // One counter per column for the replacements waiting above it; its size also sets which
    // columns CreateBlockToHorizontalIndex accepts.
    _spawnLaneCounter.assign(static_cast<size_t>(horizonCount), 0);
    Lock(false);
    if (boardShuffle) boardShuffle->SetActive(false);
    _curseManager = std::make_unique<CurseBlockManager>(this);
    if (DataManager::Instance) usePowerBlockSpawn = DataManager::Instance->CommonValue().usePowerBlockSpawn;
    // A mini board leaves _host null, so the battle queries below answer false and hints, fever
    // and the moves of auto play stay off.
    if (PuzzleBoardHost* host = IsMiniBoard() ? nullptr : PuzzleBoardHost::Current()) {
        _host = host;
        // The handler captures this, so the subscription is kept in a member and reset when the
        // board is destroyed.
        _stateSubscription = host->OnBattleStateChange.SubscribeScoped(
            [this](BattleState previous, BattleState next) {
                OnBattleStateChange(static_cast<int>(previous), static_cast<int>(next));
            });
    }
}

// A board of 5 by 6 has 30 cells and so gets 60 blocks, 30 match records and 30 settling passes
// ready before play.
void PuzzleBoard::PreloadPools() {
    const int cells = horizonCount * verticalCount;
    if (cells <= 0) return;
    // Blocks: a whole board breaking while its replacements already fall in.
    if (_blockPool) _blockPool->Preload(2 * cells);
    // Match records and settling passes: one per cell at most at once (a record removes three
    // blocks or more; a pass moves one block or more).
    if (_matchDataPool) _matchDataPool->Preload(cells);
    if (_movingDataPool) _movingDataPool->Preload(cells);
    // Block effects and trails: one of each per cell at once (a cell breaks again only after its
    // block has left and another has fallen in; every block may carry the same status).
    PuzzleBlockData::Get().PreloadPools(cells);
}

// The turn count is zeroed after the fill, so play starts from 0 whatever the set-up did.
void PuzzleBoard::Start() {
    Initialize();
    _InitBoard();
    TurnCount = 0;
}

// Listeners hear of the end first, while blocks and curses are still in place. The timer and the
// routines are stopped next, since they would otherwise call back into a board whose curse
// manager, pools and grid are being taken down.
void PuzzleBoard::OnDestroy() {
    OnBoardDestroyed.Raise();
    _stateSubscription.Reset();
    _host = nullptr;
    if (_selectedBlockTimer && Nuvio::TimerManager::Instance) Nuvio::TimerManager::Instance->Despawn(_selectedBlockTimer);
    _selectedBlockTimer = nullptr;
    StopAllRoutines();
    _curseManager.reset();
    if (Nuvio::PoolManager::Instance && _blockSource) Nuvio::PoolManager::Instance->RemovePool(_blockSource.get());
    if (Nuvio::PoolManager::Instance && _damageSource) Nuvio::PoolManager::Instance->RemovePool(_damageSource.get());
    _boardGrid.clear();
    _kindMap.Resize(0, 0);
    _blockSpawnQueue.clear();
}

// Entering the play room restarts the idle time that Update measures before it shows a hint.
void PuzzleBoard::OnBattleStateChange(int, int next) {
    if (next == static_cast<int>(BattleState::PlayRoom)) _lastMatchTime = Now();
}

bool PuzzleBoard::BattleIsPlaying() const { return _host && _host->NowPlaying(); }

bool PuzzleBoard::InPlayRoom() const { return _host && _host->CurBattleState == BattleState::PlayRoom; }

// While eventFight is set, an event room counts as an ordinary one, so hints and auto play work in
// it.
bool PuzzleBoard::IsEventRoom() const {
    return _host && RoomTypeUtil::IsEventRoom(_host->CurrentRoomType) && !_host->eventFight;
}

// --- Geometry and grid ----------------------------------------------------------------------------

void PuzzleBoard::CalcBlockSize() {
    // The smaller fit keeps the cells square. A root of 500 by 700 with 5 columns and 6 rows gives
    // min(100, 116.7) = 100, and the centre of cell (0, 0) is then (-250 + 50, -300 + 50) = (-200,
    // -250). Both counts must be above 0.
    _blockSize = std::min(boardRootSize.x / static_cast<float>(horizonCount),
                          boardRootSize.y / static_cast<float>(verticalCount));
    _blockStartPosition = {-_blockSize * static_cast<float>(horizonCount) / 2.0f + _blockSize / 2.0f,
                           -_blockSize * static_cast<float>(verticalCount) / 2.0f + _blockSize / 2.0f};
}

// With cells of 100 and a start of (-200, -250), cell (2, 3) lies at (0, 50). The indices are not
// checked: rows from verticalCount up give the places above the board that new blocks fall from.
Engine::Vector2 PuzzleBoard::GetBlockPosition(int h, int v) const {
    return _blockStartPosition + Engine::Vector2{_blockSize * static_cast<float>(h), _blockSize * static_cast<float>(v)};
}

// Cells are stored column by column: with 6 rows, cell (2, 3) has index 15. A cell off the board,
// an empty cell and a grid not yet made all give null, so callers need no bounds test of their
// own.
PuzzleBlock* PuzzleBoard::GetBlock(int h, int v) const {
    if (!IsInside(h, v) || _boardGrid.empty()) return nullptr;
    return _boardGrid[static_cast<size_t>(h * verticalCount + v)];
}

// Grid and kind map are written together; changing the grid alone would leave the move search
// working on old kinds. The block's own index is not touched, so a caller that moves a block sets
// that as well.
void PuzzleBoard::SetCell(int h, int v, PuzzleBlock* block) {
    if (!IsInside(h, v) || _boardGrid.empty()) return;
    _boardGrid[static_cast<size_t>(h * verticalCount + v)] = block;
    _kindMap.Write(h, v, block);
}

// Writes only if the grid holds this very block at the index it carries. A replacement still
// waiting above the board has no cell, and must not write over another block's entry.
void PuzzleBoard::RefreshKindCell(const PuzzleBlock* block) {
    if (GetBlock(block->IndexH, block->IndexV) == block) _kindMap.Write(block->IndexH, block->IndexV, block);
}

const PuzzleKindMap& PuzzleBoard::KindMap() {
    // Counts changed without a new grid (a test reshaping the board): take the picture afresh.
    if (_kindMap.Columns() != horizonCount || _kindMap.Rows() != verticalCount) _kindMap.Read(*this);
    return _kindMap;
}

// The same test keeps a departing block from emptying a cell that has since been given to another.
void PuzzleBoard::ClearCell(const PuzzleBlock* block) {
    if (GetBlock(block->IndexH, block->IndexV) == block) SetCell(block->IndexH, block->IndexV, nullptr);
}

// Up means a higher row, as rows count upwards. At the edge of the board GetBlock answers null.
PuzzleBlock* PuzzleBoard::GetNeighbor(const PuzzleBlock* block, BlockSwapDirection direction) const {
    switch (direction) {
    case BlockSwapDirection::Right: return GetBlock(block->IndexH + 1, block->IndexV);
    case BlockSwapDirection::Left: return GetBlock(block->IndexH - 1, block->IndexV);
    case BlockSwapDirection::Up: return GetBlock(block->IndexH, block->IndexV + 1);
    case BlockSwapDirection::Down: return GetBlock(block->IndexH, block->IndexV - 1);
    default: return nullptr;
    }
}

int PuzzleBoard::SpawnLaneCount(int column) const {
    return column >= 0 && column < static_cast<int>(_spawnLaneCounter.size()) ? _spawnLaneCounter[column] : 0;
}

// The overlay's active flag is the lock itself: IsBusy reads it back, so showing the overlay by
// other means would lock the board too.
void PuzzleBoard::Lock(bool value) {
    if (boardLock) boardLock->SetActive(value);
}

bool PuzzleBoard::IsBusy() const { return boardLock && boardLock->ActiveSelf(); }

// A repeated value is ignored, so a second pause does not measure the held combo time again.
// Routines are not stopped; they look at _pause at their own waiting points.
void PuzzleBoard::SetPause(bool value) {
    if (value == _pause) return;
    _pause = value;
    if (value) _HoldComboTIme();
    else _ReleaseComboTime();
}

// False until Initialize has made the curse manager.
bool PuzzleBoard::IsGrayScale() const {
    return _curseManager && _curseManager->CheckCursed(PuzzleBoardCurseType::Blackening);
}

// --- Creating blocks ------------------------------------------------------------------------------

// Straight under the block root, where InitBlock puts it.
PuzzleBlock* PuzzleBoard::_CreateBlockInstance() {
    // Null before the pool exists; the callers then pass the null on or leave the cell empty.
    return _blockPool ? _blockPool->SpawnUnder<PuzzleBlock>(boardRoot) : nullptr;
}

PuzzleBlockType PuzzleBoard::NextSpawnKind() const { return PuzzleBlock::GetRandomSpawnBlock(); }

// Only makes the block. The filling loops put it into the grid with SetCell, after which GetBlock
// can find it.
PuzzleBlock* PuzzleBoard::CreateBlock(int h, int v) {
    PuzzleBlock* block = _CreateBlockInstance();
    if (!block) return nullptr;
    block->InitBlock(this, h, v);
    block->SetBlockType(NextSpawnKind());
    return block;
}

// Steps round the five base kinds, with 4 going back to 0. A kind above 4 also comes out as a base
// kind.
PuzzleBlockType PuzzleBoard::NextBaseKind(PuzzleBlockType type) {
    return static_cast<PuzzleBlockType>((static_cast<int>(type) + 1) % 5);
}

// Looks only left and down, so it relies on the board being filled column by column from the
// bottom: nothing to the right or above is there yet. It catches three in a row, three in a
// column, and a 2 by 2 square whose other three cells are of the same kind.
bool PuzzleBoard::CheckMatchForInit(const PuzzleBlock* block) const {
    const int h = block->IndexH, v = block->IndexV;
    const PuzzleBlockType t = block->BlockType;
    auto same = [&](int x, int y) {
        const PuzzleBlock* b = GetBlock(x, y);
        return b && b->BlockType == t;
    };
    if (h >= 2 && same(h - 1, v) && same(h - 2, v)) return true;
    if (v >= 2 && same(h, v - 1) && same(h, v - 2)) return true;
    return h >= 1 && v >= 1 && same(h - 1, v) && same(h, v - 1) && same(h - 1, v - 1);
}

// Each cell is nulled as its block is despawned, so the grid keeps no pointer to a block that has
// gone back to the pool.
void PuzzleBoard::ClearBoard() {
    for (PuzzleBlock*& block : _boardGrid) {
        if (block) block->Despawn();
        block = nullptr;
    }
    _kindMap.Resize(horizonCount, verticalCount);
}

void PuzzleBoard::PrepareGrid() {
    CalcBlockSize();
    // Has to come before the assign below, which would drop the old pointers without despawning
    // their blocks.
    ClearBoard();
    _boardGrid.assign(static_cast<size_t>(horizonCount * verticalCount), nullptr);
    _kindMap.Resize(horizonCount, verticalCount);
}

// Returns false with nothing changed when there is no battle to resume, and _InitBoard then fills
// at random. A saved list of the wrong length is logged but still used: entries past the last cell
// are ignored.
bool PuzzleBoard::InitBoardFromSave() {
    const std::vector<BlockSave>* resume = _host && _host->IsLoadedBattle ? _host->ResumeBlocks() : nullptr;
    if (!resume) return false;
    const std::vector<BlockSave>& saved = *resume;
    const size_t cells = static_cast<size_t>(horizonCount * verticalCount);
    if (saved.size() != cells)
        Engine::Log::Error(Engine::TextFormat::Of("저장된 보드의 블럭 수가 맞지 않습니다. : {0} / {1}", saved.size(), cells));
    PrepareGrid();
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v) {
            // Made with a random kind first; the saved kind, power and status are written over it
            // below.
            PuzzleBlock* block = CreateBlock(h, v);
            if (!block) continue;
            SetCell(h, v, block);
            const size_t index = static_cast<size_t>(h * verticalCount + v);
            if (index >= saved.size()) continue; // a short record keeps the random kind
            const BlockSave& record = saved[index];
            block->SetBlockType(record.blockType);
            block->SetPower(record.power, false);
            block->PollutionSpreadTime = record.pollutionSpreadTime;
            block->SetBlockStatus(record.status, record.statusTurn);
        }
    // A saved board that leaves no move (statuses may hold blocks still) is shuffled like any other.
    if (CheckDeadlock()) {
        Engine::Log::Info("불러온 보드에 움직일 수 있는 블럭이 없어 섞습니다.");
        BoardShuffle(true);
    }
    return true;
}

// A saved board goes first. Otherwise the board is filled and tested until it has a move, and if
// the attempts run out the last fill stays in place after the error.
void PuzzleBoard::_InitBoard() {
    CalcBlockSize();
    if (InitBoardFromSave()) return;
    for (int attempt = 0;; ++attempt) {
        if (!_boardGrid.empty()) {
            if (attempt > 0) Engine::Log::Info("보드 초기화때 블럭 Deadlock 걸려서 새로 생성");
            ClearBoard();
        }
        FillFresh();
        if (!CheckDeadlock()) return;
        if (attempt + 1 >= MaxFillAttempts) {
            Engine::Log::Error(Engine::TextFormat::Of("보드 초기화 실패 - {0}x{1} 보드에 움직일 수 있는 블럭이 없습니다.",
                                                      horizonCount, verticalCount));
            return;
        }
    }
}

void PuzzleBoard::FillFresh() {
    _boardGrid.assign(static_cast<size_t>(horizonCount * verticalCount), nullptr);
    _kindMap.Resize(horizonCount, verticalCount);
    // This order is what CheckMatchForInit counts on. Its three tests can each rule out one kind
    // at most, so two or more of the five base kinds still fit and the loop that changes the kind
    // comes to an end.
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v) {
            PuzzleBlock* block = CreateBlock(h, v);
            if (!block) continue;
            SetCell(h, v, block);
            while (CheckMatchForInit(block)) block->SetBlockType(NextBaseKind(block->BlockType));
            // The kind is final only here, so this is where a block of a cursed kind joins its
            // curse. Both tests are false without a curse manager, so the pointer is set inside
            // the branches.
            if (IsParalyzedBlock(block->BlockType))
                _curseManager->Item(PuzzleBoardCurseType::Paralysis)->AddCursedBlock(block->BlockType, block);
            else if (IsHackedBlock(block->BlockType))
                _curseManager->Item(PuzzleBoardCurseType::Hacking)->AddCursedBlock(block->BlockType, block);
        }
}

// Stones, statuses and powers of the old blocks go with them: the board starts over as it would
// when first filled, under the curses that still run.
void PuzzleBoard::RefillBoard() {
    // Does not look at a saved battle, unlike _InitBoard, because it runs in the middle of play
    // when shuffling has found no move. It too keeps its last fill when the attempts run out.
    for (int attempt = 0; attempt < MaxFillAttempts; ++attempt) {
        ClearBoard();
        FillFresh();
        if (!CheckDeadlock()) return;
    }
    Engine::Log::Error(Engine::TextFormat::Of("보드 초기화 실패 - {0}x{1} 보드에 움직일 수 있는 블럭이 없습니다.",
                                              horizonCount, verticalCount));
}

// One source decides the new block, in this order: power reserved on the broken block, a pending
// stone, a random kind if no item was asked for, then the item. So a pending stone goes before a
// requested item, and a stone bomb lands only on a randomly drawn kind.
PuzzleBlock* PuzzleBoard::CreateBlockOnPlaying(int h, int v, PuzzleBlock* breakedBlock, ItemBlockType itemType) {
    PuzzleBlock* block = _CreateBlockInstance();
    if (!block) return nullptr;
    block->InitBlock(this, h, v);
    if (breakedBlock && breakedBlock->ReservedPower > 0) {
        // The replacement takes over the kind with the power: an Attack1 that broke with 4
        // reserved comes back as an Attack1 of power 4. Clearing the reserve keeps the same merge
        // from being paid out twice.
        block->SetBlockType(breakedBlock->BlockType);
        block->SetPower(breakedBlock->ReservedPower, false);
        breakedBlock->ReservePower(0);
    } else if (_reservedStone > 0) {
        block->SetBlockType(PuzzleBlockType::Stone);
        --_reservedStone;
    } else if (itemType == ItemBlockType::None) {
        block->SetBlockType(NextSpawnKind());
        if (_reservedStoneBomb > 0) {
            block->SetStoneBomb(_stoneBombTime);
            --_reservedStoneBomb;
        }
    } else {
        block->SetItemType(itemType);
    }
    block->SetActive(false); // hidden until it enters the grid
    return block;
}

// Each waiting block gets the next row above its column: with 6 rows the first has row 6 and the
// second row 7. The count is given back if no block could be made, and SetBlockMove lowers it as a
// queued block enters.
PuzzleBlock* PuzzleBoard::CreateBlockToHorizontalIndex(PuzzleBlock* breakedBlock, ItemBlockType itemType) {
    const int column = breakedBlock->IndexH;
    if (column < 0 || column >= static_cast<int>(_spawnLaneCounter.size())) return nullptr;
    const int lane = _spawnLaneCounter[column]++;
    PuzzleBlock* block = CreateBlockOnPlaying(column, verticalCount + lane, breakedBlock, itemType);
    if (!block) {
        --_spawnLaneCounter[column];
        return nullptr;
    }
    // A replacement of a cursed kind joins the curse while it still waits above the board, as
    // FillFresh does for a new board.
    if (IsParalyzedBlock(block->BlockType))
        _curseManager->Item(PuzzleBoardCurseType::Paralysis)->AddCursedBlock(block->BlockType, block);
    else if (IsHackedBlock(block->BlockType))
        _curseManager->Item(PuzzleBoardCurseType::Hacking)->AddCursedBlock(block->BlockType, block);
    // One queue serves all columns, in the order the blocks broke. SetBlockMove takes the front
    // for the column it is working on and gives the block its index there.
    _blockSpawnQueue.push_back(block);
    return block;
}

// --- Settling and falls ---------------------------------------------------------------------------

void PuzzleBoard::SetBlockMove(int blockH, PuzzleBlockMove* movingData) {
    // Works from the bottom up, so one pass closes the whole column. With 4 rows, blocks at 0 and
    // 2 and gaps at 1 and 3, the block at 2 goes to 1, then rows 2 and 3 take queued blocks. Grid
    // and indices change at once; the blocks travel afterwards, in PlayMovingRoutine.
    for (int v = 0; v < verticalCount; ++v) {
        if (GetBlock(blockH, v)) continue;
        PuzzleBlock* block = nullptr;
        for (int y = v + 1; y < verticalCount && !block; ++y) {
            PuzzleBlock* above = GetBlock(blockH, y);
            if (!above) continue;
            // Looking past such a block would let a higher one drop through it. Blocks listed so
            // far stay in the pass and still fall.
            if (above->IsBreaking || above->IsSwapping) return; // this column waits for a later pass
            SetCell(blockH, y, nullptr);
            block = above;
        }
        if (!block) {
            // Fewer replacements were queued than cells emptied: the column keeps its gap and the
            // error names it.
            if (_blockSpawnQueue.empty()) {
                Engine::Log::Error(Engine::TextFormat::Of("{0} 레인에 생성 된 블럭이 없어서 이동 못함", blockH));
                return;
            }
            block = _blockSpawnQueue.front();
            _blockSpawnQueue.pop_front();
            block->SetActive(true);
            // Each new block starts a full board height above its goal, so those entering together
            // fall the same distance and keep their spacing. With 6 rows, a block bound for row 2
            // starts at row 8.
            block->SetPosition(GetBlockPosition(blockH, v + verticalCount));
            if (blockH < static_cast<int>(_spawnLaneCounter.size())) --_spawnLaneCounter[blockH];
            // Grey is put on at entry, because GrayScaleOn reaches only blocks that are in the
            // grid.
            if (IsGrayScale()) block->SetGrayScale(true);
        }
        SetCell(blockH, v, block);
        block->SetIndex(blockH, v);
        block->SetMoving(true);
        movingData->movingBlocks.push_back(block);
    }
}

// Settles all columns in one pass. If something moves, the deadlock check is left to
// PlayMovingRoutine, once the blocks have landed; if nothing does, the record goes back and the
// check is made here.
void PuzzleBoard::CheckBlockMove() {
    auto* moving = _movingDataPool->Spawn<PuzzleBlockMove>();
    for (int h = 0; h < horizonCount; ++h) SetBlockMove(h, moving);
    if (!moving->movingBlocks.empty()) return PlayMoving(moving);
    _movingDataPool->Despawn(moving);
    if (CheckDeadlock()) BoardShuffle(true);
}

// The same for a single column, used after a swap without a match. A column off the board is
// ignored.
void PuzzleBoard::CheckBlockMoveInSpecificHorizon(int iHorizon) {
    if (iHorizon < 0 || iHorizon >= horizonCount) return;
    auto* moving = _movingDataPool->Spawn<PuzzleBlockMove>();
    SetBlockMove(iHorizon, moving);
    if (!moving->movingBlocks.empty()) return PlayMoving(moving);
    _movingDataPool->Despawn(moving);
    if (CheckDeadlock()) BoardShuffle(true);
}

void PuzzleBoard::PlayMoving(PuzzleBlockMove* movingData) { StartRoutine(PlayMovingRoutine(movingData)); }

// Lets the blocks fall, waits until all have landed and then matches them together. Since they
// share one record, all matches made by a pass are removed at once and count as one combo step.
Engine::Routine PuzzleBoard::PlayMovingRoutine(PuzzleBlockMove* movingData) {
    co_await Engine::While([this] { return _pause; });
    for (PuzzleBlock* block : movingData->movingBlocks) block->MoveToPosition();
    co_await Engine::While([movingData] { return movingData->NowMoving(); });
    if (!blockMoveDoneSound.empty()) {
        PlayBoardSound(blockMoveDoneSound);
        co_await Engine::NextFrame();
    }
    co_await Engine::While([this] { return _pause; });
    PuzzleMatch* record = TakeMatch();
    // A block may have been despawned or given another cell while the pass ran; only one that
    // still stands at its own index is tested.
    for (PuzzleBlock* block : movingData->movingBlocks)
        if (block->IsSpawned && GetBlock(block->IndexH, block->IndexV) == block)
            record->ProcessMatch(block, block->IndexH, block->IndexV, BlockSwapDirection::None, false);
    // The landed blocks have been read, so the pass goes back before the wait below: that removal
    // ends with a settling pass which takes a record of its own.
    _movingDataPool->Despawn(movingData);
    if (record->HasMatchedBlock()) {
        co_await Engine::While([this] { return _pause; });
        co_await Engine::WaitFor(PlayBlockDespawnFreeMatch(record, true));
    } else {
        ReturnMatch(record);
        // Nothing matched, so the chain is over and a board left without moves is noticed here.
        if (CheckDeadlock()) BoardShuffle(true);
    }
}

// --- Swaps, removals, combos and turns ------------------------------------------------------------

PuzzleMatch* PuzzleBoard::TakeMatch() { return _matchDataPool->Spawn<PuzzleMatch>(); }

int PuzzleBoard::MatchRecordsInUse() const { return _matchDataPool ? _matchDataPool->SpawnedCount() : 0; }

// Takes the record off the running list first; left there, a record back in the pool would keep
// IsStableBoard false. One that was never listed is simply not found, and nothing is erased.
void PuzzleBoard::ReturnMatch(PuzzleMatch* match) {
    _matchingDatas.erase(std::remove(_matchingDatas.begin(), _matchingDatas.end(), match), _matchingDatas.end());
    _matchDataPool->Despawn(match);
}

void PuzzleBoard::_IncreaseTurn() {
    ++TurnCount;
    OnTurnUpdated.Raise();
}

// Each block is tested at the other's cell while the grid is still as it was, the second one in
// the reverse direction. Without a match it returns false and leaves grid and indices alone; with
// one it exchanges both, starts the removal and counts a turn.
bool PuzzleBoard::SwapBlock(PuzzleBlock* origin, PuzzleBlock* swapTarget, BlockSwapDirection swapDirection) {
    PuzzleMatch* record = TakeMatch();
    record->ProcessMatch(origin, swapTarget->IndexH, swapTarget->IndexV, swapDirection, false);
    record->ProcessMatch(swapTarget, origin->IndexH, origin->IndexV, PuzzleBlock::ReversDirection(swapDirection), false);
    if (!record->HasMatchedBlock()) {
        ReturnMatch(record);
        return false;
    }
    origin->SetSwapping(false);
    swapTarget->SetSwapping(false);
    // All four indices are read before the first write, because SetIndexAndPosition changes them.
    const int oh = origin->IndexH, ov = origin->IndexV;
    const int th = swapTarget->IndexH, tv = swapTarget->IndexV;
    SetCell(th, tv, origin);
    SetCell(oh, ov, swapTarget);
    origin->SetIndexAndPosition(th, tv);
    swapTarget->SetIndexAndPosition(oh, ov);
    PlayBlockDespawnFreeMatch(record, false);
    _IncreaseTurn();
    return true;
}

// Tests both blocks where they stand. If neither matches, their columns are settled again:
// SetBlockMove gives up on a column when a swapping block is in the way, so gaps may still be
// waiting there.
void PuzzleBoard::CheckSwapBackMatch(PuzzleBlock* origin, PuzzleBlock* swapTarget) {
    PuzzleMatch* record = TakeMatch();
    record->ProcessMatch(origin, origin->IndexH, origin->IndexV, BlockSwapDirection::None, false);
    record->ProcessMatch(swapTarget, swapTarget->IndexH, swapTarget->IndexV, BlockSwapDirection::None, false);
    if (record->HasMatchedBlock()) {
        PlayBlockDespawnFreeMatch(record, false);
        return;
    }
    ReturnMatch(record);
    CheckBlockMoveInSpecificHorizon(origin->IndexH);
    // After a vertical swap both blocks share a column, and one pass is enough.
    if (swapTarget->IndexH != origin->IndexH) CheckBlockMoveInSpecificHorizon(swapTarget->IndexH);
}

Engine::RoutineHandle PuzzleBoard::PlayBlockDespawnFreeMatch(PuzzleMatch* matchData, bool isChaining) {
    return StartRoutine(DespawnRoutine(matchData, isChaining));
}

// Power 1 counts as plain. The sum of all powers from 2 up, or 1 if there are none, gains one for
// each block beyond three. Three plain blocks give 1 and merge nothing, four give 2, and powers 2,
// 3, 1, 1 give 5 + 1 = 6.
void PuzzleBoard::MergeGroupPower(PuzzleMatch* matchData, PuzzleMatchGroup* group) {
    const int count = static_cast<int>(group->blocks.size());
    int powerSum = 0;
    for (const PuzzleBlock* block : group->blocks)
        if (block->Power >= 2) powerSum += block->Power;
    const int merged = (powerSum > 0 ? powerSum : 1) + (count >= 4 ? count - 3 : 0);
    if (merged < 2) return;
    PuzzleBlock* first = group->blocks.front();
    if (IsReleasedOnMerge(first->BlockStatus)) first->ReleaseBlockStatus();
    // In this mode the first block stays on the board: it takes the merged power and leaves the
    // removal list. In the other mode the power is reserved on a block that breaks, and its
    // replacement receives it in CreateBlockOnPlaying.
    if (!usePowerBlockSpawn) {
        first->SetPower(merged, false);
        matchData->RemoveDespawn(first);
        first->SetMatching(false);
        return;
    }
    // Starts at a random block and walks round the group until it finds one not yet breaking: with
    // 4 blocks and start 3 the order is 3, 0, 1, 2. If all are breaking, no power is reserved.
    const int start = Engine::Random::Rules().Range(0, count);
    for (int step = 0; step < count; ++step) {
        PuzzleBlock* block = group->blocks[static_cast<size_t>((start + step) % count)];
        if (block->IsBreaking) continue;
        block->ReservePower(merged);
        return;
    }
}

// Takes a filled record through its removal: announce and merge, break the blocks and queue
// replacements, wait for the breaking to end, then settle the columns. While the record is in
// _matchingDatas the board counts as unstable, which holds off deadlock checks and shuffles.
Engine::Routine PuzzleBoard::DespawnRoutine(PuzzleMatch* matchData, bool isChaining) {
    if (!_hintEffect.empty()) ClearHint();
    _matchingDatas.push_back(matchData);
    matchData->removalRunning = true;
    OnMatch.Raise(matchData);
    matchData->AnalysisNeighborBreak();
    for (const auto& group : matchData->matchingGroups) {
        if (group->isEmpty) continue;
        OnMatchPerInfo.Raise(group.get());
        // Each matched group of a paralysed kind takes one off that curse's time.
        if (IsParalyzedBlock(group->BlockType()))
            _curseManager->Item(PuzzleBoardCurseType::Paralysis)->DecreaseCurseTime(group->BlockType(), 1);
        // A smaller group, such as the single block of a tap, merges no power.
        if (group->blocks.size() < 3) continue;
        MergeGroupPower(matchData, group.get());
    }
    // One combo step for the whole record, however many groups it has; the label goes to the first
    // block of the first group.
    if (!matchData->matchingGroups.empty() && !matchData->matchingGroups.front()->isEmpty) {
        if (PuzzleCombo* label = GetCombo(isChaining))
            label->SetPosition(matchData->matchingGroups.front()->blocks.front()->Position());
    }

    co_await Engine::While([this] { return _pause; });
    PlayBlockBreakSound();
    // Breaking a block can change the record's list: walk a copy, kept by the pooled record.
    std::vector<PuzzleBlock*>& despawn = matchData->despawnWalk;
    // Copied only after the merge, which may have taken a surviving block off the list.
    despawn = matchData->despawnList;
    for (size_t i = 0; i < despawn.size(); ++i) {
        PuzzleBlock* block = despawn[i];
        // Another removal may already be breaking this block or have the claim on it. Breaking it
        // here as well would queue two replacements for one cell.
        if (block->IsBreaking || !matchData->IsOwnClaim(i)) continue;
        if (reportsPlay) OnBlockBreak.Raise(block->BlockType, block->Power);
        // Read before the break, so the curse lists below are searched under the kind the block
        // had.
        const PuzzleBlockType kind = block->BlockType;
        const bool paralysed = IsParalyzedBlock(kind);
        // Only the first block reports the end of its trail, so OnMatchTrailEnd is raised at most
        // once for a record. The flag is set before the break, so a callback that came at once
        // would still find it set. If the first block is paralysed or passed over, no trail is
        // waited for.
        if (i == 0 && !paralysed) {
            matchData->trailPending = true;
            block->BlockBreak([this, matchData] { OnRemovalTrailEnd(matchData); });
        } else {
            block->BlockBreak(nullptr);
        }
        if (paralysed) _curseManager->Item(PuzzleBoardCurseType::Paralysis)->RemoveCursedBlock(kind, block);
        else if (IsHackedBlock(kind)) _curseManager->Item(PuzzleBoardCurseType::Hacking)->RemoveCursedBlock(kind, block);
        // One replacement for each block broken here, which keeps the queue in step with the cells
        // that become empty.
        CreateBlockToHorizontalIndex(block, ItemBlockType::None);
    }
    co_await Engine::While([matchData] { return matchData->NowBreaking(); });
    co_await Engine::While([this] { return _pause; });
    matchData->removalRunning = false;
    // Comes before CheckBlockMove because a record still listed makes CheckDeadlock answer false.
    // If the trail is still under way the record stays listed, and OnRemovalTrailEnd makes the
    // check later.
    ReleaseMatchIfDone(matchData);
    _lastMatchTime = Now();
    CheckBlockMove();
}

// Listeners get the record while it is still filled. It then leaves the running list, and the
// board is tested again, since the check after settling may have been held off by this very
// record.
void PuzzleBoard::OnRemovalTrailEnd(PuzzleMatch* matchData) {
    OnMatchTrailEnd.Raise(matchData);
    _matchingDatas.erase(std::remove(_matchingDatas.begin(), _matchingDatas.end(), matchData), _matchingDatas.end());
    matchData->trailPending = false;
    ReleaseMatchIfDone(matchData);
    if (CheckDeadlock()) BoardShuffle(true);
}

void PuzzleBoard::ReleaseMatchIfDone(PuzzleMatch* matchData) {
    // The removal routine and the trail both read the record: it goes back once both are done.
    if (matchData->removalRunning || matchData->trailPending) return;
    ReturnMatch(matchData);
}

// A chained removal goes on counting however long the fall took; any other starts again at 1 once
// more than ComboTime has passed. Without a HUD nothing is counted and null comes back.
PuzzleCombo* PuzzleBoard::GetCombo(bool isChaining) {
    if (!comboHud) return nullptr;
    const double now = Now();
    if (now - _lastComboTime > ComboTime && !isChaining) {
        _comboCount = 1;
    } else {
        ++_comboCount;
        // With 7 break sounds, fever is asked for at combo 7 and again at every step above it, but
        // only in the play room.
        if (!blockBreakSound.empty() && InPlayRoom() && _comboCount >= static_cast<int>(blockBreakSound.size()) &&
            startFever)
            startFever();
    }
    _lastComboTime = now;
    PuzzleCombo* label = comboHud->Spawn(_comboCount);
    if (label) {
        if (comboRoot) label->SetParent(comboRoot);
        label->Show();
    }
    if (reportsPlay) OnComboCount.Raise(_comboCount);
    return label;
}

// The count of 0 covers the case where the next removal still falls within ComboTime: it then
// counts up to 1, just as a new combo would.
void PuzzleBoard::ResetCombo() {
    _lastComboTime = Now() - 2.0;
    _comboCount = 0;
}

// Returns the name played, or an empty one when there are no sounds or no combo has begun.
const std::string& PuzzleBoard::PlayBlockBreakSound() {
    static const std::string none;
    if (blockBreakSound.empty() || _comboCount <= 0) return none;
    Engine::Log::InfoF("블럭 파괴 사운드 콤보 : {0}", _comboCount);
    const int count = static_cast<int>(blockBreakSound.size());
    // The sound climbs with the combo and then stays on the last: of 7 sounds, combo 3 plays index
    // 2 and combo 9 plays index 6.
    const std::string& sound = blockBreakSound[static_cast<size_t>(_comboCount < count ? _comboCount - 1 : count - 1)];
    PlayBoardSound(sound);
    return sound;
}

// Remembers how much of the combo window has been used, unless it has run out already.
// _ReleaseComboTime sets the last combo time back by that amount, so a combo held 0.4 seconds in
// resumes with 0.4 seconds used, however long the hold lasted.
void PuzzleBoard::_HoldComboTIme() {
    const double elapsed = Now() - _lastComboTime;
    if (elapsed > ComboTime) return;
    _holdComboTimeDiff = static_cast<float>(elapsed);
    _holdComboTIme = true;
}

void PuzzleBoard::_ReleaseComboTime() {
    // Without a held time the last combo time is left alone, so an expired combo is not revived.
    if (!_holdComboTIme) return;
    _holdComboTIme = false;
    _lastComboTime = Now() - _holdComboTimeDiff;
}

// --- Deadlock, shuffle, hint, auto play -----------------------------------------------------------

bool PuzzleBoard::IsStableBoard() {
    // Stable means that no removal record is listed and every cell holds a block that is neither
    // busy nor matching; the first exception found is logged. A grid not yet made is logged as an
    // error and counts as stable.
    if (_boardGrid.empty()) {
        Engine::Log::Error("_boardGrid가 null 이다.");
        return true;
    }
    if (!_matchingDatas.empty()) {
        Engine::Log::InfoF("보드 안정 - 남은 매칭 데이터 : {0}", _matchingDatas.size());
        return false;
    }
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v) {
            const PuzzleBlock* block = GetBlock(h, v);
            if (block && !block->IsBusy() && !block->IsMatching) continue;
            const Engine::Vector2 at = GetBlockPosition(h, v);
            Engine::Log::InfoF("보드 안정 - 블럭 : ({0:F1}, {1:F1})", at.x, at.y);
            return false;
        }
    return true;
}

bool PuzzleBoard::IsLockedBlock(const PuzzleBlock* block) const {
    return block && block->BlockStatus == PuzzleBlockStatus::Lock;
}

// The record is reset first, so the answer covers this one swap. Without a partner only the moved
// block is tested.
bool PuzzleBoard::TryMove(PuzzleMatch* scratch, PuzzleBlock* block, int h, int v, BlockSwapDirection direction,
                          PuzzleBlock* other, int oh, int ov) {
    scratch->Reset();
    scratch->ProcessMatch(block, h, v, direction, true);
    if (other) scratch->ProcessMatch(other, oh, ov, PuzzleBlock::ReversDirection(direction), true);
    return scratch->HasMatchedBlock();
}

// An unstable board is reported as not deadlocked, so false does not prove that a move exists. The
// check is made again wherever the board may have come to rest: after a settling pass and at the
// end of a trail.
bool PuzzleBoard::CheckDeadlock() {
    if (!IsStableBoard()) return false;
    return !KindMap().HasDeadlockMove();
}

void PuzzleBoard::DeadlockCheckAndResolve() {
    if (CheckDeadlock()) BoardShuffle(true);
}

void PuzzleBoard::BoardShuffle(bool isDeadLock) {
    if (_shuffling) { // one shuffle at a time: the running one shuffles until a move exists
        Engine::Log::Info("섞기가 이미 진행 중이라 새로 섞지 않습니다.");
        return;
    }
    _shuffling = true;
    ++_shuffleCount;
    // The combo window is held for the length of the shuffle, and ShuffleRoutine gives it back.
    _HoldComboTIme();
    StartRoutine(ShuffleRoutine(isDeadLock));
}

// Locks the board, stops the timers, waits for it to come to rest and shuffles until a move
// exists; lock, timers and combo time are then restored. Any matches the new arrangement happens
// to hold are removed at the end as a chained step.
Engine::Routine PuzzleBoard::ShuffleRoutine(bool isDeadLock) {
    Lock(true);
    if (isDeadLock && boardShuffle) boardShuffle->SetActive(true);
    if (Nuvio::TimerManager::Instance) Nuvio::TimerManager::Instance->StopTimer(true);
    co_await Engine::NextFrame();
    // Removals and falls still running write cells and indices of their own, so blocks are not
    // dealt out before they are done.
    co_await Engine::Until([this] { return IsStableBoard(); });
    co_await Engine::Seconds(ShuffleSettleWait);
    co_await Engine::While([this] { return _pause; });
    _ShuffleBoard();
    co_await Engine::NextFrame();
    // Stones and locks can leave no arrangement with a move: after enough tries the board is refilled.
    for (int tries = 1; CheckDeadlock(); ++tries) {
        if (tries >= MaxShuffleTries) {
            Engine::Log::Warning(Engine::TextFormat::Of("섞기 {0}번으로 움직일 수 있는 블럭이 없어 보드를 새로 채웁니다.", tries));
            RefillBoard();
            // The loop's increment turns this into 1, so a refilled board that still has no move
            // gets a full round of shuffles before the next refill.
            tries = 0;
        } else {
            _ShuffleBoard();
        }
        // Passing a frame between tries keeps the game running even if many are needed.
        co_await Engine::NextFrame();
    }
    _ReleaseComboTime();
    Lock(false);
    if (boardShuffle) boardShuffle->SetActive(false);
    if (Nuvio::TimerManager::Instance) Nuvio::TimerManager::Instance->StopTimer(false);
    co_await Engine::NextFrame();
    // Cleared before the match check, so that a deadlock found after the removal below can start a
    // new shuffle.
    _shuffling = false;

    PuzzleMatch* record = TakeMatch();
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v)
            if (PuzzleBlock* block = GetBlock(h, v))
                record->ProcessMatch(block, h, v, BlockSwapDirection::None, false);
    if (record->HasMatchedBlock()) {
        co_await Engine::While([this] { return _pause; });
        co_await Engine::WaitFor(PlayBlockDespawnFreeMatch(record, true));
    } else {
        ReturnMatch(record);
    }
}

// Deals the blocks out over the cells that held one, drawing each exactly once; empty cells stay
// empty. Kind, power and status travel with the block, and stones and locked blocks move like the
// others.
void PuzzleBoard::_ShuffleBoard() {
    std::vector<PuzzleBlock*>& gathered = _shuffleScratch;
    gathered.clear();
    for (PuzzleBlock* block : _boardGrid)
        if (block) gathered.push_back(block);
    for (int h = 0; h < horizonCount; ++h)
        for (int v = 0; v < verticalCount; ++v) {
            if (!GetBlock(h, v) || gathered.empty()) continue;
            const int pick = Engine::Random::Rules().Range(0, static_cast<int>(gathered.size()));
            PuzzleBlock* block = gathered[static_cast<size_t>(pick)];
            gathered.erase(gathered.begin() + pick);
            SetCell(h, v, block);
            block->SetIndexAndPosition(h, v);
        }
}

// The kind map finds the move and the scratch record is then filled with the groups it would make.
// With no move the record is left reset and found is not written.
bool PuzzleBoard::FindHintMove(PuzzleMatch* scratch, PuzzleBlock** found, BlockSwapDirection* direction) {
    int h = 0, v = 0;
    if (!KindMap().FirstSwapMove(h, v, *direction)) {
        scratch->Reset();
        return false;
    }
    // Fill the scratch record with what that swap matches (the hint shows its groups).
    PuzzleBlock* block = GetBlock(h, v);
    // Only Right and Up shift the target cell: a move at (2, 3) with Up is swapped with (2, 4).
    const int th = *direction == BlockSwapDirection::Right ? h + 1 : h;
    const int tv = *direction == BlockSwapDirection::Up ? v + 1 : v;
    TryMove(scratch, block, th, tv, *direction, GetBlock(th, tv), h, v);
    *found = block;
    return true;
}

int PuzzleBoard::CountAllMoves() {
    return KindMap().CountSwapMoves();
}

// One record is taken for hints and filled anew for each. Every block of a matching group gets an
// effect, and the list of these effects also tells Update that a hint is on show.
void PuzzleBoard::ShowHint() {
    if (!_hintMatchPool) _hintMatchPool = TakeMatch();
    PuzzleBlock* block = nullptr;
    BlockSwapDirection direction = BlockSwapDirection::None;
    if (!FindHintMove(_hintMatchPool, &block, &direction)) return;
    // Logged too, so a replay (a screen script with a fixed seed) can be written from the hints.
    Engine::Log::InfoF("hint: the block at {0},{1} swaps {2}", block->IndexH, block->IndexV, Engine::EnumToString(direction));
    for (const auto& group : _hintMatchPool->matchingGroups) {
        if (group->isEmpty) continue;
        for (PuzzleBlock* hinted : group->blocks) hinted->SpawnHintEffect(_hintEffect);
    }
}

// Effects that are no longer spawned have gone back already and are left alone. The idle time
// starts again, so the next hint waits out the full delay.
void PuzzleBoard::ClearHint() {
    for (PuzzleEffect* effect : _hintEffect)
        if (effect->IsSpawned) effect->Release();
    _hintEffect.clear();
    _lastMatchTime = Now();
}

// A toggle: a call while auto play runs stops it. Its scratch record is kept for later runs and is
// separate from the hint's, so neither overwrites the other's groups.
void PuzzleBoard::AutoPlay() {
    if (_autoRoutine.IsRunning()) {
        _autoRoutine.Stop();
        _autoRoutine = {};
        return;
    }
    if (!_autoMatchPool) _autoMatchPool = TakeMatch();
    _autoRoutine = StartRoutine(AutoRoutine());
}

bool PuzzleBoard::NowAutoPlaying() const { return _autoRoutine.IsRunning(); }

// A pause is waited out frame by frame, so play goes on soon after it ends. When the board is
// locked, out of the play room or without a move, the interval passes and it looks again.
Engine::Routine PuzzleBoard::AutoRoutine() {
    for (;;) {
        if (_pause) {
            co_await Engine::NextFrame();
            continue;
        }
        PuzzleBlock* block = nullptr;
        BlockSwapDirection direction = BlockSwapDirection::None;
        if (!IsBusy() && !IsEventRoom() && InPlayRoom() && FindHintMove(_autoMatchPool, &block, &direction)) {
            // As a drag does: the moving block is swapping before its swap starts.
            block->SetSwapping(true);
            block->PlaySwap(direction, GetNeighbor(block, direction));
        }
        co_await Engine::Seconds(autoPlayInterval);
    }
}

void PuzzleBoard::Update() {
    // Hints are for a running fight on an unlocked board; in any other state the idle time goes on
    // but nothing is shown.
    if (!BattleIsPlaying() || IsEventRoom() || !InPlayRoom() || IsBusy()) return;
    // A non-empty list means a hint is already on show.
    if (!_hintEffect.empty() || Now() - _lastMatchTime <= HintDelay) return;
    ShowHint();
}

// --- Selection queries ----------------------------------------------------------------------------

bool PuzzleBoard::SelectCondition_Default(const PuzzleBlock* b) { return b && !b->IsBusy() && !b->IsMatching; }
// SelectCondition_Default comes first and turns null away, so the block can be read after it. The
// status conditions below rest on the same order.
bool PuzzleBoard::SelectCondition_StonType(const PuzzleBlock* b) {
    return SelectCondition_Default(b) && b->BlockType != PuzzleBlockType::Stone;
}

namespace {
// A block without a board counts as not cursed.
bool IsCursedKind(const PuzzleBlock* b) { return b->Board() && b->Board()->IsCursedBlockType(b->BlockType); }
} // namespace

// Leaves out blocks that have the status already and blocks of a cursed kind, so a status does not
// land on top of a curse.
bool PuzzleBoard::SelectCondition_LockStatus(const PuzzleBlock* b) {
    return SelectCondition_Default(b) && b->BlockStatus != PuzzleBlockStatus::Lock && !IsCursedKind(b);
}
bool PuzzleBoard::SelectCondition_PollutionStatus(const PuzzleBlock* b) {
    return SelectCondition_Default(b) && b->BlockStatus != PuzzleBlockStatus::Pollution && !IsCursedKind(b);
}
bool PuzzleBoard::SelectCondition_StonBomb(const PuzzleBlock* b) {
    return SelectCondition_Default(b) && b->BlockStatus != PuzzleBlockStatus::StoneBomb && !IsCursedKind(b);
}
// Unlike the statuses above, this one needs a power block.
bool PuzzleBoard::SelectCondition_VindaeStatus(const PuzzleBlock* b) {
    return SelectCondition_PowerBlock(b) && b->BlockStatus != PuzzleBlockStatus::빈대 && !IsCursedKind(b);
}
bool PuzzleBoard::SelectCondition_PowerBlock(const PuzzleBlock* b) { return SelectCondition_Default(b) && b->IsPowerBlock(); }
bool PuzzleBoard::SelectCondition_Stonable(const PuzzleBlock* b) { return b && b->CanChangeToStone(); }
bool PuzzleBoard::SelectCondition_Stone(const PuzzleBlock* b) {
    return SelectCondition_Default(b) && b->BlockType == PuzzleBlockType::Stone;
}
// A stone is never polluted: pollution fenced in by stones stays where it is.
bool PuzzleBoard::SelectCondition_Pollution(const PuzzleBlock* b) {
    return SelectCondition_Stonable(b) && b->BlockStatus != PuzzleBlockStatus::Pollution &&
           b->BlockType != PuzzleBlockType::Stone;
}
bool PuzzleBoard::SelectCondition_BaseBlock(const PuzzleBlock* b) {
    return SelectCondition_Default(b) && IsBaseBlockType(b->BlockType);
}
// Base kinds below their top power, so an enhancement has something to raise.
bool PuzzleBoard::SelectCondition_EnhancableBlock(const PuzzleBlock* b) {
    return SelectCondition_BaseBlock(b) && !b->IsMaxPower();
}

// The comparison is strict, as the standard sorts require: equal powers answer false both ways.
bool PuzzleBoard::SortByPowerAscending(const PuzzleBlock* x, const PuzzleBlock* y) { return x->Power < y->Power; }
bool PuzzleBoard::SortByPowerDescending(const PuzzleBlock* x, const PuzzleBlock* y) { return x->Power > y->Power; }

bool PuzzleBoard::IsCursedBlockType(PuzzleBlockType blockType) const {
    return _curseManager && _curseManager->IsCursedBlockType(blockType);
}

// A negative count is logged under the caller's name and becomes 0, so the loops and size
// comparisons after it need no case of their own.
int PuzzleBoard::CheckedCount(const char* operation, int count) {
    if (count >= 0) return count;
    Engine::Log::Warning(Engine::TextFormat::Of("{0}: 개수가 음수입니다 ({1}). 아무것도 하지 않습니다.", operation, count));
    return 0;
}

// The type's number picks the pattern: 0 and 1 take the four straight neighbours, 2 and 3 the four
// diagonal ones, higher numbers all eight. An odd number also takes the centre, and takes it
// first; so 3 gives the centre and then the diagonals.
const std::vector<PuzzleBlock*>& PuzzleBoard::SelectBlock(int indexH, int indexV, BlockSelectType selectType,
                                                          SelectCondition selectCondition) {
    static constexpr std::pair<int, int> cross[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static constexpr std::pair<int, int> diagonal[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    static constexpr std::pair<int, int> around[] = {{-1, -1}, {-1, 1}, {-1, 0}, {1, -1},
                                                     {1, 1},   {1, 0},  {0, -1}, {0, 1}};
    _selectedBlockCache.clear();
    auto take = [&](int dh, int dv) {
        // Off the board this is null, so a block in a corner simply has fewer neighbours.
        PuzzleBlock* block = GetBlock(indexH + dh, indexV + dv);
        if (block && selectCondition(block)) _selectedBlockCache.push_back(block);
    };
    const int type = static_cast<int>(selectType);
    if (type % 2 == 1) take(0, 0);
    if (type <= 1)
        for (auto [dh, dv] : cross) take(dh, dv);
    else if (type <= 3)
        for (auto [dh, dv] : diagonal) take(dh, dv);
    else
        for (auto [dh, dv] : around) take(dh, dv);
    // The list is shared with the other queries. A caller that runs another query, or raises an
    // event whose listeners might, has to copy it first.
    return _selectedBlockCache;
}

// Results come in scan order: column by column, each from the bottom up.
const std::vector<PuzzleBlock*>& PuzzleBoard::SelectAllBlocks(SelectCondition selectCondition) {
    _selectedBlockCache.clear();
    for (PuzzleBlock* block : _boardGrid)
        if (block && selectCondition(block)) _selectedBlockCache.push_back(block);
    return _selectedBlockCache;
}

// Takes every block of the kind, busy and matching ones too, where FreeBlocksOfKind leaves those
// out.
const std::vector<PuzzleBlock*>& PuzzleBoard::SelectTypeMatchedBlocks(PuzzleBlockType type) {
    _selectedBlockCache.clear();
    for (PuzzleBlock* block : _boardGrid)
        if (block && block->BlockType == type) _selectedBlockCache.push_back(block);
    return _selectedBlockCache;
}

// Hands out a copy, which outlasts later queries.
std::vector<PuzzleBlock*> PuzzleBoard::GetTypeMatchedBlocks(PuzzleBlockType type) {
    return SelectTypeMatchedBlocks(type);
}

const std::vector<PuzzleBlock*>& PuzzleBoard::SelectTypeMatchedEnhancableBlocks(PuzzleBlockType type) {
    _selectedBlockCache.clear();
    for (PuzzleBlock* block : _boardGrid)
        if (SelectCondition_EnhancableBlock(block) && block->BlockType == type) _selectedBlockCache.push_back(block);
    return _selectedBlockCache;
}

// The value All lets any kind through, stones and items included, which is why
// EnhanceStrongestBlock filters the result again.
const std::vector<PuzzleBlock*>& PuzzleBoard::SelectBlocksPowerDescending(PuzzleBlockType type, bool withMaxPower) {
    _selectedBlockCache.clear();
    for (PuzzleBlock* block : _boardGrid) {
        if (!SelectCondition_Default(block) || (type != PuzzleBlockType::All && block->BlockType != type)) continue;
        if (!withMaxPower && block->IsMaxPower()) continue;
        _selectedBlockCache.push_back(block);
    }
    // Stable, so equal powers keep scan order and a seeded run repeats itself.
    std::stable_sort(_selectedBlockCache.begin(), _selectedBlockCache.end(), SortByPowerDescending);
    return _selectedBlockCache;
}

// The counted blocks stay in _selectedBlockCache, and StartBlockSelectMode_Shop reads them from
// there.
int PuzzleBoard::CountPowerBlocks(PuzzleBlockType type, int comparePower) {
    _selectedBlockCache.clear();
    for (PuzzleBlock* block : _boardGrid)
        if (SelectCondition_Default(block) && (type == PuzzleBlockType::All || block->BlockType == type) &&
            block->Power >= comparePower)
            _selectedBlockCache.push_back(block);
    return static_cast<int>(_selectedBlockCache.size());
}

// Fills the second list, so that a random pick can draw from it while the first collects the
// result.
void PuzzleBoard::GatherBlocks(SelectCondition selectCondition) {
    _selectedBlockCache2.clear();
    for (PuzzleBlock* block : _boardGrid)
        if (block && selectCondition(block)) _selectedBlockCache2.push_back(block);
}

namespace {

// Callers pass counts from their data unchecked: asking for more than qualify takes what qualifies.
int CountToTake(const char* query, int count, size_t available) {
    // Asking for 5 when 3 qualify logs a warning and gives 3. The callers' loops draw until they
    // have the count, so without this cap they would draw from an empty list.
    if (count <= static_cast<int>(available)) return count;
    Engine::Log::Warning(Engine::TextFormat::Of("{0}: {1}개를 찾았지만 조건에 맞는 블럭은 {2}개뿐입니다.", query, count,
                                                available));
    return static_cast<int>(available);
}

// Picks from begin up to but not including end, and erases the pick so that it cannot be drawn
// twice. The range must hold at least one block; callers cap their count or test the list
// beforehand.
PuzzleBlock* TakeRandom(std::vector<PuzzleBlock*>& from, size_t begin, size_t end) {
    const int pick = Engine::Random::Rules().Range(static_cast<int>(begin), static_cast<int>(end));
    PuzzleBlock* chosen = from[static_cast<size_t>(pick)];
    from.erase(from.begin() + pick);
    return chosen;
}

} // namespace

// Each qualifying block has the same chance, and the result is in the order drawn, not in scan
// order.
const std::vector<PuzzleBlock*>& PuzzleBoard::SelectRandomBlocks(SelectCondition selectCondition, int count) {
    _selectedBlockCache.clear();
    count = CheckedCount("SelectRandomBlocks", count);
    GatherBlocks(selectCondition);
    count = CountToTake("SelectRandomBlocks", count, _selectedBlockCache2.size());
    while (static_cast<int>(_selectedBlockCache.size()) < count)
        _selectedBlockCache.push_back(TakeRandom(_selectedBlockCache2, 0, _selectedBlockCache2.size()));
    return _selectedBlockCache;
}

// Takes whole power tiers from the weakest up and draws at random only within the tier that would
// overshoot. With powers 1, 1, 2, 2, 2, 3 and a count of 4, both 1s are taken and then two of the
// three 2s; the 3 is left alone.
const std::vector<PuzzleBlock*>& PuzzleBoard::SelectRandomBlocksPowerPriority(SelectCondition selectCondition,
                                                                              int count) {
    _selectedBlockCache.clear();
    count = CheckedCount("SelectRandomBlocksPowerPriority", count);
    GatherBlocks(selectCondition);
    count = CountToTake("SelectRandomBlocksPowerPriority", count, _selectedBlockCache2.size());
    // Weakest tier first: sorted by power (scan order within a tier), each tier is a run of the list.
    std::stable_sort(_selectedBlockCache2.begin(), _selectedBlockCache2.end(), SortByPowerAscending);
    size_t tierStart = 0;
    // The count is no greater than the list, so tierStart stays within it as long as blocks are
    // wanted.
    while (static_cast<int>(_selectedBlockCache.size()) < count) {
        const int power = _selectedBlockCache2[tierStart]->Power;
        size_t tierEnd = tierStart;
        while (tierEnd < _selectedBlockCache2.size() && _selectedBlockCache2[tierEnd]->Power == power) ++tierEnd;
        const int needed = count - static_cast<int>(_selectedBlockCache.size());
        if (static_cast<int>(tierEnd - tierStart) <= needed) {
            _selectedBlockCache.insert(_selectedBlockCache.end(), _selectedBlockCache2.begin() + static_cast<long>(tierStart),
                                       _selectedBlockCache2.begin() + static_cast<long>(tierEnd));
            tierStart = tierEnd;
            continue;
        }
        // The end of the range drops by one with each draw because TakeRandom erases from the
        // tier; otherwise the range would reach into the next power.
        while (static_cast<int>(_selectedBlockCache.size()) < count)
            _selectedBlockCache.push_back(TakeRandom(_selectedBlockCache2, tierStart, tierEnd--));
    }
    return _selectedBlockCache;
}

// --- Power ----------------------------------------------------------------------------------------

std::vector<PuzzleBlock*> PuzzleBoard::EnhanceRandomBlock(int addPower, int count) {
    // If fewer can still be raised than asked for, those few are raised and returned.
    std::vector<PuzzleBlock*> chosen = SelectRandomBlocks(SelectCondition_EnhancableBlock, count);
    for (PuzzleBlock* block : chosen) block->SetPower(block->Power + addPower, true);
    return chosen;
}

// Only a greater power replaces the candidate, so among equals the first in scan order wins. With
// no candidate it returns null and leaves prevPower and resultPower unwritten.
PuzzleBlock* PuzzleBoard::EnhanceSpecifiedBlock(PuzzleBlockType blockType, int addPower, int& prevPower,
                                                int& resultPower) {
    PuzzleBlock* strongest = nullptr;
    for (PuzzleBlock* block : SelectTypeMatchedEnhancableBlocks(blockType))
        if (!strongest || block->Power > strongest->Power) strongest = block;
    if (!strongest) return nullptr;
    prevPower = strongest->Power;
    strongest->SetPower(strongest->Power + addPower, true);
    // Read back from the block, not computed, so the caller is told the power the block really
    // has.
    resultPower = strongest->Power;
    return strongest;
}

// Only base blocks carry power: a stone or an item is never the "strongest block" to enhance.
std::vector<PuzzleBlock*> PuzzleBoard::EnhanceStrongestBlock(int addPower, int count) {
    // A shortfall is logged as an error, yet the blocks that were found are still raised. The
    // final choice also replaces the wider query result in _selectedBlockCache.
    count = CheckedCount("EnhanceStrongestBlock", count);
    std::vector<PuzzleBlock*> ordered = SelectBlocksPowerDescending(PuzzleBlockType::All, false);
    ordered.erase(std::remove_if(ordered.begin(), ordered.end(),
                                 [](const PuzzleBlock* b) { return !IsBaseBlockType(b->BlockType); }),
                  ordered.end());
    if (static_cast<int>(ordered.size()) < count)
        Engine::Log::Error(Engine::TextFormat::Of("EnhanceStrongestBlock 찾은 블럭의 숫자가 {0}보다 작습니다.", count));
    if (static_cast<int>(ordered.size()) > count) ordered.resize(static_cast<size_t>(count));
    for (PuzzleBlock* block : ordered) block->SetPower(block->Power + addPower, true);
    _selectedBlockCache = ordered;
    return ordered;
}

// Too few power blocks returns false with nothing changed. Otherwise the old powers are appended
// to prevPowers in the order drawn. A negative count becomes 0, which changes nothing and returns
// true.
bool PuzzleBoard::RemovePowerRandom(int count, std::vector<int>& prevPowers) {
    count = CheckedCount("RemovePowerRandom", count);
    GatherBlocks(SelectCondition_PowerBlock);
    if (static_cast<int>(_selectedBlockCache2.size()) < count) return false;
    for (int i = 0; i < count; ++i) {
        PuzzleBlock* block = TakeRandom(_selectedBlockCache2, 0, _selectedBlockCache2.size());
        prevPowers.push_back(block->Power);
        block->SetPower(1, true);
    }
    return true;
}

void PuzzleBoard::ResetAllPower() {
    for (PuzzleBlock* block : _boardGrid)
        if (block) block->SetPower(1, false);
}

// --- Tap selection and block use ------------------------------------------------------------------

void PuzzleBoard::SetSelectedBlock(PuzzleBlock* selectedBlock) {
    // The previous selection and its timer go first; a timer left running would end the new
    // selection too early. Null only clears the selection.
    if (_selectedBlock) _selectedBlock->SetSelect(false, true);
    if (_selectedBlockTimer && Nuvio::TimerManager::Instance) Nuvio::TimerManager::Instance->Despawn(_selectedBlockTimer);
    _selectedBlockTimer = nullptr;
    _selectedBlock = selectedBlock;
    if (!selectedBlock) return;
    selectedBlock->SetSelect(true, true);
    if (Nuvio::TimerManager::Instance)
        _selectedBlockTimer = Nuvio::TimerManager::Instance->Spawn(SelectionTime, [this] { _OnSelectedBlockTimerEnd(); });
}

// The handle is dropped first, since its timer has just run out and SetSelectedBlock would
// otherwise despawn it later.
void PuzzleBoard::_OnSelectedBlockTimerEnd() {
    _selectedBlockTimer = nullptr;
    if (_selectedBlock) _selectedBlock->SetSelect(false, true);
    _selectedBlock = nullptr;
}

// A locked board or a busy block takes no tap. Items with a value below 6 are used alone and the
// others clear a whole kind. Any other block is used only if its power is above 1.
void PuzzleBoard::OnBlockClick(PuzzleBlock* block) {
    if (IsBusy() || block->IsBusy()) return;
    if (block->BlockType == PuzzleBlockType::Item) {
        if (static_cast<int>(block->ItemType) < 6) {
            // Copied before the removal starts, because the event is raised when the block is
            // already on its way out.
            const ItemBlockType item = block->ItemType;
            ClickBlock(block);
            OnItemBlockUsed.Raise(item);
        } else {
            UseBombBlock(block);
        }
    } else if (block->Power > 1) {
        UsePowerBlock(block);
    }
}

// Wraps the block in a group of one, so it passes through the same removal as a match, with combo
// step and replacement. Writing it into _selectedBlockCache replaces the last query's result.
void PuzzleBoard::_DespawnBlock(PuzzleBlock* despawnBlock) {
    _selectedBlockCache.assign(1, despawnBlock);
    PuzzleMatch* record = TakeMatch();
    record->AddMatchGroup(MatchType::Bomb, _selectedBlockCache, false);
    PlayBlockDespawnFreeMatch(record, false);
}

void PuzzleBoard::UsePowerBlock(PuzzleBlock* powerBlock) {
    _DespawnBlock(powerBlock);
    _IncreaseTurn();
}

void PuzzleBoard::ClickBlock(PuzzleBlock* block) {
    _DespawnBlock(block);
    _IncreaseTurn();
}

// Counts no turn; UseBombBlock for a tapped bomb adds it itself.
void PuzzleBoard::StartBombRemoval(std::vector<PuzzleBlock*>& blocks) {
    PuzzleMatch* record = TakeMatch();
    record->AddMatchGroup(MatchType::Bomb, blocks, false);
    PlayBlockDespawnFreeMatch(record, false);
}

// Only free blocks of the kind go: one already matched, breaking or falling belongs to another removal.
std::vector<PuzzleBlock*> PuzzleBoard::FreeBlocksOfKind(ItemBlockType bombItem) {
    const PuzzleBlockType kind = PuzzleBlock::ItemType2BlockType(bombItem);
    std::vector<PuzzleBlock*> blocks;
    for (PuzzleBlock* block : SelectAllBlocks(SelectCondition_Default))
        if (block->BlockType == kind) blocks.push_back(block);
    return blocks;
}

// The bomb goes along with the blocks, so the group has at least one member even when no block of
// the kind is free.
void PuzzleBoard::UseBombBlock(PuzzleBlock* bombBlock) {
    std::vector<PuzzleBlock*> blocks = FreeBlocksOfKind(bombBlock->ItemType);
    blocks.push_back(bombBlock);
    StartBombRemoval(blocks);
    _IncreaseTurn();
}

// Works without a bomb on the board: no turn is counted, and nothing starts when no block of the
// kind is free.
void PuzzleBoard::UseBombBlock(ItemBlockType itemType) {
    std::vector<PuzzleBlock*> blocks = FreeBlocksOfKind(itemType);
    if (!blocks.empty()) StartBombRemoval(blocks);
}

void PuzzleBoard::RemoveAllStoneBlock() {
    // Busy and matching stones are left out by the condition, as they belong to a removal or fall
    // already under way.
    std::vector<PuzzleBlock*> stones = SelectAllBlocks(SelectCondition_Stone);
    if (stones.empty()) return;
    StartBombRemoval(stones);
}

// --- Select modes ---------------------------------------------------------------------------------

void PuzzleBoard::SetEventMode(bool value) {
    _eventMode = value;
    if (_backBoard) _backBoard->PlayEventMode(value);
}

void PuzzleBoard::EnterSelectMode(std::function<void(PuzzleBlock*)> blockSelectCallback) {
    // A second start while one runs keeps the lock state remembered by the first.
    if (!_eventMode) _prevLockValue = IsBusy();
    SetEventMode(true);
    // The board is unlocked so that a pick can be made, and the grey is taken off the blocks in
    // the grid; those waiting in the queue keep theirs.
    Lock(false);
    GrayScaleOff(false);
    _eventSelectCallback = std::move(blockSelectCallback);
}

// Does nothing unless a mode is running, so a second call cannot write an outdated lock value over
// the present one.
void PuzzleBoard::LeaveSelectMode() {
    if (!_eventMode) return;
    SetEventMode(false);
    Lock(_prevLockValue);
    _eventSelectCallback = nullptr;
}

void PuzzleBoard::RestoreStyle(PuzzleBlock* block) const {
    // Ends the dimming and lets the grey follow the blackening curse as it stands now, which may
    // have begun or ended during the mode.
    block->SetAlphaMaterial(false);
    block->SetGrayScale(IsGrayScale());
}

// Base blocks below their top power can be picked; all others are dimmed.
void PuzzleBoard::StartBlockSelectMode(std::function<void(PuzzleBlock*)> blockSelectCallback) {
    EnterSelectMode(std::move(blockSelectCallback));
    for (PuzzleBlock* block : _boardGrid) {
        if (!block) continue;
        const bool pickable = IsBaseBlockType(block->BlockType) && !block->IsMaxPower();
        block->SetAlphaMaterial(!pickable);
        block->SetSelect(pickable, false);
    }
}

void PuzzleBoard::EndBlockSelectMode() {
    LeaveSelectMode();
    ClearAllSelectedBlock();
}

// The mode is for one pick: the callback is taken before it runs, so a second tap (or a tap
// from inside the callback) finds none.
void PuzzleBoard::OnSelectEventBlock(PuzzleBlock* selectedBlock) {
    if (!selectedBlock) return;
    std::function<void(PuzzleBlock*)> callback = std::move(_eventSelectCallback);
    // A std::function that has been moved from is in an unspecified state, so it is emptied
    // explicitly.
    _eventSelectCallback = nullptr;
    if (callback) callback(selectedBlock);
    // Entering the mode took the grey off; the picked block gets it back if the curse is still
    // running.
    if (IsGrayScale()) selectedBlock->SetGrayScale(true);
}

void PuzzleBoard::StartBlockSelectMode_Shop(PuzzleBlockType priceType, int pricePower,
                                           std::function<void(PuzzleBlock*)> blockSelectCallback) {
    ClearAllSelectedBlock();
    EnterSelectMode(std::move(blockSelectCallback));
    // Called for the list it leaves behind: free blocks of this kind with at least pricePower. It
    // is copied at once, because the next query fills the same cache.
    CountPowerBlocks(priceType, pricePower);
    _shopSelection = _selectedBlockCache;
    for (PuzzleBlock* block : _boardGrid)
        if (block) block->SetAlphaMaterial(true);
    for (PuzzleBlock* block : _shopSelection) {
        block->SetAlphaMaterial(false);
        block->SetSelect(true, false);
    }
}

// Every block gets its style back, the dimmed ones too (not only those that could pay), and the
// payers are the ones kept when the mode began, whatever queries ran since.
void PuzzleBoard::EndBlockSelectMode_Shop() {
    LeaveSelectMode();
    // A payer may have left the board while the mode ran, and one that has gone back to its pool
    // must not be changed.
    for (PuzzleBlock* block : _shopSelection)
        if (block->IsSpawned) block->SetSelect(false, true);
    _shopSelection.clear();
    for (PuzzleBlock* block : _boardGrid)
        if (block) RestoreStyle(block);
}

void PuzzleBoard::ClearAllSelectedBlock() {
    for (PuzzleBlock* block : _boardGrid) {
        if (!block) continue;
        block->SetSelect(false, true);
        RestoreStyle(block);
    }
}

// --- Curses and statuses --------------------------------------------------------------------------

namespace {

// A duration from data that truncates to nothing would curse for no turn (and leave its kind out of
// the next pick) or grey the board for no time: it is logged and changes nothing.
bool CheckedDuration(const char* operation, int duration) {
    if (duration > 0) return true;
    Engine::Log::Warning(Engine::TextFormat::Of("{0}: 지속 시간이 {1}이라 아무 일도 일어나지 않습니다.", operation, duration));
    return false;
}

} // namespace

void PuzzleBoard::CurseParalysis(int duration) {
    if (CheckedDuration("CurseParalysis", duration)) _curseManager->CurseParalysis(duration);
}
// Goes straight to the manager, as CheckedDuration would turn -1 away.
void PuzzleBoard::CurseParalysisInfinite() { _curseManager->CurseParalysis(-1); }
// A length of 2.9 gives 2 turns, while 0.5 becomes 0 and is refused.
void PuzzleBoard::CurseHacking(float duration) {
    const int turns = static_cast<int>(duration); // towards zero
    if (CheckedDuration("CurseHacking", turns)) _curseManager->CurseHacking(turns);
}
void PuzzleBoard::CurseBlackening(int duration) {
    if (CheckedDuration("CurseBlackening", duration)) _curseManager->CurseBlackening(duration);
}

// Only raises the pending number. The stones appear one by one as CreateBlockOnPlaying makes
// replacements.
void PuzzleBoard::CurseStone(int count) { _reservedStone += CheckedCount("CurseStone", count); }

// Pending stone bombs of no turns burst on the first turn after they enter (they are made hidden
// above the board, so that is the earliest they can): the block's countdown bursts at 0 or below.
void PuzzleBoard::CurseStoneBomb(int count, int time) {
    count = CheckedCount("CurseStoneBomb", count);
    if (count == 0) return;
    // One time serves all pending bombs, and the latest call sets it: two with 3 turns and then
    // one with 5, before any has entered, make three pending with 5 each.
    _stoneBombTime = time;
    _reservedStoneBomb += count;
}

std::vector<PuzzleBlock*> PuzzleBoard::ChangeBlock_Stone(int count) {
    // The weakest blocks are turned first. Stones can take the last move away, so a deadlock check
    // follows if anything changed.
    std::vector<PuzzleBlock*> chosen = SelectRandomBlocksPowerPriority(SelectCondition_StonType, count);
    for (PuzzleBlock* block : chosen) {
        block->SetBlockType(PuzzleBlockType::Stone);
        OnBlockPetrified.Raise(block);
    }
    if (!chosen.empty()) DeadlockCheckAndResolve();
    return chosen;
}

std::vector<PuzzleBlock*> PuzzleBoard::ChangeBlock_Lock(int count) {
    // Locks can also leave the board without a move, hence the same check as for stones.
    std::vector<PuzzleBlock*> chosen = SelectRandomBlocksPowerPriority(SelectCondition_LockStatus, count);
    for (PuzzleBlock* block : chosen) block->SetBlockStatus(PuzzleBlockStatus::Lock, -1);
    if (!chosen.empty()) DeadlockCheckAndResolve();
    return chosen;
}

// A spread time of 0 would never come round, so the block would cost HP for ever and never spread.
std::vector<PuzzleBlock*> PuzzleBoard::SetStatus_Pollution(int count, int spreadTime) {
    if (!CheckedDuration("SetStatus_Pollution", spreadTime)) return {};
    // Drawn only after the duration has passed, so a refused call uses up no random number and a
    // seeded run is not shifted by it.
    std::vector<PuzzleBlock*> chosen = SelectRandomBlocksPowerPriority(SelectCondition_PollutionStatus, count);
    for (PuzzleBlock* block : chosen) block->SetPollution(spreadTime);
    return chosen;
}

// Stone bombs of no turns burst at once (a countdown that starts at 0 would never reach it).
std::vector<PuzzleBlock*> PuzzleBoard::SetStatus_StonBomb(int count, int bombTime) {
    std::vector<PuzzleBlock*> chosen = SelectRandomBlocksPowerPriority(SelectCondition_StonBomb, count);
    for (PuzzleBlock* block : chosen) block->SetStoneBomb(bombTime);
    // The status is read again just before each burst, so a block that has lost its bomb by then
    // is passed over.
    if (bombTime <= 0)
        for (PuzzleBlock* block : chosen)
            if (block->BlockStatus == PuzzleBlockStatus::StoneBomb) block->OnStoneBombTurnUpdate();
    return chosen;
}

// When fewer blocks qualify than asked for, it takes those and logs nothing about the shortfall,
// unlike SelectRandomBlocks.
std::vector<PuzzleBlock*> PuzzleBoard::SetStatus_Vindae(int count) {
    count = CheckedCount("SetStatus_Vindae", count);
    GatherBlocks(SelectCondition_VindaeStatus);
    std::vector<PuzzleBlock*> chosen;
    while (static_cast<int>(chosen.size()) < count && !_selectedBlockCache2.empty()) {
        PuzzleBlock* block = TakeRandom(_selectedBlockCache2, 0, _selectedBlockCache2.size());
        block->SetBlockStatus(PuzzleBlockStatus::빈대, -1);
        chosen.push_back(block);
    }
    return chosen;
}

// Pollution and stone bombs go through their own setters under the same duration rules as the
// random versions; any other status goes straight to the block. False means that no block was
// changed.
bool PuzzleBoard::SetBlockStatusAt(int h, int v, PuzzleBlockStatus status, int turn) {
    PuzzleBlock* block = GetBlock(h, v);
    if (!block) {
        Engine::Log::Error(Engine::TextFormat::Of("블럭 상태를 줄 칸 ({0}, {1})에 블럭이 없습니다. : {2}", h, v,
                                                  Engine::EnumToString(status)));
        return false;
    }
    if (status == PuzzleBlockStatus::Pollution) {
        if (!CheckedDuration("SetBlockStatusAt", turn)) return false;
        block->SetPollution(turn);
    } else if (status == PuzzleBlockStatus::StoneBomb) {
        block->SetStoneBomb(turn);
        if (turn <= 0) block->OnStoneBombTurnUpdate();
    } else {
        block->SetBlockStatus(status, turn);
    }
    return true;
}

bool PuzzleBoard::HasBlockStatus() const {
    return std::any_of(_boardGrid.begin(), _boardGrid.end(),
                       [](const PuzzleBlock* b) { return b && b->BlockStatus != PuzzleBlockStatus::Normal; });
}

// Walks in scan order and stops once count blocks are released. The number compared is already 1
// at the first test, so a count of 0 or below is never met and the whole board is cleansed.
int PuzzleBoard::CleanseBlockStatus(int count) {
    int released = 0;
    for (PuzzleBlock* block : _boardGrid) {
        if (!block || block->BlockStatus == PuzzleBlockStatus::Normal) continue;
        // Kept aside, because the event has to name the status that the release takes away.
        const PuzzleBlockStatus status = block->BlockStatus;
        ForgetCursedBlock(block);
        block->ReleaseBlockStatus();
        OnBlockCleansed.Raise(block, status);
        if (++released == count) break;
    }
    return released;
}

void PuzzleBoard::ForgetCursedBlock(PuzzleBlock* block) {
    if (!_curseManager) return;
    // Both curses are asked, so the caller need not know which one holds the block.
    for (PuzzleBoardCurseType curse : {PuzzleBoardCurseType::Paralysis, PuzzleBoardCurseType::Hacking})
        if (CurseBlock* item = _curseManager->Item(curse)) item->ForgetBlock(block);
}

bool PuzzleBoard::IsParalyzedBlock(PuzzleBlockType blockType) const {
    return _curseManager && _curseManager->IsCursed(PuzzleBoardCurseType::Paralysis, blockType);
}

bool PuzzleBoard::IsHackedBlock(PuzzleBlockType blockType) const {
    return _curseManager && _curseManager->IsCursed(PuzzleBoardCurseType::Hacking, blockType);
}

unsigned PuzzleBoard::ParalysedOrHackedKinds() const {
    return _curseManager ? _curseManager->ParalysedOrHackedKinds() : 0;
}

bool PuzzleBoard::CheckCursed(PuzzleBoardCurseType curseType) const {
    return _curseManager && _curseManager->CheckCursed(curseType);
}

void PuzzleBoard::ReleaseCurseAny(PuzzleBoardCurseType curseType) { _curseManager->ReleaseCurseAny(curseType); }

void PuzzleBoard::ReleaseAllCurse() {
    // Walks the five base kinds and releases only curses that are running. Blackening belongs to
    // the board as a whole, not to a kind, and is handled once after the loop.
    for (int kind = 0; kind < 5; ++kind) {
        const auto type = static_cast<PuzzleBlockType>(kind);
        if (IsHackedBlock(type)) _curseManager->ReleaseCurse(PuzzleBoardCurseType::Hacking, type);
        if (IsParalyzedBlock(type)) _curseManager->ReleaseCurse(PuzzleBoardCurseType::Paralysis, type);
    }
    if (IsGrayScale()) _curseManager->ReleaseCurseAny(PuzzleBoardCurseType::Blackening);
}

// Picks one of the straight neighbours that can still be polluted and passes on the same spread
// time. With none left it does nothing, and the block keeps its own pollution.
void PuzzleBoard::SpreadPollution(PuzzleBlock* pollutionBlock) {
    const std::vector<PuzzleBlock*>& candidates =
        SelectBlock(pollutionBlock->IndexH, pollutionBlock->IndexV, BlockSelectType::Cross, SelectCondition_Pollution);
    if (candidates.empty()) return;
    PuzzleBlock* chosen = candidates[static_cast<size_t>(Engine::Random::Rules().Range(0, static_cast<int>(candidates.size())))];
    chosen->SetPollution(pollutionBlock->PollutionSpreadTime);
}

// The amount comes from a hook; without the hook, or with an amount of 0 or less, no number
// appears.
void PuzzleBoard::HurtByPollution(const PuzzleBlock* pollutionBlock) {
    if (!pollutionDamage) return;
    const float damage = pollutionDamage();
    if (damage > 0.0f) ShowSimpleDamage(damage, pollutionBlock->Position());
}

void PuzzleBoard::LaunchStoneBombBlock(PuzzleBlock* stoneBombBlock) {
    // Chosen and copied before the event and the burst, whose listeners may run a query that
    // refills the shared list.
    const std::vector<PuzzleBlock*> stones = SelectBlock(stoneBombBlock->IndexH, stoneBombBlock->IndexV,
                                                         BlockSelectType::CrossX_Fill, SelectCondition_Stonable);
    OnStoneBombBurst.Raise(stoneBombBlock);
    stoneBombBlock->PlayBurst();
    for (PuzzleBlock* block : stones) {
        block->SetBlockType(PuzzleBlockType::Stone);
        OnBlockPetrified.Raise(block);
    }
    // Comes after all neighbours have changed, so the board is judged once in its final state.
    DeadlockCheckAndResolve();
}

void PuzzleBoard::GrayScaleOn() {
    for (PuzzleBlock* block : _boardGrid)
        if (block) block->SetGrayScale(true);
}

void PuzzleBoard::GrayScaleOff(bool withQueue) {
    for (PuzzleBlock* block : _boardGrid)
        if (block) block->SetGrayScale(false);
    // Queued blocks are outside the grid, so the loop above does not reach them.
    if (withQueue)
        for (PuzzleBlock* block : _blockSpawnQueue) block->SetGrayScale(false);
}

// --- Presentation helpers -------------------------------------------------------------------------

Engine::Vector2 PuzzleBoard::TrailTarget(const PuzzleBlock* block) const {
    // The base kinds 0 to 4 have a target of their own; for any other kind the block's own
    // position is the target.
    const int kind = static_cast<int>(block->BlockType);
    return kind >= 0 && kind < 5 ? trailTargets[static_cast<size_t>(kind)] : block->Position();
}

// The point is passed by value, so the span version can change this copy in place.
Engine::Vector2 PuzzleBoard::CanvasToBoard(Engine::Vector2 canvasPoint) const {
    CanvasToBoard(std::span<Engine::Vector2>(&canvasPoint, 1));
    return canvasPoint;
}

// Dividing by the root's world scale also turns the y axis round: with the root at (300, 400) and
// a scale of (1, -1), canvas point (350, 380) becomes (50, 20). Neither scale may be 0. The root
// is read once for all points.
void PuzzleBoard::CanvasToBoard(std::span<Engine::Vector2> canvasPoints) const {
    if (canvasPoints.empty()) return;
    const Engine::Vector2 origin = boardRoot ? boardRoot->WorldPosition() : WorldPosition();
    const Engine::Vector2 scale = boardRoot ? boardRoot->WorldScale() : WorldScale();
    for (Engine::Vector2& p : canvasPoints) p = {(p.x - origin.x) / scale.x, (p.y - origin.y) / scale.y};
}

// Finds the nearest cell centre. With cells of 100 starting at -200, x = -160 gives floor(0.9) = 0
// and x = -140 gives floor(1.1) = 1. At x = -260 floor gives -1 and so null, where a plain cast
// would cut -0.1 to column 0.
PuzzleBlock* PuzzleBoard::FindBlockAt(Engine::Vector2 boardPoint) const {
    // Guards the divisions below until CalcBlockSize has run.
    if (_blockSize <= 0.0f) return nullptr;
    const int h = static_cast<int>(std::floor((boardPoint.x - _blockStartPosition.x) / _blockSize + 0.5f));
    const int v = static_cast<int>(std::floor((boardPoint.y - _blockStartPosition.y) / _blockSize + 0.5f));
    return GetBlock(h, v);
}

// Gives null before Initialize has made the source or when there is no pool manager. The number
// hangs under comboRoot, so its position is in board coordinates with y counting upwards.
PuzzleSimpleDamage* PuzzleBoard::ShowSimpleDamage(float damage, Engine::Vector2 position) {
    if (!Nuvio::PoolManager::Instance || !_damageSource) return nullptr;
    auto* number = Nuvio::PoolManager::Instance->Spawn<PuzzleSimpleDamage>(_damageSource.get());
    if (!number) return nullptr;
    if (comboRoot) number->SetParent(comboRoot);
    number->Show(damage, position);
    return number;
}

void PuzzleBoard::UseStandardSounds() {
    // The order of the sounds matters: PlayBlockBreakSound takes them by combo, and their number
    // sets where fever begins.
    blockBreakSound.assign(SoundNames::BlockBreak.begin(), SoundNames::BlockBreak.end());
    blockPowerUp = SoundNames::BlockPowerUp;
}

void PuzzleBoard::PlayBoardSound(const std::string& sound) const {
    if (sound.empty()) return;
    // The hook, when set, takes the place of the sound manager. Otherwise a name without a clip
    // plays nothing.
    if (playSound) {
        playSound(sound);
        return;
    }
    if (Nuvio::SoundManager::Instance)
        if (auto clip = Engine::AudioClipLibrary::Instance().Find(sound)) Nuvio::SoundManager::Instance->PlaySfxOneShot(clip);
}

} // namespace Korvane
