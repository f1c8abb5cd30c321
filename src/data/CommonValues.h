// The global tuning constants, kept by the data manager for the whole run.
#pragma once
#include "engine/FieldList.h"

namespace Korvane {

// A plain value type: copying it copies the constants. The initialisers below are what a fresh
// record holds before a table is read into it.
struct CommonValues {
    float staminaRecoveryRatio = 0.0f;
    float itemRatio = 0.05f;
    float powerBlockItemRatio = 0.05f;
    float startShield = 10.0f;
    // The three cancel ratios start apart: 1.5 for Anything, 1.0 for Random and 1.2 for Specific.
    float cancelBlockRatio_Anything = 1.5f;
    float cancelBlockRatio_Random = 1.0f;
    float cancelBlockRatio_Specific = 1.2f;
    // Both switches start off.
    bool usePowerBlockSpawn = false;
    bool useFever = false;
    // The two ends of one range, 1 to 3 at the start; change them together.
    int outgameShopStockPeriodMin = 1;
    int outgameShopStockPeriodMax = 3;
    float animationPlayHitRatio = 0.5f;
    float hackingRatio = 0.3f;

    // Pairs each member with its key in the table. A constant added above also needs an Add line
    // here, or the list does not know it; renaming a key means renaming it in the stored table as
    // well. The list is built once, on the first call.
    static const Engine::FieldList<CommonValues>& Fields() {
        static const auto list = Engine::FieldList<CommonValues>()
                                     .Add("staminaRecoveryRatio", &CommonValues::staminaRecoveryRatio)
                                     .Add("itemRatio", &CommonValues::itemRatio)
                                     .Add("powerBlockItemRatio", &CommonValues::powerBlockItemRatio)
                                     .Add("startShield", &CommonValues::startShield)
                                     .Add("cancelBlockRatio_Anything", &CommonValues::cancelBlockRatio_Anything)
                                     .Add("cancelBlockRatio_Random", &CommonValues::cancelBlockRatio_Random)
                                     .Add("cancelBlockRatio_Specific", &CommonValues::cancelBlockRatio_Specific)
                                     .Add("usePowerBlockSpawn", &CommonValues::usePowerBlockSpawn)
                                     .Add("useFever", &CommonValues::useFever)
                                     .Add("outgameShopStockPeriodMin", &CommonValues::outgameShopStockPeriodMin)
                                     .Add("outgameShopStockPeriodMax", &CommonValues::outgameShopStockPeriodMax)
                                     .Add("animationPlayHitRatio", &CommonValues::animationPlayHitRatio)
                                     .Add("hackingRatio", &CommonValues::hackingRatio);
        return list;
    }
};

} // namespace Korvane
