// One entry of the level-up window (a copy of its "LevelUpEntry" template): the icon, name and
// level label of one of the seven levels, its selection mark, and its level track. While shown it
// follows the player's inventory and refreshes its label on every count change.
#pragma once
#include <functional>
#include <memory>

#include "engine/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/LevelUpTrack.h"

namespace Korvane {

class BaseLevelUpInfo {
public:
    static constexpr const char* TemplateName = "LevelUpEntry";

    explicit BaseLevelUpInfo(LevelUpTrack track) : _track(std::move(track)) {}
    virtual ~BaseLevelUpInfo();

    Engine::Button* root = nullptr;
    Engine::Text* textCurrentLevel = nullptr;
    Engine::Widget* selectObject = nullptr;
    Engine::Text* localName = nullptr;
    Engine::Image* imageIcon = nullptr;

    // Finds the copy's widgets and loads the table; false when the copy lacks one.
    bool Bind(Engine::Widget* entry, std::function<void(BaseLevelUpInfo&)> onSelect);
    // Starts following the play data's inventory (the window opened) / stops.
    void Show(const std::shared_ptr<UserPlayData>& playData);
    void Hide();

    const LevelUpTrack& Track() const { return _track; }
    const BaseLevel* GetBaseLevelInfo() const;
    const BaseLevel* GetNextLevelInfo() const;
    // The level-up of this entry, then its label.
    LevelUpRefusal OnClickLevelUp();
    void SetSelected(bool selected);
    void _UpdateUI();

private:
    LevelUpTrack _track;
    std::weak_ptr<UserPlayData> _playData;
    Engine::SubscriptionId _itemSub = 0;
};

} // namespace Korvane
