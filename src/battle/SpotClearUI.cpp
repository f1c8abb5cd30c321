/*
 * Plays a growing burst, then reveals the spot's totals. Show restarts the clock and fills in the
 * loot and texts straight away; Apply keeps the title, totals and exit hidden until EffectDone.
 * Update and FinishEffect only move the clock and call Apply again.
 */
#include "battle/SpotClearUI.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Korvane {

void SpotClearUI::Bind(Nuvio::BaseUI& window) {
    _effect = window.FindByName("SpotEffect");
    _title = window.FindByName("textSpotTitle");
    _totals = window.FindByName("SpotTotals");
    _exit = window.FindByName("SpotExitButton");
    _rooms = window.FindByName<Engine::Text>("textSpotRooms");
    _lootText = window.FindByName<Engine::Text>("textSpotLoot");
    _loot.Bind(window, window.FindByName("spotLoot"), "RewardCard");
}

void SpotClearUI::Show(const BattleController& battle) {
    _clock = 0.0f;
    std::vector<BaseItem> loot;
    long long total = 0;
    if (battle.battleSave)
        for (const auto& [itemID, count] : battle.battleSave->battleInventory.items) {
            loot.push_back({itemID, static_cast<int>(count)});
            total += count;
        }
    _loot.SetItems(loot);
    // All cards are revealed at once; there is no stepwise reveal here.
    _loot.Reveal(_loot.Count());
    if (_rooms) _rooms->SetLocalKey("ClearScreens/Spot_Rooms", {battle.CurrentRoomNumber});
    // The sum is kept in 64 bits and capped at the largest int, which is what the text receives.
    if (_lootText) _lootText->SetLocalKey("ClearScreens/Spot_Loot", {static_cast<int>(std::min<long long>(total, 2147483647))});
    Apply();
}

void SpotClearUI::Update(float dt) {
    if (EffectDone()) return;
    _clock += dt;
    Apply();
}

void SpotClearUI::FinishEffect() {
    _clock = std::max(_clock, effectTime);
    Apply();
}

void SpotClearUI::Apply() {
    const bool done = EffectDone();
    if (_effect) {
        // The scale runs from 0.4 through 0.7 at half time to 1.0. The 0.01 floor avoids dividing
        // by zero when effectTime is 0.
        _effect->Show(true);
        // The burst grows over the effect and settles behind the title.
        const float t = std::min(1.0f, _clock / std::max(effectTime, 0.01f));
        const float scale = 0.4f + 0.6f * t;
        _effect->localScale = {scale, scale};
    }
    for (Engine::Widget* w : {_title, _totals, _exit})
        if (w) w->Show(done);
}

} // namespace Korvane
