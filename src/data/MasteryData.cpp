#include "data/MasteryData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/MasteryParser.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

std::unique_ptr<MasteryData> MasteryData::Load() { return DataManager::Load<MasteryData>(path); }

// Read again at every mastery window: the same text is not parsed twice.
void MasteryData::ParseCsv(const std::string& csv) {
    infos = Nuvio::CsvReader::BuildRemembered<decltype(infos)>(csv, _source, [&] {
        decltype(infos) built;
        for (auto& row : Nuvio::CsvReader::ReadRecords<MasteryParser>(csv, _source)) {
            const MasteryParser& r = row.record;
            MasteryInfo info{r.value, r.itemId_01, r.itemCount_01, r.itemId_02, r.itemCount_02, r.requireMasteryLevel};
            // A repeated type and level is a fault of the table: reported, and the first row kept.
            if (!built[r.type].datas.Add(r.level, std::move(info)))
                Engine::Log::Error(Engine::TextFormat::Of("{0} line {1}: {2} level {3} is listed twice", _source,
                                                          row.line, Engine::EnumToString(r.type), r.level));
        }
        return built;
    });
}

} // namespace Korvane
