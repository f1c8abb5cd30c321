/*
 * Loads the room reward table, groups its rows by spot and hands out one spot's list at a time.
 * The room kind is resolved afterwards, by the list itself.
 */
#include "data/RoomTypeRewardListData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/RoomTypeRewardParseData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

std::unique_ptr<RoomTypeRewardListData> RoomTypeRewardListData::Load() {
    return DataManager::Load<RoomTypeRewardListData>(path);
}

// The pointer leads into this table's own data, so it must not be used after the table is released
// or parsed again.
const RoomTypeRewardList* RoomTypeRewardListData::GetSpotRewardList(int spotID) const {
    if (const RoomTypeRewardList* list = data.Find(spotID)) return list;
    Engine::Log::Error(Engine::TextFormat::Of("스팟 {0}용 RoomTypeRewardList 정보가 없습니다.", spotID));
    return nullptr;
}

// Read again for every room: the same text is not parsed twice.
void RoomTypeRewardListData::ParseCsv(const std::string& csv) {
    data = Nuvio::CsvReader::BuildRemembered<decltype(data)>(csv, _source, [&] {
        decltype(data) built;
        // A room kind repeated at a spot is kept twice; GetRewardID then answers with the earlier
        // row.
        for (const auto& row : Nuvio::CsvReader::Read<RoomTypeRewardParseData>(csv, _source))
            built[row.spot].rewards.push_back({row.roomType, row.rewardId});
        return built;
    });
}

} // namespace Korvane
