// Finds every sound or music name the tables and window layouts under assets/ use: any text that
// begins "Sound/" (a CSV cell, a JSON string), and the value of any JSON field named like a sound
// ("clickSound", "useSound", "enterSound", "BGM", ...) unless it is "none" or empty.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace Korvane {

struct SoundReference {
    std::string name;
    std::string file; // relative to the assets folder, e.g. "Data/ItemBlocks.json"
    int line = 0;
    int column = 0; // a CSV's cell, a JSON file's character
};

class SoundReferences {
public:
    // In file order. The Sound folder (the clips themselves) and the localization texts are skipped.
    static std::vector<SoundReference> InAssets(const std::filesystem::path& root);
    static void InText(const std::string& text, const std::string& file, std::vector<SoundReference>& out);
};

} // namespace Korvane
