/*
 * Walks a JSON document once and records, for each node, its properties, kind and children.
 * Prepare does this recursively, using Property::Of to read each value ahead and sorting the
 * properties so that Node::Find can jump to the right ones. The nodes hold pointers and string
 * views into the JSON, so it must outlive the plan and stay unchanged.
 */
#include "engine/ui/LayoutPlan.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

void Prepare(const nlohmann::json& json, LayoutPlan::Node& node) {
    node.json = &json;
    // An element that is not an object keeps its place in the list with hasKind false, which the
    // loader reports when building.
    if (!json.is_object()) return;
    node.properties.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it) {
        const LayoutKey key(std::string_view(it.key()));
        node.properties.push_back(LayoutPlan::Property::Of(key, *it));
        node.keyBits |= key.Bit();
    }
    // Brings keys that share a bit together, as Find scans from the first of them until the bit
    // changes.
    std::stable_sort(node.properties.begin(), node.properties.end(),
                     [](const auto& a, const auto& b) { return a.bitIndex < b.bitIndex; });
    // Going backwards lets the lowest index win: for bits 3, 3, 7 the entries end as 0 for bit 3
    // and 2 for bit 7. Bits without a key stay 0, so keyBits must be tested first.
    for (size_t i = node.properties.size(); i-- > 0;)
        node.firstOfBit[node.properties[i].bitIndex] = static_cast<std::uint32_t>(i);
    if (const LayoutPlan::Property* kind = node.Find("kind"); kind && kind->isString) {
        node.hasKind = true;
        node.kind = kind->text;
    }
    const LayoutPlan::Property* found = node.Find("children");
    if (!found) return;
    const nlohmann::json* children = found->value;
    if (!children->is_array()) {
        node.childrenShape = LayoutPlan::Node::Children::Invalid;
        return;
    }
    node.childrenShape = LayoutPlan::Node::Children::List;
    // Sized once before the recursion, so the references to child nodes stay valid.
    node.children.resize(children->size());
    for (size_t i = 0; i < children->size(); ++i) Prepare((*children)[i], node.children[i]);
}

const LayoutPlan::Node* FindIn(const LayoutPlan::Node& node, std::string_view name) {
    if (!node.IsObject()) return nullptr;
    if (const LayoutPlan::Property* n = node.Find("name"); n && n->isString && n->text == name) return &node;
    for (const LayoutPlan::Node& child : node.children)
        if (const LayoutPlan::Node* found = FindIn(child, name)) return found;
    return nullptr;
}

} // namespace

LayoutPlan::Property LayoutPlan::Property::Of(const LayoutKey& key, const nlohmann::json& value) {
    Property p;
    p.hash = key.hash;
    p.bitIndex = key.bitIndex;
    p.name = key.name;
    p.value = &value;
    // An integer sets both isNumber and isInteger, so 5 serves Float and Int alike while 5.5
    // serves Float alone.
    p.isNumber = value.is_number();
    p.isInteger = value.is_number_integer();
    p.isBoolean = value.is_boolean();
    p.isString = value.is_string();
    if (p.isNumber) p.number = value.get<double>();
    if (p.isInteger) p.integer = value.get<int>();
    if (p.isBoolean) p.boolean = value.get<bool>();
    if (p.isString) p.text = value.get_ref<const std::string&>();
    p.isPair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    if (p.isPair) p.pair = {value[0].get<float>(), value[1].get<float>()};
    return p;
}

bool LayoutPlan::Node::IsObject() const { return json && json->is_object(); }

LayoutPlan::LayoutPlan(std::shared_ptr<const nlohmann::json> document) : _document(std::move(document)) {
    // Reads the member because the parameter has been moved from; moving the pointer leaves the
    // JSON where it is. A null document leaves an empty root.
    if (_document) Prepare(*_document, _root);
}

LayoutPlan::LayoutPlan(const nlohmann::json& node) { Prepare(node, _root); }

const LayoutPlan::Node* LayoutPlan::FindNamed(std::string_view name) const { return FindIn(_root, name); }

} // namespace Engine
