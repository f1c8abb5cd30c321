/*
 * Parses an event script from JSON into nodes and runs it against an IEventRoom. Nodes are joined
 * by named ports; MoveNext follows a port, Exit clears the old node's state and Enter acts on the
 * new one. Some nodes pass straight on, others wait for Next, Select or a tapped block. Effects
 * record failure in _failed, which decides the port Next takes. End finishes the script once and
 * tells the room how. StartEvent must come first, as it supplies the room the effects use.
 */
#include "expedition/EventGraph.h"

#include "battle/BattleExpeditionInfo.h"
#include "engine/Assets.h"
#include "engine/FieldList.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "expedition/IEventRoom.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace Korvane {

namespace {
using T = EventNodeType;

// A missing key and a value that is not a string both read as empty, so callers need not tell them
// apart.
std::string Str(const Engine::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

// An absent key counts as success and leaves the caller's default in place; only a value that
// names no enumerator is reported and answers false.
template <typename E>
bool ReadEnum(const Engine::Json& j, const char* key, E& out, std::vector<std::string>& problems, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (it->is_string()) {
        if (auto v = Engine::EnumFromName<E>(it->get<std::string>())) {
            out = *v;
            return true;
        }
    }
    problems.push_back(where + ": " + key + " names nothing known");
    return false;
}

void ReadNumbers(const Engine::Json& j, EventNode& n) {
    n.count = j.value("count", n.count);
    n.turn = j.value("turn", n.turn);
    n.addPower = j.value("addPower", n.addPower);
    n.min = j.value("min", n.min);
    n.max = j.value("max", n.max);
    n.rewardID = j.value("rewardID", n.rewardID);
    n.ignoreText = j.value("ignoreText", false);
    // The ratio has a different key and default for each effect: 0.15 for restoring HP, 1.0 for
    // raising a maximum. Other node types keep the default from EventNode.
    if (n.type == T::EventNode_HPRestore) n.ratio = j.value("restoreHpRatio", 0.15f);
    if (n.type == T::EventNode_MaxHP || n.type == T::EventNode_MaxShield) n.ratio = j.value("addRatio", 1.0f);
}

// Whole text of a key, or nothing for none.
std::string Localized(const std::string& key) { return key.empty() ? std::string{} : Engine::Localization::Get(key); }
} // namespace

// Reading is tolerant: a bad node is reported in problems and skipped while the rest still loads.
// Null comes back only when the text as a whole is not a script, so a caller that wants a
// faultless script must also look at problems.
std::unique_ptr<EventGraph> EventGraph::Parse(std::string_view text, const std::string& name, std::vector<std::string>& problems) {
    // The last argument turns parse exceptions off; broken text gives a discarded value, tested
    // next.
    const Engine::Json doc = Engine::Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("nodes") || !doc["nodes"].is_array()) {
        problems.push_back(name + ": not an event script (a JSON object with a \"nodes\" array)");
        return nullptr;
    }
    auto graph = std::make_unique<EventGraph>();
    graph->name = name;
    for (const Engine::Json& j : doc["nodes"]) {
        EventNode n;
        if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer()) {
            problems.push_back(name + ": a node without a whole-number id");
            continue;
        }
        n.id = j["id"].get<int>();
        const std::string where = name + ": node " + std::to_string(n.id);
        // ReadEnum accepts a missing key, so the type needs its own presence test. A node dropped
        // here leaves ports that lead to it without a target, which MoveNext logs.
        if (!ReadEnum(j, "type", n.type, problems, where) || !j.contains("type")) {
            if (!j.contains("type")) problems.push_back(where + ": no type");
            continue;
        }
        // The id is appended so log lines identify the node: name Intro with id 7 becomes Intro 7.
        n.name = j.value("name", std::string(Engine::EnumToString(n.type))) + " " + std::to_string(n.id);
        n.localTerms = Str(j, "localTerms");
        n.localTitle = Str(j, "localTitle");
        n.localFail = Str(j, "localFail");
        // The failure text may stand under any of four keys; the first that is not empty wins.
        if (n.localFail.empty()) n.localFail = Str(j, "failMsg");
        if (n.localFail.empty()) n.localFail = Str(j, "notEnoughPowerMsg");
        if (n.localFail.empty()) n.localFail = Str(j, "localInvalidBlock");
        n.local1st = Str(j, "local1st");
        n.local2nd = Str(j, "local2nd");
        n.localEnhanceCompleted = Str(j, "localEnhanceCompleted");
        // Exactly five entries are stored, empty where the script has none, because ShowBetResult
        // indexes 0 to 4 without a check. Index 0 holds localResult1.
        for (int i = 1; i <= 5; ++i) n.localResults.push_back(Str(j, ("localResult" + std::to_string(i)).c_str()));
        ReadNumbers(j, n);
        ReadEnum(j, "blockType", n.blockType, problems, where);
        ReadEnum(j, "itemType", n.itemType, problems, where);
        if (auto it = j.find("itemList"); it != j.end() && it->is_array())
            for (const Engine::Json& e : *it) {
                EventRandomItem item;
                ReadEnum(e, "itemType", item.itemType, problems, where);
                // Entries without a ratio weigh 1, so a list with no ratios draws evenly.
                item.ratio = e.value("ratio", 1.0f);
                n.itemList.push_back(item);
            }
        if (auto it = j.find("selections"); it != j.end() && it->is_array())
            for (const Engine::Json& c : *it) {
                EventNode::Choice choice{Str(c, "name"), Str(c, "localTerms")};
                if (choice.name.empty()) problems.push_back(where + ": a choice without a name");
                // A choice's target is kept under the choice's name in the same map as the fixed
                // ports. Names must therefore differ within a node and avoid next, fail and
                // notEnoughPower, which are stored afterwards and would replace them.
                if (c.contains("next") && c["next"].is_number_integer()) n.ports[choice.name] = c["next"].get<int>();
                n.selections.push_back(std::move(choice));
            }
        for (const char* port : {"next", "fail", "notEnoughPower"})
            if (j.contains(port) && j[port].is_number_integer()) n.ports[port] = j[port].get<int>();
        // On a repeated id the first node stays and the later one is dropped.
        if (!graph->nodes.emplace(n.id, std::move(n)).second) problems.push_back(where + ": the id is used twice");
    }
    return graph;
}

