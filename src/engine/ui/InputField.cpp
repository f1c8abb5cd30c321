/*
 * Edits one line of UTF-8 text and draws it with its placeholder, caret and the text an input
 * method is still composing. Typed input is applied to a copy of _text and handed to SetText,
 * which cuts it to the limit and raises onValueChanged if the result differs. The composition
 * stays apart in _composition: it is drawn after the text but is not part of it. The focus is held
 * by UIEventSystem, so it is asked there each time instead of being kept as a flag.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIEventSystem.h"

namespace Engine {
namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx, so skipping them counts
// characters: a three-byte Hangul syllable counts as one.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The text cut to at most `limit` whole characters.
std::string Limit(std::string text, int limit) {
    if (limit <= 0) return text;
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // With a limit of 2, "abc" reaches 'c' with count at 2 and is cut to "ab". The cut falls
        // on a first byte, so no character is split.
        if (count++ == static_cast<size_t>(limit)) {
            text.resize(i);
            break;
        }
    }
    return text;
}

} // namespace

InputField::InputField(std::string name) : Panel(std::move(name)) {
    color = {24, 21, 32, 255};
    radius = 14.0f;
    borderColor = {90, 80, 104, 255};
    borderWidth = 2.0f;
}

size_t InputField::CharacterCount(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

void InputField::SetText(std::string text) {
    text = Limit(std::move(text), characterLimit);
    // Setting the text it already has is silent, as is typing that the limit cuts away entirely.
    if (text == _text) return;
    _text = std::move(text);
    onValueChanged.Raise(_text);
}

bool InputField::IsFocused() const { return UIEventSystem::Instance().Focused() == this; }

void InputField::Focus() {
    if (interactable) UIEventSystem::Instance().Focus(this);
}

void InputField::OnFocusLost() {
    // A composition still open is dropped, not committed; onEndEdit is raised even when the edit
    // changed nothing.
    _composition.clear();
    onEndEdit.Raise(_text);
}

void InputField::OnTextInput(const std::string& input) {
    _composition.clear(); // the input method committed what it was composing
    std::string text = _text;
    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        // Removes a whole character: the continuation bytes at the end, then the first byte. On
        // empty text it does nothing.
        if (c == '\b') {
            while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back()))) text.pop_back();
            if (!text.empty()) text.pop_back();
        } else if (c == '\n' || c == '\r') {
            // _text must be current before the focus goes, since OnFocusLost passes it to
            // onEndEdit. Input after the line break is dropped.
            SetText(text);
            UIEventSystem::Instance().Focus(nullptr); // ends the edit
            return;
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
            text.push_back(c);
        }
    }
    SetText(Limit(text, characterLimit));
}

void InputField::Render(IRenderer& renderer, const Rect& rect, float a) {
    // The focus colour is lent to the member for this one call, so the configured border is back
    // afterwards.
    const Color savedBorder = borderColor;
    if (IsFocused()) borderColor = focusColor;
    Panel::Render(renderer, rect, a);
    borderColor = savedBorder;
    const float size = Localization::IsLargeText() ? fontSize * Localization::largeTextScale : fontSize;
    const Rect inner{rect.x + 20.0f, rect.y, rect.w - 40.0f, rect.h};
    renderer.PushClip(rect);
    const std::string shownPlaceholder = placeholderKey.empty() ? placeholder : Localization::Get(placeholderKey);
    const std::string shown = _text + _composition;
    if (shown.empty()) renderer.DrawText(shownPlaceholder, inner, size, Tinted(placeholderColor, a), TextAlign::Left, false);
    else renderer.DrawText(shown, inner, size, Tinted(textColor, a), TextAlign::Left, false);
    if (IsFocused()) {
        const float textW = _text.empty() ? 0.0f : renderer.MeasureText(_text, size, false).x;
        if (!_composition.empty()) {
            // The syllable being composed is underlined, as input methods show it.
            const float w = renderer.MeasureText(_composition, size, false).x;
            renderer.FillRect({inner.x + textW, rect.y + (rect.h + size) * 0.5f + 2.0f, w, 2.0f}, Tinted(focusColor, a));
        }
        // The caret follows the composition as well as the text, measured at the size they are
        // drawn with.
        const float x = inner.x + (shown.empty() ? 0.0f : renderer.MeasureText(shown, size, false).x) + 2.0f;
        renderer.FillRect({x, rect.y + (rect.h - size) * 0.5f, 3.0f, size}, Tinted(focusColor, a));
    }
    renderer.PopClip();
}

void InputField::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Panel::LoadLayout(node, cx);
    placeholder = cx.String(node, "placeholder", placeholder);
    placeholderKey = cx.String(node, "placeholderKey", placeholderKey);
    characterLimit = cx.Int(node, "characterLimit", characterLimit);
    fontSize = cx.Float(node, "fontSize", fontSize);
    textColor = cx.ColorOf(node, "textColor", textColor);
    placeholderColor = cx.ColorOf(node, "placeholderColor", placeholderColor);
    interactable = cx.Bool(node, "interactable", interactable);
    // Comes after characterLimit so that the node's own limit already applies to its text.
    if (cx.Has(node, "text")) SetText(cx.String(node, "text", ""));
}

} // namespace Engine
