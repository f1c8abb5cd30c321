// The stored table "Data/Common": one record of global constants.
#pragma once
#include "data/BaseData.h"
#include "data/CommonValues.h"

namespace Korvane {

// The JSON nests the constants one level down, under "commonValues", so this class lists a single
// field and CommonValues lists the constants themselves.
class CommonData : public BaseData {
public:
    CommonValues commonValues;

    bool HasCSV() const override { return false; }

    static const Engine::FieldList<CommonData>& Fields() {
        static const auto list = Engine::FieldList<CommonData>().Add("commonValues", &CommonData::commonValues);
        return list;
    }

protected:
    // RecordFromJson works from Fields(); a failure is passed on with its message in error.
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override {
        return Engine::RecordFromJson(json, *this, error);
    }
};

} // namespace Korvane
