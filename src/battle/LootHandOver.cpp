/*
 * Uses the player's play day as the receipt for a payment. Stamp writes the day into the record,
 * and HandOver raises the player's day in the same save that holds the loot, so a record left
 * behind afterwards shows an older day.
 */
#include "battle/LootHandOver.h"

#include "battle/BattleSave.h"
#include "engine/Log.h"
#include "save/GameSave.h"
#include "save/Mission.h"
#include "save/UserPlayData.h"

namespace Korvane {

void LootHandOver::Stamp(BattleSave& record, const UserPlayData& player) { record.startPlayDate = player.playDate; }

LootHandOver::Outcome LootHandOver::HandOver(BattleSave& record, UserPlayData& player, BattleInventory* paid) {
    // A record stamped on day 12 is paid while the player is on day 12; the payment makes it 13,
    // and 13 > 12 marks the record as paid.
    if (record.startPlayDate != 0 && static_cast<unsigned>(player.playDate) > record.startPlayDate) {
        Engine::Log::Warning("이미 지급된 원정 기록이라 다시 지급하지 않습니다.");
        if (clearResumeRecord) clearResumeRecord();
        return Outcome::AlreadyPaid;
    }
    const BattleInventory loot = record.battleInventory;
    loot.AddToUserInventory(player.inventory);
    player.playDate = Save::SaveUInt(player.playDate + 1u);
    if (countPlayDay) countPlayDay();
    for (const auto& [itemID, count] : loot.items) {
        const int amount = count;
        // A negative count must not reach the cast below, where -1 would become 4294967295.
        if (amount <= 0) continue;
        if (reportMission) reportMission(itemID, amount);
        else Mission::Mission::ReportAdd(Mission::MissionType::자원획득, itemID, static_cast<std::uint32_t>(amount));
    }
    const bool saved = savePlayData ? savePlayData() : GameSave::SaveCurrentUserPlayData();
    // Filled even when the save failed.
    if (paid) *paid = loot;
    if (!saved) {
        // The record stays: the next start finds it and the player's day tells whether it was paid.
        Engine::Log::Error("원정 보상을 저장하지 못해 원정 기록을 남겨 둡니다.");
        return Outcome::SaveFailed;
    }
    record.battleInventory.Clear();
    if (clearResumeRecord) clearResumeRecord();
    return Outcome::Paid;
}

} // namespace Korvane
