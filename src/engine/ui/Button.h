// A pressable panel: tints its target graphic by state (normal, highlighted, pressed, selected,
// disabled) and raises onClick when released over itself while interactable.
#pragma once
#include <optional>
#include <string>

#include "engine/Event.h"
#include "engine/ui/Panel.h"

namespace Engine {

class Button : public Panel {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    enum class Transition { None, ColorTint };

    explicit Button(std::string name = "Button");

    Transition transition = Transition::ColorTint;
    Color normalColor{255, 255, 255, 255};
    Color highlightedColor{245, 245, 245, 255};
    Color pressedColor{190, 190, 190, 255};
    Color selectedColor{245, 245, 245, 255};
    Color disabledColor{160, 160, 160, 255};
    // Fill of a button that cannot be pressed, when set (the selected tab of a row).
    std::optional<Color> disabledFill;
    // Name of the widget the state colours go to; empty means the button itself.
    std::string targetGraphicName;

    Event<> onClick;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);
    SelectionState CurrentState() const;
    Widget* TargetGraphic();
    Color StateColor(SelectionState state) const;

    // Raises onClick whatever the state (a tab selecting its own button).
    void InvokeClick() { onClick.Raise(); }

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;
    void OnPointerCancel() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void Render(Engine::IRenderer& renderer, const Rect& rect, float alpha) override;
    void OnLayoutBuilt() override { RefreshState(); }
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

protected:
    // What a click does; ButtonEx plays its sound first.
    virtual void OnClicked() { onClick.Raise(); }
    Color FillColor() const override {
        return !_interactable && disabledFill ? *disabledFill : color;
    }
    virtual void OnPress() {}
    virtual void OnRelease() {}
    virtual void DoStateTransition(SelectionState state);
    void OnDisable() override;
    void RefreshState() { DoStateTransition(CurrentState()); }

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
};

} // namespace Engine
