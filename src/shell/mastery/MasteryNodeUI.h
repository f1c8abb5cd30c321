// One node of the mastery window's tree (a copy of its "MasteryNode" template): icon, name and
// level, drawn plainly differently when locked, open to learn, learned and at its top. It hears
// the mastery event from creation until it goes and refreshes on every change.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/MasteryTree.h"

namespace Korvane {

class MasteryLineUI;

class MasteryNodeUI {
public:
    static constexpr const char* TemplateName = "MasteryNode";

    ~MasteryNodeUI();

    Engine::Button* root = nullptr;
    Engine::Text* textName = nullptr;
    Engine::Text* textLevel = nullptr;
    Engine::Image* imageIcon = nullptr;
    Engine::Widget* lockIcon = nullptr;
    Engine::Widget* selectObject = nullptr;
    std::vector<MasteryLineUI*> lines;

    bool Bind(Engine::Widget* copy, const MasteryNode& node, const MasteryTree& tree,
              std::shared_ptr<UserPlayData> playData, std::function<void(MasteryNodeUI&)> onTap);
    MasteryType Type() const { return _node.id; }
    const MasteryNode& Node() const { return _node; }
    MasteryNodeState State() const { return _state; }
    void Refresh();
    void SetSelected(bool selected);

private:
    MasteryNode _node;
    const MasteryTree* _tree = nullptr;
    std::weak_ptr<UserPlayData> _playData;
    Engine::SubscriptionId _sub = 0;
    MasteryNodeState _state = MasteryNodeState::Locked;
};

} // namespace Korvane
