#include "battle/BattleHudUI.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "battle/BattleController.h"
#include "battle/BattleTutorials.h"
#include "battle/ItemSlotView.h"
#include "battle/EnemyBase.h"
#include "battle/BattlePauseUI.h"
#include "battle/GuanacoSystem.h"
#include "framework/ui/UIManager.h"
#include "data/ItemBlockData.h"
#include "data/NpcListData.h"
#include "data/RoomTypeUtil.h"
#include "engine/TextFormat.h"
#include "engine/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "puzzle/PuzzleBlockUtil.h"

namespace Korvane {

// The keys a frame compares its texts with, by length first.
using namespace std::string_view_literals;

namespace {
// The whole number a figure shows (below 1 shows 0): a text is formatted again only when one of
// its numbers changes (every frame of a fight would otherwise format the same figures).
long long Shown(float value) { return value < 1.0f ? 0 : static_cast<long long>(std::floor(value)); }
// "{0:N0}" of the whole number, written straight from its digits when it is one a long long holds
// (the float of a whole number prints exactly those digits); anything else goes through the format.
std::string Whole(float value) {
    const float shown = static_cast<float>(Shown(value));
    if (shown >= 0.0f && shown < 9.2e18f) {
        std::array<char, 24> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<long long>(shown)).ptr;
        return Engine::TextFormat::GroupThousands(std::string_view(digits.data(), static_cast<size_t>(end - digits.data())));
    }
    return Engine::TextFormat::Of("{0:N0}", shown);
}
// A figure as the HUD remembers it: by its bits, so that any change at all draws it again.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
} // namespace

void BattleHudUI::OnLayoutLoaded() {
    _slotViews = {};
    if (Engine::Widget* slots = FindByName("ItemSlots")) _slotViews = ItemSlotView::Attach(*slots);
    ForgetShown();
    _topBar = FindByName("TopBar");
    _enemyName = FindByName<Engine::Text>("enemyName");
    _enemyHpText = FindByName<Engine::Text>("enemyHpText");
    _enemyHp = FindByName<Engine::ProgressBar>("enemyHp");
    _enemyShield = FindByName<Engine::ProgressBar>("enemyShield");
    _limitText = FindByName<Engine::Text>("limitText");
    _telegraph = FindByName("Telegraph");
    _attackName = FindByName<Engine::Text>("attackName");
    _attackDamage = FindByName<Engine::Text>("attackDamage");
    _attackGauge = FindByName<Engine::ProgressBar>("attackGauge");
    _cancelText = FindByName<Engine::Text>("cancelText");
    _partyHp = FindByName<Engine::ProgressBar>("partyHp");
    _partyShield = FindByName<Engine::ProgressBar>("partyShield");
    _partyHpText = FindByName<Engine::Text>("partyHpText");
    _earnedText = FindByName<Engine::Text>("earnedText");
    _readyText = FindByName<Engine::Text>("readyText");
    _roomCaption = FindByName<Engine::Text>("roomCaption");
    _roomDesc = FindByName<Engine::Text>("roomDesc");
    // The captions sit on dark plates so they read over any spot's scenery.
    _roomCaptionPlate = FindByName<Engine::Widget>("roomCaptionPlate");
    _earnedPlate = FindByName<Engine::Widget>("earnedPlate");
}

// A caption shows with its plate; a layout without the plate still shows the text alone.
void BattleHudUI::ShowWithPlate(Engine::Widget* text, Engine::Widget* plate, bool shown) {
    if (plate) plate->SetActive(shown);
    else if (text) text->SetActive(shown);
}

std::string BattleHudUI::ObjectiveText(TargetBlockModuleType type) {
    const GuanacoSystem* guanaco = GuanacoSystem::Instance;
    const TargetBlockModule* module = guanaco ? guanaco->Module(type) : nullptr;
    if (!module) return {};
    std::string text;
    for (const auto& [type, count] : module->Targets()) {
        if (count <= 0) continue;
        if (!text.empty()) text += " · ";
        if (type == PuzzleBlockType::All)
            text += Engine::TextFormat::Of(Engine::Localization::Get("Battle/AnyBlock"), count);
        else
            text += Engine::Localization::Get("Battle/Block_" + Engine::EnumToString(type)) + " ×" + std::to_string(count);
    }
    return text;
}

void BattleHudUI::ForgetShown() {
    _enemyDrawn = {};
    _partyDrawn = {};
    _limitDrawn = {};
    _earnedUp = _readyWord = _captionUp = -1;
    _nameShown = {};
    _slotsFollowed.valid = false;
    for (ItemSlotView* view : _slotViews)
        if (view) view->Forget();
}

