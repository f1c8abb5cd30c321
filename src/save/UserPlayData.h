// One profile's persistent progress: day count, spot progress, levels, inventory and the sub-stores.
#pragma once
#include <cstdint>
#include <functional>

#include "data/BlockLevel.h"
#include "save/BattleCountMark.h"
#include "data/BlockTypes.h"
#include "data/HPLevel.h"
#include "data/ShieldLevel.h"
#include "engine/Obscured.h"
#include "save/Inventory.h"
#include "save/Mastery.h"
#include "save/MonsterBook.h"
#include "save/Mission.h"
#include "save/RecordFormat.h"
#include "save/SaveInt.h"
#include "save/SaveUInt.h"
#include "save/SpotAreaSave.h"
#include "save/TutorialProgress.h"
#include "save/VillageShop.h"

namespace Korvane {

class UserPlayData {
public:
    static inline int openingSpot = 0;
    static inline int endingSpot = 6;
    // Reports a block level reached (the level after the raise) to the achievements; installed by
    // the achievements manager while it exists.
    static inline std::function<void(int level, PuzzleBlockType blockType)> reportBlockLevel;

    Save::SaveUInt playDate{1};
    // A new play data has not started yet; the first start sets 1.
    Save::SaveInt spotProgress{0};
    int maxHpLevel = 1;
    int maxShieldLevel = 1;
    Engine::Obscured<int> obscuredMaxHpLevel{1};
    Engine::Obscured<int> obscuredMaxShieldLevel{1};
    int boomerangLevel = 1;
    int cannonLevel = 1;
    int shieldLevel = 1;
    int pickaxLevel = 1;
    int grapeLevel = 1;
    Engine::Obscured<int> boomerangBlockLevel{1};
    Engine::Obscured<int> cannonBlockLevel{1};
    Engine::Obscured<int> shieldBlockLevel{1};
    Engine::Obscured<int> pickaxBlockLevel{1};
    Engine::Obscured<int> grapeBlockLevel{1};
    Inventory inventory;
    Mastery mastery;
    VillageShop villageShop;
    Tutorial::TutorialProgress tutorial;
    MonsterRecordBook::MonsterBook monsterBook;
    Mission::Mission mission;
    SpotAreaSave spotArea;
    // The room whose meeting and kill this save already holds (absent in older saves).
    BattleCountMark battleCountMark;

    // The spot shown and played: after the ending, the last spot.
    int PlaySpot() const;
    // Written levels -> masked levels (after every read).
    void OnLoad();
    // Masked levels -> written levels (before every write).
    void OnPrevSave();

    int GetItemCount(int itemID) const { return inventory[itemID]; }
    void IncreaseItem(int itemID, int increaseCount, bool ignoreMission) {
        inventory.IncreaseItem(itemID, increaseCount, ignoreMission);
    }
    void DecreaseItem(int itemID, int decreaseCount) { inventory.DecreaseItem(itemID, decreaseCount); }

    // 0 for a type without a level.
    int GetBlockLevel(PuzzleBlockType blockType) const;
    // Raises a block type's level by one; false for a type without a level.
    bool RaiseBlockLevel(PuzzleBlockType blockType);
    int GetMinBlockLevel() const;
    int GetMaxHPLevel() const { return obscuredMaxHpLevel; }
    int GetMaxShieldLevel() const { return obscuredMaxShieldLevel; }

    // Level-ups: when `levelInfo` is the row of the current level and its items are held, spend
    // them, raise the level by one and save the current play data. False when nothing changed.
    // The last level of a table is the table's to know: the progression's LevelUpTrack refuses
    // it before calling these.
    bool BlockLevelUp(PuzzleBlockType blockType, const BlockLevel& blockLevelInfo);
    bool MaxHpLevelUp(const HPLevel& hpLevelInfo);
    bool MaxShieldLevelUp(const ShieldLevel& shieldLevelInfo);

    static const Engine::FieldList<UserPlayData>& Fields();
    // 1: the version is written (the fields are those of the unversioned records).
    static constexpr int FormatVersion = 1;
    static const std::vector<Save::RecordMigration>& Migrations();

private:
    // Checks the row's costs against the inventory (popup when short) and spends them.
    bool SpendLevelUpItems(const BaseLevel& levelInfo, int currentLevel, const char* what);
    bool LevelUp(const BaseLevel& levelInfo, Engine::Obscured<int>& level, const char* what);
    Engine::Obscured<int>* BlockLevelField(PuzzleBlockType blockType);
    const Engine::Obscured<int>* BlockLevelField(PuzzleBlockType blockType) const {
        return const_cast<UserPlayData*>(this)->BlockLevelField(blockType);
    }
};

} // namespace Korvane
