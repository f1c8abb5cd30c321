// The village shop's stock rules, "Data/OutgameShopData": two CSV files, the normal and the rare list.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/BaseData.h"
#include "data/OutgameShop_NormalItems.h"
#include "data/OutgameShop_RareItems.h"

namespace Korvane {

class OutgameShopData : public BaseData {
public:
    static constexpr const char* path = "Data/OutgameShopData";
    // The two lists live beside each other as "<path>_NormalItems.csv" and "<path>_RareItems.csv".
    static constexpr const char* normalSuffix = "_NormalItems";
    static constexpr const char* rareSuffix = "_RareItems";

    std::vector<OutgameShop_NormalItems> normalItems;
    std::vector<OutgameShop_RareItems> rareItems;

    // Each call loads anew; the restock releases the table afterwards.
    static std::unique_ptr<OutgameShopData> Load();

    bool LoadFrom(std::string_view path) override;
    void ParseNormal(const std::string& csv);
    void ParseRare(const std::string& csv);

    // The first normal row whose level band holds the player's lowest block level, or nullptr.
    const OutgameShop_NormalItems* GetCurrentNormalItemData(int lowestBlockLevel) const;
    // The first rare row of the player's spot, or nullptr.
    const OutgameShop_RareItems* GetCurrentRareItemData(int playSpot) const;

    const std::string& NormalSource() const { return _normalSource; }
    const std::string& RareSource() const { return _rareSource; }

private:
    std::string _normalSource;
    std::string _rareSource;
};

} // namespace Korvane
