// The value of each mastery at the player's level, as every later part of the game reads it:
// item slots, block power, shield, cancel counts, gathering, coin drops and selling.
//
// Choices where the rules leave room:
// - A level with no row (a gap, or a saved level above a shortened table) reads the nearest
//   row below it; a mastery without any row reads its neutral value (no bonus; BlockMaxPower
//   the base power 10), with an error in the log. Nothing here ever dereferences a missing row.
// - "value x n truncated" is the product of the decimal written in the table, in double
//   precision, truncated toward zero: 0.29 x 100 is 29 (a 32-bit float reads 0.29 as
//   0.28999999 and would lose a coin). A tolerance far below one unit absorbs the binary
//   representation of the decimal; negative amounts (a hacked gathering) truncate toward zero too.
// - Unlocked battle item slots = ItemSlotCountBase (1, the data manager's constant) + the
//   ItemSlot value, clamped to 0..5: the bar has five slots, and the shipped values 0-4 give
//   one to five slots.
#pragma once
#include "data/MasteryData.h"
#include "save/Mastery.h"

namespace Korvane {

class MasteryValues {
public:
    static constexpr int MaxItemSlots = 5;
    static constexpr int DefaultItemSlotCountBase = 1;
    static constexpr int DefaultBlockMaxPower = 10;

    MasteryValues(const MasteryData& data, const Mastery& levels) : _data(data), _levels(levels) {}

    // The row at the player's level, or the nearest one below; nullptr when the type has none.
    const MasteryInfo* CurrentRow(MasteryType type) const;
    int GetCurrentMasteryIntValue(MasteryType type) const;
    float GetCurrentMasteryFloatValue(MasteryType type) const;

    // Slots 0..4 of the battle item bar: how many are open, and whether slot i is.
    int UnlockedItemSlotCount(int itemSlotCountBase) const;
    int UnlockedItemSlotCount() const;
    bool IsItemSlotUnlocked(int slot, int itemSlotCountBase) const { return slot >= 0 && slot < UnlockedItemSlotCount(itemSlotCountBase); }
    int BlockMaxPower() const;
    float ShieldStartRatio() const { return GetCurrentMasteryFloatValue(MasteryType::ShieldStartRatio); }
    float ShieldKeepRatio() const { return GetCurrentMasteryFloatValue(MasteryType::ShieldKeepRaio); }
    // n - (value x n truncated).
    int DecreasedCancelCount(int n) const;
    // c + (value x c truncated).
    double IncreasedFood(double c) const { return Increased(MasteryType::IncreaseFood, c); }
    double IncreasedOre(double c) const { return Increased(MasteryType::IncreaseOre, c); }
    int IncreasedCoinDrop(int n) const;
    int IncreasedCoinSell(int s) const;

    // value x amount, truncated toward zero (see above).
    static double ScaledPart(double value, double amount);

private:
    double Increased(MasteryType type, double amount) const;
    double DecimalValue(MasteryType type) const;

    const MasteryData& _data;
    const Mastery& _levels;
};

} // namespace Korvane
