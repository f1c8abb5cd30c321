/*
 * Keeps a profile's progress in memory and carries out paid level-ups. Levels exist twice: plain
 * fields that are stored, and obscured ones that the methods here read and change. OnLoad copies
 * the stored values in, and OnPrevSave copies them back. The block, HP and shield level-ups share
 * LevelUp, which checks and spends the items, raises the level, saves at once, and puts both back
 * if the save fails.
 */
#include "save/UserPlayData.h"

#include <algorithm>

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "save/GameSave.h"
#include "save/SaveStatus.h"

namespace Korvane {

// The ending spot maps to the one before it: were endingSpot 10, a progress of 10 gives 9, while 9
// and 8 stay as they are.
int UserPlayData::PlaySpot() const {
    const int progress = spotProgress;
    return progress == endingSpot ? progress - 1 : progress;
}

// Must run after the fields are read, or the obscured levels do not hold the stored ones. A new
// level needs a line here, one in OnPrevSave and an entry in Fields.
void UserPlayData::OnLoad() {
    obscuredMaxHpLevel = maxHpLevel;
    obscuredMaxShieldLevel = maxShieldLevel;
    boomerangBlockLevel = boomerangLevel;
    cannonBlockLevel = cannonLevel;
    shieldBlockLevel = shieldLevel;
    pickaxBlockLevel = pickaxLevel;
    grapeBlockLevel = grapeLevel;
}

// Must run before the fields are written: level-ups change only the obscured values, so without
// this copy the store would get the old levels.
void UserPlayData::OnPrevSave() {
    maxHpLevel = obscuredMaxHpLevel;
    maxShieldLevel = obscuredMaxShieldLevel;
    boomerangLevel = boomerangBlockLevel;
    cannonLevel = cannonBlockLevel;
    shieldLevel = shieldBlockLevel;
    pickaxLevel = pickaxBlockLevel;
    grapeLevel = grapeBlockLevel;
}

// The one place that ties a block type to its level. Types without a level give nullptr, which
// callers must check; the pointer leads into this object.
Engine::Obscured<int>* UserPlayData::BlockLevelField(PuzzleBlockType blockType) {
    switch (blockType) {
    case PuzzleBlockType::Attack1: return &boomerangBlockLevel;
    case PuzzleBlockType::Attack2: return &cannonBlockLevel;
    case PuzzleBlockType::Shield: return &shieldBlockLevel;
    case PuzzleBlockType::Pickax: return &pickaxBlockLevel;
    case PuzzleBlockType::Grape: return &grapeBlockLevel;
    default: return nullptr;
    }
}

int UserPlayData::GetBlockLevel(PuzzleBlockType blockType) const {
    const auto* level = BlockLevelField(blockType);
    // 0 stands for a type that has no level.
    return level ? static_cast<int>(*level) : 0;
}

// Raises the level without any cost, row check or save; storing it is left to the caller.
bool UserPlayData::RaiseBlockLevel(PuzzleBlockType blockType) {
    auto* level = BlockLevelField(blockType);
    if (!level) return false;
    ++*level;
    return true;
}

// Both checks come before the first item is taken, so false means that nothing was spent.
bool UserPlayData::SpendLevelUpItems(const BaseLevel& levelInfo, int currentLevel, const char* what) {
    // The costs are those of the current level's row: a stale or wrong row must not be paid.
    if (levelInfo.level != currentLevel) {
        Engine::Log::Error(Engine::TextFormat::Of("{0}의 현재 레벨은 {1}인데 {2}레벨 정보로 레벨업하려 했습니다.", what,
                                                  currentLevel, levelInfo.level));
        return false;
    }
    if (!levelInfo.CheckEnoughItems([this](int itemID) { return GetItemCount(itemID); })) return false;
    // The two lists are parallel and the loop runs over the ids, so there must be at least as many
    // counts. Ids {5, 0, 7} with counts {3, 2, 0} take three of item 5 and nothing else.
    const auto ids = levelInfo.LevelUpItems();
    const auto counts = levelInfo.LevelUpItemCounts();
    // A count of 0 or less costs nothing: decreasing by a negative count would pay it out.
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] > 0 && counts[i] > 0) DecreaseItem(ids[i], counts[i]);
    return true;
}

