// The expedition shop's rules while its window is open: the three offers drawn from the spot's
// stock with their prices in block power, the purchase checks, paying with a tapped board block,
// and closing, which ends the room. The window only draws what this holds and passes taps in, so a
// headless run or a test buys through the same calls.
//
// A refused purchase leaves its message in `message` (the window shows it on its info line) and
// changes nothing: not the board, not the slots, not a select mode already waiting for payment.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "expedition/BattleShopItem.h"

namespace Engine {
class Random;
}

namespace Korvane {

class ItemSlot;
class PuzzleBlock;
class PuzzleBoard;

class BattleShop {
public:
    static constexpr int OfferCount = 3;

    BattleShop(PuzzleBoard* board, ItemSlot* slots) : _board(board), _slots(slots) {}
    ~BattleShop();

    // Draws the offer of shop `shopID` (loads the stock table when needed); a wrong id offers
    // nothing. Fewer qualifying goods than three: those that qualify are offered.
    void SetShopID(int shopID, Engine::Random& random);
    bool ItemSelectChecker(const IngameShopItem& item) const;
    static int DrawPrice(const IngameShopItem& item, Engine::Random& random);

    // The player taps offer `index`: it becomes the selected one; when the check passes the board
    // waits for a block to pay with. Answers whether the board now waits for that offer's payment.
    bool OnClickItem(int index);
    // The key of the first check the offer fails, or empty when it can be bought now.
    std::string PurchaseRefusal(const BattleShopItem& offer) const;
    // A block tapped in shop select mode pays for the offer waiting.
    void OnSelectPrice(PuzzleBlock* block);
    // The window closes: no payment waits any more, the board's selection is cleared.
    void Close();

    const std::vector<BattleShopItem>& Items() const { return _itemInfos; }
    int WaitingIndex() const { return _waiting; }
    std::string message; // the localized text of the last refusal; cleared by a passing tap
    std::function<void()> onChanged;
    std::function<void()> onPurchased; // the buy sound

private:
    void Purchase(BattleShopItem& offer);
    void EndSelectMode();
    void Changed();

    PuzzleBoard* _board;
    ItemSlot* _slots;
    std::vector<BattleShopItem> _itemInfos;
    int _waiting = -1;
};

} // namespace Korvane
