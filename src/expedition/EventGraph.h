// An event script and its interpreter: nodes by id, the node being run (`current`), and the walk
// (StartEvent, Next, Select). Each node shows text or choices through the room's window or does
// something to the party, the board or the loot, then moves on along one of its ports. A script
// ends once, whichever way it ends (End, a fight, the shop, or the window closed by the player).
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "expedition/EventNode.h"

namespace Korvane {

class IEventRoom;
class PuzzleBlock;

class EventGraph {
public:
    enum class BetStep : int { None = 0, Dice1 = 1, Dice2 = 2, Result = 3 };

    std::string name; // the script path, in messages
    std::map<int, EventNode> nodes;
    const EventNode* current = nullptr;

    // Reads a script file's text; none (with every problem in `problems`) when it cannot be read.
    static std::unique_ptr<EventGraph> Parse(std::string_view text, const std::string& name, std::vector<std::string>& problems);
    // "EventGraph/..." without extension.
    static std::unique_ptr<EventGraph> Load(const std::string& path, std::vector<std::string>& problems);

    const EventNode* Find(int id) const;
    const EventNode* StartNode() const;

    void StartEvent(IEventRoom& room);
    void Next();
    void Select(const std::string& selectionName);
    // The player tapped a block while an EventNode_BlockEnhance waits for one.
    void OnBlockSelected(PuzzleBlock* block);
    // The window closes without the script reaching its end (back key, failure): ends it as a
    // cleared room, once.
    void Close();

    bool Ended() const { return _ended; }
    BetStep Step() const { return _step; }
    bool WaitingForBlock() const { return _waitingForBlock; }
    int Dice1() const { return _rand1; }
    int Dice2() const { return _rand2; }

private:
    void Enter(const EventNode& node);
    void EnterEffect(const EventNode& node);
    void ApplyEffect(const EventNode& node);
    void MoveNext(const std::string& port);
    void Exit();
    void End(EventNodeType how);
    void ShowText(const std::string& text, bool showNext);
    void ShowBetResult(const EventNode& node);
    std::string Text(const std::string& key) const;

    IEventRoom* _room = nullptr;
    bool _ended = false;
    // What the running node recorded; cleared when it is left.
    bool _failed = false;
    int _nextPresses = 0;
    BetStep _step = BetStep::None;
    int _rand1 = 0, _rand2 = 0;
    bool _waitingForBlock = false;
    bool _blockEnhanced = false;
    std::string _shownText;
    std::vector<std::pair<std::string, int>> _rewards;
};

} // namespace Korvane
