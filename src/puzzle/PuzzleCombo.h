// One combo label: "{0} Combo" at the block that made it, released half a second after it shows.
#pragma once
#include <string>

#include "engine/Renderer.h"
#include "framework/BaseObject.h"

namespace Korvane {

class PuzzleCombo : public Nuvio::Poolable<PuzzleCombo>, public Engine::Drawable {
public:
    static constexpr float ShowTime = 0.5f;

    explicit PuzzleCombo(std::string name = "PuzzleCombo", Engine::Color color = {255, 255, 255, 255},
                         float textSize = 36.0f);

    Engine::Color color;
    float textSize;
    // The hud that handed the label out: it knows the other labels on show.
    const class PuzzleComboHud* hud = nullptr;

    void SetComboCount(int count);
    void SetPosition(Engine::Vector2 position) { localPosition = position; }
    // Starts the half-second life of a label just taken from its pool.
    void Show();
    const std::string& Text() const { return _text; }
    double ShownAt() const { return _shownAt; }
    int Count() const { return _count; }

    void Draw(Engine::IRenderer& renderer) override;

private:
    Engine::Routine Life();
    std::string _text;
    int _count = 0;
    double _shownAt = 0.0;
};

} // namespace Korvane