// The path also becomes the graph's name, so problems and log lines point to the script.
std::unique_ptr<EventGraph> EventGraph::Load(const std::string& path, std::vector<std::string>& problems) {
    const auto text = Engine::Assets::LoadText(path, {".json"});
    if (!text) {
        problems.push_back(path + ": no such script");
        return nullptr;
    }
    return Parse(*text, path, problems);
}

const EventNode* EventGraph::Find(int id) const {
    auto it = nodes.find(id);
    return it == nodes.end() ? nullptr : &it->second;
}

const EventNode* EventGraph::StartNode() const {
    for (const auto& [id, node] : nodes)
        if (node.type == T::EventNode_Start) return &node;
    return nullptr;
}

std::string EventGraph::Text(const std::string& key) const { return Localized(key); }

void EventGraph::StartEvent(IEventRoom& room) {
    _room = &room;
    // Reset before entering, because a script without waiting nodes can run to its end inside the
    // Enter call.
    _ended = false;
    const EventNode* start = StartNode();
    if (!start) {
        Engine::Log::Error(name + " 이벤트에 시작 노드가 없습니다.");
        return;
    }
    Enter(*start);
}

// The text is remembered because later steps build on it: EnterEffect shows it again after the
// effect, and item rewards add lines to it.
void EventGraph::ShowText(const std::string& text, bool showNext) {
    _shownText = text;
    if (_room) _room->SetTextScript(text, showNext);
}

// Start and InfoTitle move on within the same call, so Start, InfoTitle, Text runs through to the
// text before returning. Text and Select leave the script waiting for the player, and the three
// closing types end it.
void EventGraph::Enter(const EventNode& node) {
    // Set before the switch, since MoveNext reads its ports from current.
    current = &node;
    switch (node.type) {
    case T::EventNode_Start: MoveNext("next"); return;
    case T::EventNode_Text: ShowText(Text(node.localTerms), true); return;
    case T::EventNode_InfoTitle:
        if (_room) _room->SetTitle(Text(node.localTitle));
        MoveNext("next");
        return;
    case T::EventNode_Select: {
        std::vector<std::pair<std::string, std::string>> choices;
        for (const auto& c : node.selections) choices.emplace_back(c.name, Text(c.text));
        if (_room) _room->SetSelections(Text(node.localTerms), choices);
        return;
    }
    case T::EventNode_End:
    case T::EventNode_Shop:
    case T::EventNode_Battle: End(node.type); return;
    default: EnterEffect(node); return;
    }
}

