// A picture from the art assets ("Art/Icons/Coin"), tinted; without a picture it draws its colour.
#pragma once
#include <string>

#include "engine/ui/Widget.h"

namespace Engine {

class Image : public Widget {
public:
    explicit Image(std::string name = "Image");

    std::string image;        // asset path, may be empty
    Color color{};            // tint of the picture, or the fill when there is none
    bool preserveAspect = false;
    float aspect = 1.0f;      // width / height of the picture, used with preserveAspect

    void Render(IRenderer& renderer, const Rect& rect, float alpha) override;
    void LoadLayout(const nlohmann::json& node, LayoutContext& context) override;
};

} // namespace Engine
