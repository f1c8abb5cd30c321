/*
 * Answers questions about a layout node with typed values or a fallback. The getters go through
 * Find, which takes a prepared node's property from its list and reads a key of another node from
 * the JSON object into _found. A wrong value is logged with the asset and node path and counted,
 * and the build goes on. ReadingNode or ReadingPlanned names the current node beforehand; a
 * different node is still answered, by a plain search.
 */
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

// "'key'" and the rest of a message about it.
std::string KeyMessage(const LayoutKey& key, std::string_view rest) {
    std::string message;
    message.reserve(key.name.size() + rest.size() + 2);
    message += '\'';
    message += key.name;
    message += '\'';
    message += rest;
    return message;
}

} // namespace

void LayoutContext::ReadingNode(const nlohmann::json* node) {
    _reading = node;
    // A planned node left over here would answer for the new node with its own properties, since
    // Find prefers it whenever one is set.
    _readingPlanned = nullptr;
    _readingKeys = 0;
    // Names can share one of the 64 bits, so a set bit means the key may be there; only a clear
    // bit proves that it is absent.
    if (node && node->is_object())
        for (auto it = node->begin(); it != node->end(); ++it) _readingKeys |= LayoutKey(std::string_view(it.key())).Bit();
}

void LayoutContext::ReadingPlanned(const LayoutPlan::Node* node) {
    _readingPlanned = node;
    // Find compares addresses, so the getters must be passed this same JSON object, not a copy of
    // it.
    _reading = node ? node->json : nullptr;
    _readingKeys = node ? node->keyBits : 0;
}

// A key the node being read surely lacks is not searched for at all; one it may have is looked
// for in the JSON object (a planned node is answered from its list, inline in the header).
const LayoutPlan::Property* LayoutContext::FindUnplanned(const nlohmann::json& node, const LayoutKey& key) const {
    if (&node == _reading && !(_readingKeys & key.Bit())) return nullptr;
    const auto it = node.find(key.name);
    if (it == node.end()) return nullptr;
    // There is one _found: the returned pointer holds its answer only until the next lookup of
    // this sort, so a getter takes the value out before asking again.
    _found = LayoutPlan::Property::Of(key, *it);
    return &_found;
}

std::string LayoutContext::NodePath() const {
    // The path {0, 2} becomes "/children/0/children/2"; an empty one is the root.
    if (_childPath.empty()) return "/";
    std::string path;
    for (size_t index : _childPath) path += "/children/" + std::to_string(index);
    return path;
}

bool LayoutContext::Has(const nlohmann::json& node, const LayoutKey& key) const { return Find(node, key) != nullptr; }

void LayoutContext::Error(std::string_view message) {
    ++_errors;
    Log::Error("Layout " + _assetPath + " at " + NodePath() + ": " + std::string(message));
}

Vector2 LayoutContext::Vec2(const nlohmann::json& node, const LayoutKey& key, Vector2 fallback) {
    const LayoutPlan::Property* p = Find(node, key);
    if (!p) return fallback;
    if (p->isPair) return p->pair;
    Error(KeyMessage(key, " must be two numbers [x, y]"));
    return fallback;
}

float LayoutContext::Float(const nlohmann::json& node, const LayoutKey& key, float fallback) {
    const LayoutPlan::Property* p = Find(node, key);
    if (!p) return fallback;
    if (!p->isNumber) {
        Error(KeyMessage(key, " must be a number"));
        return fallback;
    }
    // Compared while still a double: 1e39 is a valid number but exceeds the largest float, about
    // 3.4e38, so it must be caught before the cast.
    if (std::fabs(p->number) > std::numeric_limits<float>::max()) {
        Error(KeyMessage(key, " is too large: " + p->value->dump()));
        return fallback;
    }
    return static_cast<float>(p->number);
}

float LayoutContext::Float(const nlohmann::json& node, const LayoutKey& key, float fallback, float min, float max) {
    const float value = Float(node, key, fallback);
    // The fallback is checked too, so one outside the range is logged and clamped even when the
    // key is absent. With a range of 0 to 1, a value of 1.5 gives 1.
    if (value >= min && value <= max) return value;
    Error(KeyMessage(key, " must be between " + std::to_string(min) + " and " + std::to_string(max)));
    return std::clamp(value, min, max);
}

int LayoutContext::Int(const nlohmann::json& node, const LayoutKey& key, int fallback) {
    const LayoutPlan::Property* p = Find(node, key);
    if (!p) return fallback;
    // A number stored as floating point, such as 3.0, is refused; 3 is accepted.
    if (p->isInteger) return p->integer;
    Error(KeyMessage(key, " must be a whole number"));
    return fallback;
}

bool LayoutContext::Bool(const nlohmann::json& node, const LayoutKey& key, bool fallback) {
    const LayoutPlan::Property* p = Find(node, key);
    if (!p) return fallback;
    if (p->isBoolean) return p->boolean;
    Error(KeyMessage(key, " must be true or false"));
    return fallback;
}

std::string LayoutContext::String(const nlohmann::json& node, const LayoutKey& key, std::string fallback) {
    const LayoutPlan::Property* p = Find(node, key);
    if (!p) return fallback;
    // The property only views the string inside the JSON, so the caller gets a copy of its own.
    if (p->isString) return std::string(p->text);
    Error(KeyMessage(key, " must be a string"));
    return fallback;
}

std::vector<float> LayoutContext::Floats(const nlohmann::json& node, const LayoutKey& key, size_t count) {
    std::vector<float> out(count, 0.0f);
    const LayoutPlan::Property* p = Find(node, key);
    // An absent key gives the zeros without an error.
    if (!p) return out;
    const nlohmann::json& value = *p->value;
    bool ok = value.is_array() && value.size() == count;
    for (size_t i = 0; ok && i < count; ++i) {
        ok = value[i].is_number();
        if (ok) out[i] = value[i].get<float>();
    }
    if (!ok) {
        Error(KeyMessage(key, " must be " + std::to_string(count) + " numbers"));
        // Wipes what was read before the bad element: [1, 2, "x"] for three numbers gives 0, 0, 0
        // and not 1, 2, 0.
        std::fill(out.begin(), out.end(), 0.0f);
    }
    return out;
}

Color LayoutContext::ColorOf(const nlohmann::json& node, const LayoutKey& key, Color fallback) {
    const LayoutPlan::Property* p = Find(node, key);
    if (!p) return fallback;
    if (p->isString)
        if (auto c = Palette::Resolve(p->text)) return *c;
    // Reached by a value that is not a string as well as by a string the palette cannot resolve.
    Error(KeyMessage(key, " is not a palette colour or \"#RRGGBB[AA]\": " + p->value->dump()));
    return fallback;
}

} // namespace Engine
