// A row of "Data/IngameShopData": an offer and the stock list it belongs to; writes itself back as CSV.
#pragma once
#include "data/ICsvWritable.h"
#include "data/IngameShopItem.h"

namespace Korvane {

struct IngameShopItemParser : IngameShopItem, Nuvio::ICsvWritable {
    int shopId = 0;

    std::string GetCsvHeader() const override;
    std::string ToCsv() const override;

    static const Engine::FieldList<IngameShopItemParser>& Fields() {
        static const auto list = [] {
            Engine::FieldList<IngameShopItemParser> l;
            l.Add("shopId", &IngameShopItemParser::shopId);
            AddFields(l);
            return l;
        }();
        return list;
    }
};

} // namespace Korvane
