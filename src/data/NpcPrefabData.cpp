/*
 * Fills a map from model id to asset path and answers lookups from it. Rows are read together with
 * their line numbers so that a repeated id can be reported where it stands.
 */
#include "data/NpcPrefabData.h"

#include "data/CsvReader.h"
#include "data/NpcPrefabsParser.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"

namespace Korvane {

std::string NpcPrefabData::GetNpcPrefabPath(int id) const {
    if (const std::string* path = npcPrefabs.Find(id)) return *path;
    Engine::Log::Error(Engine::TextFormat::Of("Npc Prefab 정보에 없는 ID입니다. ID:{0}", id));
    return {};
}

void NpcPrefabData::ParseCsv(const std::string& csv) {
    // Without this, parsing again would report the ids already held as repeats and keep their old
    // paths.
    npcPrefabs.Clear();
    for (auto& row : Nuvio::CsvReader::ReadRecords<NpcPrefabsParser>(csv, _source)) {
        // Ids must be unique; a repeat is reported and the first model kept.
        if (!npcPrefabs.Add(row.record.id, std::move(row.record.prefab)))
            Engine::Log::Error(Engine::TextFormat::Of("{0} line {1}: the model id {2} is listed twice", _source,
                                                      row.line, row.record.id));
    }
}

} // namespace Korvane
