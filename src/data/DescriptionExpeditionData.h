// Party lines by occasion, "Data/DescriptionExpedition"; kept in LoadedData.
#pragma once
#include <memory>

#include "data/BaseData.h"
#include "data/ExpeditionDescriptionList.h"
#include "data/ExpeditionDescriptionType.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class DescriptionExpeditionData : public BaseData {
public:
    static constexpr const char* path = "Data/DescriptionExpedition";
    static inline std::unique_ptr<DescriptionExpeditionData> LoadedData;

    Nuvio::SerializedDictionary<ExpeditionDescriptionType, ExpeditionDescriptionList> datas;

    // Does nothing while the table is loaded.
    static void Load();
    static void Unload() { LoadedData.reset(); }

    // One line of that occasion drawn uniformly, or nullptr.
    const ExpeditionDescription* GetExpeditionDescription(ExpeditionDescriptionType type) const;

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
