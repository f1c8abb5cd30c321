// One node of an event script as its file holds it: its class (`type`), its fields and its output
// ports (port name -> node id). Choices of an `EventNode_Select` are ports too, in their order.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/BlockTypes.h"
#include "engine/EnumNames.h"

namespace Korvane {

enum class EventNodeType : int {
    EventNode_Start, EventNode_Text, EventNode_InfoTitle, EventNode_Select, EventNode_Shop, EventNode_End,
    EventNode_Battle, EventNode_Blackening, EventNode_BlockBet, EventNode_BlockEnhance, EventNode_BlockEnhanceRandom,
    EventNode_BlockEnhanceRandomPower, EventNode_BlockEnhanceSpecified, EventNode_BlockLock, EventNode_BlockParalysis,
    EventNode_BlockPollution, EventNode_BlockRemovePower, EventNode_BlockVindae, EventNode_CheckPowerBlocks,
    EventNode_Cleanse, EventNode_HPRestore, EventNode_Item, EventNode_ItemReward, EventNode_MaxHP, EventNode_MaxShield,
    EventNode_RandomItem, EventNode_StonBomb,
};

struct EventRandomItem {
    ItemBlockType itemType = ItemBlockType::None;
    float ratio = 1.0f;
};

struct EventNode {
    int id = 0;
    EventNodeType type = EventNodeType::EventNode_Text;
    std::string name; // shown in error messages
    // Localization keys.
    std::string localTerms, localTitle, localFail, local1st, local2nd, localEnhanceCompleted;
    std::vector<std::string> localResults; // the bet's five result texts
    struct Choice {
        std::string name, text;
    };
    std::vector<Choice> selections;
    std::map<std::string, int> ports; // output port -> node id
    bool ignoreText = false;
    int count = 1, turn = 0, addPower = 1, min = -15, max = 15, rewardID = 0;
    float ratio = 0.0f; // restoreHpRatio (default 0.15) or addRatio (default 1)
    PuzzleBlockType blockType = PuzzleBlockType::Attack1;
    ItemBlockType itemType = ItemBlockType::None;
    std::vector<EventRandomItem> itemList;

    // The ports the node can move on through (choices in order, then next and the failure ports).
    std::vector<std::string> OutPorts() const;
    // True for the nodes that end a script: End, Battle, Shop.
    bool EndsScript() const;
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::EventNodeType,
                   {"EventNode_Start", Korvane::EventNodeType::EventNode_Start},
                   {"EventNode_Text", Korvane::EventNodeType::EventNode_Text},
                   {"EventNode_InfoTitle", Korvane::EventNodeType::EventNode_InfoTitle},
                   {"EventNode_Select", Korvane::EventNodeType::EventNode_Select},
                   {"EventNode_Shop", Korvane::EventNodeType::EventNode_Shop},
                   {"EventNode_End", Korvane::EventNodeType::EventNode_End},
                   {"EventNode_Battle", Korvane::EventNodeType::EventNode_Battle},
                   {"EventNode_Blackening", Korvane::EventNodeType::EventNode_Blackening},
                   {"EventNode_BlockBet", Korvane::EventNodeType::EventNode_BlockBet},
                   {"EventNode_BlockEnhance", Korvane::EventNodeType::EventNode_BlockEnhance},
                   {"EventNode_BlockEnhanceRandom", Korvane::EventNodeType::EventNode_BlockEnhanceRandom},
                   {"EventNode_BlockEnhanceRandomPower", Korvane::EventNodeType::EventNode_BlockEnhanceRandomPower},
                   {"EventNode_BlockEnhanceSpecified", Korvane::EventNodeType::EventNode_BlockEnhanceSpecified},
                   {"EventNode_BlockLock", Korvane::EventNodeType::EventNode_BlockLock},
                   {"EventNode_BlockParalysis", Korvane::EventNodeType::EventNode_BlockParalysis},
                   {"EventNode_BlockPollution", Korvane::EventNodeType::EventNode_BlockPollution},
                   {"EventNode_BlockRemovePower", Korvane::EventNodeType::EventNode_BlockRemovePower},
                   {"EventNode_BlockVindae", Korvane::EventNodeType::EventNode_BlockVindae},
                   {"EventNode_CheckPowerBlocks", Korvane::EventNodeType::EventNode_CheckPowerBlocks},
                   {"EventNode_Cleanse", Korvane::EventNodeType::EventNode_Cleanse},
                   {"EventNode_HPRestore", Korvane::EventNodeType::EventNode_HPRestore},
                   {"EventNode_Item", Korvane::EventNodeType::EventNode_Item},
                   {"EventNode_ItemReward", Korvane::EventNodeType::EventNode_ItemReward},
                   {"EventNode_MaxHP", Korvane::EventNodeType::EventNode_MaxHP},
                   {"EventNode_MaxShield", Korvane::EventNodeType::EventNode_MaxShield},
                   {"EventNode_RandomItem", Korvane::EventNodeType::EventNode_RandomItem},
                   {"EventNode_StonBomb", Korvane::EventNodeType::EventNode_StonBomb});
