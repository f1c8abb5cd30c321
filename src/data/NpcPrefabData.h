// Enemy model paths by model id, "Data/NpcPrefabs"; cached by the data manager.
#pragma once
#include <string>

#include "data/BaseData.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class NpcPrefabData : public BaseData {
public:
    Nuvio::SerializedDictionary<int, std::string> npcPrefabs;

    // The model path; the empty string, with an error, when the id has none.
    std::string GetNpcPrefabPath(int id) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
