#include "shell/VillageBackdrop.h"

#include "shell/VillageScene.h"

namespace Korvane {
namespace {

constexpr float PictureAspect = 1150.0f / 1280.0f; // width / height of the art (Village.svg)

} // namespace

VillageBackdrop::VillageBackdrop(VillageScene* scene) : Engine::SceneObject("VillageBackdrop"), _scene(scene) {
    renderLayer = "Default";
}

Engine::Rect VillageBackdrop::ScreenRect() const {
    const Engine::ViewCamera& camera = *_scene->mainCamera;
    const float ppu = camera.PixelsPerUnit();
    // Wide enough that neither end of the camera's range shows past the picture's edges.
    const float worldWidth = (VillageScene::CameraMaxX - VillageScene::CameraMinX) + Engine::CanvasWidth / ppu;
    const float worldHeight = worldWidth / PictureAspect;
    const float centreX = (VillageScene::CameraMaxX + VillageScene::CameraMinX) * 0.5f;
    const float bottomY = -Engine::CanvasHeight * 0.5f / ppu; // the picture stands on the canvas's bottom edge
    const Engine::Vector2 topLeft = camera.WorldToScreenPoint({centreX - worldWidth * 0.5f, bottomY + worldHeight});
    return {topLeft.x, topLeft.y, worldWidth * ppu, worldHeight * ppu};
}

void VillageBackdrop::Draw(Engine::IRenderer& renderer) {
    renderer.DrawImage(Asset, ScreenRect(), Engine::Color{});
}

} // namespace Korvane