void BattleHudUI::ShowEnemy(const EnemyBase* enemy) {
    const bool bar = enemy && enemy->hpBarVisible;
    // Nothing of the enemy's part changes while none of what it is drawn from does.
    EnemyDrawn now{true, enemy, bar};
    if (bar)
        now = {true, enemy, bar, Bits(enemy->curHP), Bits(enemy->maxHP), Bits(enemy->curShield), Bits(enemy->maxShield),
               enemy->npcId, NpcListData::LoadedData.get()};
    if (now == _enemyDrawn) return;
    _enemyDrawn = now;
    if (_topBar) {
        for (Engine::Widget* w : {static_cast<Engine::Widget*>(_enemyName), static_cast<Engine::Widget*>(_enemyHp),
                                  static_cast<Engine::Widget*>(_enemyShield), static_cast<Engine::Widget*>(_enemyHpText)})
            if (w) w->SetActive(bar);
    }
    if (!bar) return;
    // The name is looked up again only for another enemy (or another table).
    if (_enemyName && (enemy->npcId != _nameShown.npcId || NpcListData::LoadedData.get() != _nameShown.table)) {
        _nameShown = {NpcListData::LoadedData.get(), enemy->npcId};
        const NpcData* row = NpcListData::LoadedData ? NpcListData::LoadedData->GetNpcData(enemy->npcId) : nullptr;
        if (row && _enemyName->LocalKey() != row->name.Key()) _enemyName->SetLocalKey(row->name.Key());
    }
    if (_enemyHp) _enemyHp->SetValue(enemy->maxHP > 0 ? enemy->curHP / enemy->maxHP : 0.0f);
    if (_enemyShield) _enemyShield->SetValue(enemy->maxShield > 0 ? enemy->curShield / enemy->maxShield : 0.0f);
    const std::array<long long, 2> enemyShown{Shown(enemy->curHP), Shown(enemy->curShield)};
    if (_enemyHpText && enemyShown != _enemyShown) {
        _enemyShown = enemyShown;
        _enemyHpText->SetText(Whole(enemy->curHP) + (enemy->curShield >= 1 ? " +" + Whole(enemy->curShield) : ""));
    }
}

void BattleHudUI::OnOpenStart() {
    Nuvio::BaseUI::OnOpenStart();
    ForgetTelegraph();
    ForgetShown();
}

// The attack is remembered only while its telegraph is up. Once it is down the attack may be freed
// with its enemy, and the next enemy's attack built at the same address passed for the telegraph
// already asked for: whether its tutorial opened, and so the time a whole run took, hung on the
// heap's layout (the length of a path in the environment was enough to change it).
void BattleHudUI::ForgetTelegraph() { _tutorialAttack = nullptr; }

void BattleHudUI::ShowTelegraph(const BattleController& battle, const EnemyBase* enemy) {
    const StateCondition* attack = enemy ? enemy->AttackInProgress() : nullptr;
    const bool telegraphed = attack && attack->Step == AttackStep::During &&
                             (enemy->CurrentState == EnemyState::ATTACK_DURING ||
                              enemy->CurrentState == EnemyState::DEATH_ATTACK_DURING) &&
                             battle.CurBattleState == BattleState::PlayRoom;
    if (!telegraphed) ForgetTelegraph();
    if (!telegraphed && battle.CurrentRoomType == RoomType::Chest) {
        ShowChest(battle);
        return;
    }
    if (_telegraph) _telegraph->SetActive(telegraphed);
    if (!telegraphed) return;
    if (attack != _tutorialAttack) {
        // Once per telegraph: the enemy-attack tutorial, cancelable or not, when it is still unseen.
        _tutorialAttack = attack;
        BattleTutorials::OnEnemyAttackShown(attack->isCancelable);
    }
    const std::string& nameKey = attack->GetStateName();
    if (_attackName && !nameKey.empty() && _attackName->LocalKey() != nameKey) _attackName->SetLocalKey(nameKey);
    if (_attackDamage) {
        const float shown = attack->ShownDamage();
        if (shown < 0) {
            if (_attackDamage->LocalKey() != "Battle/Skill"sv) _attackDamage->SetLocalKey("Battle/Skill");
        } else if (_attackDamage->LocalKey() != "Battle/Damage"sv || Shown(shown) != _damageShown) {
            // The chest's objective clears this text, so the key is checked beside the number.
            _damageShown = Shown(shown);
            _attackDamage->SetLocalKey("Battle/Damage", {Whole(shown)});
        }
    }
    const double elapsed = Engine::Time::time - enemy->StateStartTime();
    const float left = attack->attackDuringTime > 0 ? 1.0f - static_cast<float>(elapsed) / attack->attackDuringTime : 0.0f;
    if (_attackGauge) _attackGauge->SetValue(left);
    if (_cancelText) {
        if (attack->isCancelable)
            ShowObjective("Battle/Cancelable", TargetBlockModuleType::AttackCancel);
        else if (_cancelText->LocalKey() != "Battle/NotCancelable"sv)
            _cancelText->SetLocalKey("Battle/NotCancelable");
    }
}

