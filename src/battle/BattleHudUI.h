// The battle HUD: the enemy's name, HP and shield, the chest's time limit or the turn limit, the
// telegraph of the attack under way (its name, what it will do, a gauge of the time left and the
// blocks that cancel it), the party's HP and shield, the five item slots, the resources earned
// in the room and the ready overlay. It reads the battle every frame and decides nothing.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/ItemSlotView.h"
#include "battle/TargetBlockModuleType.h"
#include "data/BlockTypes.h"
#include "framework/ui/BaseUI.h"

namespace Engine {
class Text;
class ProgressBar;
class Widget;
} // namespace Engine

namespace Korvane {

class StateCondition;

class BattleController;
class EnemyBase;

class BattleHudUI : public Nuvio::BaseUI {
public:
    void OnLayoutLoaded() override;
    void Update() override;
    void OnOpenStart() override;
    // The back key while a room is played opens the pause window.
    bool OnBackButton() override;
    // The direction and confirm keys are the board's while the HUD is on top.
    bool TakesMenuKeys() const override { return false; }

    // What the telegraph line says of the objective, e.g. "Shield ×4 · Grape ×2".
    static std::string ObjectiveText(TargetBlockModuleType type = TargetBlockModuleType::AttackCancel);

private:
    const StateCondition* _tutorialAttack = nullptr; // the telegraph up now whose tutorial was asked for; never read
    void ForgetTelegraph();
    void ShowEnemy(const EnemyBase* enemy);
    void ShowTelegraph(const BattleController& battle, const EnemyBase* enemy);
    void ShowLimits(const BattleController& battle);
    void ShowChest(const BattleController& battle);
    void ShowParty(const BattleController& battle);
    static void ShowWithPlate(Engine::Widget* text, Engine::Widget* plate, bool shown);
    // Everything below is drawn again from the battle on the next frame (a new layout, a new
    // opening, or the HUD's parts switched back on all together).
    void ForgetShown();
    // The objective line under `key`, built again only when its blocks or the language changed.
    void ShowObjective(std::string_view key, TargetBlockModuleType type);

    Engine::Text* _enemyName = nullptr;
    Engine::Text* _enemyHpText = nullptr;
    Engine::ProgressBar* _enemyHp = nullptr;
    Engine::ProgressBar* _enemyShield = nullptr;
    Engine::Text* _limitText = nullptr;
    Engine::Widget* _telegraph = nullptr;
    Engine::Text* _attackName = nullptr;
    Engine::Text* _attackDamage = nullptr;
    Engine::ProgressBar* _attackGauge = nullptr;
    Engine::Text* _cancelText = nullptr;
    Engine::ProgressBar* _partyHp = nullptr;
    Engine::ProgressBar* _partyShield = nullptr;
    Engine::Text* _partyHpText = nullptr;
    Engine::Text* _earnedText = nullptr;
    ItemSlotView::Row _slotViews{};
    // The battle's item slots byte for byte as the views last followed them, and the item table
    // then: while both stand, no view has anything to check.
    struct SlotsFollowed {
        bool valid = false;
        const void* itemTable = nullptr;
        std::array<unsigned char, sizeof(ItemSlot::slots)> bytes{};
    } _slotsFollowed;
    void FollowSlots(const ItemSlot& slots);
    // What the enemy's part was drawn from (the figures by their bits: any change redraws).
    struct EnemyDrawn {
        bool valid = false;
        const void* enemy = nullptr;
        bool bar = false;
        std::uint32_t hp = 0, maxHp = 0, shield = 0, maxShield = 0;
        int npcId = 0;
        const void* table = nullptr;
        bool operator==(const EnemyDrawn&) const = default;
    } _enemyDrawn;
    // What the party's bars and figures were drawn from.
    struct PartyDrawn {
        bool valid = false;
        std::uint32_t hp = 0, maxHp = 0, shield = 0, maxShield = 0;
        bool operator==(const PartyDrawn&) const = default;
    } _partyDrawn;
    // Whether the earned line is up (-1: not known) and which ready word shows (0: none, -1: not known).
    int _earnedUp = -1;
    int _readyWord = -1;
    // What the limit line shows: 0 nothing, 1 seconds, 2 turns (-1: not known), and its number.
    struct LimitDrawn {
        int kind = -1;
        long long number = 0;
        bool operator==(const LimitDrawn&) const = default;
    } _limitDrawn;
    int _captionUp = -1;
    // The numbers the texts show now (-1: none yet).
    std::array<long long, 3> _partyShown{-1, -1, -1};
    std::array<long long, 2> _enemyShown{-1, -1};
    std::array<int, 2> _earnedShown{-1, -1};
    long long _damageShown = -1;
    long long _limitShown = -1;
    std::string _captionShown;
    // What the enemy's name was looked up from (-1: nothing yet).
    struct NameSource {
        const void* table = nullptr;
        int npcId = -1;
    } _nameShown;
    // What the cancel / chest objective line was built from.
    struct Objective {
        bool valid = false;
        TargetBlockModuleType type{};
        bool hasModule = false;
        int revision = -1;
        // The blocks in the module's order: compared with one walk of its map.
        std::vector<std::pair<PuzzleBlockType, int>> targets;
        bool Holds(const std::map<PuzzleBlockType, int>& now) const;
    } _objectiveShown;
    Engine::Text* _readyText = nullptr;
    Engine::Text* _roomCaption = nullptr;
    Engine::Text* _roomDesc = nullptr;
    Engine::Widget* _roomCaptionPlate = nullptr;
    Engine::Widget* _earnedPlate = nullptr;
    Engine::Widget* _topBar = nullptr;
    bool _shown = true;
};

} // namespace Korvane
