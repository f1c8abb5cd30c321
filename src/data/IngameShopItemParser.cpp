/*
 * Turns one shop row back into CSV text; the placeholders in ToCsv follow the column order of
 * GetCsvHeader, so both must change together.
 */
#include "data/IngameShopItemParser.h"

#include "engine/EnumNames.h"
#include "engine/TextFormat.h"

namespace Korvane {

std::string IngameShopItemParser::GetCsvHeader() const {
    return "shopId,itemType,ratio,priceBlock,pricePowerMin,pricePowerMax";
}

std::string IngameShopItemParser::ToCsv() const {
    return Engine::TextFormat::Of("{0},{1},{2},{3},{4},{5}", shopId, Engine::EnumToString(itemType), ratio,
                                  Engine::EnumToString(priceBlock), pricePowerMin, pricePowerMax);
}

} // namespace Korvane
