// A floating damage number on the board ("{0:F1}"), released a second after it shows.
#pragma once
#include <string>

#include "engine/Renderer.h"
#include "framework/BaseObject.h"

namespace Korvane {

class PuzzleSimpleDamage : public Nuvio::Poolable<PuzzleSimpleDamage>, public Engine::Drawable {
public:
    static constexpr float ShowTime = 1.0f;

    explicit PuzzleSimpleDamage(std::string name = "PuzzleSimpleDamage");

    void Show(float damage, Engine::Vector2 position);
    const std::string& Text() const { return _text; }

    void Draw(Engine::IRenderer& renderer) override;

private:
    Engine::Routine Life();
    std::string _text;
    double _shownAt = 0.0;
};

} // namespace Korvane
