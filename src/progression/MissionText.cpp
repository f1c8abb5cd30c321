/*
 * Builds the text of a mission from its type, condition and value1. GetLocalizedMissionString
 * picks a text key from the Keys table by type and by whether the condition is -1, then fills the
 * pattern with the count and, for a specific target, the name that ConditionName looks up. The
 * lookup helpers give an empty string when a table or an entry is missing, and OrDash turns that
 * into "-". Item and spot names come through DataManager; the NPC and item-block tables are loaded
 * just for the call when they are not loaded yet.
 */
#include "progression/MissionText.h"

#include "data/DataManager.h"
#include "data/ItemBlockData.h"
#include "data/ItemTableData.h"
#include "data/NpcListData.h"
#include "data/RoomType.h"
#include "data/SpotListData.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"
#include "puzzle/PuzzleBlockUtil.h"

namespace Korvane::Mission {

namespace {

struct TypeKeys {
    MissionType type;
    const char* anything; // with condition -1
    const char* specific;
};

// A type without a row here is shown as "-". ComboCount, FeverTime and SkillCancel have no named
// thing, so both columns hold the same key and condition -1 does not change their pattern.
constexpr TypeKeys Keys[] = {
    {MissionType::몬스터제거, "Mission/AnythingMonster", "Mission/MonsterKill"},
    {MissionType::자원획득, "Mission/AnythingCollect", "Mission/CollectResources"},
    {MissionType::자원판매, "Mission/AnythingSell", "Mission/SellResources"},
    {MissionType::지역탐험, "Mission/AnythingAreaPlay", "Mission/AreaPlay"},
    {MissionType::RoomPlay, "Mission/AnythingRoomPlay", "Mission/RoomPlay"},
    {MissionType::RoomClear, "Mission/AnythingRoomClear", "Mission/RoomClear"},
    {MissionType::BlockPower, "Mission/AnythingBlockPower", "Mission/BlockPower"},
    {MissionType::ComboCount, "Mission/ComboCount", "Mission/ComboCount"},
    {MissionType::FeverTime, "Mission/FeverTime", "Mission/FeverTime"},
    {MissionType::UseItem, "Mission/AnythingUseItem", "Mission/UseItem"},
    {MissionType::SkillCancel, "Mission/SkillCancel", "Mission/SkillCancel"},
    {MissionType::BlockMatching, "Mission/AnythingBlockMatching", "Mission/BlockMatching"},
};

std::string OrDash(std::string text) { return text.empty() ? "-" : text; }

std::string NpcName(int id) {
    // Remembers who loaded the list: a list that was already loaded must stay loaded for its other
    // users, so only a load made here is undone.
    const bool loadedHere = !NpcListData::LoadedData;
    if (loadedHere) NpcListData::Load();
    const NpcData* npc = NpcListData::LoadedData ? NpcListData::LoadedData->GetNpcData(id) : nullptr;
    // The name is copied into a string before Unload, because npc comes from the loaded list.
    std::string name = npc ? npc->name.Text() : "";
    if (loadedHere) NpcListData::Unload();
    return name;
}

std::string ItemName(int id) {
    const ItemTableData* table = DataManager::Instance ? DataManager::Instance->ItemTable() : nullptr;
    const ItemInfo* info = table ? table->GetItemInfo(id) : nullptr;
    return info ? Engine::Localization::Get(info->name) : "";
}

std::string SpotName(int id) {
    SpotListData* spots = DataManager::Instance ? DataManager::Instance->GetSpotListData() : nullptr;
    const SpotData* spot = spots ? spots->GetSpotData(id) : nullptr;
    return spot ? spot->LocalizedName() : "";
}

std::string RoomName(int type) {
    // RoomType::Chest gives "Room/Chest_Name". A key without a text returns an empty string, so
    // the row shows "-" and not the key.
    const std::string key = "Room/" + Engine::EnumToString(static_cast<RoomType>(type)) + "_Name";
    return Engine::Localization::HasKey(key) ? Engine::Localization::Get(key) : "";
}

std::string ItemBlockName(int type) {
    // Same order as in NpcName: load if needed, copy the name, then unload only an own load.
    const bool loadedHere = !ItemBlockData::LoadedData;
    if (loadedHere) ItemBlockData::Load(false);
    const ItemBlockInfo* info =
        ItemBlockData::LoadedData ? ItemBlockData::LoadedData->GetItemBlockData(static_cast<ItemBlockType>(type)) : nullptr;
    std::string name = info && !info->name.empty() ? Engine::Localization::Get(info->name) : "";
    if (loadedHere) ItemBlockData::Unload();
    return name;
}

} // namespace

std::string MissionText::ConditionName(const BaseMissionData& mission) {
    switch (mission.type) {
    case MissionType::몬스터제거: return OrDash(NpcName(mission.condition));
    case MissionType::자원획득:
    case MissionType::자원판매: return OrDash(ItemName(mission.condition));
    case MissionType::지역탐험: return OrDash(SpotName(mission.condition));
    case MissionType::RoomPlay:
    case MissionType::RoomClear: return OrDash(RoomName(mission.condition));
    case MissionType::BlockPower:
    case MissionType::BlockMatching: return PuzzleBlockUtil::GetBlockName(static_cast<PuzzleBlockType>(mission.condition));
    case MissionType::UseItem: return OrDash(ItemBlockName(mission.condition));
    default: return "-";
    }
}

std::string MissionText::GetLocalizedMissionString(const BaseMissionData& mission) {
    const TypeKeys* keys = nullptr;
    for (const auto& k : Keys)
        if (k.type == mission.type) keys = &k;
    if (!keys) return "-";
    using Nuvio::Korvane_String;
    // value1 is prepared in two forms: count goes through ToSimpleCountString, plain keeps all
    // digits. The type decides below which one the text shows.
    const std::string count = Korvane_String::ToSimpleCountString(mission.value1);
    const std::string plain = std::to_string(mission.value1);
    const bool anything = mission.condition == BaseMissionData::AnythingCondition;
    const std::string pattern = Engine::Localization::Get(anything ? keys->anything : keys->specific);
    // The arguments must match the placeholders of the chosen text. A specific RoomClear mission
    // with value1 3 fills {0} with the room name and {1} with the count; with condition -1 the
    // count moves to {0}, and ConditionName is not called, so no table is searched for -1.
    // ComboCount puts the bare condition number in {0}, and FeverTime passes nothing but that
    // number.
    switch (mission.type) {
    case MissionType::ComboCount: return Engine::TextFormat::Of(pattern, mission.condition, count);
    case MissionType::FeverTime: return Engine::TextFormat::Of(pattern, mission.condition);
    case MissionType::SkillCancel: return Engine::TextFormat::Of(pattern, plain);
    case MissionType::BlockPower:
    case MissionType::UseItem:
        return anything ? Engine::TextFormat::Of(pattern, plain) : Engine::TextFormat::Of(pattern, ConditionName(mission), plain);
    default:
        return anything ? Engine::TextFormat::Of(pattern, count) : Engine::TextFormat::Of(pattern, ConditionName(mission), count);
    }
}

} // namespace Korvane::Mission
