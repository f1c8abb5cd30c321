// What an event script does things to: the event window (title, text with or without Next, the
// choice buttons, the board cover), the room's three ends, and the party, board, item slots and
// loot. The battle side implements it for a real room; the tests implement it with a recorder.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/BlockTypes.h"

namespace Engine {
class Random;
}

namespace Korvane {

class BattleExpeditionInfo;
class PuzzleBoard;

class IEventRoom {
public:
    virtual ~IEventRoom() = default;

    virtual void SetTitle(const std::string& text) = 0;
    virtual void SetTextScript(const std::string& text, bool showNextButton) = 0;
    // Question and (choice name, button text) in port order.
    virtual void SetSelections(const std::string& question, const std::vector<std::pair<std::string, std::string>>& choices) = 0;
    virtual void ShowBoardCover(bool show) = 0;

    // The three ends of a script: the room cleared, the room becomes a fight, the shop opens.
    virtual void ClearRoom() = 0;
    virtual void StartFight() = 0;
    virtual void OpenShop() = 0;

    virtual PuzzleBoard* Board() = 0;            // null: no board (nothing to change)
    virtual BattleExpeditionInfo* Party() = 0;   // null: no party
    virtual bool AddSlotItem(ItemBlockType itemType) = 0; // false: no free unlocked slot
    // Draws the reward and adds it to the loot (no mission counting): (localized name, count) each.
    virtual std::vector<std::pair<std::string, int>> GiveRewards(int rewardID) = 0;
    virtual void Cleanse() = 0;
    virtual Engine::Random& Random() = 0;
};

} // namespace Korvane
