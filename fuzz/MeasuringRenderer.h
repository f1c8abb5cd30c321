// A renderer that draws nothing and measures text simply (Latin half the font size wide, other
// characters the full size), so the layout fuzzer drives text fitting without a window.
#pragma once
#include "engine/Renderer.h"

namespace Korvane::Fuzz {

class MeasuringRenderer : public Engine::IRenderer {
public:
    void FillRect(const Engine::Rect&, Engine::Color) override {}
    void FillRoundRect(const Engine::Rect&, float, Engine::Color) override {}
    void DrawRect(const Engine::Rect&, Engine::Color, float) override {}
    void DrawLine(Engine::Vector2, Engine::Vector2, Engine::Color, float) override {}
    void FillCircle(Engine::Vector2, float, Engine::Color) override {}
    void FillPolygon(const Engine::Vector2*, int, Engine::Color) override {}
    void DrawImage(std::string_view, const Engine::Rect&, Engine::Color) override {}
    void DrawText(std::string_view, const Engine::Rect&, float, Engine::Color, Engine::TextAlign, bool) override {}
    Engine::Vector2 MeasureText(std::string_view text, float size, bool) override {
        float w = 0;
        for (size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
            w += n == 1 ? size * 0.5f : size;
            i += n;
        }
        return {w, size};
    }
    void PushClip(const Engine::Rect&) override {}
    void PopClip() override {}
};

} // namespace Korvane::Fuzz