void EventGraph::EnterEffect(const EventNode& node) {
    if (node.type == T::EventNode_BlockEnhance) {
        // The player picks the block; with none that can be picked the way on is shown at once.
        PuzzleBoard* board = _room ? _room->Board() : nullptr;
        bool choosable = false;
        // One block among the first five types and below maximum power is enough; the flag then
        // stops all three loops.
        if (board)
            for (int k = 0; k < 5 && !choosable; ++k) {
                const auto type = static_cast<PuzzleBlockType>(k);
                for (int h = 0; h < board->horizonCount && !choosable; ++h)
                    for (int v = 0; v < board->verticalCount && !choosable; ++v) {
                        const PuzzleBlock* b = board->GetBlock(h, v);
                        choosable = b && b->BlockType == type && !b->IsMaxPower();
                    }
            }
        if (!choosable) {
            // Marks the pick as done so that Next is not held back. The node has not failed, so it
            // leaves by its next port.
            _blockEnhanced = true;
            ShowText(Text(node.localFail.empty() ? node.localTerms : node.localFail), true);
            return;
        }
        // Next stays hidden until a block is picked; OnBlockSelected shows it again.
        ShowText(Engine::TextFormat::Of(Text(node.localTerms), node.addPower), false);
        // Set before the board can report a tap, because OnBlockSelected ignores taps while this
        // is false.
        _waitingForBlock = true;
        _room->ShowBoardCover(false);
        board->StartBlockSelectMode([this](PuzzleBlock* block) { OnBlockSelected(block); });
        return;
    }
    ShowText(Text(node.localTerms), true);
    if (node.type == T::EventNode_BlockBet) {
        Engine::Random& random = _room->Random();
        // The upper bound of Range is excluded, hence the + 1: min -3 and max 3 draw from -3 to 3.
        _rand1 = random.Range(node.min, node.max + 1);
        _rand2 = random.Range(node.min, node.max + 1);
        // A bet with ignoreText applies its result at once and moves on without any press of Next.
        if (node.ignoreText) {
            _step = BetStep::Result;
            ShowBetResult(node);
            MoveNext("next");
            return;
        }
        _step = BetStep::Dice1;
        ShowText(Engine::TextFormat::Of(Text(node.local1st), _rand1), true);
        return;
    }
    ApplyEffect(node);
    // A failed effect stops here even with ignoreText, so its text can be read and Next can take
    // the failure port.
    if (node.ignoreText && !_failed) {
        MoveNext("next");
        return;
    }
    // Shown again because ApplyEffect may have replaced the text with a result or a failure
    // message.
    ShowText(_shownText, true);
}

