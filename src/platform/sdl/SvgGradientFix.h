// SDL2_image's SVG reader (nanosvg) takes the unitless 0..1 coordinates of a gradient in the
// default bounding-box units as user units, so `x2="0" y2="1"` paints one flat colour. It reads
// percentages right: this rewrites those coordinates as percentages before the picture is read,
// so art renders as any SVG viewer shows it.
#pragma once
#include <string>
#include <string_view>

namespace Engine::Sdl {

class SvgGradientFix {
public:
    static std::string Apply(std::string_view svg);
};

} // namespace Engine::Sdl
