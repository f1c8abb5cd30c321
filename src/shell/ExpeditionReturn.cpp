#include "shell/ExpeditionReturn.h"

#include "battle/BattleClearUI.h"
#include "battle/BattleController.h"
#include "battle/LootHandOver.h"
#include "engine/services/Analytics.h"
#include "expedition/EndingUI.h"
#include "save/GameSave.h"
#include "save/ProfileInfo.h"
#include "save/UserPlayData.h"
#include "shell/DoubleRewardUI.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

ExpeditionReturn::ExpeditionReturn(BattleController& battle, Engine::IRewardedVideo* video)
    : clearFlow(battle), _battle(battle), _video(video) {
    battle.openClearWindow = [this](RoomType roomType, bool hasNext) {
        clearFlow.ShowRoomClear(roomType, hasNext);
        if (autoExitRoomClear || !Nuvio::UIManager::Instance) clearFlow.OnClickRewardExit(); // the last room goes on to the spot clear
        else OpenClearWindow();
    };
    // The spot clear's exit leaves; after the first clear of the last spot the ending follows.
    clearFlow.onSpotClearClosed = [this](bool) { _battle.LeaveBattle(); };
    clearFlow.openEnding = [] {
        if (Nuvio::UIManager::Instance) Nuvio::UIManager::Instance->ShowUI<EndingUI>();
    };
    battle.onLeave = [this] { OnLeave(); };
    _stateSub = battle.OnBattleStateChange.SubscribeScoped([this](BattleState previous, BattleState next) {
        // A fresh expedition is stamped with the day it began (the hand-over's paid mark).
        if (previous == BattleState::WaitLoad && next == BattleState::Map && GameSave::CurrentPlayData &&
            _battle.battleSave && _battle.battleSave->startPlayDate == 0)
            LootHandOver::Stamp(*_battle.battleSave, *GameSave::CurrentPlayData);
        // A last room without a clear screen reaches the spot clear directly.
        if (next == BattleState::SpotClear && !clearFlow.ShowingSpotClear()) {
            clearFlow.ShowSpotClear();
            if (!autoExitRoomClear && Nuvio::UIManager::Instance) OpenClearWindow();
        }
    });
}

void ExpeditionReturn::OpenClearWindow() {
    if (!clearFlow.IsOpen() || Nuvio::UIManager::Instance->GetUI<BattleClearUI>()) return;
    if (auto* window = Nuvio::UIManager::Instance->ShowUI<BattleClearUI>()) window->Bind(clearFlow, _battle);
}

void ExpeditionReturn::OnLeave() {
    std::shared_ptr<BattleSave> record = _battle.battleSave;
    UserPlayData* player = GameSave::CurrentPlayData.get();
    if (!record || !player) return;
    LootHandOver handOver;
    handOver.countPlayDay = [] { Engine::Analytics::Instance().LogEvent("play_day"); };
    handOver.clearResumeRecord = [] {
        if (ProfileInfo* profile = GameSave::CurrentUserProfile()) GameSave::DeleteLocalSave(profile->GetBattleDataFileName());
    };
    // The day is counted even when nothing came back; only a non-empty loot offers the double.
    BattleInventory paid;
    if (handOver.HandOver(*record, *player, &paid) != LootHandOver::Outcome::Paid || paid.IsEmpty()) return;
    doubleReward.Open(paid, player->inventory, _video);
    if (openDoubleRewardWindow) {
        openDoubleRewardWindow(doubleReward);
    } else if (Nuvio::UIManager::Instance) {
        if (auto* window = Nuvio::UIManager::Instance->ShowUI<DoubleRewardUI>()) window->Bind(doubleReward);
    }
}

} // namespace Korvane
