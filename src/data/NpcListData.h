// The enemies, "Data/NpcList", in file order; kept in LoadedData.
#pragma once
#include <memory>
#include <vector>

#include "data/BaseData.h"
#include "data/NpcData.h"

namespace Korvane {

class NpcListData : public BaseData {
public:
    static constexpr const char* path = "Data/NpcList";
    static inline std::unique_ptr<NpcListData> LoadedData;

    std::vector<NpcData> data;

    // Loads afresh, replacing any loaded table.
    static void Load();
    static void Unload() { LoadedData.reset(); }

    const NpcData* GetNpcData(int id) const;
    std::vector<const NpcData*> GetNpcByType(NpcType type) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
