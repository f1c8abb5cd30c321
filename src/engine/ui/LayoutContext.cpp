#include "engine/ui/LayoutContext.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/Palette.h"

namespace Engine {

namespace {
// One of 64 bits for a key name, from its length and its first and last letters (cheaper than
// the search it spares; a shared bit only means a search): a node's set of bits says which
// names it surely lacks.
std::uint64_t KeyBit(std::string_view key) {
    if (key.empty()) return 1;
    const unsigned mix = static_cast<unsigned>(key.size()) * 13u + static_cast<unsigned char>(key.front()) * 7u +
                         static_cast<unsigned char>(key.back());
    return std::uint64_t{1} << (mix & 63u);
}
} // namespace

void LayoutContext::ReadingNode(const nlohmann::json* node) {
    _reading = node;
    _readingKeys = 0;
    if (node && node->is_object())
        for (auto it = node->begin(); it != node->end(); ++it) _readingKeys |= KeyBit(it.key());
}

// Keys are looked up as string views (a bare `const char*` had its length taken again at every
// key it was compared with); a key the node being read surely lacks is not searched for at all.
const nlohmann::json* LayoutContext::Find(const nlohmann::json& node, const char* key) const {
    const std::string_view name(key);
    if (&node == _reading && !(_readingKeys & KeyBit(name))) return nullptr;
    const auto it = node.find(name);
    return it == node.end() ? nullptr : &*it;
}

bool LayoutContext::Has(const nlohmann::json& node, const char* key) const { return Find(node, key) != nullptr; }

void LayoutContext::Error(std::string_view message) {
    ++_errors;
    Log::Error("Layout " + _assetPath + " at " + (nodePath.empty() ? std::string("/") : nodePath) + ": " +
               std::string(message));
}

Vector2 LayoutContext::Vec2(const nlohmann::json& node, const char* key, Vector2 fallback) {
    const nlohmann::json* it = Find(node, key);
    if (!it) return fallback;
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    Error(std::string("'") + key + "' must be two numbers [x, y]");
    return fallback;
}

float LayoutContext::Float(const nlohmann::json& node, const char* key, float fallback) {
    const nlohmann::json* it = Find(node, key);
    if (!it) return fallback;
    if (!it->is_number()) {
        Error(std::string("'") + key + "' must be a number");
        return fallback;
    }
    const double value = it->get<double>();
    if (std::fabs(value) > std::numeric_limits<float>::max()) {
        Error(std::string("'") + key + "' is too large: " + it->dump());
        return fallback;
    }
    return static_cast<float>(value);
}

float LayoutContext::Float(const nlohmann::json& node, const char* key, float fallback, float min, float max) {
    const float value = Float(node, key, fallback);
    if (value >= min && value <= max) return value;
    Error(std::string("'") + key + "' must be between " + std::to_string(min) + " and " + std::to_string(max));
    return std::clamp(value, min, max);
}

int LayoutContext::Int(const nlohmann::json& node, const char* key, int fallback) {
    const nlohmann::json* it = Find(node, key);
    if (!it) return fallback;
    if (it->is_number_integer()) return it->get<int>();
    Error(std::string("'") + key + "' must be a whole number");
    return fallback;
}

bool LayoutContext::Bool(const nlohmann::json& node, const char* key, bool fallback) {
    const nlohmann::json* it = Find(node, key);
    if (!it) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    Error(std::string("'") + key + "' must be true or false");
    return fallback;
}

std::string LayoutContext::String(const nlohmann::json& node, const char* key, std::string fallback) {
    const nlohmann::json* it = Find(node, key);
    if (!it) return fallback;
    if (it->is_string()) return it->get<std::string>();
    Error(std::string("'") + key + "' must be a string");
    return fallback;
}

std::vector<float> LayoutContext::Floats(const nlohmann::json& node, const char* key, size_t count) {
    std::vector<float> out(count, 0.0f);
    const nlohmann::json* it = Find(node, key);
    if (!it) return out;
    bool ok = it->is_array() && it->size() == count;
    for (size_t i = 0; ok && i < count; ++i) {
        ok = (*it)[i].is_number();
        if (ok) out[i] = (*it)[i].get<float>();
    }
    if (!ok) {
        Error(std::string("'") + key + "' must be " + std::to_string(count) + " numbers");
        std::fill(out.begin(), out.end(), 0.0f);
    }
    return out;
}

Color LayoutContext::ColorOf(const nlohmann::json& node, const char* key, Color fallback) {
    const nlohmann::json* it = Find(node, key);
    if (!it) return fallback;
    if (it->is_string())
        if (auto c = Palette::Resolve(it->get<std::string>())) return *c;
    Error(std::string("'") + key + "' is not a palette colour or \"#RRGGBB[AA]\": " + it->dump());
    return fallback;
}

} // namespace Engine
