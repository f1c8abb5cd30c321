// Enemy lines by enemy id, "Data/DescriptionNPC"; kept in LoadedData.
#pragma once
#include <memory>
#include <string>

#include "data/BaseData.h"
#include "data/NpcDescription.h"

namespace Korvane {

class DescriptionNPCData : public BaseData {
public:
    static constexpr const char* path = "Data/DescriptionNPC";
    static inline std::unique_ptr<DescriptionNPCData> LoadedData;

    Nuvio::SerializedDictionary<int, NpcDescription> datas;

    // Does nothing while the table is loaded.
    static void Load();
    static void Unload() { LoadedData.reset(); }

    std::string GetNpcDescription(int npcId, NpcDescriptionType type) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
