/*
 * Turns mastery levels into the numbers the game uses. Each getter goes through CurrentRow, which
 * finds the row for the saved level or falls back to a lower one, and supplies a neutral value
 * when there is none. The bonus methods share ScaledPart, so they all truncate alike. Table and
 * levels are held by reference: both must outlive this object, and a level raised later is seen at
 * the next call.
 */
#include "progression/MasteryValues.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/DataManager.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace Korvane {

const MasteryInfo* MasteryValues::CurrentRow(MasteryType type) const {
    const MasteryInfos* infos = _data.GetMasteryInfos(type);
    const int level = _levels.GetMasteryLevel(type);
    const MasteryInfo* best = nullptr;
    int bestLevel = 0;
    if (infos) {
        if (const MasteryInfo* exact = infos->GetMasteryInfo(level)) return exact;
        // Scans all rows, so it does not depend on their order. With rows 0, 1 and 3 and a saved
        // level of 5, it settles on row 3.
        for (const auto& [rowLevel, info] : infos->datas)
            if (rowLevel < level && (!best || rowLevel > bestLevel)) {
                best = &info;
                bestLevel = rowLevel;
            }
    }
    // Also reached when rows exist but all lie above the saved level.
    if (!best) Engine::Log::Error("숙련 " + Engine::EnumToString(type) + "의 정보가 없습니다: 효과 없이 진행합니다.");
    return best;
}

int MasteryValues::GetCurrentMasteryIntValue(MasteryType type) const {
    const MasteryInfo* row = CurrentRow(type);
    return row ? row->GetIntValue() : 0;
}

float MasteryValues::GetCurrentMasteryFloatValue(MasteryType type) const {
    const MasteryInfo* row = CurrentRow(type);
    return row ? row->GetFlotValue() : 0.0f;
}

double MasteryValues::DecimalValue(MasteryType type) const {
    const MasteryInfo* row = CurrentRow(type);
    return row ? row->GetDoubleValue() : 0.0;
}

int MasteryValues::UnlockedItemSlotCount(int itemSlotCountBase) const {
    // A base of 1 and a value of 4 open all five slots; a larger sum is cut to five and a negative
    // one to none.
    return std::clamp(itemSlotCountBase + GetCurrentMasteryIntValue(MasteryType::ItemSlot), 0, MaxItemSlots);
}

int MasteryValues::UnlockedItemSlotCount() const {
    // Falls back to the constant while no data manager exists.
    const int base = DataManager::Instance
                         ? static_cast<int>(DataManager::Instance->Item(DataManager::StatType::ItemSlotCountBase))
                         : DefaultItemSlotCountBase;
    return UnlockedItemSlotCount(base);
}

int MasteryValues::BlockMaxPower() const {
    // Tests the row itself, since the int getter's 0 for a missing row would mean no power at all
    // instead of the base.
    return CurrentRow(MasteryType::BlockMaxPower) ? GetCurrentMasteryIntValue(MasteryType::BlockMaxPower)
                                                 : DefaultBlockMaxPower;
}

double MasteryValues::ScaledPart(double value, double amount) {
    const double product = value * amount;
    // Grows with the product, because the rounding error of a double does too; the lower bound of
    // 1.0 keeps it from vanishing near zero.
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(product));
    // 0.29 x 100 comes out just under 29 in binary, and the nudge away from zero lifts it over
    // before truncation. A product of 28.5 still gives 28.
    return std::trunc(product + (product >= 0 ? tolerance : -tolerance));
}

double MasteryValues::Increased(MasteryType type, double amount) const {
    return amount + ScaledPart(DecimalValue(type), amount);
}

// Only whole steps count: a value of 0.25 with n = 10 gives 2.5, truncated to 2, so 8 remain.
int MasteryValues::DecreasedCancelCount(int n) const {
    return n - static_cast<int>(ScaledPart(DecimalValue(MasteryType::DecreaseCancelCount), n));
}

namespace {

// A count never wraps round: a bonus past the largest int stops there.
int ToCount(double amount) {
    // The clamp must come before the cast, as converting a double outside the int range is
    // undefined behaviour.
    return static_cast<int>(std::clamp(amount, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

int MasteryValues::IncreasedCoinDrop(int n) const { return ToCount(Increased(MasteryType::IncreaseCoin, n)); }

int MasteryValues::IncreasedCoinSell(int s) const { return ToCount(Increased(MasteryType::IncreaseCoinSell, s)); }

} // namespace Korvane
