// An event-like room (event, bonfire, stall) in the battle's room flow: installed as the battle
// controller's openRoomWindow, it picks the room's script, runs it against the battle's party and
// board, and ends the room the way the script ends (cleared, a fight with the room's enemy, the
// shop). It holds what the event window shows (title, text, Next, choices), so the window only
// draws it and passes taps back; headless runs answer through the same calls.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/RoomType.h"
#include "engine/Event.h"
#include "expedition/EventGraph.h"
#include "expedition/IEventRoom.h"

namespace Korvane {

class BattleController;

class BattleEventRoom : public IEventRoom {
public:
    // Hooks of the layers that own them; null: no slots (items are refused), no loot drawn, no
    // shop window (the stall's shop ends the room).
    std::function<bool(ItemBlockType)> addSlotItem;
    std::function<std::vector<std::pair<std::string, int>>(int rewardID)> giveRewards;
    std::function<bool()> openShop;
    std::function<void()> cleanse;
    std::function<void(BattleEventRoom&)> onChanged; // the window redraws

    static BattleEventRoom* Current() { return _current; }
    // Installs the room on the battle controller (openRoomWindow); one per game.
    static BattleEventRoom& Install(BattleController& battle);

    // Starts the room's script; false when the room kind has none (the room then skips itself).
    bool Open(RoomType roomType);
    EventGraph* Graph() const { return _graph.get(); }
    bool Running() const { return _graph && !_graph->Ended(); }

    // What the window shows.
    std::string title, text, question;
    bool showNext = false;
    bool boardCover = true;
    std::vector<std::pair<std::string, std::string>> choices; // (choice name, button text)

    // The window's controls.
    void OnClickNext();
    void OnSelect(const std::string& choiceName);
    // Back key or failure: the script ends as a cleared room (once).
    void Close();

    void SetTitle(const std::string& t) override;
    void SetTextScript(const std::string& script, bool showNextButton) override;
    void SetSelections(const std::string& q, const std::vector<std::pair<std::string, std::string>>& c) override;
    void ShowBoardCover(bool show) override;
    void ClearRoom() override;
    void StartFight() override;
    void OpenShop() override;
    PuzzleBoard* Board() override;
    BattleExpeditionInfo* Party() override;
    bool AddSlotItem(ItemBlockType itemType) override;
    std::vector<std::pair<std::string, int>> GiveRewards(int rewardID) override;
    void Cleanse() override;
    Engine::Random& Random() override;

private:
    void Changed();

    BattleController* _battle = nullptr;
    std::unique_ptr<EventGraph> _graph;
    Engine::Subscription _leaveSub;
    static inline BattleEventRoom* _current = nullptr;
};

} // namespace Korvane