// Carries out the effect and records its outcome in _failed and _shownText; moving on is left to
// the callers. Board effects without a board are skipped, except for nodes that treat a missing
// board as failure.
void EventGraph::ApplyEffect(const EventNode& node) {
    PuzzleBoard* board = _room->Board();
    BattleExpeditionInfo* party = _room->Party();
    switch (node.type) {
    case T::EventNode_Blackening: if (board) board->CurseBlackening(node.count); break;
    case T::EventNode_BlockEnhanceRandom: if (board) board->EnhanceRandomBlock(node.addPower, node.count); break;
    case T::EventNode_BlockEnhanceRandomPower: if (board) board->EnhanceStrongestBlock(node.addPower, node.count); break;
    case T::EventNode_BlockEnhanceSpecified: {
        int prev = 0, result = 0;
        // The call fills in the power before and after, which the text then quotes. If it answers
        // false, the plain text already shown stays.
        if (board && board->EnhanceSpecifiedBlock(node.blockType, node.addPower, prev, result))
            _shownText = Engine::TextFormat::Of(Text(node.localTerms), prev, result);
        break;
    }
    case T::EventNode_BlockLock: if (board) board->ChangeBlock_Lock(node.count); break;
    case T::EventNode_BlockParalysis: if (board) board->CurseParalysis(node.turn); break;
    case T::EventNode_BlockPollution: if (board) board->SetStatus_Pollution(node.count, node.turn); break;
    case T::EventNode_BlockVindae: if (board) board->SetStatus_Vindae(node.count); break;
    case T::EventNode_StonBomb: if (board) board->SetStatus_StonBomb(node.count, node.turn); break;
    case T::EventNode_BlockRemovePower: {
        std::vector<int> prevPowers;
        _failed = !board || !board->RemovePowerRandom(node.count, prevPowers);
        break;
    }
    case T::EventNode_CheckPowerBlocks: {
        // Passes with at least `count` blocks of power 2 or more (every block has power 1).
        int powerBlocks = 0;
        for (int k = 0; board && k < 5; ++k) powerBlocks += board->CountPowerBlocks(static_cast<PuzzleBlockType>(k), 2);
        // A count of 0 or less still asks for one such block.
        _failed = powerBlocks < std::max(1, node.count);
        break;
    }
    case T::EventNode_Cleanse: _room->Cleanse(); break;
    case T::EventNode_HPRestore:
        // A negative ratio is a cost, refused when it would take HP below zero: with maxHp 200 and
        // ratio -0.25 the cost is 50, so CurHp 40 fails while 50 passes and reaches 0.
        if (!party || (node.ratio < 0.0f && party->CurHp + party->maxHp * node.ratio < 0.0f)) _failed = true;
        else party->RecoveryHP(node.ratio);
        break;
    case T::EventNode_Item: _room->AddSlotItem(node.itemType); break;
    case T::EventNode_MaxHP: if (party) party->IncreaseMaxHP(node.ratio); break;
    case T::EventNode_MaxShield: if (party) party->IncreaseMaxShield(node.ratio); break;
    case T::EventNode_RandomItem: {
        // An empty list has nothing to give: the failure way, as for full slots.
        float sum = 0.0f;
        // Negative weights count as zero, here and in the walk below, so both agree on the total.
        for (const auto& e : node.itemList) sum += std::max(0.0f, e.ratio);
        if (node.itemList.empty()) {
            _failed = true;
            break;
        }
        // Weighted draw: each weight is subtracted from r until it reaches zero or less. With
        // weights 1 and 3 and r 2.5, the first leaves 1.5 and the second is chosen. The last entry
        // is preset in case rounding leaves a remainder.
        float r = _room->Random().Range(0.0f, sum);
        const EventRandomItem* chosen = &node.itemList.back();
        for (const auto& e : node.itemList)
            if ((r -= std::max(0.0f, e.ratio)) <= 0.0f) {
                chosen = &e;
                break;
            }
        _failed = !_room->AddSlotItem(chosen->itemType);
        break;
    }
    default: break;
    }
    // The failures that report at once; RandomItem reports on the first Next.
    if (_failed && node.type != T::EventNode_RandomItem) _shownText = Text(node.localFail);
}

// Applies the sum of both draws to a block of the node's type, then shows the text for that sum.
// It must run once per bet, since each call changes the board.
void EventGraph::ShowBetResult(const EventNode& node) {
    const int s = _rand1 + _rand2;
    int prev = 0, result = 0;
    if (PuzzleBoard* board = _room->Board()) board->EnhanceSpecifiedBlock(node.blockType, s, prev, result);
    // The bands run from best to worst: 15 and up, 6 to 14, -5 to 5, -14 to -6, and below. Draws
    // of 7 and 3 make 10, index 1, which is localResult2.
    const int index = s >= 15 ? 0 : s >= 6 ? 1 : s >= -5 ? 2 : s >= -14 ? 3 : 4;
    ShowText(Engine::TextFormat::Of(Text(node.localResults[static_cast<size_t>(index)]), s), true);
}

