// The battle: one expedition into one spot. Its BattleState machine is the clock every battle part
// follows; it starts each room (balance row, enemy or chest or resource object, limits), ends it
// (clear, skip, game over, rebirth) and leaves the expedition. It is the board's host.
//
// State changes asked for while one is being handled are queued and run after it, in order.
// ClearRoom and SkipRoom are entered only from PlayRoom; GameOver holds the room's limits and
// objectives so the room can still be finished after a rebirth.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleEnemyInfo.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/BattleInfo.h"
#include "battle/BattleItems.h"
#include "battle/BattleSave.h"
#include "battle/PartyStats.h"
#include "data/Balance.h"
#include "data/RoomType.h"
#include "engine/Event.h"
#include "framework/StaticInstance.h"
#include "puzzle/PuzzleBoardHost.h"

namespace Nuvio {
class TimerBase;
}

namespace Korvane {

class IBattleAreaMap;
class PuzzleBoard;

class BattleController : public Nuvio::StaticInstance<BattleController>, public PuzzleBoardHost {
public:
    using BattleState = Korvane::BattleState;

    static constexpr float ReadyTime = 1.6f;    // the ready overlay: "ready", then "go"
    static constexpr float RebirthDelay = 1.0f; // from Rebirth back to PlayRoom
    static constexpr float StableWait = 1.0f;   // the clear sequence's wait for a still board

    BattleController();
    ~BattleController() override;

    int CurrentRoomNumber = 0;
    std::shared_ptr<BattleInfo> battleInfo;
    std::shared_ptr<BattleSave> battleSave;
    std::optional<Balance> balanceInfo;
    std::unique_ptr<BattleExpeditionInfo> expeditionInfo;
    BattleEnemyInfo enemyInfo;
    const SpotRoom* currentRoomInfo = nullptr;
    // The board of the puzzle window (the controller's `puzzleUI` board); null: no board (tests).
    PuzzleBoard* board = nullptr;
    PartyStats partyStats;
    BattleItems items{*this}; // the item slots, item use and the loot's balance per room

    // Hooks the layers above install (null: the headless defaults written beside each).
    std::function<bool()> isPuzzleBusy;               // null: the board's own IsBusy
    std::function<IBattleAreaMap*()> openAreaMap;     // null: rooms follow the room table
    std::function<void(bool canRebirth)> openFailWindow; // null: nothing opens
    std::function<void()> closeFailWindow;               // a rebirth takes the fail window down
    // The room-clear screen; null: back to the map, or SpotClear after the last room.
    std::function<void(RoomType roomType, bool hasNext)> openClearWindow;
    // The event, shop and bonfire windows; null: the room passes through its own skip.
    std::function<bool(RoomType roomType)> openRoomWindow;
    std::function<void(const std::string& textKey)> showPopup; // a popup by text key
    std::function<void()> onLeave;                  // the way back to the village
    // Raised as the expedition is being left, while its party, enemy and loot are still there
    // (the run history reads how it ended).
    Engine::Event<> OnLeaving;
    // The expedition could not go on: its data was broken (set until the next one is entered).
    bool LeftForBrokenData() const { return _leftForBrokenData; }
    // The monster book and missions above: an enemy met (its room started) and an enemy killed
    // (perfect when no attack went off uncancelled and no hit reached HP).
    std::function<void(int npcId)> onEnemyMet;
    std::function<void(int npcId, bool perfect, float size)> onEnemyKilled;
    // The fight's screen (board, HUD, stage; BattleScreen): opened when an expedition is entered
    // without a board of its own, closed when it is left. Null: no screen (tests, headless runs).
    std::function<PuzzleBoard*()> openBattleScreen;
    std::function<void()> closeBattleScreen;

    // An expedition runs (a spot is set); the board sandbox and the host tests mark play without one.
    bool NowPlaying() const override { return battleInfo != nullptr || _nowPlaying; }
    void SetNowPlaying(bool playing) { _nowPlaying = playing; }
    const std::vector<BlockSave>* ResumeBlocks() const override;