// The objective's blocks change only when one is matched (or the language does): the line is
// built again then, not every frame of the telegraph.
void BattleHudUI::ShowObjective(std::string_view key, TargetBlockModuleType type) {
    const GuanacoSystem* guanaco = GuanacoSystem::Instance;
    const TargetBlockModule* module = guanaco ? guanaco->Module(type) : nullptr;
    static const std::map<PuzzleBlockType, int> none;
    const std::map<PuzzleBlockType, int>& targets = module ? module->Targets() : none;
    Objective& shown = _objectiveShown;
    const bool same = shown.valid && shown.type == type && shown.hasModule == (module != nullptr) &&
                      shown.revision == Engine::Localization::Revision() && shown.Holds(targets) &&
                      _cancelText->LocalKey() == key;
    if (same) return;
    shown = {true, type, module != nullptr, Engine::Localization::Revision(), {targets.begin(), targets.end()}};
    _cancelText->SetLocalKey(std::string(key), {ObjectiveText(type)});
}

bool BattleHudUI::Objective::Holds(const std::map<PuzzleBlockType, int>& now) const {
    if (targets.size() != now.size()) return false;
    auto kept = targets.begin();
    for (const auto& [type, count] : now) {
        if (kept->first != type || kept->second != count) return false;
        ++kept;
    }
    return true;
}

void BattleHudUI::ShowChest(const BattleController& battle) {
    // A chest room's objective takes the telegraph's place: the blocks it asks for and the time left.
    const bool shown = battle.CurBattleState == BattleState::PlayRoom || battle.CurBattleState == BattleState::Ready;
    if (_telegraph) _telegraph->SetActive(shown);
    if (!shown) return;
    if (_attackName && _attackName->LocalKey() != "Room/Chest_Name"sv) _attackName->SetLocalKey("Room/Chest_Name");
    if (_attackDamage && (!_attackDamage->LocalKey().empty() || !_attackDamage->GetText().empty())) _attackDamage->SetText("");
    const float total = battle.balanceInfo ? battle.balanceInfo->chestTime : 0.0f;
    if (_attackGauge) _attackGauge->SetValue(total > 0 && battle.ChestTimeLeft() >= 0 ? battle.ChestTimeLeft() / total : 1.0f);
    if (_cancelText) ShowObjective("Battle/ChestObjective", TargetBlockModuleType::Chest);
}

void BattleHudUI::ShowLimits(const BattleController& battle) {
    if (!_limitText) return;
    // The line is set again only when the kind of limit or its whole number changes.
    LimitDrawn now{0, 0};
    const bool seconds = battle.TimeLimitShown() && battle.ChestTimeLeft() >= 0;
    if (seconds) now = {1, Shown(std::ceil(battle.ChestTimeLeft()))};
    else if (battle.TurnLimitShown() && battle.RemainTurn() >= 0) now = {2, battle.RemainTurn()};
    if (now != _limitDrawn) {
        _limitDrawn = now;
        if (seconds) {
            _limitText->SetActive(true);
            const float left = std::ceil(battle.ChestTimeLeft());
            if (_limitText->LocalKey() != "Battle/Seconds"sv || Shown(left) != _limitShown) {
                _limitShown = Shown(left);
                _limitText->SetLocalKey("Battle/Seconds", {Whole(left)});
            }
        } else if (now.kind == 2) {
            _limitText->SetActive(true);
            _limitText->SetLocalKey("Battle/Turns", {battle.RemainTurn()});
        } else {
            _limitText->SetActive(false);
        }
    }
    if (_roomCaption && _roomDesc) {
        const std::string& caption = battle.RoomCaption();
        if (const int up = !caption.empty(); up != _captionUp) {
            _captionUp = up;
            ShowWithPlate(_roomCaption, _roomCaptionPlate, up);
        }
        if (!caption.empty() && caption != _captionShown) {
            _captionShown = caption;
            _roomCaption->SetLocalKey(caption + "_Name");
            _roomDesc->SetLocalKey(caption + "_Desc");
        }
    }
}

