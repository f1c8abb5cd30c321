// Render-layer names the screens put objects on.
#pragma once

namespace Nuvio {

// Holds the layer names as constants, so that code choosing a render layer can share one spelling;
// nothing here sets a drawing order.
struct Korvane_Layer {
    static constexpr const char* RenderLayer_Default = "Default";
    static constexpr const char* RenderLayer_Rear = "Rear Character";
    static constexpr const char* RenderLayer_Front = "Front Character";
    static constexpr const char* RenderLayer_UI = "UI";
    static constexpr const char* RenderLayer_UIUpper = "UI Upper";
    static constexpr const char* RenderLayer_UITop = "UI Top";
};

} // namespace Nuvio
