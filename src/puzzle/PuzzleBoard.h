// The match-3 board of one battle screen: the grid, filling and refill through per-column spawn
// lanes, settling and falls, swaps, removals with merged power, combos, turns, the deadlock shuffle,
// hints, auto play, the curses it owns, and the block queries and uses the battle calls.
#pragma once
#include <array>
#include <span>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "engine/Event.h"
#include "engine/ReuseQueue.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "puzzle/PuzzleBoardCurseType.h"
#include "puzzle/PuzzleKindMap.h"

namespace Nuvio {
class BasePool;
class TimerBase;
} // namespace Nuvio

namespace Korvane {

class PuzzleBackBoard;
class PuzzleBlock;
class PuzzleBlockMove;
class PuzzleCombo;
class PuzzleComboHud;
class PuzzleEffect;
class PuzzleMatch;
class PuzzleMatchGroup;
class PuzzleSimpleDamage;
class CurseBlockManager;
class PuzzleBoardHost;

class PuzzleBoard : public Engine::SceneObject {
public:
    enum class BlockSelectType : int { Cross = 0, Cross_Fill = 1, X = 2, X_Fill = 3, CrossX = 4, CrossX_Fill = 5 };
    using SelectCondition = bool (*)(const PuzzleBlock* block);

    static constexpr float ComboTime = 1.5f;
    static constexpr float HintDelay = 5.0f;
    static constexpr float AutoPlayInterval = 0.5f;
    static constexpr float ShuffleSettleWait = 1.0f;
    static constexpr float TrailFlightTime = 0.3f;
    static constexpr float TrailLingerTime = 0.4f;
    static constexpr float SelectionTime = 1.0f;
    // The topmost render layer, where a demonstration board draws its break effects.
    static constexpr const char* TopLayer = "UI Top";

    explicit PuzzleBoard(std::string name = "PuzzleBoard");
    ~PuzzleBoard() override;

    // Configuration (the defaults the board is made with).
    Engine::SceneObject* boardRoot = nullptr;  // holds the blocks; y grows upwards inside it
    Engine::Vector2 boardRootSize{700.0f, 500.0f};
    Engine::SceneObject* comboRoot = nullptr;
    Engine::SceneObject* boardLock = nullptr;    // shown while locked; none: never busy
    Engine::SceneObject* boardShuffle = nullptr; // shown while a deadlock shuffle runs
    int horizonCount = 7;
    int verticalCount = 5;
    std::vector<std::string> blockBreakSound; // by combo count; its length is the fever threshold
    std::string blockMoveDoneSound;
    std::string blockPowerUp;
    float swapBlockTime = 0.05f;
    float swapTime = 0.1f;
    float blockDownSpeed = 2500.0f;
    PuzzleComboHud* comboHud = nullptr; // none: no combos are counted
    // The common value: merged power is reserved for a replacement instead of kept by the first block.
    bool usePowerBlockSpawn = false;
    // Where each base kind's trail flies (its party member), in board units.
    std::array<Engine::Vector2, 5> trailTargets{};
    // Plays a board sound by name; unset, the sound manager plays the clip of that name.
    std::function<void(const std::string&)> playSound;
    // The game's board sounds: six breaks by combo (so fever starts at the sixth) and the power-up.
    // The fall sound (SoundNames::BlockMoveDone) is left to the caller: setting it also waits a
    // frame after every fall, which would make a window's fight run differently from a headless
    // one of the same seed.
    void UseStandardSounds();
    // Starts the party's fever when a combo reaches the threshold.
    std::function<void()> startFever;
    // Whether what is played here counts: a board that does not report (the demonstration board
    // of a help page) raises no OnBlockBreak or OnComboCount, so whoever listens (the battle's
    // recorder, and through it missions and achievements) never counts a demonstration.
    bool reportsPlay = true;

