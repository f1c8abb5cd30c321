/*
 * Shows a room's rewards on a clock. ClearUI fills the panel from the flow's rewards and shows
 * either the pick hint or the cards. PlayReward works out when each row and the exit appear, and
 * ApplyClock derives the whole visible state from the current time. Update advances that time, and
 * FinishReveal jumps it to the end. Bind must come first, since ClearUI and PlayReward do nothing
 * without a flow.
 */
#include "battle/RoomClearUI.h"

#include "battle/BattleClearFlow.h"
#include "data/NpcListData.h"
#include "engine/EnumNames.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"

namespace Korvane {

// A widget the window lacks may stay null; the code below tests each pointer before use.
void RoomClearUI::Bind(Nuvio::BaseUI& window, BattleClearFlow& flow) {
    _flow = &flow;
    _pickHint = window.FindByName("PickHint");
    _cards = window.FindByName("RoomCards");
    _exit = window.FindByName("RoomExitButton");
    _enhanced = window.FindByName("Enhanced");
    _enhancedText = window.FindByName<Engine::Text>("textEnhanced");
    _enemyName = window.FindByName<Engine::Text>("textEnemyName");
    _enemyImage = window.FindByName<Engine::Image>("imageEnemy");
    _collectedRow = window.FindByName("CollectedRow");
    _commonRow = window.FindByName("CommonRow");
    _rareRow = window.FindByName("RareRow");
    _nothing = window.FindByName("textNothing");
    _collected.Bind(window, window.FindByName("collectedResources"), "RewardCard");
    _common.Bind(window, window.FindByName("commonRewards"), "RewardCard");
    _rare.Bind(window, window.FindByName("rareRewards"), "RewardCard");
}

void RoomClearUI::ClearUI() {
    if (!_flow) return;
    const RoomClearRewards& rewards = _flow->Rewards();
    // Reset before PlayReward can run below, which returns at once while this is still set from an
    // earlier room.
    _played = false;
    _clock = 0.0f;
    const NpcData* npc = NpcListData::LoadedData && rewards.enemyNpcId ? NpcListData::LoadedData->GetNpcData(rewards.enemyNpcId) : nullptr;
    if (_enemyImage) {
        _enemyImage->image = rewards.enemyArt;
        _enemyImage->Show(!rewards.enemyArt.empty());
    }
    if (_enemyName) {
        if (npc) _enemyName->SetLocalKey(npc->name.Key());
        else _enemyName->SetText("");
    }
    // The cards are built before the reveal starts because PlayReward computes its times from
    // their counts.
    _collected.SetItems(rewards.collectedResources);
    _common.SetItems(rewards.commonRewards);
    // The rare widget holds one item: the first rare find (every one is already in the loot).
    _rare.SetItems(rewards.rareRewards.empty() ? std::vector<BaseItem>{} : std::vector<BaseItem>{rewards.rareRewards.front()});
    for (Engine::Widget* w : {_collectedRow, _commonRow, _rareRow, _exit, _enhanced, _nothing})
        if (w) w->Show(false);
    ShowPick(rewards.blockPick);
    if (rewards.played) PlayReward();
}

void RoomClearUI::ShowPick(bool picking) {
    if (_pickHint) _pickHint->Show(picking);
    if (_cards) _cards->Show(!picking);
}

void RoomClearUI::PlayReward() {
    if (_played || !_flow) return;
    _played = true;
    _clock = 0.0f;
    ShowPick(false);
    const RoomClearRewards& rewards = _flow->Rewards();
    // Shown before ApplyClock, which moves the rows down when this widget is active.
    if (_enhanced) _enhanced->Show(rewards.enhancedPower > 0);
    if (_enhancedText && rewards.enhancedPower > 0)
        _enhancedText->SetLocalKey("ClearScreens/Enhanced",
                                   {Engine::Localization::Get("Battle/Block_" + Engine::EnumToString(rewards.enhancedType)),
                                    rewards.enhancedPower});
    // Two collected, three common and one rare card give: common row at 0.3, rare row at 0.3 + 0.4
    // + 0.4 = 1.1, exit at 1.5. An empty row takes no time, so a room with nothing shows its exit
    // at 0.4.
    const auto rowTime = [](const RewardsUI& row) { return row.Count() ? (row.Count() + 1) * StepTime : 0.0f; };
    _commonAt = rowTime(_collected);
    _rareAt = _commonAt + rowTime(_common) + (_rare.Count() ? RareWait : 0.0f);
    _exitAt = _rareAt + ExitWait;
    ApplyClock();
}

void RoomClearUI::Update(float dt) {
    // Polling the flow starts the reveal after a block pick, as the pick itself does not call this
    // panel.
    if (!_played && _flow && _flow->Rewards().played) PlayReward();
    if (!_played || RevealDone()) return;
    _clock += dt;
    ApplyClock();
}

void RoomClearUI::FinishReveal() {
    if (!_played) return;
    // The larger value keeps a clock already past the exit time from running backwards.
    _clock = std::max(_clock, _exitAt);
    ApplyClock();
}

void RoomClearUI::ApplyClock() {
    // The small addition keeps a quotient such as 2.99999 from being cut to 2 and showing a card
    // late. Reveal clamps the surplus steps once a row is full.
    const auto steps = [this](float from) { return static_cast<int>((_clock - from) / StepTime + 1e-4f); };
    // The rows stack under the title (and the enhanced block), leaving no gap for an empty one.
    float y = _enhanced && _enhanced->ActiveSelf() ? RowsTop + EnhancedHeight : RowsTop;
    // Without the enhanced block, two filled rows sit at 282 and 486 and leave y at 690, so the
    // frame is 820 high. With no rows 282 + 130 = 412 is raised to 440.
    for (auto [row, list] : {std::pair{_collectedRow, &_collected}, std::pair{_commonRow, &_common}, std::pair{_rareRow, &_rare}}) {
        if (!row || !list->Count()) continue;
        row->localPosition.y = y;
        y += RowHeight;
    }
    // The frame fits what it holds (a room with nothing keeps room for its line), exit below.
    if (_cards) _cards->sizeDelta.y = std::max(y + ExitSpace, MinHeight);
    if (_collectedRow) _collectedRow->Show(_collected.Count() > 0);
    _collected.Reveal(steps(0.0f));
    if (_commonRow) _commonRow->Show(_common.Count() > 0 && _clock >= _commonAt);
    // Before the row's start the step count would be negative or zero, so 0 is passed outright.
    _common.Reveal(_clock >= _commonAt ? steps(_commonAt) : 0);
    if (_rareRow) _rareRow->Show(_rare.Count() > 0 && _clock >= _rareAt);
    _rare.Reveal(_clock >= _rareAt ? 1 : 0);
    if (_nothing) _nothing->Show(!_collected.Count() && !_common.Count() && !_rare.Count());
    // RevealDone uses the same clock, so the exit appears in the very call that reaches _exitAt.
    if (_exit) _exit->Show(RevealDone());
}

} // namespace Korvane
