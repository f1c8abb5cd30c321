// The count multipliers of a room's rewards by balance kind.
#pragma once
#include "data/RewardBalanceType.h"
#include "engine/FieldList.h"

namespace Korvane {

struct RewardBalance {
    int id = 0;
    float coin = 0;
    float common = 0;
    float uncommon = 0;
    float rare = 0;

    // The multiplier of a kind; 1 for None and any other value.
    float GetRewardBalanceRatio(RewardBalanceType type) const {
        switch (type) {
        case RewardBalanceType::Coin: return coin;
        case RewardBalanceType::Common: return common;
        case RewardBalanceType::UnCommon: return uncommon;
        case RewardBalanceType::Rare: return rare;
        default: return 1;
        }
    }

    static const Engine::FieldList<RewardBalance>& Fields() {
        using R = RewardBalance;
        static const auto list = Engine::FieldList<R>()
                                     .Add("id", &R::id)
                                     .Add("coin", &R::coin)
                                     .Add("common", &R::common)
                                     .Add("uncommon", &R::uncommon)
                                     .Add("rare", &R::rare);
        return list;
    }
};

} // namespace Korvane
