// What a widget reads its layout properties through: typed getters that log a clear error
// (naming the layout asset and the node) on a wrong value and keep the widget's default.
#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Renderer.h"
#include "engine/ui/LayoutKey.h"
#include "engine/ui/LayoutPlan.h"

namespace Engine {

class LayoutContext {
public:
    explicit LayoutContext(std::string assetPath) : _assetPath(std::move(assetPath)) {}

    const std::string& AssetPath() const { return _assetPath; }
    // JSON pointer of the node being read ("/children/2"), for messages: the builder steps into
    // a child list and out again, and the text is only made when a message needs it.
    std::string NodePath() const;
    void EnterChild(size_t index) { _childPath.push_back(index); }
    void LeaveChild() { _childPath.pop_back(); }

    // The node whose own properties are read now (LayoutLoader sets it around LoadLayout, and
    // clears it with nullptr): most keys a widget asks for are absent from its node, and those
    // are then answered without searching it. The node must not change while it is set.
    void ReadingNode(const nlohmann::json* node);
    // The same for a node of a prepared layout, whose keys are listed already.
    void ReadingPlanned(const LayoutPlan::Node* node);
    // Whether the node has the key.
    bool Has(const nlohmann::json& node, const LayoutKey& key) const;

    void Error(std::string_view message);
    int ErrorCount() const { return _errors; }

    Vector2 Vec2(const nlohmann::json& node, const LayoutKey& key, Vector2 fallback);
    // A number beyond the range of a float is an error (the fallback is kept).
    float Float(const nlohmann::json& node, const LayoutKey& key, float fallback);
    // A number outside [min, max] is brought to the nearer end, with an error.
    float Float(const nlohmann::json& node, const LayoutKey& key, float fallback, float min, float max);
    int Int(const nlohmann::json& node, const LayoutKey& key, int fallback);
    bool Bool(const nlohmann::json& node, const LayoutKey& key, bool fallback);
    std::string String(const nlohmann::json& node, const LayoutKey& key, std::string fallback);
    // Exactly `count` numbers; zeros (and an error) otherwise.
    std::vector<float> Floats(const nlohmann::json& node, const LayoutKey& key, size_t count);
    // "#RRGGBB", "#RRGGBBAA" or a name of the palette (assets/UI/Palette.json).
    Color ColorOf(const nlohmann::json& node, const LayoutKey& key, Color fallback);

private:
    // The key's value in the node, or nullptr: a planned node's own property, or one read now
    // into _found for any other node. The planned case is the builds' and is kept inline.
    const LayoutPlan::Property* Find(const nlohmann::json& node, const LayoutKey& key) const {
        if (&node == _reading && _readingPlanned) return _readingPlanned->Find(key);
        return FindUnplanned(node, key);
    }
    const LayoutPlan::Property* FindUnplanned(const nlohmann::json& node, const LayoutKey& key) const;

    std::string _assetPath;
    std::vector<size_t> _childPath;
    const nlohmann::json* _reading = nullptr;
    const LayoutPlan::Node* _readingPlanned = nullptr;
    mutable LayoutPlan::Property _found;
    std::uint64_t _readingKeys = 0;
    int _errors = 0;
};

} // namespace Engine
