// A renderer that records what is drawn, with a simple text measure (Latin half the font size
// wide, other characters the full size), so layouts and drawing can be checked headless.
#pragma once
#include <string>
#include <vector>

#include "engine/Renderer.h"

// Calls append to the lists in drawing order, and nothing here clears them, so a test that checks
// a second pass must empty them itself.
class RecordingRenderer : public Engine::IRenderer {
public:
    struct TextCall {
        std::string text;
        Engine::Rect rect;
        float size;
        Engine::Color color;
    };
    std::vector<TextCall> texts;
    std::vector<Engine::Rect> fills;
    std::vector<Engine::Color> fillColors;
    int clipDepth = 0, maxClipDepth = 0;

    void FillRect(const Engine::Rect& r, Engine::Color c) override { Fill(r, c); }
    void FillRoundRect(const Engine::Rect& r, float, Engine::Color c) override { Fill(r, c); }
    // The three fill overrides end here, so fills and fillColors grow together and index i in both
    // is the same call. Radius and image name are dropped.
    void Fill(const Engine::Rect& r, Engine::Color c) {
        fills.push_back(r);
        fillColors.push_back(c);
    }
    void DrawRect(const Engine::Rect&, Engine::Color, float) override {}
    void DrawLine(Engine::Vector2, Engine::Vector2, Engine::Color, float) override {}
    void FillCircle(Engine::Vector2, float, Engine::Color) override {}
    void FillPolygon(const Engine::Vector2*, int, Engine::Color) override {}
    void DrawImage(std::string_view, const Engine::Rect& r, Engine::Color c) override { Fill(r, c); }
    void DrawText(std::string_view text, const Engine::Rect& rect, float size, Engine::Color color,
                  Engine::TextAlign, bool) override {
        texts.push_back({std::string(text), rect, size, color});
    }
    Engine::Vector2 MeasureText(std::string_view text, float size, bool) override {
        float w = 0;
        for (size_t i = 0; i < text.size();) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            // The lead byte of a UTF-8 sequence gives its length: 0xEC >> 4 is 0xE, so 3 bytes. At
            // size 20, "A가" measures 10 + 20 = 30.
            const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
            w += n == 1 ? size * 0.5f : size;
            i += n;
        }
        return {w, size};
    }
    // The depth is raised before the maximum is taken, so one push gives a maximum of 1. Balanced
    // pushes and pops bring clipDepth back to 0.
    void PushClip(const Engine::Rect&) override { maxClipDepth = std::max(maxClipDepth, ++clipDepth); }
    void PopClip() override { --clipDepth; }
};