    // Events.
    Engine::Event<PuzzleMatch*> OnMatch;
    Engine::Event<PuzzleMatch*> OnMatchTrailEnd;
    Engine::Event<PuzzleMatchGroup*> OnMatchPerInfo;
    Engine::Event<> OnTurnUpdated;
    // What the battle's record counts: a block broken by a match (kind, power at the break), and
    // each combo count reached.
    Engine::Event<PuzzleBlockType, int> OnBlockBreak;
    Engine::Event<int> OnComboCount;
    // Raised when the board is destroyed, so holders of a pointer to it can let go.
    Engine::Event<> OnBoardDestroyed;
    // An item block (HP_Restore … Cleanse) was tapped and removed: the party uses that item.
    Engine::Event<ItemBlockType> OnItemBlockUsed;
    // A block got a status (also by spreading, spawning or loading); it holds the new status.
    Engine::Event<PuzzleBlock*> OnBlockStatusApplied;
    // A block became a stone (skill, burst); stones spawned from the pending count are not in it.
    Engine::Event<PuzzleBlock*> OnBlockPetrified;
    // A stone bomb ran out and burst (raised before its square turns to stone).
    Engine::Event<PuzzleBlock*> OnStoneBombBurst;
    // A block's status was cleansed by an item (the status it had).
    Engine::Event<PuzzleBlock*, PuzzleBlockStatus> OnBlockCleansed;
    // Deals the party one pollution hit (a hundredth of its maximum HP, no hit effect) and answers
    // the damage dealt; none until a battle wires it.
    std::function<float()> pollutionDamage;

    // Life: Initialize once (pools, curses, listeners), then Start (fill, turn count 0).
    void Initialize();
    // Fills the board's pools up front for its worst case (see the definition), so steady play
    // never makes a copy or grows a list.
    void PreloadPools();
    void Start();

    // Geometry and grid.
    float BlockSize() const { return _blockSize; }
    void CalcBlockSize();
    // The backdrop behind the blocks; made when the board is initialised.
    PuzzleBackBoard* GetBackBoard() const { return _backBoard; }
    Engine::Vector2 GetBlockPosition(int h, int v) const;
    bool IsInside(int h, int v) const { return h >= 0 && v >= 0 && h < horizonCount && v < verticalCount; }
    PuzzleBlock* GetBlock(int h, int v) const;
    // The cells, [h * verticalCount + v].
    const std::vector<PuzzleBlock*>& Grid() const { return _boardGrid; }
    void SetCell(int h, int v, PuzzleBlock* block);
    // Empties the block's cell if it still holds that block.
    void ClearCell(const PuzzleBlock* block);
    // The block's kind, status or busy flags changed: its cell of the kind map follows, if the
    // block is in the cell of its index.
    void RefreshKindCell(const PuzzleBlock* block);
    // The kind map the move scans read, current without visiting the blocks.
    const PuzzleKindMap& KindMap();
    bool HasGrid() const { return !_boardGrid.empty(); }
    PuzzleBlock* GetNeighbor(const PuzzleBlock* block, BlockSwapDirection direction) const;
    int TurnCount = 0;

    // Lock and pause.
    void Lock(bool value);
    bool IsBusy() const;
    bool Pause() const { return _pause; }
    void SetPause(bool value);
    bool IsEventMode() const { return _eventMode; }
    // The kinds an enemy's telegraph or a chest asks the player to match (bit per base kind): their
    // blocks carry a target mark until the objective ends.
    void SetMarkedKinds(std::uint8_t kindMask) { _markedKinds = kindMask; }
    bool IsMarkedKind(PuzzleBlockType type) const {
        const int kind = static_cast<int>(type);
        return kind >= 0 && kind < 5 && (_markedKinds & (1u << kind)) != 0;
    }
    // Also shows or stops the backdrop's select-mode colours.
    void SetEventMode(bool value);
    bool IsGrayScale() const;
    virtual bool IsMiniBoard() const { return false; }

