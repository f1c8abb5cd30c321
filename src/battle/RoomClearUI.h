// The room clear panel of the clear window: the cleared enemy's name, the block the pick gave
// power to, the room's gathered resources, its rewards and its rare find as cards, then the exit.
// The cards reveal one by one (one step per 0.1 s, as many steps as cards and one more per row;
// 0.4 s before the rare find and before the exit); a tap anywhere finishes the reveal at once.
// While the block pick is offered only its hint shows, so the board stays in reach.
#pragma once
#include <algorithm>
#include <vector>

#include "battle/RewardsUI.h"

namespace Engine {
class Image;
class Text;
class Widget;
} // namespace Engine

namespace Korvane {

class BattleClearFlow;

class RoomClearUI {
public:
    static constexpr float StepTime = 0.1f;
    static constexpr float RareWait = 0.4f;
    static constexpr float ExitWait = 0.4f;
    static constexpr float RowsTop = 282.0f, EnhancedHeight = 64.0f, RowHeight = 204.0f;
    static constexpr float ExitSpace = 130.0f, MinHeight = 440.0f;

    void Bind(Nuvio::BaseUI& window, BattleClearFlow& flow);
    // Empties the panel and shows what the flow's room clear holds.
    void ClearUI();
    // Starts the reveal once the rewards have been played (after the pick, or at once).
    void PlayReward();
    void Update(float dt);
    void FinishReveal();
    bool RevealDone() const { return _played && _clock >= _exitAt; }

private:
    void ShowPick(bool picking);
    void ApplyClock();

    BattleClearFlow* _flow = nullptr;
    RewardsUI _collected, _common, _rare;
    Engine::Widget *_pickHint = nullptr, *_cards = nullptr, *_exit = nullptr, *_enhanced = nullptr;
    Engine::Widget *_collectedRow = nullptr, *_commonRow = nullptr, *_rareRow = nullptr, *_nothing = nullptr;
    Engine::Text *_enemyName = nullptr, *_enhancedText = nullptr;
    Engine::Image* _enemyImage = nullptr;
    bool _played = false;
    float _clock = 0.0f, _commonAt = 0.0f, _rareAt = 0.0f, _exitAt = 0.0f;
};

} // namespace Korvane
