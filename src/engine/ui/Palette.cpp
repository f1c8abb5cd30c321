/*
 * Turns colour text into Color values: text starting with '#' is read as hex digits, anything else
 * is matched exactly against names read from the palette asset. The names are loaded on the first
 * lookup and kept until a reload. Entries that do not parse are logged and left out, so they
 * resolve like unknown names.
 */
#include "engine/ui/Palette.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Engine {
namespace {

std::vector<std::pair<std::string, Color>> Load() {
    std::vector<std::pair<std::string, Color>> out;
    auto text = Assets::LoadText("UI/Palette", {".json"});
    if (!text) return out;
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so ends in the error below.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        Log::Error("UI/Palette.json is not a JSON object of colour names");
        return out;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        std::optional<Color> c = it->is_string() ? Palette::ParseHex(it->get<std::string>()) : std::nullopt;
        if (!c) Log::Error("UI/Palette.json: colour '" + it.key() + "' is not \"#RRGGBB\" or \"#RRGGBBAA\"");
        else out.emplace_back(it.key(), *c);
    }
    return out;
}

std::vector<std::pair<std::string, Color>>& Cache() {
    static std::vector<std::pair<std::string, Color>> named = Load();
    return named;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

const std::vector<std::pair<std::string, Color>>& Palette::Named() { return Cache(); }

// Assigns into the same static vector, so references to it stay valid but its old elements do not.
void Palette::Reload() { Cache() = Load(); }

std::optional<Color> Palette::ParseHex(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha starts at 255, so "#C8A15A" gives 200, 161, 90 and stays opaque.
    std::uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int hi = Hex(text[i]), lo = Hex(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[k] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{v[0], v[1], v[2], v[3]};
}

std::optional<Color> Palette::Resolve(std::string_view text) {
    if (!text.empty() && text[0] == '#') return ParseHex(text);
    for (const auto& [name, color] : Named())
        if (name == text) return color;
    return std::nullopt;
}

} // namespace Engine
