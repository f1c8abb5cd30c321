#include "engine/ui/LayoutPlan.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

void Prepare(const nlohmann::json& json, LayoutPlan::Node& node) {
    node.json = &json;
    if (!json.is_object()) return;
    node.properties.reserve(json.size());
    for (auto it = json.begin(); it != json.end(); ++it) {
        const LayoutKey key(std::string_view(it.key()));
        node.properties.push_back({key.hash, key.name, &*it});
        node.keyBits |= key.Bit();
    }
    if (const nlohmann::json* kind = node.Find("kind"); kind && kind->is_string()) {
        node.hasKind = true;
        node.kind = kind->get_ref<const std::string&>();
    }
    const nlohmann::json* children = node.Find("children");
    if (!children) return;
    if (!children->is_array()) {
        node.childrenShape = LayoutPlan::Node::Children::Invalid;
        return;
    }
    node.childrenShape = LayoutPlan::Node::Children::List;
    node.children.resize(children->size());
    for (size_t i = 0; i < children->size(); ++i) Prepare((*children)[i], node.children[i]);
}

const LayoutPlan::Node* FindIn(const LayoutPlan::Node& node, std::string_view name) {
    if (!node.IsObject()) return nullptr;
    if (const nlohmann::json* n = node.Find("name"); n && n->is_string() && n->get_ref<const std::string&>() == name)
        return &node;
    for (const LayoutPlan::Node& child : node.children)
        if (const LayoutPlan::Node* found = FindIn(child, name)) return found;
    return nullptr;
}

} // namespace

const nlohmann::json* LayoutPlan::Node::Find(const LayoutKey& key) const {
    if (!(keyBits & key.Bit())) return nullptr;
    for (const Property& p : properties)
        if (p.hash == key.hash && p.name == key.name) return p.value;
    return nullptr;
}

bool LayoutPlan::Node::IsObject() const { return json && json->is_object(); }

LayoutPlan::LayoutPlan(std::shared_ptr<const nlohmann::json> document) : _document(std::move(document)) {
    if (_document) Prepare(*_document, _root);
}

LayoutPlan::LayoutPlan(const nlohmann::json& node) { Prepare(node, _root); }

const LayoutPlan::Node* LayoutPlan::FindNamed(std::string_view name) const { return FindIn(_root, name); }

} // namespace Engine
