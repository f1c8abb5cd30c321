// Store keys as file names: letters, digits, '_' and '-' stay, every other byte becomes %XX, so
// no key (a profile name included) can name a folder, a parent folder or a hidden file.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class KeyFileName {
public:
    // Longest encoded name; longer keys are refused rather than cut.
    static constexpr size_t MaxLength = 200;
    static std::optional<std::string> Encode(std::string_view key);
    // None for a name that Encode never makes (temporary files, strangers in the folder).
    static std::optional<std::string> Decode(std::string_view fileName);
};

} // namespace Engine
