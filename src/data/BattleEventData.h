// The stored table "Data/BattleEventData": per spot, the events its event rooms never run.
#pragma once
#include <memory>
#include <vector>

#include "data/BaseData.h"
#include "data/BattleEventBlackList.h"

namespace Korvane {

class BattleEventData : public BaseData {
public:
    static constexpr const char* path = "Data/BattleEventData";

    std::vector<BattleEventBlackList> blackList;

    bool HasCSV() const override { return false; }
    static std::unique_ptr<BattleEventData> Load();

    // Whether the spot's first black list names the type; false when the spot has none.
    bool IsBlackListType(int spotId, EventRoomType type) const;
    const BattleEventBlackList* GetEventBlackListInfo(int spotId) const;

    static const Engine::FieldList<BattleEventData>& Fields() {
        static const auto list = Engine::FieldList<BattleEventData>().Add("blackList", &BattleEventData::blackList);
        return list;
    }

protected:
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override {
        return Engine::RecordFromJson(json, *this, error);
    }
};

} // namespace Korvane
