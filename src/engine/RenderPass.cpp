/*
 * Walks the scene trees from the world's roots, flattens the active drawables into sort records,
 * sorts them and draws in that order, later ones over earlier ones. The list is rebuilt on each
 * call and its pointers own nothing.
 */
#include "engine/RenderPass.h"

#include <algorithm>
#include <array>

#include "engine/World.h"

namespace Engine {
namespace {

struct Item {
    SceneObject* object;
    int layer;
    int order;
    int sequence;
};

void Gather(SceneObject* node, std::vector<Item>& items) {
    // Returning here skips the whole subtree, so active children of an inactive node are left out
    // too.
    if (!node->ActiveSelf() || node->IsDestroyPending()) return;
    if (dynamic_cast<Drawable*>(node))
        items.push_back({node, RenderPass::LayerOrder(node->renderLayer), node->sortingOrder,
                         static_cast<int>(items.size())});
    for (size_t i = 0; i < node->ChildCount(); ++i) Gather(node->Child(i), items);
}

} // namespace

int RenderPass::LayerOrder(std::string_view layer) {
    static constexpr std::array<std::string_view, 6> layers = {"Default", "Rear Character", "Front Character",
                                                               "UI",      "UI Upper",       "UI Top"};
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == layer) return static_cast<int>(i);
    return 0;
}

std::vector<SceneObject*> RenderPass::Collect() {
    std::vector<Item> items;
    for (const auto& root : World::Instance().Roots()) Gather(root.get(), items);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        // Settles ties by the number Gather took from the list's size at each visit.
        return a.sequence < b.sequence;
    });
    std::vector<SceneObject*> out;
    out.reserve(items.size());
    for (const Item& i : items) out.push_back(i.object);
    return out;
}

void RenderPass::DrawWorld(IRenderer& renderer) {
    // The cast succeeds because Gather kept only objects that passed it.
    for (SceneObject* o : Collect()) dynamic_cast<Drawable*>(o)->Draw(renderer);
}

} // namespace Engine
