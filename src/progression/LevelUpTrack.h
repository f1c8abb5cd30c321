// One of the seven levels the village raises (a party block type, maximum HP, maximum shield):
// its level table, its current and next rows, the texts of a row, and the level-up with every
// check inside it.
//
// Choices where the rules leave room:
// - The maximum is the level of the table's last row (not its largest). At or above it there is
//   no level-up: the operation refuses it with the "UI/MaxLevel" popup, whatever a window shows.
// - A level-up also needs the row of the next level: raising into a level the table lacks would
//   leave the player on a level without values. The gap is logged and nothing is spent
//   (`korvane --check-data` names the table and the row).
// - A cost slot is empty when its item id is 0 or less, in the check, the spending and the
//   cost widgets alike.
// - Maximum HP and shield with no row at the current level are refused with a logged error,
//   as a block is; nothing is spent.
#pragma once
#include <memory>
#include <string>

#include "data/BlockLevelData.h"
#include "data/HPLevelData.h"
#include "data/ShieldLevelData.h"
#include "progression/LevelUpRefusal.h"
#include "save/UserPlayData.h"

namespace Korvane {

class LevelUpTrack {
public:
    enum class Kind { Block, MaxHp, MaxShield };

    static LevelUpTrack ForBlock(PuzzleBlockType blockType) { return LevelUpTrack(Kind::Block, blockType); }
    static LevelUpTrack ForMaxHp() { return LevelUpTrack(Kind::MaxHp, PuzzleBlockType::None); }
    static LevelUpTrack ForMaxShield() { return LevelUpTrack(Kind::MaxShield, PuzzleBlockType::None); }

    Kind GetKind() const { return _kind; }
    PuzzleBlockType BlockType() const { return _blockType; }
    // "Attack1" … "Grape", "MaxHP", "MaxShield": the key part of its texts and icon.
    std::string KeyName() const;

    // Reads the table unless it is read; false when there is none. Unload releases it.
    bool Load();
    void Unload();
    bool IsLoaded() const { return _block || _hp || _shield; }

    int CurrentLevel(const UserPlayData& playData) const;
    // The last row's level (0 without a table or rows).
    int MaxLevel() const;
    const BaseLevel* GetLevelInfo(int level) const;
    const BaseLevel* GetBaseLevelInfo(const UserPlayData& playData) const { return GetLevelInfo(CurrentLevel(playData)); }
    // The next level's row; nullptr at or above the maximum.
    const BaseLevel* GetNextLevelInfo(const UserPlayData& playData) const;

    // Every check but the items' (checkItems false) or with them.
    LevelUpRefusal Check(const UserPlayData& playData, bool checkItems = true) const;
    // Checks, spends the current row's items, raises the level and saves; a refusal says why
    // (the popup for the player's refusals, the log for the data's).
    LevelUpRefusal LevelUp(UserPlayData& playData) const;

    // The row's text: the level string, an empty line, then what the level gives.
    std::string GetLevelInfoString(const BaseLevel& levelInfo) const;
    std::string NameKey() const { return "Village/LevelUpUI/Name_" + KeyName(); }
    std::string DescKey() const { return "Village/LevelUpUI/Desc_" + KeyName(); }
    std::string IconPath() const { return "Art/Icons/LevelUp_" + KeyName(); }

private:
    LevelUpTrack(Kind kind, PuzzleBlockType blockType) : _kind(kind), _blockType(blockType) {}
    void LogMissingRow(int level) const;

    Kind _kind;
    PuzzleBlockType _blockType;
    std::shared_ptr<BlockLevelData> _block;
    std::shared_ptr<HPLevelData> _hp;
    std::shared_ptr<ShieldLevelData> _shield;
};

} // namespace Korvane
