// A stand-in scene for the window build until the game's own scenes exist: a backdrop and the
// frame clock (frames and game seconds), in Korean and English.
#pragma once
#include <string>

#include "engine/Renderer.h"
#include "engine/SceneObject.h"

namespace Engine {

class FrameClockView : public SceneObject, public Drawable {
public:
    static constexpr const char* BackdropAsset = "Art/Backdrops/FrameClock";

    FrameClockView() : SceneObject("FrameClock") {}

    void Draw(IRenderer& renderer) override;
    // The two clock lines as drawn.
    static std::string KoreanLine();
    static std::string EnglishLine();
};

} // namespace Engine
