// The stored table "Data/PuzzleBlocks": pictures and effects of block kinds and statuses, as asset
// paths. (The board's live look with its effect objects is puzzle/PuzzleBlockData.)
#pragma once
#include <string>

#include "data/BaseData.h"
#include "data/BlockTypes.h"
#include "data/PuzzleBlockImageInfo.h"
#include "data/PuzzleBlockStatusInfo.h"
#include "data/PuzzleBlockTrail.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class PuzzleBlockTable : public BaseData {
public:
    Nuvio::SerializedDictionary<PuzzleBlockType, PuzzleBlockImageInfo> blockImages;
    Nuvio::SerializedDictionary<PuzzleBlockStatus, PuzzleBlockStatusInfo> blockStatus;
    PuzzleBlockTrail trail;
    std::string statusTargetEffect;
    std::string hintEffect;

    bool HasCSV() const override { return false; }

    static const Engine::FieldList<PuzzleBlockTable>& Fields() {
        static const auto list = Engine::FieldList<PuzzleBlockTable>()
                                     .Add("trail", &PuzzleBlockTable::trail)
                                     .Add("statusTargetEffect", &PuzzleBlockTable::statusTargetEffect)
                                     .Add("hintEffect", &PuzzleBlockTable::hintEffect);
        return list;
    }

protected:
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override;
};

} // namespace Korvane
