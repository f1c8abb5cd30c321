/*
 * Decides whether a mastery can be raised and carries the raise out. Check settles the questions
 * about the tree and the table, then passes the current row to CheckRow for the player's side:
 * total level, prerequisites and items. Learn acts only on an allowed answer, and State turns the
 * same answer into how a node is drawn, so rule changes in Check reach both. The tree holds no
 * player state; levels and items are read from the play data passed in.
 */
#include "progression/MasteryTree.h"

#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "framework/localization/Korvane_String.h"
#include "framework/ui/PopupUI.h"
#include "save/GameSave.h"

namespace Korvane {

namespace {

struct CostSlot {
    int id;
    int count;
};

// The filled cost slots of a row: an id of 0 or less, or a count of 0 or less, costs nothing.
std::vector<CostSlot> Costs(const MasteryInfo& row) {
    std::vector<CostSlot> out;
    // Both the check and the spending go through this filter, so a slot that is skipped when
    // checking is also never charged. A slot with id 5 and count -3 is dropped, not paid back.
    for (CostSlot slot : {CostSlot{row.itemId_01, row.itemCount_01}, CostSlot{row.itemId_02, row.itemCount_02}})
        if (slot.id > 0 && slot.count > 0) out.push_back(slot);
    return out;
}

MasteryLearnCheck Refuse(MasteryRefusal refusal, std::string hint, MasteryType prev = MasteryType::None) {
    return {refusal, std::move(hint), prev};
}

} // namespace

// A null argument becomes an empty object, so the other methods can use _data and _graph without a
// null test.
MasteryTree::MasteryTree(std::unique_ptr<MasteryData> data, std::unique_ptr<MasteryGraph> graph)
    : _data(data ? std::move(data) : std::make_unique<MasteryData>()),
      _graph(graph ? std::move(graph) : std::make_unique<MasteryGraph>()) {}

std::unique_ptr<MasteryTree> MasteryTree::Load() {
    return std::make_unique<MasteryTree>(MasteryData::Load(), MasteryGraph::Load());
}

// Returns 0 both for an unknown mastery and for one without rows, so Check tests for those cases
// itself before it compares levels.
int MasteryTree::MaxLevel(MasteryType type) const {
    const MasteryInfos* infos = _data->GetMasteryInfos(type);
    return infos && infos->datas.Count() > 0 ? infos->MaxLevel() : 0;
}

const MasteryInfo* MasteryTree::GetMasteryInfo(MasteryType type, int level) const {
    const MasteryInfos* infos = _data->GetMasteryInfos(type);
    return infos ? infos->GetMasteryInfo(level) : nullptr;
}

// Returns the first refusal found and changes nothing, so it can be called just to draw a window.
MasteryLearnCheck MasteryTree::Check(MasteryType type, const UserPlayData& playData) const {
    using Engine::Localization;
    const int level = playData.mastery.GetMasteryLevel(type);
    if (!_graph->GetNode(type)) return Refuse(MasteryRefusal::NotInTree, "");
    const MasteryInfos* infos = _data->GetMasteryInfos(type);
    // Has to precede the level comparison: without rows MaxLevel is 0, and a level of 0 would be
    // reported as the top instead of as missing data.
    if (!infos || infos->datas.Count() == 0) return Refuse(MasteryRefusal::NoRow, "");
    // A saved level above a shortened table counts as the top too.
    if (level >= MaxLevel(type))
        return Refuse(MasteryRefusal::MaxLevel, Localization::Get(Nuvio::Korvane_String::LocalTerm_MaxLevel));
    // Still null when the table has a gap at the saved level, even though higher rows exist.
    const MasteryInfo* row = infos->GetMasteryInfo(level);
    if (!row) return Refuse(MasteryRefusal::NoRow, "");
    return CheckRow(type, *row, playData);
}

// The row holds the requirements and costs for leaving its own level. The total is tested first,
// then prerequisites, then items, so NotEnoughItem means that everything else is met; State
// depends on this order.
MasteryLearnCheck MasteryTree::CheckRow(MasteryType type, const MasteryInfo& row, const UserPlayData& playData) const {
    using Engine::Localization;
    using Engine::TextFormat;
    if (playData.mastery.GetTotalMasteryLevel() < row.requireMasteryLevel)
        return Refuse(MasteryRefusal::NeedTotalMasteryPoint,
                      TextFormat::Of(Localization::Get("UI/Mastery/Info_NeedTotalMasteryPoint"), row.requireMasteryLevel));
    // Stops at the first unlearned prerequisite, in the graph's order, and returns it as well so
    // the caller can point to it. The 1 in the text is the level it needs.
    for (MasteryType prev : _graph->GetPrevMasteries(type))
        if (playData.mastery.GetMasteryLevel(prev) <= 0)
            return Refuse(MasteryRefusal::NeedPrevMastery,
                          TextFormat::Of(Localization::Get("UI/Mastery/Info_NeedPrevMastery"), GetMasteryName(prev), 1),
                          prev);
    for (const CostSlot& slot : Costs(row))
        if (playData.GetItemCount(slot.id) < slot.count)
            return Refuse(MasteryRefusal::NotEnoughItem, Localization::Get(Nuvio::Korvane_String::LocalTerm_NotEnoughItem));
    return {};
}

MasteryLearnCheck MasteryTree::Learn(MasteryType type, UserPlayData& playData) const {
    MasteryLearnCheck check = Check(type, playData);
    // Taken before the raise: the costs are those of the row being left, and the log names the
    // same level.
    const int level = playData.mastery.GetMasteryLevel(type);
    if (check.refusal == MasteryRefusal::NotInTree || check.refusal == MasteryRefusal::NoRow) {
        // A damaged table or tree: the player cannot mend it, the log names it.
        Engine::Log::Error(Engine::TextFormat::Of("{0} 숙련의 {1}레벨 정보가 없어 올릴 수 없습니다. ({2})",
                                                  Engine::EnumToString(type), level, Engine::EnumToString(check.refusal)));
        return check;
    }
    // What remains here are refusals the player can do something about or should know of, and each
    // carries a hint text for the popup.
    if (!check.Allowed()) {
        Nuvio::PopupUI::Show(Nuvio::PopupUI::PopupType::OK, check.hint);
        return check;
    }
    // The row cannot be null here, because an allowed Check has already found it at this same
    // level.
    for (const CostSlot& slot : Costs(*GetMasteryInfo(type, level))) playData.DecreaseItem(slot.id, slot.count);
    playData.mastery.LevelUp(type);
    // Saving comes last so that the spent items and the raised level are written together.
    GameSave::SaveCurrentUserPlayData();
    return check;
}

MasteryNodeState MasteryTree::State(MasteryType type, const UserPlayData& playData) const {
    const int level = playData.mastery.GetMasteryLevel(type);
    // A learned mastery skips Check: its requirements no longer matter for drawing, only whether
    // the top is reached.
    if (level > 0) return level >= MaxLevel(type) ? MasteryNodeState::Maxed : MasteryNodeState::Learned;
    const MasteryLearnCheck check = Check(type, playData);
    // Lacking items does not lock a node, as items can still be gathered. An unmet total, an
    // unlearned prerequisite or missing data does.
    const bool open = check.Allowed() || check.refusal == MasteryRefusal::NotEnoughItem;
    return open ? MasteryNodeState::Available : MasteryNodeState::Locked;
}

std::string MasteryTree::GetMasteryName(MasteryType type) {
    return Engine::Localization::Get("UI/Mastery/" + Engine::EnumToString(type));
}

std::string MasteryTree::GetMasteryDescription(MasteryType type, const MasteryInfo& info) {
    const std::string format = Engine::Localization::Get("UI/Mastery/Desc_" + Engine::EnumToString(type));
    // These two are whole amounts, so the text receives an int; the others are formatted from the
    // float value.
    if (type == MasteryType::ItemSlot || type == MasteryType::BlockMaxPower)
        return Engine::TextFormat::Of(format, info.GetIntValue());
    return Engine::TextFormat::Of(format, info.GetFlotValue());
}

std::string MasteryTree::GetMasteryIcon(MasteryType type) { return "Art/Icons/Mastery_" + Engine::EnumToString(type); }

} // namespace Korvane
