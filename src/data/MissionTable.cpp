#include "data/MissionTable.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/ParseMissionData.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane::Mission {

void MissionTable::Load() { LoadedData = Korvane::DataManager::Load<MissionTable>(path); }

// Read again whenever the missions are loaded: the same text is not parsed twice.
void MissionTable::ParseCsv(const std::string& csv) {
    missions = Nuvio::CsvReader::BuildRemembered<decltype(missions)>(csv, _source, [&] {
        decltype(missions) built;
        for (auto& row : Nuvio::CsvReader::ReadRecords<ParseMissionData>(csv, _source)) {
            MissionData mission;
            static_cast<BaseMissionData&>(mission) = row.record;
            // Ids are the key; a repeat is reported and the first mission kept.
            if (!built.Add(mission.id, mission))
                Engine::Log::Error(Engine::TextFormat::Of("{0} line {1}: the mission id {2} is listed twice", _source,
                                                          row.line, mission.id));
        }
        return built;
    });
}

} // namespace Korvane::Mission