    // Creating blocks.
    virtual PuzzleBlock* _CreateBlockInstance();
    // The kind of a new random block: a draw from the rules stream (a replay repeats it).
    virtual PuzzleBlockType NextSpawnKind() const;
    PuzzleBlock* CreateBlock(int h, int v);
    PuzzleBlock* CreateBlockOnPlaying(int h, int v, PuzzleBlock* breakedBlock, ItemBlockType itemType);
    PuzzleBlock* CreateBlockToHorizontalIndex(PuzzleBlock* breakedBlock, ItemBlockType itemType);
    bool CheckMatchForInit(const PuzzleBlock* block) const;
    static PuzzleBlockType NextBaseKind(PuzzleBlockType type);
    void _InitBoard();
    // The cells as saved at the start of the last room played, when the battle resumes; false otherwise.
    bool InitBoardFromSave();
    // Returns every block to its pool and empties every cell.
    void ClearBoard();
    // An empty grid of the configured size, block size computed (boards built block by block).
    void PrepareGrid();
    const Engine::ReuseQueue<PuzzleBlock*>& SpawnQueue() const { return _blockSpawnQueue; }
    int SpawnLaneCount(int column) const;

    // Settling and falls.
    void SetBlockMove(int blockH, PuzzleBlockMove* movingData);
    void CheckBlockMove();
    void CheckBlockMoveInSpecificHorizon(int iHorizon);
    void PlayMoving(PuzzleBlockMove* movingData);

    // Swaps, removals, combos and turns.
    bool SwapBlock(PuzzleBlock* origin, PuzzleBlock* swapTarget, BlockSwapDirection swapDirection);
    void CheckSwapBackMatch(PuzzleBlock* origin, PuzzleBlock* swapTarget);
    Engine::RoutineHandle PlayBlockDespawnFreeMatch(PuzzleMatch* matchData, bool isChaining);
    PuzzleCombo* GetCombo(bool isChaining);
    void ResetCombo();
    // Plays the break sound of the current combo; returns its name (empty when none plays).
    const std::string& PlayBlockBreakSound();
    int ComboCount() const { return _comboCount; }
    const std::vector<PuzzleMatch*>& MatchingDatas() const { return _matchingDatas; }
    PuzzleMatch* TakeMatch();
    // Match records handed out and not yet back in their pool.
    int MatchRecordsInUse() const;
    void ReturnMatch(PuzzleMatch* match);

    // Deadlock, shuffle, hint, auto play.
    virtual bool CheckDeadlock();
    virtual bool IsStableBoard();
    void DeadlockCheckAndResolve();
    void BoardShuffle(bool isDeadLock);
    void _ShuffleBoard();
    // A board that no shuffle gives a move: every block replaced by a fresh, playable fill.
    void RefillBoard();
    // Shuffles one shuffle tries before it gives up and refills the board.
    static constexpr int MaxShuffleTries = 100;
    bool NowShuffling() const { return _shuffling; }
    // Shuffles started since the board was created.
    int ShuffleCount() const { return _shuffleCount; }
    virtual void ShowHint();
    const std::vector<PuzzleEffect*>& HintEffects() const { return _hintEffect; }
    void ClearHint();
    // Seconds between the auto mode's moves (the balance simulator plays slower players with it).
    float autoPlayInterval = AutoPlayInterval;
    void AutoPlay();
    bool NowAutoPlaying() const;
    // Every cell tried with its right and upper neighbour, no early exit: the number of swaps that match.
    int CountAllMoves();
    float LastMatchTime() const { return static_cast<float>(_lastMatchTime); }

