// A text shown to the player, held by its localization key and translated when read.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Korvane {

class LocalizedText {
public:
    using Resolver = std::function<std::string(std::string_view key)>;

    LocalizedText() = default;
    explicit LocalizedText(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    // The translation in the current language; the key itself until a localization is installed.
    std::string Text() const;

    // Installed by the localization at start-up.
    static void SetResolver(Resolver resolver);

private:
    std::string _key;
    static Resolver& CurrentResolver();
};

} // namespace Korvane
