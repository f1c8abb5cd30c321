// A text label: plain text, or a localization key (with format arguments) that follows the
// current language and the large-text switch. Breaks lines at "\n" and "<br>", wraps words
// to its width when drawn.
#pragma once
#include <string>
#include <vector>

#include "engine/TextFormat.h"
#include "engine/ui/Widget.h"

namespace Engine {

class Text : public Widget {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    explicit Text(std::string name = "Text");

    // No text is drawn taller than the canvas; layouts asking for more are brought down to it.
    static constexpr float MaxFontSize = CanvasHeight;

    float fontSize = 32.0f;
    Color color{237, 227, 204, 255};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = true;
    float lineSpacing = 1.25f;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // With bestFit, a text too tall for its rectangle is drawn smaller, down to minFontSize
    // (a long translation still fits its box).
    bool bestFit = false;
    // A dark copy drawn just below the text keeps it readable over art.
    bool shadow = false;
    Color shadowColor{0, 0, 0, 160};
    Vector2 shadowOffset{0.0f, 2.0f};
    float minFontSize = 20.0f;

    // The text shown (a localized one is looked up again after the language changes). Every
    // reader of the text goes through here: a key's text is formatted here, at its first read.
    const std::string& GetText();
    // Plain text; forgets any localization key.
    void SetText(std::string text);
    void SetLocalKey(std::string key, std::vector<FormatArg> args = {});
    const std::string& LocalKey() const { return _localKey; }
    // Font size after the large-text switch.
    float EffectiveFontSize() const;

    void Render(IRenderer& renderer, const Rect& rect, float alpha) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;

    // The lines `text` breaks into at `width` ("\n", "<br>", then word wrap; a word longer than
    // the width is broken between characters).
    // The font size the text is drawn at in `rect` (best fit applied) and its lines.
    float FitSize(IRenderer& renderer, const Rect& rect, std::vector<std::string>& lines);

    static std::vector<std::string> BreakLines(IRenderer& renderer, std::string_view text, float size, bool bold,
                                               float width, bool wrap);

private:
    // Reads the key's text with its parameters applied into _pattern, to be formatted again.
    void ReadPattern();

    std::string _text; // what GetText answers; for a key, once _formatted
    std::string _localKey;
    std::vector<FormatArg> _localArgs;
    std::string _pattern;      // the key's text as read at _revision, its parameters applied
    bool _patternFixed = false; // the key's text has no parameters: reading it again gives _pattern
    bool _formatted = false;    // _text is _pattern formatted with _localArgs
    int _revision = -1;
};

} // namespace Engine
