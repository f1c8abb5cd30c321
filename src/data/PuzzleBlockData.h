// The stored table "Data/PuzzleBlocks": pictures and effects of block kinds and statuses.
#pragma once
#include <string>

#include "data/BaseData.h"
#include "data/BlockTypes.h"
#include "data/PuzzleBlockImage.h"
#include "data/PuzzleBlockStatusInfo.h"
#include "data/PuzzleBlockTrail.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

// Gathers block pictures, status effects and a few shared effects from a stored table instead of
// CSV. Simple members are described by Fields, and ParseStored receives the whole JSON document.
class PuzzleBlockData : public BaseData {
public:
    Nuvio::SerializedDictionary<PuzzleBlockType, PuzzleBlockImage> blockImages;
    Nuvio::SerializedDictionary<PuzzleBlockStatus, PuzzleBlockStatusInfo> blockStatus;
    PuzzleBlockTrail trail;
    std::string statusTargetEffect;
    std::string hintEffect;

    // Marks the table as having no CSV form, so no ParseCsv is overridden here.
    bool HasCSV() const override { return false; }

    // The two dictionaries, blockImages and blockStatus, are not in this list; code that goes by
    // the list alone does not see them.
    static const Engine::FieldList<PuzzleBlockData>& Fields() {
        static const auto list = Engine::FieldList<PuzzleBlockData>()
                                     .Add("trail", &PuzzleBlockData::trail)
                                     .Add("statusTargetEffect", &PuzzleBlockData::statusTargetEffect)
                                     .Add("hintEffect", &PuzzleBlockData::hintEffect);
        return list;
    }

protected:
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override;
};

} // namespace Korvane