// Either shows the node's next stage and returns, or falls out of the switch to leave by the port
// that matches the outcome. A Select node ignores it, as only a choice can lead on.
void EventGraph::Next() {
    if (!current || _ended || current->type == T::EventNode_Select) return;
    const EventNode& node = *current;
    switch (node.type) {
    case T::EventNode_BlockEnhance:
        if (_waitingForBlock || !_blockEnhanced) return; // a block is still to be picked
        break;
    case T::EventNode_BlockBet:
        // The first draw is already on screen, so the first press shows the second draw, the next
        // one applies the result and the third leaves the node.
        if (_step == BetStep::Dice1) {
            _step = BetStep::Dice2;
            ShowText(Engine::TextFormat::Of(Text(node.local2nd), _rand2), true);
            return;
        }
        if (_step == BetStep::Dice2) {
            _step = BetStep::Result;
            ShowBetResult(node);
            return;
        }
        break;
    case T::EventNode_ItemReward:
        // The counter makes the first press hand out the rewards and the second leave, so they are
        // given once per visit.
        if (_nextPresses++ == 0) {
            std::string text = _shownText;
            _rewards = _room->GiveRewards(node.rewardID);
            for (const auto& [itemName, count] : _rewards) {
                text += '\n';
                text += Engine::TextFormat::Of(Text("Event/ItemReward"), itemName, count);
            }
            ShowText(text, true);
            return;
        }
        break;
    case T::EventNode_RandomItem:
        // The first press after a failed draw only shows the reason; the second takes the failure
        // port.
        if (_failed && _nextPresses++ == 0) {
            ShowText(Text(node.localFail), true);
            return;
        }
        break;
    default: break;
    }
    if (!_failed) return MoveNext("next");
    // A failed BlockRemovePower leaves by a port of its own; other failures share one.
    MoveNext(node.type == T::EventNode_BlockRemovePower ? "notEnoughPower" : "fail");
}

// The choice's name is itself the port. A name without a port is logged and the question stays
// open.
void EventGraph::Select(const std::string& selectionName) {
    if (!current || _ended || current->type != T::EventNode_Select) return;
    MoveNext(selectionName);
}

void EventGraph::OnBlockSelected(PuzzleBlock* block) {
    // A tap on a block that cannot be enhanced is ignored and the board goes on waiting for
    // another.
    if (!_waitingForBlock || !current || !block || !IsBaseBlockType(block->BlockType) || block->IsMaxPower()) return;
    const EventNode& node = *current;
    // Read before SetPower changes it, since the text needs both values: power 5 with addPower 2
    // quotes 5 and 7.
    const int before = block->Power;
    ShowText(Engine::TextFormat::Of(Text(node.localEnhanceCompleted), before, before + node.addPower), true);
    block->SetPower(before + node.addPower, true);
    if (PuzzleBoard* board = _room->Board()) board->EndBlockSelectMode();
    _room->ShowBoardCover(true);
    _waitingForBlock = false;
    _blockEnhanced = true;
}

// The target is resolved before anything is cleared, so a missing port or node is logged and the
// script stays on the current node with its state intact.
void EventGraph::MoveNext(const std::string& port) {
    const EventNode& from = *current;
    auto it = from.ports.find(port);
    const EventNode* to = it == from.ports.end() ? nullptr : Find(it->second);
    if (!to) {
        Engine::Log::Error(from.name + "에 " + port + (it == from.ports.end() ? " 포트가 없습니다" : " 포트와 연결된 노드가 없습니다"));
        return;
    }
    // Exit has to come first: Enter sets the same flags for the new node, and clearing afterwards
    // would wipe them.
    Exit();
    Enter(*to);
}

void EventGraph::Exit() {
    // Reached when the script is closed during a pick. The board's callback points to this graph,
    // so the mode must not outlast the node.
    if (_waitingForBlock && _room && _room->Board()) _room->Board()->EndBlockSelectMode();
    _failed = _waitingForBlock = _blockEnhanced = false;
    _nextPresses = 0;
    _step = BetStep::None;
    _rewards.clear();
}

void EventGraph::End(EventNodeType how) {
    if (_ended) return;
    // Set before the room is told, so a Close that the room triggers in response returns at once
    // and the script ends only once.
    _ended = true;
    Exit();
    if (!_room) return;
    if (how == T::EventNode_Battle) _room->StartFight();
    else if (how == T::EventNode_Shop) _room->OpenShop();
    else _room->ClearRoom();
}

// Closing early counts as a cleared room, whatever node is current; after the end it does nothing.
void EventGraph::Close() { End(T::EventNode_End); }

} // namespace Korvane