    // Starts an expedition; battleSave is null for a new one. Seeds the rules stream with seed
    // (the millisecond part of the clock when none is given).
    void EnterBattle(std::shared_ptr<BattleInfo> battle, std::shared_ptr<BattleSave> battleSave,
                     std::optional<std::uint64_t> seed = std::nullopt);
    // Starts the next room, number CurrentRoomNumber + 1.
    void StartRoom(RoomType roomType);
    void SpawnEnemy();
    void SpawnEliteEnemy();
    void Pause(bool pause);
    void LeaveBattle();
    void SetGameState(BattleState newState);
    // The fail window's rebirth; once per room.
    bool CanRebirth() const;
    void ChooseRebirth();

    void EarnedBlock(PuzzleBlockType blockType, int count);
    const std::map<PuzzleBlockType, int>& GetEarnedBlock() const { return _earnedBlockResources; }
    void ClearEarnedBlock() { _earnedBlockResources.clear(); }
    bool IsUsedEventRoom(EventRoomType type) const;
    void AddToUsedEventRoom(EventRoomType type);
    int GetCurrentStageID() const;

    IBattleAreaMap* AreaMap() const { return _areaMap; }
    Nuvio::TimerBase* RoomTimer() const { return _timer; }
    int RemainTurn() const { return _remainTurn; }
    float ReadyLeft() const { return _readyLeft; }
    float ChestTimeLeft() const;
    const std::string& RoomCaption() const { return _roomCaption; }
    bool TurnLimitShown() const { return _turnLimitShown; }
    bool TimeLimitShown() const { return _timeLimitShown; }

    void Update() override;

private:
    void _StartRoom(int roomNumber, RoomType roomType);
    bool BuildRoom(RoomType roomType);
    void SkipBrokenRoom();
    void RunEnterAction(BattleState previous, BattleState next);
    void EnterMap(BattleState previous);
    void EnterReady();
    void EnterPlayRoom();
    void EndRoom(BattleState next);
    void EnterGameOver();
    void EnterRebirth();
    void ReleaseRoomTimer();
    void _OnTImeEnd();
    void _OnTimeUpdateChest(float remainTime, float playTime);
    void _OnTurnUpdate();
    void StepClearSequence(float dt);
    void FinishClearSequence();
    bool HasNextRoom() const;
    void EndExpeditionWithPopup(const std::string& reason);
    void WireBoard();
    // What the board does that the battle answers: a deadlock shuffle pauses the enemy, and the
    // member of a cursed kind shows it (locked) until the curse ends.
    void FollowBoard();

    IBattleAreaMap* _areaMap = nullptr;
    int _replayedRoom = -1; // the room number a resume record re-enters
    bool _nowPlaying = false;
    bool _leftForBrokenData = false;
    Nuvio::TimerBase* _timer = nullptr;
    int _remainTurn = -1;
    Engine::Subscription _turnSubscription;
    std::map<PuzzleBlockType, int> _earnedBlockResources;
    std::deque<BattleState> _pendingStates;
    bool _changingState = false;
    bool _brokenRoom = false;
    bool _passThrough = false; // the room skips itself on the next frame
    bool _skipOnPlay = false;  // the pass-through has entered PlayRoom: skip now
    float _readyLeft = -1.0f;
    float _rebirthLeft = -1.0f;
    float _clearWait = -1.0f;    // the clear sequence's 1 s wait, -1: not running
    bool _clearWithEnemy = false;
    bool _noticedStable = false;
    std::string _roomCaption;
    bool _turnLimitShown = false;
    bool _boardShuffling = false;
    bool _screenBoard = false; // the board came with the screen and goes with it
    unsigned _cursedKinds = 0; // bit per base kind
    bool _timeLimitShown = false;
};

} // namespace Korvane
