/*
 * Draws the current event room and turns taps into calls on it. Follow hooks the room's change
 * signal, so a change opens, redraws or closes the window, and Refresh rewrites the widgets from
 * the room's fields. Taps go the other way, through BattleEventRoom::Current(). The window keeps
 * no copy of the script's state.
 */
#include "expedition/BattleEventUI.h"

#include <string>

#include "battle/BattleController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "expedition/BattleEventRoom.h"
#include "framework/ui/UIManager.h"

namespace Korvane {

namespace {
std::string ChoiceName(int i) { return "Choice" + std::to_string(i); }
} // namespace

// The window is looked up at each change instead of captured, so the hook holds no pointer that
// could outlive it.
void BattleEventUI::Follow(BattleEventRoom& room) {
    room.onChanged = [](BattleEventRoom& r) {
        auto* ui = Nuvio::UIManager::Instance;
        if (!ui) return;
        auto* window = ui->GetUI<BattleEventUI>();
        if (!r.Running()) {
            if (window) ui->CloseUI(window);
            return;
        }
        if (!window) window = ui->ShowUI<BattleEventUI>();
        if (window) window->Refresh(r);
    };
}

void BattleEventUI::OnLayoutLoaded() {
    if (auto* next = FindByName<Engine::Button>("NextButton"))
        next->onClick.Subscribe([] {
            if (auto* room = BattleEventRoom::Current()) room->OnClickNext();
        });
    for (int i = 0; i < ChoiceButtons; ++i)
        if (auto* button = FindByName<Engine::Button>(ChoiceName(i)))
            button->onClick.Subscribe([i] {
                auto* room = BattleEventRoom::Current();
                // The buttons are wired once for all slots while the choices change from node to
                // node, so the index is checked at tap time: with two choices, slot 2 answers
                // nothing.
                if (room && i < static_cast<int>(room->choices.size())) room->OnSelect(room->choices[static_cast<size_t>(i)].first);
            });
}

bool BattleEventUI::OnBackButton() {
    if (auto* room = BattleEventRoom::Current()) room->Close();
    return true;
}

void BattleEventUI::Refresh(const BattleEventRoom& room) {
    // A pending choice takes over the window: the question replaces the text, and Next is hidden
    // even if showNext is set.
    const bool asking = !room.choices.empty();
    if (auto* title = FindByName<Engine::Text>("textTitle")) title->SetText(room.title);
    if (auto* script = FindByName<Engine::Text>("textScript")) script->SetText(asking ? room.question : room.text);
    if (auto* next = FindByName<Engine::Widget>("NextButton")) next->Show(!asking && room.showNext);
    if (auto* selector = FindByName<Engine::Widget>("eventSelector")) selector->Show(asking);
    for (int i = 0; i < ChoiceButtons; ++i) {
        auto* button = FindByName<Engine::Widget>(ChoiceName(i));
        if (!button) continue;
        const bool used = i < static_cast<int>(room.choices.size());
        button->Show(used);
        if (auto* label = button->FindByName<Engine::Text>("Label"); label && used)
            label->SetText(room.choices[static_cast<size_t>(i)].second);
    }
    if (auto* cover = FindByName<Engine::Widget>("objectPuzzleLock")) cover->Show(room.boardCover);
    if (auto* picture = FindByName<Engine::Image>("imageScene")) {
        const RoomType kind = BattleController::Instance ? BattleController::Instance->CurrentRoomType : RoomType::Event;
        // Room kinds other than bonfire and shop, and a missing battle, get the event picture.
        picture->image = kind == RoomType::Bonfire ? "Art/Map/Room_Bonfire" : kind == RoomType::Shop ? "Art/Map/Room_Shop" : "Art/Map/Room_Event";
    }
}

} // namespace Korvane
