/*
 * Plays one expedition to a chosen spot without a person, pressing what the screen offers and
 * printing what the records hold at each stage. Update drives it frame by frame: it follows the
 * current BattleController, keeps the board on auto play and calls Act at intervals to answer
 * windows, choose nodes and enter or leave the spot. State changes of the battle arrive through
 * OnBattleState, which prints them. _lastChange ties these together: if no step renews it for
 * StuckFrames frames, the run ends as failed. Finish is the one way to a successful status.
 */
#include "ExpeditionPilot.h"

#include <cstdio>

#include "battle/BattleController.h"
#include "battle/BattleResumeStore.h"
#include "engine/Application.h"
#include "engine/EnumNames.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/World.h"
#include "engine/ui/InputField.h"
#include "expedition/AreaMap.h"
#include "expedition/AreaUI.h"
#include "expedition/BattleEventRoom.h"
#include "expedition/WorldMapSpotEntry.h"
#include "framework/ui/PopupUI.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UIProbe.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "save/GameSave.h"
#include "save/UserPlayData.h"
#include "shell/BattleResumeQuestion.h"
#include "shell/ShellPopups.h"

using Korvane::BattleController;
using Korvane::BattleState;

namespace {

// Writes id:count pairs, leaving out zero counts: 2 of item 3 and 0 of item 7 give "3:2". Nothing
// to list gives "-", so the printed line keeps a word in that place.
std::string Items(const Korvane::Inventory& inventory) {
    std::string text;
    for (const auto& [id, count] : inventory.items)
        if (count != 0) {
            if (!text.empty()) text += ' ';
            text += std::to_string(id);
            text += ':';
            text += std::to_string(static_cast<int>(count));
        }
    return text.empty() ? "-" : text;
}

// A widget that cannot be found counts as hidden.
bool Shown(const std::string& widget) {
    const Engine::Widget* w = Nuvio::UIProbe::Find(widget);
    return w && w->IsVisible();
}

// Presses the first of the widgets that is shown.
bool ClickFirst(std::initializer_list<const char*> widgets) {
    // The order of the names is the order of preference. The first one shown decides the result,
    // so a failed click on it does not fall through to the next.
    for (const char* name : widgets)
        if (Shown(name)) return Nuvio::UIProbe::Click(name);
    return false;
}

} // namespace

ExpeditionPilot* ExpeditionPilot::Start(int spotId, std::uint64_t seed) {
    auto* pilot = Engine::World::Instance().Create<ExpeditionPilot>(spotId, seed);
    Engine::World::Instance().MarkPersistent(pilot);
    return pilot;
}

int ExpeditionPilot::ExitStatus() { return _status; }

// The status starts as failure, so a run that ends without reaching Finish does not pass for a
// success.
ExpeditionPilot::ExpeditionPilot(int spotId, std::uint64_t seed) : _spotId(spotId), _seed(seed) { _status = 1; }

void ExpeditionPilot::Print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout); // a kill may come at any moment: what was printed is what happened
}

std::string ExpeditionPilot::PlayerLine() {
    const Korvane::UserPlayData* player = Korvane::GameSave::CurrentPlayData.get();
    if (!player) return "no profile";
    unsigned meets = 0, kills = 0;
    for (const auto& [id, record] : player->monsterBook.monsterRecord) {
        meets += record.meet;
        // Kills and perfect kills are separate counters in the record; the printed figure is their
        // sum.
        kills += record.kill + record.perfectKill;
    }
    return Engine::TextFormat::Of("day {0}, inventory {1}, book {2} met {3} killed", static_cast<unsigned>(player->playDate),
                                  Items(player->inventory), meets, kills);
}

std::string ExpeditionPilot::RecordLine() {
    const BattleController* battle = BattleController::Instance;
    // Describes the save held by the running battle, whereas the start line in Act reads the
    // record back from the store.
    const Korvane::BattleSave* save = battle && battle->NowPlaying() ? battle->battleSave.get() : nullptr;
    if (!save) return "none";
    return Engine::TextFormat::Of("room {0} {1}, day {2}, loot {3}", save->roomNumber, save->lastSelectedArea == -1 ? "map" : "start",
                                  save->startPlayDate, Items(save->battleInventory));
}

