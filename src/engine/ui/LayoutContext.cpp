#include "engine/ui/LayoutContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/Palette.h"

namespace Engine {

// The getters look keys up as string views: a bare `const char*` key had its length taken again
// at every key it was compared with, and every window built reads dozens of keys per widget.

void LayoutContext::Error(std::string_view message) {
    ++_errors;
    Log::Error("Layout " + _assetPath + " at " + (nodePath.empty() ? std::string("/") : nodePath) + ": " +
               std::string(message));
}

Vector2 LayoutContext::Vec2(const nlohmann::json& node, const char* key, Vector2 fallback) {
    auto it = node.find(std::string_view(key));
    if (it == node.end()) return fallback;
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        return {(*it)[0].get<float>(), (*it)[1].get<float>()};
    Error(std::string("'") + key + "' must be two numbers [x, y]");
    return fallback;
}

float LayoutContext::Float(const nlohmann::json& node, const char* key, float fallback) {
    auto it = node.find(std::string_view(key));
    if (it == node.end()) return fallback;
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
    auto it = node.find(std::string_view(key));
    if (it == node.end()) return fallback;
    if (it->is_number_integer()) return it->get<int>();
    Error(std::string("'") + key + "' must be a whole number");
    return fallback;
}

bool LayoutContext::Bool(const nlohmann::json& node, const char* key, bool fallback) {
    auto it = node.find(std::string_view(key));
    if (it == node.end()) return fallback;
    if (it->is_boolean()) return it->get<bool>();
    Error(std::string("'") + key + "' must be true or false");
    return fallback;
}

std::string LayoutContext::String(const nlohmann::json& node, const char* key, std::string fallback) {
    auto it = node.find(std::string_view(key));
    if (it == node.end()) return fallback;
    if (it->is_string()) return it->get<std::string>();
    Error(std::string("'") + key + "' must be a string");
    return fallback;
}

std::vector<float> LayoutContext::Floats(const nlohmann::json& node, const char* key, size_t count) {
    std::vector<float> out(count, 0.0f);
    auto it = node.find(std::string_view(key));
    if (it == node.end()) return out;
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
    auto it = node.find(std::string_view(key));
    if (it == node.end()) return fallback;
    if (it->is_string())
        if (auto c = Palette::Resolve(it->get<std::string>())) return *c;
    Error(std::string("'") + key + "' is not a palette colour or \"#RRGGBB[AA]\": " + it->dump());
    return fallback;
}

} // namespace Engine
