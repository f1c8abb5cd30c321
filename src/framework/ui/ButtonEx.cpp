/*
 * Adds a click sound, a scale animation and a tint over a whole group of widgets to the engine's
 * button. LoadLayout reads the sound and animation settings; press and release then drive two
 * tweens on localScale, each stopping the other so that they never pull in opposite directions.
 * The tint goes to the target graphic and the widgets under it, which are gathered on the first
 * colour change.
 */
#include "framework/ui/ButtonEx.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"
#include "engine/AudioClipLibrary.h"
#include "framework/audio/SoundManager.h"

namespace Nuvio {
namespace {

// Stores ids instead of pointers, so a widget destroyed later is simply skipped when the tint is
// applied. A child that is not a widget is left out together with everything below it.
void Collect(Engine::Widget* w, std::vector<int>& out) {
    out.push_back(w->InstanceId());
    for (size_t i = 0; i < w->ChildCount(); ++i)
        if (Engine::Widget* c = Engine::Widget::AsWidget(w->Child(i))) Collect(c, out);
}

} // namespace

ButtonEx::ButtonEx(std::string name) : Engine::Button(std::move(name)) {}

ButtonEx::~ButtonEx() = default;

void ButtonEx::OnClicked() {
    // The sound starts before the base class handles the click, so it does not depend on what the
    // click does to this button.
    if (clickSoundClip && SoundManager::Instance) SoundManager::Instance->PlaySfxOneShot(clickSoundClip, 1.0f);
    Engine::Button::OnClicked();
}

void ButtonEx::OnPress() {
    if (!IsInteractable() || !easeType) return;
    _releaseTween.Stop();
    // Built on the first press and restarted afterwards, so later changes to clickScale or
    // clickScaleTime do not reach it. The outer lambda reads the scale to start from: from 1 to a
    // clickScale of 0.9, an eased value of 0.5 gives 0.95.
    if (!_pressTween.IsValid()) {
        const Engine::Vector2 to{clickScale, clickScale};
        _pressTween = Engine::Tween::Build(this, clickScaleTime, *easeType, [this, to]() -> Engine::Tween::Apply {
            const Engine::Vector2 from = localScale;
            return [this, from, to](float e) { localScale = Engine::Vector2::Lerp(from, to, e); };
        });
    }
    _pressTween.Restart();
}

void ButtonEx::OnRelease() {
    // Does not ask IsInteractable as OnPress does: a button disabled while held down must still
    // return to its full size.
    if (!easeType) return;
    _pressTween.Stop();
    if (!_releaseTween.IsValid())
        _releaseTween = Engine::Tween::Build(this, clickScaleTime, *easeType, [this]() -> Engine::Tween::Apply {
            const Engine::Vector2 from = localScale;
            return [this, from](float e) { localScale = Engine::Vector2::Lerp(from, {1.0f, 1.0f}, e); };
        });
    _releaseTween.Restart();
}

void ButtonEx::DoStateTransition(SelectionState state) {
    if (transition != Transition::ColorTint) return;
    // Widgets added under the target after this point are not tinted until LoadLayout resets the
    // list.
    if (!_graphicsCached) {
        Collect(TargetGraphic(), _graphics);
        _graphicsCached = true;
    }
    Engine::Color c{255, 255, 255, 255};
    switch (state) {
    case SelectionState::Normal:
    case SelectionState::Highlighted:
    case SelectionState::Pressed:
    case SelectionState::Selected:
    case SelectionState::Disabled: c = StateColor(state); break;
    }
    // The live-widget table answers what a dynamic_cast did, for a fraction of its cost.
    for (int id : _graphics)
        if (auto* w = Engine::Widget::AsWidget(Engine::FindLiveObject(id))) w->tint = c;
}

void ButtonEx::OnDestroy() {
    // The tweens' lambdas hold this pointer, so both stop before the base class tears the button
    // down.
    _pressTween.Stop();
    _releaseTween.Stop();
    Engine::Button::OnDestroy();
}

void ButtonEx::LoadLayout(const nlohmann::json& node, Engine::LayoutContext& cx) {
    Engine::Button::LoadLayout(node, cx);
    // The children are built after this: the graphics under the target are gathered later.
    _graphics.clear();
    _graphicsCached = false;
    const std::string sound = cx.String(node, "clickSound", DefaultClickSound);
    auto& clips = Engine::AudioClipLibrary::Instance();
    // The catalogue is loaded on demand here, because a layout may be read before a SoundManager
    // has loaded it.
    if (!clips.Contains(sound)) clips.LoadCatalogue();
    if (sound.empty() || sound == "none") clickSoundClip = nullptr;
    else if (clips.Contains(sound)) clickSoundClip = clips.Find(sound);
    else cx.Error("'clickSound' names no sound clip: '" + sound + "'");
    clickScale = cx.Float(node, "clickScale", clickScale);
    clickScaleTime = cx.Float(node, "clickScaleTime", clickScaleTime);
    if (cx.Has(node, "ease")) {
        const std::string ease = cx.String(node, "ease", "OutCirc");
        // An empty easeType makes OnPress and OnRelease return at once, so the button does not
        // scale; "none" is accepted without an error.
        easeType = Engine::EaseCurve::FromName(ease);
        if (!easeType && ease != "none") cx.Error("'ease' names no ease curve: '" + ease + "'");
    }
}

} // namespace Nuvio
