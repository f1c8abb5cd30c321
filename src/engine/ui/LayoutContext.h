// What a widget reads its layout properties through: typed getters that log a clear error
// (naming the layout asset and the node) on a wrong value and keep the widget's default.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"

namespace Engine {

class LayoutContext {
public:
    explicit LayoutContext(std::string assetPath) : _assetPath(std::move(assetPath)) {}

    const std::string& AssetPath() const { return _assetPath; }
    // JSON pointer of the node being read ("/children/2"), for messages.
    std::string nodePath;

    void Error(std::string_view message);
    int ErrorCount() const { return _errors; }

    Vector2 Vec2(const nlohmann::json& node, const char* key, Vector2 fallback);
    // A number beyond the range of a float is an error (the fallback is kept).
    float Float(const nlohmann::json& node, const char* key, float fallback);
    // A number outside [min, max] is brought to the nearer end, with an error.
    float Float(const nlohmann::json& node, const char* key, float fallback, float min, float max);
    int Int(const nlohmann::json& node, const char* key, int fallback);
    bool Bool(const nlohmann::json& node, const char* key, bool fallback);
    std::string String(const nlohmann::json& node, const char* key, std::string fallback);
    // Exactly `count` numbers; zeros (and an error) otherwise.
    std::vector<float> Floats(const nlohmann::json& node, const char* key, size_t count);
    // "#RRGGBB", "#RRGGBBAA" or a name of the palette (assets/UI/Palette.json).
    Color ColorOf(const nlohmann::json& node, const char* key, Color fallback);

private:
    std::string _assetPath;
    int _errors = 0;
};

} // namespace Engine