    // Selection queries. Every query empties the result list first: a caller that keeps a result
    // copies it before the next query. Conditions on power, kind and stones also take only blocks
    // that are free (not busy and not matching), so no operation reaches into a running removal.
    static bool SelectCondition_Default(const PuzzleBlock* block);
    static bool SelectCondition_StonType(const PuzzleBlock* block);
    static bool SelectCondition_LockStatus(const PuzzleBlock* block);
    static bool SelectCondition_PollutionStatus(const PuzzleBlock* block);
    static bool SelectCondition_StonBomb(const PuzzleBlock* block);
    static bool SelectCondition_VindaeStatus(const PuzzleBlock* block);
    static bool SelectCondition_PowerBlock(const PuzzleBlock* block);
    static bool SelectCondition_Stonable(const PuzzleBlock* block);
    static bool SelectCondition_Stone(const PuzzleBlock* block);
    static bool SelectCondition_Pollution(const PuzzleBlock* block);
    static bool SelectCondition_BaseBlock(const PuzzleBlock* block);
    static bool SelectCondition_EnhancableBlock(const PuzzleBlock* block);
    static bool SortByPowerAscending(const PuzzleBlock* x, const PuzzleBlock* y);
    static bool SortByPowerDescending(const PuzzleBlock* x, const PuzzleBlock* y);
    // The kind is paralysed or hacked.
    bool IsCursedBlockType(PuzzleBlockType blockType) const;
    const std::vector<PuzzleBlock*>& SelectBlock(int indexH, int indexV, BlockSelectType selectType,
                                                 SelectCondition selectCondition);
    const std::vector<PuzzleBlock*>& SelectAllBlocks(SelectCondition selectCondition);
    std::vector<PuzzleBlock*> GetTypeMatchedBlocks(PuzzleBlockType type);
    const std::vector<PuzzleBlock*>& SelectTypeMatchedBlocks(PuzzleBlockType type);
    const std::vector<PuzzleBlock*>& SelectTypeMatchedEnhancableBlocks(PuzzleBlockType type);
    const std::vector<PuzzleBlock*>& SelectBlocksPowerDescending(PuzzleBlockType type, bool withMaxPower);
    int CountPowerBlocks(PuzzleBlockType type, int comparePower);
    // Asked for more blocks than qualify, both take those that qualify and log a warning.
    const std::vector<PuzzleBlock*>& SelectRandomBlocks(SelectCondition selectCondition, int count);
    const std::vector<PuzzleBlock*>& SelectRandomBlocksPowerPriority(SelectCondition selectCondition, int count);
    const std::vector<PuzzleBlock*>& SelectedBlocks() const { return _selectedBlockCache; }

    // Power.
    std::vector<PuzzleBlock*> EnhanceRandomBlock(int addPower, int count);
    PuzzleBlock* EnhanceSpecifiedBlock(PuzzleBlockType blockType, int addPower, int& prevPower, int& resultPower);
    std::vector<PuzzleBlock*> EnhanceStrongestBlock(int addPower, int count);
    bool RemovePowerRandom(int count, std::vector<int>& prevPowers);
    void ResetAllPower();

    // Tap selection and block use.
    void SetSelectedBlock(PuzzleBlock* selectedBlock);
    void _OnSelectedBlockTimerEnd();
    PuzzleBlock* SelectedBlock() const { return _selectedBlock; }
    void OnBlockClick(PuzzleBlock* block);
    void UsePowerBlock(PuzzleBlock* powerBlock);
    void ClickBlock(PuzzleBlock* block);
    void UseBombBlock(PuzzleBlock* bombBlock);
    // A bomb item used from the inventory: every free block of its kind, no turn.
    void UseBombBlock(ItemBlockType itemType);
    // The hammer: every free stone in one removal, no turn.
    void RemoveAllStoneBlock();
    void _DespawnBlock(PuzzleBlock* despawnBlock);

    // Select mode: the player picks one block; the callback runs once per mode, however often the
    // block is tapped. The caller ends the mode.
    void StartBlockSelectMode(std::function<void(PuzzleBlock*)> blockSelectCallback);
    void EndBlockSelectMode();
    void OnSelectEventBlock(PuzzleBlock* selectedBlock);
    void StartBlockSelectMode_Shop(PuzzleBlockType priceType, int pricePower,
                                   std::function<void(PuzzleBlock*)> blockSelectCallback);
    void EndBlockSelectMode_Shop();
    void ClearAllSelectedBlock();

