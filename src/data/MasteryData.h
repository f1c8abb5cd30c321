// The values and costs of every mastery level, "Data/MasteryData".
#pragma once
#include <memory>

#include "data/BaseData.h"
#include "data/MasteryInfos.h"
#include "data/MasteryType.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class MasteryData : public BaseData {
public:
    static constexpr const char* path = "Data/MasteryData";

    // Two steps lead to a value: the type here, then the level inside MasteryInfos.
    Nuvio::SerializedDictionary<MasteryType, MasteryInfos> infos;

    // The caller owns the table; none is kept here, unlike ItemBlockData::LoadedData.
    static std::unique_ptr<MasteryData> Load();
    // nullptr when no row of the type was read.
    const MasteryInfos* GetMasteryInfos(MasteryType type) const { return infos.Find(type); }

protected:
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
