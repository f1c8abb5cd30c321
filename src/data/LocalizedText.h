// A text shown to the player, held by its localization key and translated when read.
#pragma once
#include <string>

namespace Korvane {

class LocalizedText {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    // The translation in the current language (the key itself when the tables have none).
    std::string Text() const;

private:
    std::string _key;
};

} // namespace Korvane
