// The expedition shops' stock lists by shop id, "Data/IngameShopData", with their stored icons.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/BaseData.h"
#include "data/IngameShop.h"
#include "framework/SerializedDictionary.h"

namespace Korvane {

class IngameShopData : public BaseData {
public:
    static constexpr const char* path = "Data/IngameShopData";
    static inline std::unique_ptr<IngameShopData> LoadedData;

    Nuvio::SerializedDictionary<int, IngameShop> shops;
    Nuvio::SerializedDictionary<IngameShopItemType, std::string> itemIcons;
    std::vector<std::string> bombIcons;

    // Loads afresh into LoadedData.
    static void Load();
    static void Unload() { LoadedData.reset(); }

    const IngameShop* GetShop(int shopId) const { return shops.Find(shopId); }

protected:
    bool HasStoredPart() const override { return true; }
    bool ParseStored(const nlohmann::ordered_json& json, std::string& error) override;
    void ParseCsv(const std::string& csv) override;
};

} // namespace Korvane
