// The named colours every layout shares (assets/UI/Palette.json), so windows keep one look.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Renderer.h"

namespace Engine {

class Palette {
public:
    // A named colour or "#RRGGBB" / "#RRGGBBAA"; nullopt when neither.
    static std::optional<Color> Resolve(std::string_view text);
    static std::optional<Color> ParseHex(std::string_view text);
    // Reads the palette asset again (tests that change the assets root).
    static void Reload();

private:
    static const std::vector<std::pair<std::string, Color>>& Named();
};

} // namespace Engine
