#include "expedition/BattleEventRoom.h"

#include "battle/BattleController.h"
#include "battle/EnemyBase.h"
#include "battle/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "expedition/EventRoomChooser.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

BattleEventRoom& BattleEventRoom::Install(BattleController& battle) {
    static BattleEventRoom room;
    room._battle = &battle;
    _current = &room;
    battle.openRoomWindow = [](RoomType roomType) { return _current && _current->Open(roomType); };
    // Event items go to the HUD's slots, rewards through the same draw as a room clear.
    room.addSlotItem = [&battle](ItemBlockType itemType) { return battle.items.itemSlot.AddItem(itemType); };
    room.giveRewards = [&battle](int rewardID) { return battle.items.GiveRewards(rewardID); };
    // A party that falls while a script runs (the stamina drains as it is read) and goes home
    // takes the script with it: its window must not stay open over the village.
    room._leaveSub = battle.OnBattleStateChange.SubscribeScoped([](BattleState, BattleState next) {
        if (next == BattleState::Initialized && _current && _current->_graph) {
            _current->_graph.reset();
            _current->Changed();
        }
    });
    return room;
}

bool BattleEventRoom::Open(RoomType roomType) {
    if (!_battle || !_battle->battleSave) return false;
    const int spot = _battle->battleInfo ? _battle->battleInfo->spotData.id : 0;
    const std::string path = EventRoomChooser::ChooseScript(roomType, *_battle->battleSave, spot, _battle->IsLoadedBattle,
                                                            Engine::Random::Rules());
    if (path.empty()) return false;
    Engine::Log::InfoF("이벤트 방: {0}", path);
    std::vector<std::string> problems;
    _graph = EventGraph::Load(path, problems);
    for (const auto& p : problems) Engine::Log::Error(p);
    if (!_graph) return false;
    title.clear();
    text.clear();
    question.clear();
    choices.clear();
    boardCover = true;
    // The window is open: the room is played (timers run, stamina drains) while the script runs.
    _battle->SetGameState(BattleState::PlayRoom);
    _graph->StartEvent(*this);
    Changed();
    return true;
}

void BattleEventRoom::OnClickNext() {
    if (Running()) _graph->Next();
    Changed();
}

void BattleEventRoom::OnSelect(const std::string& choiceName) {
    if (Running()) _graph->Select(choiceName);
    Changed();
}

void BattleEventRoom::Close() {
    if (Running()) _graph->Close();
    Changed();
}

void BattleEventRoom::Changed() {
    if (onChanged) onChanged(*this);
}

void BattleEventRoom::SetTitle(const std::string& t) { title = t; }

// The script also moves on by itself (a block picked on the board goes on to its result), so
// every change of what the window shows is passed on at once: a window that waited for the next
// button press to redraw kept its Next button hidden after a pick, and the room never ended.
void BattleEventRoom::SetTextScript(const std::string& script, bool showNextButton) {
    text = script;
    showNext = showNextButton;
    question.clear();
    choices.clear();
    Changed();
}

void BattleEventRoom::SetSelections(const std::string& q, const std::vector<std::pair<std::string, std::string>>& c) {
    question = q;
    choices = c;
    text.clear();
    showNext = false;
    Changed();
}

void BattleEventRoom::ShowBoardCover(bool show) {
    boardCover = show;
    Changed();
}

void BattleEventRoom::ClearRoom() {
    if (_battle && _battle->CurBattleState == BattleState::PlayRoom) _battle->SetGameState(BattleState::ClearRoom);
}

void BattleEventRoom::StartFight() {
    if (!_battle) return;
    // The room becomes a fight with its own enemy; it then ends as a fight does.
    _battle->SpawnEnemy();
    EnemyBase* enemy = _battle->enemyInfo.EnemyAvatar;
    if (!enemy) {
        Engine::Log::Error("이벤트 전투의 적을 만들 수 없어 방을 마칩니다.");
        ClearRoom();
        return;
    }
    if (PlayerManager::Instance) PlayerManager::Instance->ShowExpedition(true, RoomType::Battle, {});
    _battle->eventFight = true;
    enemy->OnBattleStart();
}

void BattleEventRoom::OpenShop() {
    if (openShop && openShop()) return;
    Engine::Log::Warning("상점 창이 없어 방을 마칩니다.");
    ClearRoom();
}

PuzzleBoard* BattleEventRoom::Board() { return _battle ? _battle->board : nullptr; }

BattleExpeditionInfo* BattleEventRoom::Party() { return _battle ? _battle->expeditionInfo.get() : nullptr; }

bool BattleEventRoom::AddSlotItem(ItemBlockType itemType) { return addSlotItem && addSlotItem(itemType); }

std::vector<std::pair<std::string, int>> BattleEventRoom::GiveRewards(int rewardID) {
    if (giveRewards) return giveRewards(rewardID);
    Engine::Log::Warning("이벤트 보상을 받을 곳이 없습니다: " + std::to_string(rewardID));
    return {};
}

void BattleEventRoom::Cleanse() {
    if (cleanse) cleanse();
}

Engine::Random& BattleEventRoom::Random() { return Engine::Random::Rules(); }

} // namespace Korvane
