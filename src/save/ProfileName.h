// Checks and tidies a profile name typed by the player.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Save {

class ProfileName {
public:
    // The name without surrounding spaces; none when it is blank, longer than `maxLength` code
    // points, not valid UTF-8, or holds a control character.
    static std::optional<std::string> Normalize(std::string_view name, size_t maxLength);
    // Code points of valid UTF-8 text, or none for invalid text.
    static std::optional<size_t> CodePointCount(std::string_view text);
};

} // namespace Korvane::Save
