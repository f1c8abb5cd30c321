// The missions by id, "Data/Mission"; kept in LoadedData.
#pragma once
#include <memory>

#include "data/BaseData.h"
#include "data/MissionData.h"
#include "framework/SerializedDictionary.h"

namespace Korvane::Mission {

class MissionTable : public Korvane::BaseData {
public:
    static constexpr const char* path = "Data/Mission";
    static inline std::unique_ptr<MissionTable> LoadedData;

    Nuvio::SerializedDictionary<int, MissionData> missions;

    // Loads afresh, replacing any loaded table.
    static void Load();
    static void Unload() { LoadedData.reset(); }

    const MissionData* GetMissionData(int id) const { return missions.Find(id); }

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane::Mission