void ExpeditionPilot::Finish(int status, const std::string& why) {
    // The first call wins: a later one can neither change the status nor print a second reason.
    if (_done) return;
    _done = true;
    _status = status;
    Print(why);
    Engine::Application::Quit();
}

void ExpeditionPilot::Update() {
    if (_done) return;
    ++_frame;
    // Comparing pointers subscribes once per controller, and again when Instance points to another
    // one.
    if (BattleController* battle = BattleController::Instance; battle && battle != _followed) {
        _followed = battle;
        _stateSub = battle->OnBattleStateChange.SubscribeScoped(
            [this](BattleState previous, BattleState next) { OnBattleState(previous, next); });
    }
    PlayBoard();
    if (_frame % ActEvery == 0) Act();
    // Moves on the board do not renew _lastChange, so a single fight has to bring a battle state
    // change, an answered window or an event pick within StuckFrames.
    if (_frame - _lastChange > StuckFrames)
        Finish(1, "stuck: nothing changed for " + std::to_string(StuckFrames) + " frames in " + Nuvio::UIProbe::TopWindowName());
}

void ExpeditionPilot::OnBattleState(BattleState previous, BattleState next) {
    _lastChange = _frame;
    BattleController* battle = BattleController::Instance;
    // Both lines come after the record was written (the state's own action writes it).
    if (next == BattleState::Ready)
        Print(Engine::TextFormat::Of("room {0} {1}: {2}", battle->CurrentRoomNumber, Engine::EnumToString(battle->CurrentRoomType),
                                     RecordLine()));
    // Reaching the map from WaitLoad means the expedition has just been loaded, which the next
    // branch reports; from other states it is a return to the map between rooms.
    if (next == BattleState::Map && previous != BattleState::WaitLoad) Print("map: " + RecordLine());
    if (next == BattleState::Map && previous == BattleState::WaitLoad) {
        // From here on, being in the village means the expedition is over; Act relies on this.
        _entered = true;
        Print(Engine::TextFormat::Of("expedition: spot {0}, {1}, {2}", battle->battleSave ? battle->battleSave->spotID : 0,
                                     battle->IsLoadedBattle ? "resumed" : "new", RecordLine()));
    }
    if (next == BattleState::GameOver) Print("game over in room " + std::to_string(battle->CurrentRoomNumber));
    if (next == BattleState::SpotClear) Print("spot clear");
    // Leaving: the loot about to be handed over.
    if (next == BattleState::Initialized && battle->battleSave) Print("leaving: loot " + Items(battle->battleSave->battleInventory));
}

void ExpeditionPilot::PlayBoard() {
    BattleController* battle = BattleController::Instance;
    Korvane::PuzzleBoard* board = battle ? battle->board : nullptr;
    if (!board || !battle->NowPlaying()) return;
    // Checked each frame, so auto play is switched on again if it was turned off in the meantime.
    if (!board->NowAutoPlaying()) board->AutoPlay();
    // An event or the shop asks for a block: the first one offered.
    if (board->IsEventMode() && _frame % ActEvery == 0)
        for (Korvane::PuzzleBlock* block : board->Grid())
            if (block && block->IsSelected()) {
                board->OnSelectEventBlock(block);
                _lastChange = _frame;
                // One block is enough, and stopping here avoids walking the grid further after the
                // board has reacted to the pick.
                break;
            }
}

void ExpeditionPilot::ChooseNode() {
    auto* area = Nuvio::UIManager::Instance ? Nuvio::UIManager::Instance->GetUI<Korvane::AreaUI>() : nullptr;
    BattleController* battle = BattleController::Instance;
    if (!area || !area->IsShowing() || !battle || battle->CurBattleState != BattleState::Map) return;
    const auto choices = area->Map().SelectableSpots();
    if (choices.empty()) return;
    // From the seed and the room number only, so a resumed run takes the route the first one took.
    Engine::Random pick(_seed * 1000003u + static_cast<std::uint64_t>(battle->CurrentRoomNumber));
    // Seed 2 in room 4 seeds the generator with 2000010. The result is used directly as an index,
    // so Range must leave out its upper bound. A refused selection does not count as progress.
    if (choices[static_cast<size_t>(pick.Range(0, static_cast<int>(choices.size())))]->OnSelectSpot()) _lastChange = _frame;
}

