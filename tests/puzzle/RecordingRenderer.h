// A renderer for tests that only records what was asked of it.
#pragma once
#include <string>
#include <vector>

#include "engine/Renderer.h"

// Keeps drawing calls as plain data, so a test can count them or look them up afterwards. The
// drawing overrides append to one list in call order, leaving the fields an operation does not
// need empty or zero, and Count and Find scan that list.
struct DrawCall {
    std::string op;
    Engine::Rect rect{};
    Engine::Color color{};
    std::string text; // image path or text
    float value = 0;  // radius, thickness or text size
    std::vector<Engine::Vector2> points;
};

class RecordingRenderer : public Engine::IRenderer {
public:
    std::vector<DrawCall> calls;

    void FillRect(const Engine::Rect& r, Engine::Color c) override { calls.push_back({"FillRect", r, c, "", 0, {}}); }
    void FillRoundRect(const Engine::Rect& r, float radius, Engine::Color c) override {
        calls.push_back({"FillRoundRect", r, c, "", radius, {}});
    }
    void DrawRect(const Engine::Rect& r, Engine::Color c, float t) override { calls.push_back({"DrawRect", r, c, "", t, {}}); }
    void DrawLine(Engine::Vector2 a, Engine::Vector2 b, Engine::Color c, float t) override {
        calls.push_back({"DrawLine", {}, c, "", t, {a, b}});
    }
    void FillCircle(Engine::Vector2 centre, float radius, Engine::Color c) override {
        // The centre sits in the first two fields of rect, with zeros behind it; points stays
        // empty for a circle.
        calls.push_back({"FillCircle", {centre.x, centre.y, 0, 0}, c, "", radius, {}});
    }
    void FillPolygon(const Engine::Vector2* p, int n, Engine::Color c) override {
        // Copies the n vertices, so the record does not depend on the caller's array after the
        // call.
        calls.push_back({"FillPolygon", {}, c, "", 0, std::vector<Engine::Vector2>(p, p + n)});
    }
    void DrawImage(std::string_view path, const Engine::Rect& r, Engine::Color tint) override {
        calls.push_back({"DrawImage", r, tint, std::string(path), 0, {}});
    }
    void DrawText(std::string_view text, const Engine::Rect& r, float size, Engine::Color c, Engine::TextAlign,
                  bool) override {
        calls.push_back({"DrawText", r, c, std::string(text), size, {}});
    }
    Engine::Vector2 MeasureText(std::string_view text, float size, bool) override {
        // Uses a fixed half of the text size per byte instead of a font: "abcd" at size 20
        // measures 40 by 20. A multi-byte UTF-8 character counts once for each byte.
        return {static_cast<float>(text.size()) * size * 0.5f, size};
    }
    void PushClip(const Engine::Rect& r) override {
        calls.push_back({"PushClip", r, {}, "", 0, {}});
        ++depth;
    }
    // Adds no record, so unbalanced clips show only in depth: above zero for a missing pop, below
    // zero for one too many.
    void PopClip() override { --depth; }
    int depth = 0; // clips pushed and not yet popped

    // An empty text matches every call of that operation.
    int Count(const std::string& op, const std::string& text = "") const {
        int n = 0;
        for (const auto& c : calls)
            if (c.op == op && (text.empty() || c.text == text)) ++n;
        return n;
    }
    // Returns the first match in call order, or null. The pointer leads into calls, so a later
    // drawing call may invalidate it as the vector grows.
    const DrawCall* Find(const std::string& op, const std::string& text) const {
        for (const auto& c : calls)
            if (c.op == op && c.text == text) return &c;
        return nullptr;
    }
};
