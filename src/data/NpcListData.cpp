/*
 * Builds the enemy list from parsed rows and searches it linearly by id or by family. Both lookups
 * return pointers into data, so they must not be kept across a reload or Unload.
 */
#include "data/NpcListData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/NpcDataParser.h"

namespace Korvane {

void NpcListData::Load() { LoadedData = DataManager::Load<NpcListData>(path); }

const NpcData* NpcListData::GetNpcData(int id) const {
    for (const NpcData& npc : data)
        if (npc.id == id) return &npc;
    return nullptr;
}

std::vector<const NpcData*> NpcListData::GetNpcByType(NpcType type) const {
    std::vector<const NpcData*> result;
    for (const NpcData& npc : data)
        if (npc.npcType == type) result.push_back(&npc);
    return result;
}

void NpcListData::ParseCsv(const std::string& csv) {
    data.clear();
    for (NpcDataParser& row : Nuvio::CsvReader::Read<NpcDataParser>(csv, _source)) {
        NpcData npc;
        // Copies just the shared numeric part; the two text keys differ in type and are moved into
        // LocalizedText below.
        static_cast<NpcDataBase&>(npc) = static_cast<const NpcDataBase&>(row);
        npc.name = LocalizedText(std::move(row.name));
        npc.desc = LocalizedText(std::move(row.desc));
        data.push_back(std::move(npc));
    }
}

} // namespace Korvane