    // Curses and statuses.
    CurseBlockManager* CurseManager() const { return _curseManager.get(); }
    void CurseParalysis(int duration);
    void CurseParalysisInfinite();
    void CurseHacking(float duration);
    void CurseBlackening(int duration);
    void CurseStone(int count);
    void CurseStoneBomb(int count, int time);
    int ReservedStone() const { return _reservedStone; }
    int ReservedStoneBomb() const { return _reservedStoneBomb; }
    int StoneBombTime() const { return _stoneBombTime; }
    // Operations of enemy skills, items and events on chosen blocks (weak blocks first). Each
    // returns the blocks it changed, so the skill can mark them.
    std::vector<PuzzleBlock*> ChangeBlock_Stone(int count);
    std::vector<PuzzleBlock*> ChangeBlock_Lock(int count);
    std::vector<PuzzleBlock*> SetStatus_Pollution(int count, int spreadTime);
    std::vector<PuzzleBlock*> SetStatus_StonBomb(int count, int bombTime);
    std::vector<PuzzleBlock*> SetStatus_Vindae(int count);
    // An event node's status on one cell; a cell outside the grid or without a block is logged.
    bool SetBlockStatusAt(int h, int v, PuzzleBlockStatus status, int turn);
    bool HasBlockStatus() const;
    // Releases the statuses of up to `count` blocks in scan order (all when `count` <= 0); the number released.
    int CleanseBlockStatus(int count);
    // Drops a block from every curse's list (a block leaving the board, whatever its kind now).
    void ForgetCursedBlock(PuzzleBlock* block);
    bool IsParalyzedBlock(PuzzleBlockType blockType) const;
    bool IsHackedBlock(PuzzleBlockType blockType) const;
    // Bit k set: kind k is paralysed or hacked now (what the battle follows every frame).
    unsigned ParalysedOrHackedKinds() const;
    bool CheckCursed(PuzzleBoardCurseType curseType) const;
    void ReleaseCurseAny(PuzzleBoardCurseType curseType);
    void ReleaseAllCurse();
    void SpreadPollution(PuzzleBlock* pollutionBlock);
    void LaunchStoneBombBlock(PuzzleBlock* stoneBombBlock);
    // One turn of a polluted block: the party's hit and its floating number.
    void HurtByPollution(const PuzzleBlock* pollutionBlock);
    void GrayScaleOn();
    void GrayScaleOff(bool withQueue);

    // Where a broken block's trail flies.
    Engine::Vector2 TrailTarget(const PuzzleBlock* block) const;
    // Board units of a point on the canvas, and the block under it.
    Engine::Vector2 CanvasToBoard(Engine::Vector2 canvasPoint) const;
    // The same for several points in place, walking up to the board's place on the canvas once.
    void CanvasToBoard(std::span<Engine::Vector2> canvasPoints) const;
    PuzzleBlock* FindBlockAt(Engine::Vector2 boardPoint) const;
    void PlayBoardSound(const std::string& sound) const;
    // A floating damage number at a board position, gone after a second.
    PuzzleSimpleDamage* ShowSimpleDamage(float damage, Engine::Vector2 position);

    void Update() override;

    // The host this board follows (the one current when it was initialised), or null.
    PuzzleBoardHost* Host() const { return _host; }
    // What the board asks of its host: an expedition is played, the room is being played, the room is an event room.
    bool BattleIsPlaying() const;
    bool InPlayRoom() const;
    bool IsEventRoom() const;

protected:
    void OnDestroy() override;
    // The hint effects now shown; the next removal releases them.
    std::vector<PuzzleEffect*>& HintEffectList() { return _hintEffect; }

private:
    void OnBattleStateChange(int previous, int next);
    void _IncreaseTurn();
    void _HoldComboTIme();
    void _ReleaseComboTime();
    // Tries a block at a cell (and optionally a second one) on the scratch record in test mode.
    bool TryMove(PuzzleMatch* scratch, PuzzleBlock* block, int h, int v, BlockSwapDirection direction,
                 PuzzleBlock* other, int oh, int ov);
    // The first swap the hint would show: block and direction; false when there is none.
    bool FindHintMove(PuzzleMatch* scratch, PuzzleBlock** block, BlockSwapDirection* direction);
    void MergeGroupPower(PuzzleMatch* matchData, PuzzleMatchGroup* group);
    void OnRemovalTrailEnd(PuzzleMatch* matchData);
    void ReleaseMatchIfDone(PuzzleMatch* matchData);
    void StartChainCheck(PuzzleMatch* record);
    bool IsLockedBlock(const PuzzleBlock* block) const;
    // A count from data: negative is logged and taken as none.
    static int CheckedCount(const char* operation, int count);
    // Gathers the accepted blocks into the scratch list (scan order).
    void GatherBlocks(SelectCondition selectCondition);
    void StartBombRemoval(std::vector<PuzzleBlock*>& blocks);
    // The free blocks of a bomb item's kind, in scan order.
    std::vector<PuzzleBlock*> FreeBlocksOfKind(ItemBlockType bombItem);
    void EnterSelectMode(std::function<void(PuzzleBlock*)> blockSelectCallback);
    void LeaveSelectMode();
    // The block's own style, or grey while the board is blackened.
    void RestoreStyle(PuzzleBlock* block) const;
    // Fills the grid with fresh blocks (no ready line or square), joining cursed kinds to their curses.
    void FillFresh();