bool UserPlayData::BlockLevelUp(PuzzleBlockType blockType, const BlockLevel& blockLevelInfo) {
    // The type is checked before anything is spent: a type without a level must not cost items.
    if (!BlockLevelField(blockType)) {
        Engine::Log::Error(Engine::TextFormat::Of("잘못된 블럭 레벨업 정보입니다. {0}", Engine::EnumToString(blockType)));
        return false;
    }
    // The temporary name lives until the end of this full expression, so the pointer stays valid
    // throughout LevelUp.
    if (!LevelUp(blockLevelInfo, *BlockLevelField(blockType), Engine::EnumToString(blockType).c_str())) return false;
    // Reached only once the level is stored. The row was checked to be that of the old level, so +
    // 1 gives the new one: row 4 reports 5.
    if (reportBlockLevel) reportBlockLevel(blockLevelInfo.level + 1, blockType);
    return true;
}

bool UserPlayData::MaxHpLevelUp(const HPLevel& hpLevelInfo) { return LevelUp(hpLevelInfo, obscuredMaxHpLevel, "MaxHP"); }

bool UserPlayData::MaxShieldLevelUp(const ShieldLevel& shieldLevelInfo) {
    return LevelUp(shieldLevelInfo, obscuredMaxShieldLevel, "MaxShield");
}

// A level-up that the store did not keep did not happen: the next start would be back where it
// was, so the items and the level go back now and the player is told.
bool UserPlayData::LevelUp(const BaseLevel& levelInfo, Engine::Obscured<int>& level, const char* what) {
    // Both copies are taken before spending, because SpendLevelUpItems already changes the
    // inventory.
    const auto countsBefore = inventory.items;
    const int levelBefore = level;
    if (!SpendLevelUpItems(levelInfo, levelBefore, what)) return false;
    // Raised before the save so that the new level is what gets written. The save takes no
    // argument and stores the current user's data, so this object has to be that user's.
    ++level;
    if (GameSave::SaveCurrentUserPlayData()) return true;
    level = levelBefore;
    inventory.Restore(countsBefore);
    // Queues the popup for the next screen that takes notices; the caller just sees false, as with
    // missing items.
    Save::SaveStatus::MarkSaveFailed();
    return false;
}

// The lowest of the five block levels: 3, 5, 2, 4 and 4 give 2. The HP and shield maximum levels
// do not count. The casts give std::min plain ints to compare.
int UserPlayData::GetMinBlockLevel() const {
    return std::min({static_cast<int>(boomerangBlockLevel), static_cast<int>(cannonBlockLevel),
                     static_cast<int>(shieldBlockLevel), static_cast<int>(pickaxBlockLevel),
                     static_cast<int>(grapeBlockLevel)});
}

const std::vector<Save::RecordMigration>& UserPlayData::Migrations() {
    // Index 0 takes a record without a version to version 1, with its fields unchanged; later
    // steps go after it in order.
    static const std::vector<Save::RecordMigration> steps = {&Save::RecordFormat::Unchanged};
    return steps;
}

// Lists the plain level fields, not the obscured ones, which is why the copying in OnLoad and
// OnPrevSave is needed.
const Engine::FieldList<UserPlayData>& UserPlayData::Fields() {
    static const auto list = Engine::FieldList<UserPlayData>()
                                 .Add("playDate", &UserPlayData::playDate)
                                 .Add("spotProgress", &UserPlayData::spotProgress)
                                 .Add("maxHpLevel", &UserPlayData::maxHpLevel)
                                 .Add("maxShieldLevel", &UserPlayData::maxShieldLevel)
                                 .Add("boomerangLevel", &UserPlayData::boomerangLevel)
                                 .Add("cannonLevel", &UserPlayData::cannonLevel)
                                 .Add("shieldLevel", &UserPlayData::shieldLevel)
                                 .Add("pickaxLevel", &UserPlayData::pickaxLevel)
                                 .Add("grapeLevel", &UserPlayData::grapeLevel)
                                 .Add("inventory", &UserPlayData::inventory)
                                 .Add("mastery", &UserPlayData::mastery)
                                 .Add("villageShop", &UserPlayData::villageShop)
                                 .Add("tutorial", &UserPlayData::tutorial)
                                 .Add("monsterBook", &UserPlayData::monsterBook)
                                 .Add("mission", &UserPlayData::mission)
                                 .Add("spotArea", &UserPlayData::spotArea)
                                 .Add("battleCountMark", &UserPlayData::battleCountMark);
    return list;
}

} // namespace Korvane
