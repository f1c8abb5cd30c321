/*
 * Runs levelling for one track, whose kind picks which of three table pointers Load fills and
 * which saved level is read. The lookups then test the pointers instead of the kind, so before
 * Load or after Unload they answer 0 or nullptr. Check turns the saved level and the table into a
 * refusal. LevelUp runs Check first, reports a refusal by popup or log, and otherwise hands the
 * current row to the play data, which does the spending and raising.
 */
#include "progression/LevelUpTrack.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"
#include "framework/ui/PopupUI.h"

namespace Korvane {

namespace {

// Works for the three table types because each has infos with a level per row. A missing table and
// an empty one both give 0, which Check then treats as a maximum already reached.
template <typename Table>
int LastLevel(const Table* table) {
    return table && !table->infos.empty() ? table->infos.back().level : 0;
}

std::string Line(const char* key, float value) { return Engine::TextFormat::Of(Engine::Localization::Get(key), value); }

} // namespace

// The result is also the tail of the text keys and the icon path, so a changed word here changes
// which texts and icon are looked up.
std::string LevelUpTrack::KeyName() const {
    switch (_kind) {
    case Kind::MaxHp: return "MaxHP";
    case Kind::MaxShield: return "MaxShield";
    default: return Engine::EnumToString(_blockType);
    }
}

// Only the pointer of this track's kind is ever filled, which is what lets MaxLevel and
// GetLevelInfo take the first one that is set. A failed load leaves it null, so a later call tries
// again.
bool LevelUpTrack::Load() {
    if (IsLoaded()) return true;
    switch (_kind) {
    case Kind::Block: _block = BlockLevelData::Load(_blockType); break;
    case Kind::MaxHp: _hp = HPLevelData::Load(); break;
    case Kind::MaxShield: _shield = ShieldLevelData::Load(); break;
    }
    return IsLoaded();
}

void LevelUpTrack::Unload() {
    _block.reset();
    _hp.reset();
    _shield.reset();
}

int LevelUpTrack::CurrentLevel(const UserPlayData& playData) const {
    switch (_kind) {
    case Kind::MaxHp: return playData.GetMaxHPLevel();
    case Kind::MaxShield: return playData.GetMaxShieldLevel();
    default: return playData.GetBlockLevel(_blockType);
    }
}

int LevelUpTrack::MaxLevel() const {
    if (_block) return LastLevel(_block.get());
    if (_hp) return LastLevel(_hp.get());
    return LastLevel(_shield.get());
}

const BaseLevel* LevelUpTrack::GetLevelInfo(int level) const {
    if (_block) return _block->GetLevelInfo(level);
    if (_hp) return _hp->GetLevelInfo(level);
    if (_shield) return _shield->GetLevelInfo(level);
    return nullptr;
}

// Comparing with the maximum first means nullptr has two causes: the track is at its top, or the
// table has a gap at level + 1. Check tells the two apart.
const BaseLevel* LevelUpTrack::GetNextLevelInfo(const UserPlayData& playData) const {
    const int level = CurrentLevel(playData);
    return level < MaxLevel() ? GetLevelInfo(level + 1) : nullptr;
}

// The order decides which reason is reported when several apply, so the cheaper and more basic
// causes come first.
LevelUpRefusal LevelUpTrack::Check(const UserPlayData& playData, bool checkItems) const {
    // A type without a table path could never load, so testing this after IsLoaded would report it
    // as NoTable.
    if (_kind == Kind::Block && BlockLevelData::GetBlockDataPath(_blockType).empty()) return LevelUpRefusal::WrongType;
    if (!IsLoaded()) return LevelUpRefusal::NoTable;
    const int level = CurrentLevel(playData);
    // Must come before the row lookups: with a last row of level 10 and a saved level of 10, the
    // search for row 11 would otherwise report a gap. A saved level above the table ends here too.
    if (level >= MaxLevel()) return LevelUpRefusal::MaxLevel;
    // The cost of going from level L to L + 1 stands in row L, so this row is the one whose items
    // are compared below.
    const BaseLevel* row = GetLevelInfo(level);
    if (!row) return LevelUpRefusal::NoCurrentRow;
    if (!GetLevelInfo(level + 1)) return LevelUpRefusal::NoNextRow;
    if (checkItems) {
        const auto ids = row->LevelUpItems();
        const auto counts = row->LevelUpItemCounts();
        // The two lists are parallel: counts[i] belongs to ids[i]. The first slot that is short
        // ends the check.
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] > 0 && playData.GetItemCount(ids[i]) < counts[i]) return LevelUpRefusal::NotEnoughItems;
    }
    return LevelUpRefusal::None;
}

