// What the game supplies to the localization layer: the values of "{[param]}" in texts.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ILocalizationParamsProvider {
public:
    virtual ~ILocalizationParamsProvider() = default;
    // The value of a "{[param]}" in a text, or nullopt to leave it to another provider.
    virtual std::optional<std::string> GetParameterValue(std::string_view param) = 0;
};

} // namespace Engine
