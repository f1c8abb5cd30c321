/*
 * Groups enemy lines by enemy id and then by line type, and looks them up in that order.
 */
#include "data/DescriptionNPCData.h"

#include "data/CsvReader.h"
#include "data/DataManager.h"
#include "data/NpcDescriptionParser.h"

namespace Korvane {

void DescriptionNPCData::Load() {
    if (!LoadedData) LoadedData = DataManager::Load<DescriptionNPCData>(path);
}

std::string DescriptionNPCData::GetNpcDescription(int npcId, NpcDescriptionType type) const {
    const NpcDescription* npc = datas.Find(npcId);
    // An unknown enemy id gives an empty string.
    return npc ? npc->GetDescription(type) : std::string();
}

void DescriptionNPCData::ParseCsv(const std::string& csv) {
    datas.Clear();
    // Indexing creates the missing levels, so an enemy's first row needs no setup.
    for (NpcDescriptionParser& row : Nuvio::CsvReader::Read<NpcDescriptionParser>(csv, _source))
        datas[row.npcId].description[row.type].locals.emplace_back(std::move(row.desc));
}

} // namespace Korvane