// Does at most one thing per call, in order of urgency: an open window comes before the room or
// map behind it, and the village comes last.
void ExpeditionPilot::Act() {
    BattleController* battle = BattleController::Instance;
    if (!_started && Korvane::GameSave::CurrentPlayData && battle) {
        // The profile is open: what the store held at this start.
        _started = true;
        const auto record = Korvane::BattleResumeStore::Load();
        Print("start: " + PlayerLine() + ", record " +
              (record ? Engine::TextFormat::Of("room {0} {1}, day {2}, loot {3}", record->roomNumber,
                                               record->lastSelectedArea == -1 ? "map" : "start", record->startPlayDate,
                                               Items(record->battleInventory))
                      : std::string("none")));
    }
    const std::string window = Nuvio::UIProbe::TopWindowName();
    // After a press the method returns, so the next step is decided on a later call, from the
    // screen as it is then.
    if (AnswerWindow(window)) {
        _lastChange = _frame;
        return;
    }
    if (!battle) return;
    if (battle->NowPlaying()) {
        ChooseNode();
        if (auto* room = Korvane::BattleEventRoom::Current(); room && room->Running()) {
            // Choices come before the next button, and the first choice is taken each time, which
            // keeps the route through an event repeatable.
            if (!room->choices.empty()) room->OnSelect(room->choices.front().first);
            else if (room->showNext) room->OnClickNext();
        }
        return;
    }
    // In the village: the expedition was played and paid, or it is yet to begin.
    if (window != "VillageUI" || !Korvane::GameSave::CurrentPlayData) return;
    // The village is seen both before and after the expedition; _entered tells the two apart.
    if (_entered) {
        Finish(0, "left: " + PlayerLine());
        return;
    }
    // A refused entry is tried again at the next Act and does not renew _lastChange, so repeated
    // refusals end in the stuck check.
    if (Korvane::WorldMapSpotEntry::Enter(_spotId)) _lastChange = _frame;
}

// True means a press was accepted. False covers a window it does not handle, such as VillageUI, as
// well as a button that is not shown, and lets Act go on.
bool ExpeditionPilot::AnswerWindow(const std::string& window) {
    if (window == "PopupUI") {
        auto* popup = Nuvio::UIManager::Instance->GetUI<Nuvio::PopupUI>();
        // The popup window is shared by different questions, so the resume question is recognised
        // by its text. It needs YesButton, which the general popup answer does not try.
        const bool resume = popup && popup->textDesc &&
                            popup->textDesc->GetText() == Korvane::ShellPopups::Text(Korvane::BattleResumeQuestion::ContinueKey);
        if (resume) {
            Print("resume question: yes");
            return ClickFirst({"YesButton"});
        }
        return ClickFirst({"OKButton", "CancelButton", "NoButton"});
    }
    if (window == "TitleUI") {
        if (Shown("StartButton")) return Nuvio::UIProbe::Click("StartButton");
        if (auto* field = dynamic_cast<Engine::InputField*>(Nuvio::UIProbe::Find("inputField")); field && Shown("CreateButton")) {
            // The name has to be in the field before the create button is pressed.
            field->SetText("Pilot");
            return Nuvio::UIProbe::Click("CreateButton");
        }
        return false;
    }
    if (window == "TutorialUI") return ClickFirst({"TutorialButton"});
    if (window == "BattleFailUI") return ClickFirst({"RebirthButton", "VillageButton"});
    // Skipping the pick is tried before the exits, so a pick on offer is turned down first and the
    // exit follows on a later call.
    if (window == "BattleClearUI") return ClickFirst({"PickSkipButton", "RoomExitButton", "SpotExitButton"});
    if (window == "BattleShopUI") return ClickFirst({"ButtonExit", "ExitButton"});
    if (window == "DoubleRewardUI") return ClickFirst({"CollectButton"});
    if (window == "EndingUI") return ClickFirst({"ReturnButton"});
    return false;
}
