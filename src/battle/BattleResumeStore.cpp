/*
 * Moves an expedition between memory, its BattleSave record and the current profile's local store.
 * Write copies the running battle into the record and passes it to Save; Load reads the text back,
 * parses it and lets Problem judge it before a caller gets it. Key is asked first by Load, Save
 * and ClearSaveData, so without a current profile nothing is read or written. The checks return a
 * text that names the first mismatch, and an empty text means the record fits.
 */
#include "battle/BattleResumeStore.h"

#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/ItemSlot.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"
#include "save/GameSave.h"

namespace Korvane {

namespace {
// Relies on the order of the enum: only values from Attack1 through Stone pass, so a stored number
// outside that span is refused. A new storable kind has to be placed inside it.
bool IsStoredKind(PuzzleBlockType type) {
    const int v = static_cast<int>(type);
    return v >= static_cast<int>(PuzzleBlockType::Attack1) && v <= static_cast<int>(PuzzleBlockType::Stone);
}

bool IsStatus(PuzzleBlockStatus status) {
    const int v = static_cast<int>(status);
    return v >= static_cast<int>(PuzzleBlockStatus::Normal) && v <= static_cast<int>(PuzzleBlockStatus::빈대);
}

// Count lies one past the real events and is the default of lastSelectedEvent, so it is accepted
// only where countAllowed says that no choice is a valid answer.
bool IsEvent(EventRoomType type, bool countAllowed) {
    const int v = static_cast<int>(type);
    return v >= 0 && (v < static_cast<int>(EventRoomType::Count) || (countAllowed && type == EventRoomType::Count));
}

std::string BlocksProblem(const BattleSave& save) {
    // A record without blocks is valid and skips the board checks altogether.
    if (save.blocks.empty()) return {};
    // Records from before the size was kept were always of the one board.
    const int columns = save.horizonCount > 0 ? save.horizonCount : BattleResumeStore::BoardColumns;
    const int rows = save.verticalCount > 0 ? save.verticalCount : BattleResumeStore::BoardRows;
    if (columns != BattleResumeStore::BoardColumns || rows != BattleResumeStore::BoardRows)
        return Engine::TextFormat::Of("the board is {0}x{1}, not {2}x{3}", columns, rows, BattleResumeStore::BoardColumns,
                                      BattleResumeStore::BoardRows);
    // With the 7 by 5 board, exactly 35 blocks are needed; one more or less would shift or lose
    // cells when indexed by column and row.
    if (save.blocks.size() != static_cast<size_t>(columns * rows))
        return Engine::TextFormat::Of("{0} blocks for {1} cells", save.blocks.size(), columns * rows);
    for (size_t i = 0; i < save.blocks.size(); ++i) {
        const BlockSave& b = save.blocks[i];
        if (!IsStoredKind(b.blockType)) return Engine::TextFormat::Of("block {0}: no block kind {1}", i, static_cast<int>(b.blockType));
        if (!IsStatus(b.status)) return Engine::TextFormat::Of("block {0}: no block status {1}", i, static_cast<int>(b.status));
        // Power starts at 1, and the upper bound applies only while MaxPower is positive.
        if (b.power < 1 || (PuzzleBlock::MaxPower > 0 && b.power > PuzzleBlock::MaxPower))
            return Engine::TextFormat::Of("block {0}: power {1} out of range", i, b.power);
        if (b.statusTurn < 0 || b.pollutionSpreadTime < 0) return Engine::TextFormat::Of("block {0}: a negative turn count", i);
    }
    return {};
}
} // namespace

std::optional<std::string> BattleResumeStore::Key() {
    const ProfileInfo* profile = GameSave::HasCurrentProfile() ? GameSave::CurrentUserProfile() : nullptr;
    if (!profile) return std::nullopt;
    return profile->GetBattleDataFileName();
}

std::string BattleResumeStore::Problem(const BattleSave& save) {
    if (save.spotID <= 0) return Engine::TextFormat::Of("no spot ({0})", save.spotID);
    if (save.roomNumber < 0) return Engine::TextFormat::Of("room number {0}", save.roomNumber);
    if (save.maxHp < 0.0f || save.curHp < 0.0f || save.curHp > save.maxHp || save.curShield < 0.0f || save.maxShield < 0.0f)
        return "the party's HP or shield is out of range";
    // An expedition that has picked no event still holds Count here, whereas the list of used
    // events may contain real ones only.
    if (!IsEvent(save.lastSelectedEvent, true)) return Engine::TextFormat::Of("no event {0}", static_cast<int>(save.lastSelectedEvent));
    for (EventRoomType used : save.usedEvents)
        if (!IsEvent(used, false)) return Engine::TextFormat::Of("no event {0} among the used ones", static_cast<int>(used));
    // Fewer entries than slots are accepted, including none at all, as older records have no slot
    // list.
    if (save.slotItems.size() > static_cast<size_t>(ItemSlot::SlotCount) || save.slotUnlocked < 0 ||
        save.slotUnlocked > ItemSlot::SlotCount)
        return Engine::TextFormat::Of("{0} item slots, {1} unlocked", save.slotItems.size(), save.slotUnlocked);
    for (ItemBlockType held : save.slotItems)
        if (held != ItemBlockType::None && !ItemSlot::IsItem(held))
            return Engine::TextFormat::Of("no item {0} in the slots", static_cast<int>(held));
    return BlocksProblem(save);
}

std::shared_ptr<BattleSave> BattleResumeStore::Load(std::string* error) {
    const auto key = Key();
    if (!key) return nullptr;
    const auto text = GameSave::LoadLocalString(*key);
    if (!text || text->empty()) return nullptr;
    std::string problem;
    auto record = GameSave::LoadFromJson<BattleSave>(text, problem);
    // The content is checked only after a clean parse, so the parser's own reason is not
    // overwritten. A missing profile or record returned earlier without touching the error text,
    // which lets a caller tell "nothing stored" from "stored but refused".
    if (record && problem.empty()) problem = Problem(*record);
    if (!problem.empty()) {
        Engine::Log::Error("이어할 탐험 기록을 읽을 수 없습니다 (" + *key + "): " + problem);
        if (error) *error = problem;
        return nullptr;
    }
    return std::make_shared<BattleSave>(std::move(*record));
}

bool BattleResumeStore::Save(BattleSave& save) {
    const auto key = Key();
    if (!key) return false;
    if (!GameSave::SaveToJson(*key, save)) {
        Engine::Log::Error("탐험 기록을 저장하지 못했습니다: " + *key);
        return false;
    }
    return true;
}

void BattleResumeStore::ClearSaveData() {
    if (const auto key = Key()) GameSave::SaveToLocal(*key, "");
}

// The battle is const, but the record it points to is changed in place. Those changes remain in
// memory even when storing fails and false is returned.
bool BattleResumeStore::Write(const BattleController& battle, bool takeParty) {
    if (!battle.battleSave) return false;
    BattleSave& save = *battle.battleSave;
    if (const PuzzleBoard* board = battle.board) {
        save.horizonCount = board->horizonCount;
        save.verticalCount = board->verticalCount;
        // Starting from default cells clears the previous snapshot, so a position without a block
        // does not keep an old one. Without a board this whole step is skipped and the earlier
        // blocks stay.
        save.blocks.assign(static_cast<size_t>(board->horizonCount * board->verticalCount), BlockSave{});
        for (int h = 0; h < board->horizonCount; ++h)
            for (int v = 0; v < board->verticalCount; ++v) {
                const PuzzleBlock* block = board->GetBlock(h, v);
                if (!block) continue;
                // Cells are stored column by column: with 5 rows, column 2 and row 3 go to index 2
                // * 5 + 3 = 13. Whatever reads the blocks back must use the same order.
                BlockSave& cell = save.blocks[static_cast<size_t>(h * board->verticalCount + v)];
                cell.power = block->Power;
                cell.blockType = block->BlockType;
                cell.status = block->BlockStatus;
                cell.statusTurn = block->BlockStatusTurnCounter;
                cell.pollutionSpreadTime = block->PollutionSpreadTime;
            }
    }
    // When the party is not taken, the HP and shield already in the record are stored again
    // unchanged.
    if (const BattleExpeditionInfo* party = takeParty ? battle.expeditionInfo.get() : nullptr) {
        save.curHp = party->CurHp;
        save.maxHp = party->maxHp;
        save.curShield = party->CurShield;
        save.maxShield = party->MaxShield;
    }
    save.slotItems = battle.items.itemSlot.Held();
    save.slotUnlocked = battle.items.itemSlot.UnlockedCount();
    save.roomNumber = battle.CurrentRoomNumber;
    return Save(save);
}

} // namespace Korvane
