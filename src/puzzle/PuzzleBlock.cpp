/*
 * Runs one block of the board: its kind, power, status, effects and timed movements. InitBlock
 * resets a block for its place, the pointer methods turn drags and clicks into swaps or board
 * calls, and routines carry out falls, swaps and breaks over several frames. The flags IsMoving,
 * IsSwapping, IsBreaking and IsMatching keep these actions apart, and their setters tell the board
 * through RefreshKindCell. Blocks are pooled, so Despawn must cut what ties a block to its old
 * place: effects, the turn subscription, curse lists and the board's selection.
 */
#include "puzzle/PuzzleBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "framework/PoolManager.h"
#include "puzzle/PuzzleBlockData.h"
#include "puzzle/PuzzleBlockPainter.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleEffect.h"
#include "puzzle/PuzzleTrail.h"

namespace Korvane {
namespace {

constexpr float NudgeDistance = 10.0f;
// Seconds a bomb item keeps one type before Update moves it to the next.
constexpr float BombIconCycle = 0.5f;
constexpr int VindaeDefaultTurns = 5;

// These statuses count their own turns through a board subscription, while Paralysis and Hacking
// get their numbers from outside through SetCurse and OnCountdownUpdate. A status that subscribes
// in SetBlockStatus must be listed here too, or leaving it would not drop the subscription.
bool IsTurnDrivenStatus(PuzzleBlockStatus status) {
    return status == PuzzleBlockStatus::Pollution || status == PuzzleBlockStatus::StoneBomb ||
           status == PuzzleBlockStatus::빈대;
}

// The five bomb items, 6 to 10, stand in the same order as the block kinds 0 to 4, which
// ItemType2BlockType relies on.
bool IsBombItem(ItemBlockType item) {
    return static_cast<int>(item) >= 6 && static_cast<int>(item) <= 10;
}

Engine::Vector2 DirectionVector(BlockSwapDirection direction) {
    switch (direction) {
    case BlockSwapDirection::Right: return {1.0f, 0.0f};
    case BlockSwapDirection::Left: return {-1.0f, 0.0f};
    case BlockSwapDirection::Up: return {0.0f, 1.0f};
    case BlockSwapDirection::Down: return {0.0f, -1.0f};
    default: return {};
    }
}

} // namespace

// Only a bomb item does anything in Update (its icon cycles), so any other block is a holder: the
// frame's walk passes it by unless an effect under it is live.
PuzzleBlock::PuzzleBlock(std::string name) : Nuvio::Poolable<PuzzleBlock>(std::move(name)) { MarkAsHolder(); }

// A copy starts as a fresh block: nothing of the source's state or effects comes along.
PuzzleBlock::PuzzleBlock(const PuzzleBlock& other) : Nuvio::Poolable<PuzzleBlock>(other), Engine::Drawable() {
    MarkAsHolder();
}

PuzzleBlock::~PuzzleBlock() { UnsubscribeTurn(); }

PuzzleBlockType PuzzleBlock::GetRandomSpawnBlock() {
    return static_cast<PuzzleBlockType>(Engine::Random::Rules().Range(0, 5));
}

BlockSwapDirection PuzzleBlock::ReversDirection(BlockSwapDirection direction) {
    switch (direction) {
    case BlockSwapDirection::Right: return BlockSwapDirection::Left;
    case BlockSwapDirection::Left: return BlockSwapDirection::Right;
    case BlockSwapDirection::Up: return BlockSwapDirection::Down;
    case BlockSwapDirection::Down: return BlockSwapDirection::Up;
    default: return BlockSwapDirection::None;
    }
}

// Orders by IndexH first and by IndexV within it, so (1, 5) comes before (2, 0).
bool PuzzleBlock::CompareBlock(const PuzzleBlock* x, const PuzzleBlock* y) {
    if (x->IndexH != y->IndexH) return x->IndexH < y->IndexH;
    return x->IndexV < y->IndexV;
}

PuzzleBlockType PuzzleBlock::ItemType2BlockType(ItemBlockType itemType) {
    // Item 8 gives kind 2. Anything that is not a bomb logs an error and gives None.
    if (IsBombItem(itemType)) return static_cast<PuzzleBlockType>(static_cast<int>(itemType) - 6);
    Engine::Log::Error(Engine::TextFormat::Of("Bomb Block - 잘못된 폭탄 타입입니다. : {0}", Engine::EnumToString(itemType)));
    return PuzzleBlockType::None;
}

// Prepares a block for a place on the board but leaves its kind alone; SetBlockType or SetItemType
// sets that. Power is reset without its effect, and the board's cell is refreshed last, when the
// busy flags are already clear.
void PuzzleBlock::InitBlock(PuzzleBoard* board, int indexH, int indexV) {
    _board = board;
    ++_spawnSerial;
    if (board->boardRoot && Parent() != board->boardRoot) SetParent(board->boardRoot);
    IndexH = PrevIndexH = indexH;
    IndexV = PrevIndexV = indexV;
    localPosition = board->GetBlockPosition(indexH, indexV);
    sortingOrder = 0;
    ReservedPower = 0;
    _powerBadgeVisible = false;
    _countDownVisible = false;
    _pictureVisible = true;
    _dragStart = false;
    SetPower(1, false);
    SetBlockStatus(PuzzleBlockStatus::Normal, -1);
    SetSelect(false, true);
    _alpha = false;
    SetGrayScale(board->IsGrayScale());
    IsSwapping = IsMoving = IsBreaking = IsMatching = false;
    RefreshKindCell();
}

// Keeps the place held just before this call in PrevIndexH and PrevIndexV; the picture does not
// move until MoveToPosition or SetIndexAndPosition.
void PuzzleBlock::SetIndex(int indexH, int indexV) {
    PrevIndexH = IndexH;
    PrevIndexV = IndexV;
    IndexH = indexH;
    IndexV = indexV;
}

void PuzzleBlock::SetIndexAndPosition(int indexH, int indexV) {
    SetIndex(indexH, indexV);
    if (_board) localPosition = _board->GetBlockPosition(indexH, indexV);
}

// Also ends any life as an item: clearing ItemType and becoming a holder again stops the icon
// cycle. Stone is put back to power 1.
void PuzzleBlock::SetBlockType(PuzzleBlockType typeValue) {
    BlockType = typeValue;
    ItemType = ItemBlockType::None;
    SetHolder(true);
    RefreshKindCell();
    _puzzleImage = PuzzleBlockData::Get().FindImage(typeValue);
    if (typeValue == PuzzleBlockType::Stone) SetPower(1, false);
    RefreshImage();
}

void PuzzleBlock::SetItemType(ItemBlockType itemType) {
    ItemType = itemType;
    BlockType = PuzzleBlockType::Item;
    // A bomb item needs Update for its cycling icon, so it alone is not a holder.
    SetHolder(!IsBombItem(itemType));
    RefreshKindCell();
    // Without a puzzle image RefreshImage leaves the item icon in place, and BreakRoutine plays
    // neither a break effect nor a trail.
    _puzzleImage = nullptr;
    _imagePath = "Art/Items/" + Engine::EnumToString(itemType);
    _itemBombChangedTime = Engine::Time::time;
}

void PuzzleBlock::SetPower(int power, bool useEffect) {
    Power = power;
    // A MaxPower of zero or less means no cap. With a cap of 5 a power of 7 becomes 5, and values
    // below 1 come out as 1 further down.
    if (MaxPower > 0 && Power > MaxPower) Power = MaxPower;
    if (Power > 1) {
        ShowPowerBadge(true);
        if (useEffect && IsSpawned && ActiveInHierarchy()) PlayPowerUp();
    } else {
        Power = 1;
        ShowPowerBadge(false);
    }
    RefreshImage();
}

void PuzzleBlock::ShowPowerBadge(bool visible) { _powerBadgeVisible = visible; }

void PuzzleBlock::RefreshImage() {
    if (!_puzzleImage) return; // item blocks keep their icon
    if (Power < 2) {
        _imagePath = _puzzleImage->image;
        _powerBadgeMax = false;
    } else {
        _imagePath = _puzzleImage->imagePowerUp;
        _powerBadgeMax = IsMaxPower();
    }
}

// Gives null when there is no source or no pool, so callers must test the result. The effect
// becomes a child of the block, which is how Despawn finds it again.
PuzzleEffect* PuzzleBlock::SpawnEffect(PuzzleEffect* source) {
    if (!source || !Nuvio::PoolManager::Instance) return nullptr;
    auto* effect = Nuvio::PoolManager::Instance->SpawnUnder<PuzzleEffect>(source, this);
    if (!effect) return nullptr;
    effect->SetParent(this);
    effect->renderLayer = renderLayer; // drawn with its block (a help page's board draws over its window)
    effect->localPosition = {};
    effect->size = _board ? _board->BlockSize() : effect->size;
    return effect;
}

void PuzzleBlock::ReleaseEffect(PuzzleEffect*& effect) {
    if (effect) effect->Release();
    effect = nullptr;
}

// The turn callbacks hold this block's pointer, so the subscription must end before the block is
// pooled or destroyed. An id of 0 means none, which makes repeated calls harmless.
void PuzzleBlock::UnsubscribeTurn() {
    if (_turnSubscription && _board) _board->OnTurnUpdated.Unsubscribe(_turnSubscription);
    _turnSubscription = 0;
}

// Moves from one status to another: the old mark and turn subscription go first, then the new ones
// are set up, and the board hears of it last. Setting the status the block already has does
// nothing, not even to its turn counter.
void PuzzleBlock::SetBlockStatus(PuzzleBlockStatus status, int turn) {
    if (status == BlockStatus) return;
    ReleaseEffect(_statusParticle);
    if (IsTurnDrivenStatus(BlockStatus)) {
        _countDownVisible = false;
        // The id has one field, so the old subscription must be dropped before the switch below
        // stores another.
        UnsubscribeTurn();
    }
    if (status != PuzzleBlockStatus::Normal) {
        const PuzzleBlockStatusImage* look = PuzzleBlockData::Get().FindStatus(status);
        _statusParticle = SpawnEffect(look ? look->baseEffect : nullptr);
        float length = -1.0f;
        switch (status) {
        case PuzzleBlockStatus::Pollution:
            // Without a positive turn the count starts at the full spread time, which is how
            // SetPollution uses it.
            BlockStatusTurnCounter = turn <= 0 ? PollutionSpreadTime : turn;
            length = static_cast<float>(BlockStatusTurnCounter);
            _turnSubscription = _board->OnTurnUpdated.Subscribe([this] { OnPollutionUpdate(); });
            break;
        case PuzzleBlockStatus::StoneBomb:
            BlockStatusTurnCounter = turn;
            _turnSubscription = _board->OnTurnUpdated.Subscribe([this] { OnStoneBombTurnUpdate(); });
            break;
        case PuzzleBlockStatus::빈대:
            BlockStatusTurnCounter = turn <= 0 ? VindaeDefaultTurns : turn;
            _turnSubscription = _board->OnTurnUpdated.Subscribe([this] { OnVindaeUpdate(); });
            break;
        default: break;
        }
        if (IsTurnDrivenStatus(status)) {
            _countDownVisible = true;
            _countDownText = std::to_string(BlockStatusTurnCounter);
        } else if (status == PuzzleBlockStatus::Paralysis || status == PuzzleBlockStatus::Hacking) {
            // Only shows the number; its text comes from SetCurse, which calls OnCountdownUpdate
            // right after.
            _countDownVisible = true;
        }
        if (_statusParticle) _statusParticle->Play(length);
    } else {
        _countDownVisible = false;
    }
    BlockStatus = status;
    RefreshKindCell();
    // Raised after the status and the cell are up to date, so listeners read the new state. A
    // return to Normal is not announced.
    if (status != PuzzleBlockStatus::Normal && _board) _board->OnBlockStatusApplied.Raise(this);
}

// Ends a status with its closing effect, which a plain SetBlockStatus to Normal would not play.
// The status look must be read first, while BlockStatus still names the old status.
void PuzzleBlock::ReleaseBlockStatus() {
    if (BlockStatus == PuzzleBlockStatus::Normal) return;
    const PuzzleBlockStatusImage* look = PuzzleBlockData::Get().FindStatus(BlockStatus);
    ReleaseEffect(_statusParticle);
    _countDownVisible = false;
    ReleaseEffect(_statusEndParticle);
    _statusEndParticle = SpawnEffect(look ? look->endEffect : nullptr);
    if (_statusEndParticle) _statusEndParticle->Play();
    SetBlockStatus(PuzzleBlockStatus::Normal, -1);
}

void PuzzleBlock::SetPollution(int flameCount) {
    // On a block already polluted only this changes: the running count goes on, and the new time
    // applies when it next comes round.
    PollutionSpreadTime = flameCount;
    SetBlockStatus(PuzzleBlockStatus::Pollution, -1);
}

void PuzzleBlock::SetStoneBomb(int bombTime) { SetBlockStatus(PuzzleBlockStatus::StoneBomb, bombTime); }

void PuzzleBlock::SetCurse(PuzzleBoardCurseType curseType, int turn) {
    if (curseType == PuzzleBoardCurseType::Hacking) SetBlockStatus(PuzzleBlockStatus::Hacking, turn);
    else if (curseType == PuzzleBoardCurseType::Paralysis) SetBlockStatus(PuzzleBlockStatus::Paralysis, turn);
    // Needed for a block already under this curse too: SetBlockStatus returns early there, so this
    // call is what brings the shown number up to date.
    OnCountdownUpdate(turn);
}

void PuzzleBlock::OnCountdownUpdate(int remainTurn) {
    _countDownText = remainTurn < 0 ? std::string("∞") : std::to_string(remainTurn);
}

// Without withObject the selection changes but the frame stays as it was.
void PuzzleBlock::SetSelect(bool enable, bool withObject) {
    _isSelected = enable;
    if (withObject) _selectFrameVisible = enable;
}

// Grey and alpha exclude each other, so turning either on turns the other off.
void PuzzleBlock::SetGrayScale(bool enable) {
    _grayScale = enable;
    if (enable) _alpha = false;
}

void PuzzleBlock::SetAlphaMaterial(bool enable) {
    _alpha = enable;
    if (enable) _grayScale = false;
}

// Remembers effects that Despawn should release if they are still spawned by then.
void PuzzleBlock::AddToAttachedParticle(PuzzleEffect* effect) {
    if (effect) _attachedForDespawn.push_back(effect);
}

void PuzzleBlock::AttackStatusTargetEffect() {
    PuzzleEffect* effect = SpawnEffect(PuzzleBlockData::Get().statusTargetEffect);
    if (!effect) return;
    effect->Play();
    AddToAttachedParticle(effect);
}

// The effect goes both to the caller's list and to the block's own, so it ends with the block even
// if the caller does not end it sooner.
void PuzzleBlock::SpawnHintEffect(std::vector<PuzzleEffect*>& shown) {
    PuzzleEffect* effect = SpawnEffect(PuzzleBlockData::Get().hintEffect);
    if (!effect) return;
    effect->Play();
    AddToAttachedParticle(effect);
    shown.push_back(effect);
}

void PuzzleBlock::Update() {
    // A selected bomb keeps its type, so it does not change under the player's choice.
    if (!IsBombItem(ItemType) || _isSelected) return;
    if (Engine::Time::time - _itemBombChangedTime <= BombIconCycle) return;
    // After the last bomb item, 10, the cycle returns to 6. SetItemType also restarts the clock
    // for the next step.
    const int next = static_cast<int>(ItemType) == 10 ? 6 : static_cast<int>(ItemType) + 1;
    SetItemType(static_cast<ItemBlockType>(next));
}

void PuzzleBlock::OnEnable() {
    // A status mark plays again when the block shows again.
    if (_statusParticle)
        _statusParticle->Play(BlockStatus == PuzzleBlockStatus::Pollution ? static_cast<float>(PollutionSpreadTime)
                                                                           : -1.0f);
}

// Change the busy flags through these setters rather than directly, so that the board's record of
// the cell is refreshed with them.
void PuzzleBlock::SetSwapping(bool swapping) {
    IsSwapping = swapping;
    RefreshKindCell();
}

void PuzzleBlock::SetMoving(bool moving) {
    IsMoving = moving;
    RefreshKindCell();
}

void PuzzleBlock::SetBreaking(bool breaking) {
    IsBreaking = breaking;
    RefreshKindCell();
}

void PuzzleBlock::SetMatching(bool matching) {
    IsMatching = matching;
    RefreshKindCell();
}

void PuzzleBlock::RefreshKindCell() const {
    if (_board) _board->RefreshKindCell(this);
}

void PuzzleBlock::OnSpawn(Nuvio::BasePool& pool) {
    Nuvio::Poolable<PuzzleBlock>::OnSpawn(pool);
    RefreshKindCell();
}

void PuzzleBlock::OnDespawn(Nuvio::BasePool& pool) {
    Nuvio::Poolable<PuzzleBlock>::OnDespawn(pool);
    RefreshKindCell();
}

void PuzzleBlock::Despawn() {
    // Effects travel with the block into its pool; release them first so none comes back with it.
    _statusParticle = _statusEndParticle = _powerUpParticle = nullptr;
    // Walked from the end so that the indexes still to come stay valid if a release takes the
    // child off the list. This also releases the three effects whose pointers were just cleared.
    for (size_t i = ChildCount(); i-- > 0;)
        if (auto* effect = dynamic_cast<PuzzleEffect*>(Child(i))) effect->Release();
    for (PuzzleEffect* effect : _attachedForDespawn)
        if (effect->IsSpawned) effect->Release();
    _attachedForDespawn.clear();
    UnsubscribeTurn();
    // The curse counters hold plain pointers to their targets; left in their lists, this block
    // could come back from the pool as a target of an old curse.
    if (_board) _board->ForgetCursedBlock(this);
    Nuvio::BaseObject::Despawn();
    SetBreaking(false);
    if (_board && _board->SelectedBlock() == this) _board->SetSelectedBlock(nullptr);
}

// --- Timed behaviours -----------------------------------------------------------------------------

void PuzzleBlock::MoveToPosition() {
    // Starts the slide to the place in IndexH and IndexV, so these must be set beforehand. A slide
    // already running is stopped and the new one starts from wherever the block is.
    if (!IsSpawned || !_board) return;
    _dragStart = false;
    if (_moveRoutine.IsRunning()) _moveRoutine.Stop();
    SetMoving(true);
    const Engine::Vector2 target = _board->GetBlockPosition(IndexH, IndexV);
    // The block takes its cell when the slide begins, not when it lands; IsMoving marks it as
    // still on its way.
    _board->SetCell(IndexH, IndexV, this);
    _moveRoutine = StartRoutine(MoveRoutine(localPosition, target));
}

// Falls at a constant speed, so a longer drop takes longer. At speed 600 and 0.02 seconds a frame
// it covers 12 units: a drop of 100 stands at 96 after eight frames, and the ninth passes the
// distance and lands exactly on the target.
Engine::Routine PuzzleBlock::MoveRoutine(Engine::Vector2 start, Engine::Vector2 target) {
    const float distance = Engine::Vector2::Distance(start, target);
    const Engine::Vector2 delta = target - start;
    float travelled = 0.0f;
    for (;;) {
        co_await Engine::NextFrame();
        travelled += _board->blockDownSpeed * Engine::Time::deltaTime;
        if (travelled > distance) break;
        localPosition = start + delta * (travelled / distance);
    }
    localPosition = target;
    // The block stays marked as moving for one more frame after it lands.
    co_await Engine::NextFrame();
    SetMoving(false);
    _moveRoutine = {};
}

void PuzzleBlock::BlockBreak(std::function<void()> trailEnd) {
    // Set before the routine starts, so drags and swaps are refused from this moment.
    SetBreaking(true);
    StartRoutine(BreakRoutine(std::move(trailEnd)));
}

// Plays the break effect, sends a trail where one applies, then empties the cell and returns the
// block to its pool. The trailEnd callback goes to the trail if one flies; otherwise it is called
// here at the very end, so a break without a trail still reports back.
Engine::Routine PuzzleBlock::BreakRoutine(std::function<void()> trailEnd) {
    PuzzleBoard* board = _board;
    ReleaseBlockStatus();
    PuzzleEffect* breakEffect = nullptr;
    if (_puzzleImage) {
        breakEffect = SpawnEffect(Power > 1 ? _puzzleImage->breakEffectPower : _puzzleImage->breakEffect);
        _pictureVisible = false;
        _powerBadgeVisible = false;
        _countDownVisible = false;
        if (breakEffect) {
            if (board->IsMiniBoard()) breakEffect->renderLayer = PuzzleBoard::TopLayer;
            breakEffect->Play();
            co_await Engine::Seconds(breakEffect->Duration());
        }
    }
    bool handed = false;
    const bool playing = board->BattleIsPlaying() && !board->IsMiniBoard();
    // Only a base kind has a party member to fly to: a stone's group ends its trail step at once.
    PuzzleTrail* trailSource = _puzzleImage && IsBaseBlockType(BlockType)
                                   ? (Power > 1 ? _puzzleImage->trailPower : _puzzleImage->trail)
                                   : nullptr;
    if (playing && trailSource && Nuvio::PoolManager::Instance) {
        if (auto* trail = Nuvio::PoolManager::Instance->SpawnUnder<PuzzleTrail>(trailSource, board->boardRoot)) {
            // The trail belongs to the board's root and not to the block, because the block is
            // pooled while the trail may still be flying.
            if (board->boardRoot) trail->SetParent(board->boardRoot);
            trail->size = board->BlockSize() * 0.4f;
            trail->Fly(localPosition, board->TrailTarget(this), PuzzleBoard::TrailFlightTime, trailEnd,
                       PuzzleBoard::TrailLingerTime);
            handed = true;
        }
    }
    co_await Engine::NextFrame();
    board->ClearCell(this);
    // During the waits the effect may have ended and gone to another block, so it is released only
    // if it is still spawned under this one.
    if (breakEffect && breakEffect->IsSpawned && breakEffect->Parent() == this) breakEffect->Release();
    // Hidden for the break effect, the picture is restored here for the block's next use.
    _pictureVisible = true;
    Despawn();
    if (trailEnd && !handed) trailEnd();
}

void PuzzleBlock::PlaySwap(BlockSwapDirection swapDirection, PuzzleBlock* swapTarget) {
    // Marks only the partner, since SwapToward has already marked this block. The higher sorting
    // order draws this block over the one it passes.
    swapTarget->SetSwapping(true);
    sortingOrder = 1;
    StartRoutine(SwapRoutine(swapDirection, swapTarget));
}

// Slides both blocks past each other, then asks the board to accept the swap. If it refuses, the
// blocks slide back and are freed here; if it accepts, this routine resets only the sorting order
// and leaves both swapping flags as they are.
Engine::Routine PuzzleBlock::SwapRoutine(BlockSwapDirection swapDirection, PuzzleBlock* swapTarget) {
    PuzzleBoard* board = _board;
    const Engine::Vector2 mine = board->GetBlockPosition(IndexH, IndexV);
    const Engine::Vector2 theirs = board->GetBlockPosition(swapTarget->IndexH, swapTarget->IndexV);
    auto slide = [this, swapTarget](Engine::Vector2 from, Engine::Vector2 to, float f) {
        localPosition = Engine::Vector2::Lerp(from, to, f);
        swapTarget->localPosition = Engine::Vector2::Lerp(to, from, f);
    };
    const float swapTime = board->swapTime;
    for (float t = 0.0f;;) {
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime;
        // With a swap time of 0.2, a frame at 0.05 seconds gives 0.25 of the way. A swap time of
        // zero finishes in one step and avoids the division.
        const float f = swapTime > 0.0f ? std::min(t / swapTime, 1.0f) : 1.0f;
        slide(mine, theirs, f);
        if (f >= 1.0f) break;
    }
    co_await Engine::NextFrame();
    if (board->SwapBlock(this, swapTarget, swapDirection)) {
        sortingOrder = 0;
        co_return;
    }
    for (float t = 0.0f;;) {
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime;
        const float f = swapTime > 0.0f ? std::min(t / swapTime, 1.0f) : 1.0f;
        slide(theirs, mine, f);
        if (f >= 1.0f) break;
    }
    localPosition = mine;
    swapTarget->localPosition = theirs;
    SetSwapping(false);
    swapTarget->SetSwapping(false);
    sortingOrder = 0;
    co_await Engine::NextFrame();
    // Checked only after both blocks are back, unmarked and a frame has passed.
    board->CheckSwapBackMatch(this, swapTarget);
}

void PuzzleBlock::PlaySwapBlocked(BlockSwapDirection swapDirection) {
    sortingOrder = 1;
    StartRoutine(SwapBlockedRoutine(swapDirection));
}

// Shows a refused swap by moving the block 10 units out and back. Each leg takes swapBlockTime, so
// the whole nudge lasts about twice that, and the block counts as swapping until it is over.
Engine::Routine PuzzleBlock::SwapBlockedRoutine(BlockSwapDirection swapDirection) {
    PuzzleBoard* board = _board;
    const Engine::Vector2 start = localPosition;
    const Engine::Vector2 out = start + DirectionVector(swapDirection) * NudgeDistance;
    const float half = board->swapBlockTime;
    for (int leg = 0; leg < 2; ++leg) {
        const Engine::Vector2 from = leg == 0 ? start : out;
        const Engine::Vector2 to = leg == 0 ? out : start;
        for (float t = 0.0f;;) {
            co_await Engine::NextFrame();
            t += Engine::Time::deltaTime;
            const float f = half > 0.0f ? std::min(t / half, 1.0f) : 1.0f;
            localPosition = Engine::Vector2::Lerp(from, to, f);
            if (f >= 1.0f) break;
        }
    }
    SetSwapping(false);
    sortingOrder = 0;
    co_await Engine::NextFrame();
    board->CheckBlockMoveInSpecificHorizon(IndexH);
}

void PuzzleBlock::PlayBurst() {
    PuzzleEffect* effect = SpawnEffect(PuzzleBlockData::Get().stoneBombBurstEffect);
    if (!effect) return;
    effect->size *= 3.0f; // the square it turns to stone
    effect->Play();
    AddToAttachedParticle(effect);
}

void PuzzleBlock::PlayPowerUp() {
    // The sound plays even for a block without a puzzle image, such as an item; the effect needs
    // the image.
    if (_board) _board->PlayBoardSound(_board->blockPowerUp);
    if (!_puzzleImage) return;
    ReleaseEffect(_powerUpParticle);
    _powerUpParticle = SpawnEffect(_puzzleImage->powerUpEffect);
    if (!_powerUpParticle) return;
    _powerUpParticle->Play();
    StartRoutine(PowerUpRoutine(_powerUpParticle));
}

Engine::Routine PuzzleBlock::PowerUpRoutine(PuzzleEffect* effect) {
    _pictureVisible = false;
    RefreshImage();
    co_await Engine::Seconds(effect->Duration());
    // A break that began during the effect has hidden the picture itself, and it must stay hidden.
    if (!IsBreaking) _pictureVisible = true;
    // Another power-up may have put a newer effect in the field; then this routine leaves it
    // alone.
    if (_powerUpParticle == effect) ReleaseEffect(_powerUpParticle);
}

// Tells whether a swap may be tried, not whether it makes a match. A target of the same kind is
// refused, as is a null one, and SwapToward then plays the nudge. This block's own moving,
// breaking and swapping flags are left to CanStartDrag.
bool PuzzleBlock::IsSwapable(const PuzzleBlock* target) const {
    if (IsMatching || BlockStatus == PuzzleBlockStatus::Lock) return false;
    return target && target->BlockType != BlockType && target->IsSpawned && !target->IsMoving &&
           !target->IsBreaking && !target->IsSwapping && !target->IsMatching &&
           target->BlockStatus != PuzzleBlockStatus::Lock;
}

// --- Pointer reactions ----------------------------------------------------------------------------

bool PuzzleBlock::CanStartDrag() const {
    return _board && !_board->IsBusy() && !_board->IsEventMode() && !IsMoving && !IsBreaking && !IsSwapping &&
           !IsMatching && IsSpawned;
}

void PuzzleBlock::OnBeginDrag(Engine::Vector2 pointerPosition) {
    if (!CanStartDrag()) return;
    _dragStartPosition = pointerPosition;
    _dragStart = true;
    if (_board->SelectedBlock() == this) _board->SetSelectedBlock(nullptr);
}

void PuzzleBlock::OnDrag(Engine::Vector2 pointerPosition) {
    // The conditions are checked again on each move, because the board or the block may have
    // become busy since the drag began.
    if (!_dragStart || !CanStartDrag()) return;
    const Engine::Vector2 d = pointerPosition - _dragStartPosition;
    const float minimum = static_cast<float>(DragMinValue);
    BlockSwapDirection direction = BlockSwapDirection::None;
    // The longer axis decides and a tie goes to the horizontal: a move of (40, -25) can only mean
    // Right, provided 40 reaches DragMinValue. Shorter moves keep the drag waiting.
    if (std::fabs(d.x) >= std::fabs(d.y)) {
        if (d.x >= minimum) direction = BlockSwapDirection::Right;
        else if (d.x <= -minimum) direction = BlockSwapDirection::Left;
    } else {
        if (d.y >= minimum) direction = BlockSwapDirection::Up;
        else if (d.y <= -minimum) direction = BlockSwapDirection::Down;
    }
    if (direction == BlockSwapDirection::None) return;
    // Ends the drag, so one press makes at most one swap however far the pointer travels.
    _dragStart = false;
    SwapToward(direction);
}

// Answers whether a movement started, so a refused swap that only nudges the block also gives
// true.
bool PuzzleBlock::SwapToward(BlockSwapDirection direction) {
    if (direction == BlockSwapDirection::None || !CanStartDrag()) return false;
    SetSwapping(true);
    PuzzleBlock* target = _board->GetNeighbor(this, direction);
    if (IsSwapable(target)) PlaySwap(direction, target);
    else PlaySwapBlocked(direction);
    return true;
}

void PuzzleBlock::OnPointerClick() {
    if (!_board || _board->IsBusy() || IsBusy() || IsMatching) return;
    if (_board->IsEventMode()) {
        // In event mode only blocks already selected respond to a click.
        if (_isSelected) _board->OnSelectEventBlock(this);
        return;
    }
    // Items and powered blocks take two clicks: the first selects the block, the second passes it
    // to OnBlockClick. Other blocks go there at once.
    const bool usable = BlockType == PuzzleBlockType::Item || IsPowerBlock();
    if (_board->SelectedBlock() == this || !usable) _board->OnBlockClick(this);
    else _board->SetSelectedBlock(this);
}

// --- Per-turn statuses ----------------------------------------------------------------------------

// A cycle that has run out (1 or below, as a restored or damaged counter can be) comes round: no
// pollution counts below zero for ever.
void PuzzleBlock::OnPollutionUpdate() {
    if (BlockStatus != PuzzleBlockStatus::Pollution || IsBreaking || !_board || !_board->InPlayRoom()) return;
    // The test reads the count before it is lowered. With a spread time of 3 the count goes 3, 2,
    // 1 and the third turn spreads and returns it to 3. A spread time below 1 counts as 1 and
    // spreads every turn.
    if (BlockStatusTurnCounter-- <= 1) {
        BlockStatusTurnCounter = std::max(PollutionSpreadTime, 1);
        _board->SpreadPollution(this);
    }
    _countDownText = std::to_string(BlockStatusTurnCounter);
    // Runs on each counted turn, whether or not the pollution spreads.
    _board->HurtByPollution(this);
}

// The countdown bursts at 0 or below, so none runs for ever. A bomb still waiting above the board
// holds its burst until it is in its cell, where its square is.
void PuzzleBlock::OnStoneBombTurnUpdate() {
    if (BlockStatus != PuzzleBlockStatus::StoneBomb || IsBreaking || !_board) return;
    if (BlockStatusTurnCounter > 0) --BlockStatusTurnCounter;
    _countDownText = std::to_string(BlockStatusTurnCounter);
    // A bomb set to 2 shows 1 after the first turn and bursts on the second if it is in its cell.
    // Otherwise it stays at 0, still subscribed, and tries again each turn.
    if (BlockStatusTurnCounter > 0 || _board->GetBlock(IndexH, IndexV) != this) return;
    UnsubscribeTurn();
    SetPower(1, false);
    ReleaseEffect(_statusParticle);
    _countDownVisible = false;
    // Set directly instead of through ReleaseBlockStatus, so no closing effect plays before the
    // burst. The lines above therefore do the clean-up that a status change normally brings.
    BlockStatus = PuzzleBlockStatus::Normal;
    RefreshKindCell();
    _board->LaunchStoneBombBlock(this);
}

void PuzzleBlock::OnVindaeUpdate() {
    if (BlockStatus != PuzzleBlockStatus::빈대) return;
    --BlockStatusTurnCounter;
    // Each turn takes one power as well as one count, and whichever runs out first ends the
    // status. With power 3 and 5 turns, the second turn brings power to 1 and releases the block
    // with 3 turns unused. The lost power is not given back.
    if (Power > 1) SetPower(Power - 1, true);
    if (Power == 1 || BlockStatusTurnCounter == 0) ReleaseBlockStatus();
    else _countDownText = std::to_string(BlockStatusTurnCounter);
}

void PuzzleBlock::Draw(Engine::IRenderer& renderer) { PuzzleBlockPainter::DrawBlock(renderer, *this); }

} // namespace Korvane
