// The mastery tree as the village uses it: the table of values and costs ("Data/MasteryData")
// and the tree's shape ("Mastery/MasteryGraph"), with the rule of raising a level.
//
// Raising mastery T from level L (row R = T's row at L) checks, in this order, inside the
// operation itself (a window's hidden or disabled button is not the guard):
// 1. T is a node of the tree and R exists; L is below T's last level ("UI/MaxLevel");
// 2. the total of all mastery levels reaches R.requireMasteryLevel
//    ("UI/Mastery/Info_NeedTotalMasteryPoint");
// 3. every prerequisite (T's `prev` connections, in their order) is at level 1 or more; the first
//    that is not is named ("UI/Mastery/Info_NeedPrevMastery");
// 4. every cost slot is held in full ("UI/NotEnoughItem"). A slot whose item id is 0 or less is
//    empty, as in the level rows (an id-0 slot with a count would otherwise ask for "no item"
//    and never be met); a count of 0 or less costs nothing (a negative count must never be paid
//    back as a gain).
// A refused purchase spends nothing, changes no level, saves nothing, and says why: the hint is
// returned and shown in the OK popup. An allowed one spends the slots, raises the level (the
// mastery event) and saves the play data.
#pragma once
#include <memory>
#include <string>

#include "data/MasteryData.h"
#include "data/MasteryGraph.h"
#include "progression/MasteryLearnCheck.h"
#include "progression/MasteryNodeState.h"
#include "save/UserPlayData.h"

namespace Korvane {

class MasteryTree {
public:
    MasteryTree(std::unique_ptr<MasteryData> data, std::unique_ptr<MasteryGraph> graph);
    // Both assets; a missing one leaves an empty table or tree (logged), never a crash.
    static std::unique_ptr<MasteryTree> Load();

    const MasteryData& Data() const { return *_data; }
    const MasteryGraph& Graph() const { return *_graph; }

    // The last level of a mastery (the largest level of its rows; 0 without rows).
    int MaxLevel(MasteryType type) const;
    const MasteryInfo* GetMasteryInfo(MasteryType type, int level) const;

    MasteryLearnCheck Check(MasteryType type, const UserPlayData& playData) const;
    // Checks, spends, raises and saves; a refusal shows its hint in the OK popup.
    MasteryLearnCheck Learn(MasteryType type, UserPlayData& playData) const;
    MasteryNodeState State(MasteryType type, const UserPlayData& playData) const;

    // "UI/Mastery/{type}".
    static std::string GetMasteryName(MasteryType type);
    // "UI/Mastery/Desc_{type}" with the row's value: whole for ItemSlot and BlockMaxPower.
    static std::string GetMasteryDescription(MasteryType type, const MasteryInfo& info);
    // The icon of a mastery, "Art/Icons/Mastery_{type}".
    static std::string GetMasteryIcon(MasteryType type);

private:
    MasteryLearnCheck CheckRow(MasteryType type, const MasteryInfo& row, const UserPlayData& playData) const;

    std::unique_ptr<MasteryData> _data;
    std::unique_ptr<MasteryGraph> _graph;
};

} // namespace Korvane
