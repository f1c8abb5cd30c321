// A one-line text field: a tap focuses it, text input (Hangul syllables included) goes to the
// focused field, "\b" deletes the last character and "\n" ends the edit.
#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/ui/Panel.h"

namespace Engine {

class InputField : public Panel {
public:
    explicit InputField(std::string name = "InputField");

    std::string placeholder;
    std::string placeholderKey; // when set, the placeholder is this key's text in the current language
    int characterLimit = 0; // characters (not bytes); 0 = no limit
    float fontSize = 32.0f;
    Color textColor{237, 227, 204, 255};
    Color placeholderColor{150, 140, 125, 255};
    Color focusColor{200, 161, 90, 255};
    bool interactable = true;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text); // trimmed to the limit; raises onValueChanged when it changes
    bool IsFocused() const;
    void Focus();
    static size_t CharacterCount(std::string_view utf8);

    bool HandlesPointer() const override { return true; }
    bool AcceptsText() const override { return interactable; }
    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void OnTextInput(const std::string& text) override;
    void OnTextComposition(const std::string& text) override { _composition = text; }
    void OnFocusLost() override;
    // The syllable being typed, shown after the text but not yet part of it.
    const std::string& Composition() const { return _composition; }
    void Render(IRenderer& renderer, const Rect& rect, float alpha) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

private:
    std::string _text;
    std::string _composition;
};

} // namespace Engine
