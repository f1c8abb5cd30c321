// The battle items, "Data/ItemBlocks": CSV numbers merged into the stored presentation of each type.
#pragma once
#include <memory>

#include "data/BaseData.h"
#include "data/BlockTypes.h"
#include "data/ItemBlockInfo.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class ItemBlockData : public BaseData {
public:
    static constexpr const char* path = "Data/ItemBlocks";
    static inline std::unique_ptr<ItemBlockData> LoadedData;

    Nuvio::SerializedDictionary<ItemBlockType, ItemBlockInfo> datas;

    // Loads afresh into LoadedData. Registering the effect templates with the pools is the
    // battle presentation's part; `registPool` is passed on for it.
    static void Load(bool registPool);
    static void Unload() { LoadedData.reset(); }

    // The info of a type every data set must hold; an empty info, with an error, when it is missing.
    const ItemBlockInfo& Item(ItemBlockType type) const;
    const ItemBlockInfo* GetItemBlockData(ItemBlockType type) const { return datas.Find(type); }
    // A type drawn by weight; None when no type has a positive weight.
    ItemBlockType GetRandomItemBlockType() const;

protected:
    bool HasStoredPart() const override { return true; }
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override;
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
