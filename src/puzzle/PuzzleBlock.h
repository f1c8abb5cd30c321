// One occupant of one board cell: kind, status, power, item, grid place and the four busy flags the
// board's matching reads, with its own timed behaviours (fall, swap, refused nudge, break, power-up).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "engine/Event.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "framework/BaseObject.h"
#include "puzzle/PuzzleBoardCurseType.h"

namespace Korvane {

class PuzzleBoard;
class PuzzleEffect;
struct PuzzleBlockImage;

class PuzzleBlock : public Nuvio::Poolable<PuzzleBlock>, public Engine::Drawable {
public:
    using PuzzleBlockType = Korvane::PuzzleBlockType;
    using PuzzleBlockStatus = Korvane::PuzzleBlockStatus;
    using BlockSwapDirection = Korvane::BlockSwapDirection;

    static inline int DragMinValue = 20;
    // The highest power a block may have; set when a battle starts, -1 (no maximum) until then.
    static inline int MaxPower = -1;

    explicit PuzzleBlock(std::string name = "PuzzleBlock");
    PuzzleBlock(const PuzzleBlock& other);
    ~PuzzleBlock() override;

    // Grid place and state.
    int IndexH = 0;
    int IndexV = 0;
    int PrevIndexH = 0;
    int PrevIndexV = 0;
    // Kind, status and the busy flags below (with IsSpawned) are what the board's kind map shows:
    // read them freely, write them only through their setters, which keep that map current.
    PuzzleBlockType BlockType = PuzzleBlockType::None;
    PuzzleBlockStatus BlockStatus = PuzzleBlockStatus::Normal;
    ItemBlockType ItemType = ItemBlockType::None;
    bool IsSwapping = false;
    bool IsMoving = false;
    bool IsBreaking = false;
    bool IsMatching = false;
    int Power = 1;
    int ReservedPower = 0;
    int BlockStatusTurnCounter = 0;
    int PollutionSpreadTime = 0;

    bool IsBusy() const { return IsMoving || IsBreaking || IsSwapping || !IsSpawned; }
    bool IsBreakByNeighbor() const { return BlockType == PuzzleBlockType::Stone; }
    bool CanChangeToStone() const { return !(IsMoving || IsBreaking || IsMatching) && IsSpawned; }
    bool IsMaxPower() const { return Power == MaxPower; }
    bool IsPowerBlock() const { return IsBaseBlockType(BlockType) && Power > 1; }
    bool IsSelected() const { return _isSelected; }
    Engine::Vector2 Position() const { return localPosition; }
    void SetPosition(Engine::Vector2 position) { localPosition = position; }
    PuzzleBoard* Board() const { return _board; }
    // Grows by one every time the block is initialised, so a record can tell a recycled copy apart.
    unsigned SpawnSerial() const { return _spawnSerial; }

    static PuzzleBlockType GetRandomSpawnBlock();
    static BlockSwapDirection ReversDirection(BlockSwapDirection direction);
    // Inline: the match scans ask it for every neighbour of every landed block.
    static bool CheckBlockMatch(const PuzzleBlock* targetBlock, PuzzleBlockType blockType) {
        return targetBlock && targetBlock->BlockType == blockType && targetBlock->IsSpawned && !targetBlock->IsMatching &&
               !targetBlock->IsMoving && !targetBlock->IsBreaking && !targetBlock->IsSwapping;
    }
    static bool CompareBlock(const PuzzleBlock* x, const PuzzleBlock* y);
    static PuzzleBlockType ItemType2BlockType(ItemBlockType itemType);

    void InitBlock(PuzzleBoard* board, int indexH, int indexV);
    void SetIndex(int indexH, int indexV);
    void SetIndexAndPosition(int indexH, int indexV);
    void SetBlockType(PuzzleBlockType typeValue);
    void SetItemType(ItemBlockType itemType);
    void SetPower(int power, bool useEffect);
    void ReservePower(int power) { ReservedPower = power; }
    void SetBlockStatus(PuzzleBlockStatus status, int turn);
    void ReleaseBlockStatus();
    void SetPollution(int flameCount);
    void SetStoneBomb(int bombTime);
    void SetCurse(PuzzleBoardCurseType curseType, int turn);
    void OnCountdownUpdate(int remainTurn);
    void SetSwapping(bool swapping);
    void SetMoving(bool moving);
    void SetBreaking(bool breaking);
    void SetMatching(bool matching);
    void SetSelect(bool enable, bool withObject);
    void SetGrayScale(bool enable);
    void SetAlphaMaterial(bool enable);
    void AddToAttachedParticle(PuzzleEffect* effect);
    // Shows the mark of an enemy skill's target on this block.
    void AttackStatusTargetEffect();
    void SpawnHintEffect(std::vector<PuzzleEffect*>& shown);

