/*
 * Fills the block table from its stored JSON: the two dictionaries first, then the members listed
 * in Fields, stopping at the first step that fails.
 */
#include "data/PuzzleBlockTable.h"

#include "data/JsonText.h"

namespace Korvane {

bool PuzzleBlockTable::ParseStored(const nlohmann::ordered_json& json, std::string& error) {
    return JsonText::ReadDictionary(json, "blockImages", blockImages, error) &&
           JsonText::ReadDictionary(json, "blockStatus", blockStatus, error) &&
           Engine::RecordFromJson(json, *this, error);
}

} // namespace Korvane