    Engine::Routine PlayMovingRoutine(PuzzleBlockMove* movingData);
    Engine::Routine DespawnRoutine(PuzzleMatch* matchData, bool isChaining);
    Engine::Routine ShuffleRoutine(bool isDeadLock);
    Engine::Routine AutoRoutine();

    std::vector<PuzzleBlock*> _boardGrid; // [h * verticalCount + v]
    float _blockSize = 100.0f;
    Engine::Vector2 _blockStartPosition{};
    Nuvio::BasePool* _matchDataPool = nullptr;
    Nuvio::BasePool* _movingDataPool = nullptr;
    double _lastComboTime = -100.0;
    bool _holdComboTIme = false;
    float _holdComboTimeDiff = 0.0f;
    int _comboCount = 1;
    std::vector<PuzzleMatch*> _matchingDatas;
    Engine::ReuseQueue<PuzzleBlock*> _blockSpawnQueue; // first in, first out, shared by all columns
    int _reservedStoneBomb = 0; // next spawned base blocks that come as stone bombs
    int _stoneBombTime = 5;
    int _reservedStone = 0;     // next spawned blocks that come as stones
    std::vector<int> _spawnLaneCounter;
    PuzzleBackBoard* _backBoard = nullptr; // a child of the board
    std::vector<PuzzleBlock*> _selectedBlockCache;
    std::vector<PuzzleBlock*> _selectedBlockCache2;
    std::vector<PuzzleBlock*> _shuffleScratch; // the blocks still to place while shuffling
    bool _pause = false;
    double _lastMatchTime = 0.0;
    std::vector<PuzzleEffect*> _hintEffect;
    PuzzleMatch* _hintMatchPool = nullptr;
    Engine::RoutineHandle _autoRoutine;
    PuzzleMatch* _autoMatchPool = nullptr;
    bool _eventMode = false;
    std::uint8_t _markedKinds = 0;
    std::function<void(PuzzleBlock*)> _eventSelectCallback;
    std::vector<PuzzleBlock*> _shopSelection; // the blocks that can pay, kept past later queries
    bool _prevLockValue = false;
    PuzzleBlock* _selectedBlock = nullptr;
    Nuvio::TimerBase* _selectedBlockTimer = nullptr;
    std::unique_ptr<CurseBlockManager> _curseManager;

    std::unique_ptr<PuzzleBlock> _blockSource;
    std::unique_ptr<PuzzleMatch> _matchSource;
    std::unique_ptr<PuzzleBlockMove> _moveSource;
    std::unique_ptr<PuzzleSimpleDamage> _damageSource;
    Nuvio::BasePool* _blockPool = nullptr;
    PuzzleKindMap _kindMap; // kept current by SetCell and RefreshKindCell; what the move scans read
    bool _shuffling = false;
    int _shuffleCount = 0;
    bool _initialized = false;
    PuzzleBoardHost* _host = nullptr;
    Engine::Subscription _stateSubscription;
};

} // namespace Korvane
