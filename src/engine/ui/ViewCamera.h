// An orthographic 2D camera: maps world units to canvas units and back. The world y axis
// points up, the canvas y axis down; `orthographicSize` is half the visible world height.
#pragma once
#include "engine/Renderer.h"
#include "engine/Vector2.h"

namespace Engine {

struct ViewCamera {
    Vector2 position{};            // world point at the centre of the canvas
    float orthographicSize = 6.4f; // half the visible height, in world units

    float PixelsPerUnit() const { return orthographicSize > 0 ? CanvasHeight * 0.5f / orthographicSize : 1.0f; }
    Vector2 WorldToScreenPoint(Vector2 world) const {
        const float ppu = PixelsPerUnit();
        return {CanvasWidth * 0.5f + (world.x - position.x) * ppu, CanvasHeight * 0.5f - (world.y - position.y) * ppu};
    }
    Vector2 ScreenToWorldPoint(Vector2 screen) const {
        const float ppu = PixelsPerUnit();
        return {position.x + (screen.x - CanvasWidth * 0.5f) / ppu, position.y - (screen.y - CanvasHeight * 0.5f) / ppu};
    }
};

} // namespace Engine
