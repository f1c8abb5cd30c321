// The game's button: a click sound, a press that scales it to clickScale with an ease and a
// release that scales it back, and state colours that reach every graphic under its target.
#pragma once
#include <optional>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Ease.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"

namespace Nuvio {

class ButtonEx : public Engine::Button {
public:
    explicit ButtonEx(std::string name = "ButtonEx");
    ~ButtonEx() override;

    // The click of a button laid out without a "clickSound".
    static constexpr const char* DefaultClickSound = "Sound/Click";

    std::shared_ptr<const Engine::AudioClip> clickSoundClip;
    float clickScale = 0.96f;
    float clickScaleTime = 0.1f;
    std::optional<Engine::Ease> easeType = Engine::Ease::OutCirc; // nullopt: no press animation

    void LoadLayout(const nlohmann::json& node, Engine::LayoutContext& context) override;

protected:
    void OnClicked() override;
    void OnPress() override;
    void OnRelease() override;
    void DoStateTransition(SelectionState state) override;
    void OnDestroy() override;

private:
    Engine::Tween _pressTween, _releaseTween;
    std::vector<int> _graphics; // ids of the widgets under the target graphic, found once
    bool _graphicsCached = false;
};

} // namespace Nuvio