    void MoveToPosition();
    void BlockBreak(std::function<void()> trailEnd);
    void PlaySwap(BlockSwapDirection swapDirection, PuzzleBlock* swapTarget);
    void PlaySwapBlocked(BlockSwapDirection swapDirection);
    void PlayPowerUp();
    // The stone bomb's burst over its square.
    void PlayBurst();
    bool IsSwapable(const PuzzleBlock* target) const;
    // Back to the pool, releasing everything attached.
    void Despawn();

    // Pointer reactions, positions in board units.
    void OnBeginDrag(Engine::Vector2 pointerPosition);
    void OnDrag(Engine::Vector2 pointerPosition);
    void OnPointerClick();
    // The swap a drag makes, toward a neighbour (the keyboard's pick and direction); false when
    // the block cannot move now.
    bool SwapToward(BlockSwapDirection direction);

    // Per-turn reactions of the turn-driven statuses.
    void OnPollutionUpdate();
    void OnStoneBombTurnUpdate();
    void OnVindaeUpdate();

    // What the view draws.
    const std::string& ImagePath() const { return _imagePath; }
    bool PictureVisible() const { return _pictureVisible; }
    bool PowerBadgeVisible() const { return _powerBadgeVisible; }
    bool PowerBadgeIsMax() const { return _powerBadgeMax; }
    bool CountdownVisible() const { return _countDownVisible; }
    const std::string& CountdownText() const { return _countDownText; }
    bool SelectFrameVisible() const { return _selectFrameVisible; }
    bool IsGrayScale() const { return _grayScale; }
    bool IsDimmed() const { return _alpha; }
    bool DragStarted() const { return _dragStart; }

    void Update() override;
    void Draw(Engine::IRenderer& renderer) override;

protected:
    void OnEnable() override;
    void OnSpawn(Nuvio::BasePool& pool) override;
    void OnDespawn(Nuvio::BasePool& pool) override;

private:
    // Tells the board this block's kind, status or busy flags changed.
    void RefreshKindCell() const;
    bool CanStartDrag() const;
    void RefreshImage();
    void ShowPowerBadge(bool visible);
    void UnsubscribeTurn();
    PuzzleEffect* SpawnEffect(PuzzleEffect* source);
    void ReleaseEffect(PuzzleEffect*& effect);
    void PlayStatusEffect();
    Engine::Routine MoveRoutine(Engine::Vector2 start, Engine::Vector2 target);
    Engine::Routine BreakRoutine(std::function<void()> trailEnd);
    Engine::Routine SwapRoutine(BlockSwapDirection swapDirection, PuzzleBlock* swapTarget);
    Engine::Routine SwapBlockedRoutine(BlockSwapDirection swapDirection);
    Engine::Routine PowerUpRoutine(PuzzleEffect* effect);

    PuzzleBoard* _board = nullptr;
    const PuzzleBlockImage* _puzzleImage = nullptr;
    Engine::RoutineHandle _moveRoutine;
    PuzzleEffect* _statusParticle = nullptr;
    PuzzleEffect* _statusEndParticle = nullptr;
    PuzzleEffect* _powerUpParticle = nullptr;
    bool _dragStart = false;
    Engine::Vector2 _dragStartPosition{};
    double _itemBombChangedTime = 0.0;
    bool _isSelected = false;
    std::vector<PuzzleEffect*> _attachedForDespawn;

    Engine::SubscriptionId _turnSubscription = 0;
    unsigned _spawnSerial = 0;
    std::string _imagePath;
    bool _pictureVisible = true;
    bool _powerBadgeVisible = false;
    bool _powerBadgeMax = false;
    bool _countDownVisible = false;
    std::string _countDownText;
    bool _selectFrameVisible = false;
    bool _grayScale = false;
    bool _alpha = false;
};

} // namespace Korvane