void BattleHudUI::ShowParty(const BattleController& battle) {
    const BattleExpeditionInfo* party = battle.expeditionInfo.get();
    if (!party) return;
    if (const PartyDrawn now{true, Bits(party->CurHp), Bits(party->maxHp), Bits(party->CurShield), Bits(party->MaxShield)};
        now != _partyDrawn) {
        _partyDrawn = now;
        if (_partyHp) _partyHp->SetValue(party->maxHp > 0 ? party->CurHp / party->maxHp : 0.0f);
        if (_partyShield) _partyShield->SetValue(party->MaxShield > 0 ? party->CurShield / party->MaxShield : 0.0f);
        const std::array<long long, 3> partyShown{Shown(party->CurHp), Shown(party->maxHp), Shown(party->CurShield)};
        if (_partyHpText && partyShown != _partyShown) {
            _partyShown = partyShown;
            _partyHpText->SetLocalKey("Battle/PartyHp", {Whole(party->CurHp), Whole(party->maxHp), Whole(party->CurShield)});
        }
    }
    if (_earnedText) {
        const auto& earned = battle.GetEarnedBlock();
        const auto ore = earned.find(PuzzleBlockType::Pickax), food = earned.find(PuzzleBlockType::Grape);
        const bool any = (ore != earned.end() && ore->second != 0) || (food != earned.end() && food->second != 0);
        if (const int up = any || RoomTypeUtil::IsResourceCollectRoom(battle.CurrentRoomType); up != _earnedUp) {
            _earnedUp = up;
            ShowWithPlate(_earnedText, _earnedPlate, up);
        }
        const std::array<int, 2> earnedShown{ore == earned.end() ? 0 : ore->second, food == earned.end() ? 0 : food->second};
        if (earnedShown != _earnedShown) {
            _earnedShown = earnedShown;
            _earnedText->SetLocalKey("Battle/Earned", {earnedShown[0], earnedShown[1]});
        }
    }
    if (_readyText) {
        const float left = battle.ReadyLeft();
        const int word = left > 0 ? (left > BattleController::ReadyTime * 0.4f ? 1 : 2) : 0;
        if (word != _readyWord) {
            _readyWord = word;
            _readyText->SetActive(word != 0);
            if (word != 0) _readyText->SetLocalKey(word == 1 ? "Battle/Ready" : "Battle/Go");
        }
    }
}

bool BattleHudUI::OnBackButton() {
    const BattleController* battle = BattleController::Instance;
    if (!battle || battle->CurBattleState != BattleState::PlayRoom || !Nuvio::UIManager::Instance) return false;
    if (!Nuvio::UIManager::Instance->GetUI<BattlePauseUI>()) Nuvio::UIManager::Instance->ShowUI<BattlePauseUI>();
    return true;
}

void BattleHudUI::Update() {
    const BattleController* battle = BattleController::Instance;
    if (!battle) return;
    // On the area map the HUD is away; it comes back with the room's ready phase.
    const BattleState state = battle->CurBattleState;
    const bool shown = state != BattleState::Map && state != BattleState::WaitLoad && state != BattleState::Initialized;
    if (shown != _shown) {
        _shown = shown;
        for (size_t i = 0; i < ChildCount(); ++i) Child(i)->SetActive(shown);
        if (_telegraph) _telegraph->SetActive(false);
        if (_readyText) _readyText->SetActive(false);
        ForgetShown(); // the plates and the ready word came back on with the rest
    }
    if (!shown) {
        ForgetTelegraph();
        return;
    }
    ShowEnemy(battle->enemyInfo.EnemyAvatar);
    ShowTelegraph(*battle, battle->enemyInfo.EnemyAvatar);
    ShowLimits(*battle);
    ShowParty(*battle);
    FollowSlots(battle->items.itemSlot);
}

// The item table is followed by the object loaded: its rows are read once per load and an
// expedition loads its tables afresh; the views forget what they drew each time the HUD opens,
// so a table freed and loaded again at the same address is drawn from anew.
void BattleHudUI::FollowSlots(const ItemSlot& items) {
    const void* itemTable = ItemBlockData::LoadedData.get();
    SlotsFollowed& followed = _slotsFollowed;
    if (followed.valid && followed.itemTable == itemTable &&
        std::memcmp(followed.bytes.data(), items.slots.data(), followed.bytes.size()) == 0)
        return;
    for (ItemSlotView* view : _slotViews)
        if (view) view->Follow(items.slots[static_cast<size_t>(view->index)], itemTable);
    followed.valid = true;
    followed.itemTable = itemTable;
    std::memcpy(followed.bytes.data(), items.slots.data(), followed.bytes.size());
}

} // namespace Korvane