void LevelUpTrack::LogMissingRow(int level) const {
    if (_kind == Kind::Block)
        Engine::Log::Error(Engine::TextFormat::Of("{0}블럭에 {1}레벨 정보가 없습니다.", KeyName(), level));
    else Engine::Log::Error(Engine::TextFormat::Of("{0}에 {1}레벨 정보가 없습니다.", KeyName(), level));
}

// Leaves the items out of its own check, since the play data tests them while spending. The other
// refusals are settled before anything is changed.
LevelUpRefusal LevelUpTrack::LevelUp(UserPlayData& playData) const {
    const LevelUpRefusal refusal = Check(playData, false);
    // Read before the raise, so the messages and the row passed on below refer to the level the
    // player is leaving.
    const int level = CurrentLevel(playData);
    switch (refusal) {
    case LevelUpRefusal::None: break;
    case LevelUpRefusal::MaxLevel:
        Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::OK,
                             Engine::Localization::Get(Nuvio::Korvane_String::LocalTerm_MaxLevel));
        return refusal;
    case LevelUpRefusal::WrongType:
        Engine::Log::Error(Engine::TextFormat::Of("잘못된 블럭 레벨업 정보입니다. {0}", KeyName()));
        return refusal;
    case LevelUpRefusal::NoTable:
        Engine::Log::Error(KeyName() + " 레벨 테이블을 읽지 못해 레벨업할 수 없습니다.");
        return refusal;
    case LevelUpRefusal::NoCurrentRow: LogMissingRow(level); return refusal;
    // The gap is one above the current level, so the log names level + 1 rather than the level
    // held.
    case LevelUpRefusal::NoNextRow: LogMissingRow(level + 1); return refusal;
    default: return refusal;
    }
    // The play data checks the items (the not-enough popup) and spends nothing when short.
    bool raised = false;
    // The dereferences rely on Check having returned None: the table of this kind is loaded and
    // has a row at this level. Dropping a case from the switch above would break that.
    if (_kind == Kind::Block) raised = playData.BlockLevelUp(_blockType, *_block->GetLevelInfo(level));
    else if (_kind == Kind::MaxHp) raised = playData.MaxHpLevelUp(*_hp->GetLevelInfo(level));
    else raised = playData.MaxShieldLevelUp(*_shield->GetLevelInfo(level));
    // With the table causes already ruled out, a false from the play data is reported as a lack of
    // items.
    return raised ? LevelUpRefusal::None : LevelUpRefusal::NotEnoughItems;
}

// The row must come from a track of the same kind, because the casts below are unchecked and pick
// the row type from _kind alone.
std::string LevelUpTrack::GetLevelInfoString(const BaseLevel& levelInfo) const {
    std::string text = Nuvio::Korvane_String::ToLevelString(levelInfo.level) + "\n";
    // Each line brings its own leading break. Together with the break that ends the level string,
    // this makes the empty line before the first value.
    auto add = [&text](const std::string& line) { text += "\n" + line; };
    if (_kind == Kind::MaxHp) add(Line("Code/Stat/MaxHP", static_cast<const HPLevel&>(levelInfo).MaxHP));
    else if (_kind == Kind::MaxShield) add(Line("Code/Stat/MaxShield", static_cast<const ShieldLevel&>(levelInfo).MaxShield));
    else {
        const auto& row = static_cast<const BlockLevel&>(levelInfo);
        switch (_blockType) {
        case PuzzleBlockType::Attack1:
        case PuzzleBlockType::Attack2:
            add(Line("Code/Stat/BlockDamage", row.damage));
            add(Line("Code/Stat/BlockCriticalDamage", row.criticalDamage));
            add(Line("Code/Stat/BlockCriticalChance", row.criticalChance));
            break;
        // Shield, Pickax and Grape rows keep their value in the damage field too; only the label
        // differs by type.
        case PuzzleBlockType::Shield: add(Line("Code/Stat/BlockShield", row.damage)); break;
        case PuzzleBlockType::Pickax:
        case PuzzleBlockType::Grape: add(Line("Code/Stat/BlockCollect", row.damage)); break;
        default: break;
        }
    }
    return text;
}

} // namespace Korvane
