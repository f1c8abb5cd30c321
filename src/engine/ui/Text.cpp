#include "engine/ui/Text.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/LayoutContext.h"
#include "engine/ui/Localization.h"

namespace Engine {
namespace {

size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::string TrimLeft(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::vector<std::string> HardLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') { lines.emplace_back(); ++i; continue; }
        if (text.substr(i, 4) == "<br>") { lines.emplace_back(); i += 4; continue; }
        lines.back().push_back(text[i++]);
    }
    return lines;
}

} // namespace

Text::Text(std::string name) : Widget(std::move(name)) { raycastTarget = false; }

const std::string& Text::GetText() {
    if (_localKey.empty()) return _text;
    if (_revision != Localization::Revision()) {
        _revision = Localization::Revision();
        ReadPattern();
    }
    if (!_formatted) {
        _text = _localArgs.empty() ? _pattern : TextFormat::Format(_pattern, _localArgs);
        _formatted = true;
    }
    return _text;
}

void Text::ReadPattern() {
    std::string raw = Localization::GetRaw(_localKey);
    _patternFixed = raw.find("{[") == std::string::npos;
    _pattern = _patternFixed ? std::move(raw) : Localization::ApplyParameters(raw);
    _formatted = false;
}

void Text::SetText(std::string text) {
    _localKey.clear();
    _localArgs.clear();
    _text = std::move(text);
}

void Text::SetLocalKey(std::string key, std::vector<FormatArg> args) {
    // The same key with the same values in the same language shows the same text: HUDs set theirs
    // every frame, and formatting it again each time was a good part of a fight's frame.
    const int revision = Localization::Revision();
    if (key == _localKey && args == _localArgs && _revision == revision) return;
    // The pattern is read now, with the parameters of now, as a reader would have seen it at once;
    // only the formatting waits for the first read (most counters change many times between two
    // draws, and headless runs draw nothing). Formatting depends on the pattern and the values
    // alone, so it makes the same text later as it would have now. The same key in the same
    // language without parameters has the same pattern still.
    const bool samePattern = key == _localKey && _revision == revision && _patternFixed;
    _localKey = std::move(key);
    _localArgs = std::move(args);
    _formatted = false;
    if (samePattern) return;
    if (_localKey.empty()) { // no key: the text stays what it was
        _revision = -1;
        return;
    }
    _revision = revision;
    ReadPattern();
}

float Text::EffectiveFontSize() const {
    return Localization::IsLargeText() ? fontSize * Localization::largeTextScale : fontSize;
}

std::vector<std::string> Text::BreakLines(IRenderer& renderer, std::string_view text, float size, bool isBold,
                                          float width, bool wrap) {
    std::vector<std::string> out;
    for (const std::string& line : HardLines(text)) {
        if (!wrap || width <= 0.0f || renderer.MeasureText(line, size, isBold).x <= width) {
            out.push_back(line);
            continue;
        }
        std::string current;
        size_t i = 0;
        while (i < line.size()) {
            // The next word with the spaces before it, or one character of an over-long word.
            size_t end = i;
            while (end < line.size() && line[end] == ' ') ++end;
            while (end < line.size() && line[end] != ' ') end += Utf8Length(static_cast<unsigned char>(line[end]));
            std::string piece = line.substr(i, end - i);
            if (renderer.MeasureText(current + piece, size, isBold).x <= width || current.empty()) {
                if (current.empty() && renderer.MeasureText(piece, size, isBold).x > width) {
                    // Break the long word between characters.
                    size_t p = piece.find_first_not_of(' ');
                    while (p < piece.size()) {
                        const size_t n = Utf8Length(static_cast<unsigned char>(piece[p]));
                        const std::string next = current + piece.substr(p, n);
                        if (!current.empty() && renderer.MeasureText(next, size, isBold).x > width) {
                            out.push_back(current);
                            current.clear();
                            continue;
                        }
                        current = next;
                        p += n;
                    }
                } else {
                    current += current.empty() ? TrimLeft(piece) : piece;
                }
            } else {
                out.push_back(current);
                current = TrimLeft(piece);
            }
            i = end;
        }
        out.push_back(current);
    }
    return out;
}

