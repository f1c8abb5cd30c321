// A layout document read once into the form its builds walk: every node's keys listed with their
// hashes (so a widget's questions are answered without searching the JSON object), its kind and
// children found. A window opened again builds from the same plan; the plan changes nothing in
// what a build makes or logs, it only spares the searching.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/Vector2.h"
#include "engine/ui/LayoutKey.h"

namespace Engine {

class LayoutPlan {
public:
    // A key of a node with its value, read ahead the ways the layout getters take it.
    struct Property {
        std::uint32_t hash = 0;
        std::uint8_t bitIndex = 0;
        std::string_view name;
        const nlohmann::json* value = nullptr;
        bool isNumber = false, isInteger = false, isBoolean = false, isString = false;
        bool isPair = false; // two numbers [x, y]
        bool boolean = false;
        int integer = 0;
        double number = 0.0;
        Vector2 pair;
        std::string_view text;

        static Property Of(const LayoutKey& key, const nlohmann::json& value);
    };

    struct Node {
        const nlohmann::json* json = nullptr;
        std::uint64_t keyBits = 0; // LayoutKey::Bit of every key it has
        std::vector<Property> properties; // in the order of their bits
        std::array<std::uint32_t, 64> firstOfBit{}; // where the properties of each bit start
        // As an element of a "children" list: an object with a string "kind" (empty otherwise).
        bool hasKind = false;
        std::string_view kind;
        // "children": absent, a list (the nodes below), or something else (an error at each build).
        enum class Children { None, List, Invalid } childrenShape = Children::None;
        std::vector<Node> children;
        // The kind's place in the loader's registry, looked up again when kinds were added since.
        mutable int kindIndex = -1;
        mutable unsigned kindGeneration = ~0u;

        // The key's property, or nullptr.
        const Property* Find(const LayoutKey& key) const {
            if (!(keyBits & key.Bit())) return nullptr;
            for (size_t i = firstOfBit[key.bitIndex]; i < properties.size() && properties[i].bitIndex == key.bitIndex; ++i)
                if (properties[i].hash == key.hash && properties[i].name == key.name) return &properties[i];
            return nullptr;
        }
        bool IsObject() const;
    };

    // Owns the document it plans.
    explicit LayoutPlan(std::shared_ptr<const nlohmann::json> document);
    // Plans a node its caller keeps alive for as long as the plan is used.
    explicit LayoutPlan(const nlohmann::json& node);

    const Node& Root() const { return _root; }
    // The owned document (null for a plan of a borrowed node).
    const std::shared_ptr<const nlohmann::json>& Document() const { return _document; }
    // The first node named `name`, depth first through the "children" lists; nullptr when none is.
    const Node* FindNamed(std::string_view name) const;

private:
    std::shared_ptr<const nlohmann::json> _document;
    Node _root;
};

} // namespace Engine
