// What the mastery window's detail panel and the info popup both show for one mastery T at the
// player's level L: the name, the current and the next level's description, the two costs of
// row L, and the learn button or the hint of why it cannot be learned yet (the logic of a group
// of a layout with the names below).
#pragma once
#include <array>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/MasteryTree.h"
#include "shell/views/CostSlotView.h"

namespace Korvane {

class MasteryInfoView {
public:
    // The popup shows the level beside the name and hides a refused button; the panel disables it.
    enum class Style { Panel, Popup };

    Engine::Text* targetName = nullptr;
    Engine::Text* textState = nullptr;
    Engine::Image* targetIcon = nullptr;
    Engine::Text* currentInfo = nullptr;
    Engine::Text* nextInfo = nullptr;
    Engine::Widget* levelUpArea = nullptr;
    std::array<CostSlotView, 2> needItems;
    Engine::Text* needInfo = nullptr;
    Engine::Button* learnButton = nullptr;

    bool Bind(Engine::Widget* group, Style style, std::function<void()> onLearn);
    void Show(const MasteryTree& tree, MasteryType type, const UserPlayData& playData);
    MasteryType Shown() const { return _type; }

    // "Name (LvL)", or "Name<br>(UI/ZeroLevel)" at level 0 (the panel leaves the level out).
    static std::string NameText(MasteryType type, int level, Style style);
    static std::string StateText(MasteryNodeState state);

private:
    Style _style = Style::Panel;
    MasteryType _type = MasteryType::None;
};

} // namespace Korvane
