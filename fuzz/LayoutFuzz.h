// Layouts under hostile text: the input is parsed as a layout document, built into a window
// and drawn once with a measuring renderer (text fitting included).
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvane::Fuzz {

class LayoutFuzz {
public:
    static void Run(std::string_view input);
    // Every layout under assets/UI.
    static std::vector<std::pair<std::string, std::string>> Seeds();
};

} // namespace Korvane::Fuzz