float Text::FitSize(IRenderer& renderer, const Rect& rect, std::vector<std::string>& lines) {
    const std::string& text = GetText();
    // Bounded, so the steps below always make progress (a float near 1e30 does not change by 2).
    float size = std::min(EffectiveFontSize(), MaxFontSize);
    constexpr float step = 2.0f;
    const float smallest = std::max(1.0f, minFontSize);
    for (;;) {
        lines = BreakLines(renderer, text, size, bold, rect.w, wrap);
        const float height = size * lineSpacing * static_cast<float>(lines.size());
        const bool tooWide = !wrap && !lines.empty() && renderer.MeasureText(lines.front(), size, bold).x > rect.w;
        if (!bestFit || size - step < smallest || (height <= rect.h && !tooWide)) return size;
        size -= step;
    }
}

void Text::Render(IRenderer& renderer, const Rect& rect, float a) {
    if (GetText().empty()) return;
    std::vector<std::string> lines;
    const float size = FitSize(renderer, rect, lines);
    const float lineHeight = size * lineSpacing;
    const float height = lineHeight * static_cast<float>(lines.size());
    float y = rect.y + (rect.h - height) * 0.5f;
    if (verticalAlign == VerticalAlign::Top) y = rect.y;
    else if (verticalAlign == VerticalAlign::Bottom) y = rect.y + rect.h - height;
    const Color c = Tinted(color, a);
    const Color s = Tinted(shadowColor, a);
    for (const std::string& line : lines) {
        if (!line.empty() && shadow)
            renderer.DrawText(line, {rect.x + shadowOffset.x, y + shadowOffset.y, rect.w, lineHeight}, size, s, align, bold);
        if (!line.empty()) renderer.DrawText(line, {rect.x, y, rect.w, lineHeight}, size, c, align, bold);
        y += lineHeight;
    }
}

void Text::LoadLayout(const nlohmann::json& node, LayoutContext& cx) {
    Widget::LoadLayout(node, cx);
    fontSize = cx.Float(node, "fontSize", fontSize, 0.0f, MaxFontSize);
    color = cx.ColorOf(node, "color", color);
    bold = cx.Bool(node, "bold", bold);
    wrap = cx.Bool(node, "wrap", wrap);
    lineSpacing = cx.Float(node, "lineSpacing", lineSpacing);
    const std::string alignName = cx.String(node, "align", "");
    if (alignName == "left") align = TextAlign::Left;
    else if (alignName == "right") align = TextAlign::Right;
    else if (alignName == "center") align = TextAlign::Center;
    else if (!alignName.empty()) cx.Error("'align' must be left, center or right, not '" + alignName + "'");
    const std::string vertical = cx.String(node, "verticalAlign", "");
    if (vertical == "top") verticalAlign = VerticalAlign::Top;
    else if (vertical == "bottom") verticalAlign = VerticalAlign::Bottom;
    else if (vertical == "middle") verticalAlign = VerticalAlign::Middle;
    else if (!vertical.empty()) cx.Error("'verticalAlign' must be top, middle or bottom, not '" + vertical + "'");
    bestFit = cx.Bool(node, "bestFit", bestFit);
    shadow = cx.Bool(node, "shadow", shadow);
    shadowColor = cx.ColorOf(node, "shadowColor", shadowColor);
    shadowOffset = cx.Vec2(node, "shadowOffset", shadowOffset);
    minFontSize = cx.Float(node, "minFontSize", minFontSize, 0.0f, MaxFontSize);
    if (cx.Has(node, "text")) SetText(cx.String(node, "text", ""));
    if (cx.Has(node, "localKey")) SetLocalKey(cx.String(node, "localKey", ""));
}

} // namespace Engine
