/*
 * Turns layout assets into widget trees. LoadPlan reads a file, has ParseDocument check it, and
 * caches the prepared plan; BuildInto applies a node to an existing widget and calls BuildWidget
 * for each child, which creates the widget and calls BuildInto again. The registry of factories is
 * shared by all builds, and planned nodes remember their place in it. An error in one node is
 * logged through the context and leaves its siblings to be built.
 */
#include "engine/ui/LayoutLoader.h"

#include <filesystem>
#include <map>
#include <vector>

#include "engine/Assets.h"
#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {
namespace {

using Kinds = std::vector<std::pair<std::string, LayoutLoader::Factory>>;

template <typename T>
LayoutLoader::Factory Make() {
    // Each call makes a new widget, handed over as a Widget pointer; BuildWidget gives it its name
    // afterwards.
    return [] { return std::make_unique<T>(); };
}

Kinds& Registry() {
    // Created at the first call, so kinds can be registered during static initialisation without
    // depending on the order of source files.
    static Kinds kinds = {
        {"Widget", Make<Widget>()},     {"Panel", Make<Panel>()},   {"Image", Make<Image>()},
        {"Text", Make<Text>()},         {"Button", Make<Button>()}, {"Toggle", Make<Toggle>()},
        {"Slider", Make<Slider>()},     {"InputField", Make<InputField>()},
        {"ScrollList", Make<ScrollList>()}, {"Canvas", Make<Canvas>()},
        {"ProgressBar", Make<ProgressBar>()},
    };
    return kinds;
}

const LayoutLoader::Factory* FindKind(std::string_view kind) {
    // The pointer found leads into the registry's vector and may dangle once a kind is added, so
    // it is not to be kept.
    for (const auto& [name, factory] : Registry())
        if (name == kind) return &factory;
    return nullptr;
}

// Counts the kinds added (a factory replaced keeps its place): a planned node's kind, looked up
// once, is looked up again only after the registry grew.
unsigned& KindGeneration() {
    // Starts at 0 while a fresh node holds ~0u, so a node's first lookup finds a mismatch and
    // searches.
    static unsigned generation = 0;
    return generation;
}

const LayoutLoader::Factory* PlannedKind(const LayoutPlan::Node& node) {
    if (node.kindGeneration != KindGeneration()) {
        // A failed search is remembered as -1 as well, so an unknown kind is not searched for
        // again until the registry grows.
        node.kindIndex = -1;
        const Kinds& kinds = Registry();
        for (size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i].first == node.kind) {
                node.kindIndex = static_cast<int>(i);
                break;
            }
        node.kindGeneration = KindGeneration();
    }
    // The node keeps an index, not a pointer: it stays right when the vector reallocates, and it
    // finds the new factory after one is replaced.
    return node.kindIndex < 0 ? nullptr : &Registry()[static_cast<size_t>(node.kindIndex)].second;
}

} // namespace

void LayoutLoader::RegisterKind(std::string kind, Factory factory) {
    for (auto& [name, f] : Registry())
        if (name == kind) {
            // Replacing keeps the index, so the generation stays as it is and the places
            // remembered by nodes remain valid.
            f = std::move(factory);
            return;
        }
    Registry().emplace_back(std::move(kind), std::move(factory));
    ++KindGeneration();
}

bool LayoutLoader::HasKind(std::string_view kind) { return FindKind(kind) != nullptr; }

std::shared_ptr<const nlohmann::json> LayoutLoader::LoadDocument(std::string_view assetPath) {
    std::shared_ptr<const LayoutPlan> plan = LoadPlan(assetPath);
    // The caller shares ownership of the document, so it outlives the plan if need be.
    return plan ? plan->Document() : nullptr;
}

std::shared_ptr<const LayoutPlan> LayoutLoader::LoadPlan(std::string_view assetPath) {
    struct Cached {
        std::uintmax_t size;
        std::filesystem::file_time_type time;
        std::shared_ptr<const LayoutPlan> plan;
    };
    static std::map<std::filesystem::path, Cached> cache;

    const auto file = Assets::Resolve(assetPath, {".json"});
    std::error_code sizeError, timeError;
    // Size and time are taken before the text is read. If the file changes in between, the older
    // stamp is stored with the plan, so the next call sees a difference and reads again.
    const auto size = file ? std::filesystem::file_size(*file, sizeError) : 0;
    const auto time = file ? std::filesystem::last_write_time(*file, timeError) : std::filesystem::file_time_type{};
    if (file && !sizeError && !timeError)
        if (auto it = cache.find(*file); it != cache.end() && it->second.size == size && it->second.time == time)
            return it->second.plan;

    // Also reached when the file could not be resolved or its size or time not read; the plan is
    // then built but not cached. Failures are not cached either, so a broken file is parsed and
    // logged at each call.
    auto text = Assets::LoadText(assetPath, {".json"});
    if (!text) return nullptr;
    auto doc = ParseDocument(*text, assetPath);
    if (!doc) return nullptr;
    auto plan = std::make_shared<const LayoutPlan>(std::move(doc));
    // Replaces an outdated plan; whoever still holds the old one keeps it alive through the shared
    // pointer.
    if (file && !sizeError && !timeError) cache[*file] = {size, time, plan};
    return plan;
}

std::shared_ptr<const nlohmann::json> LayoutLoader::ParseDocument(std::string_view text, std::string_view assetPath) {
    auto doc = std::make_shared<nlohmann::json>();
    JsonParse::Error error;
    if (!JsonParse::Parse(text, *doc, error)) {
        Log::Error("Layout " + std::string(assetPath) + ".json is not valid JSON: " + error.message);
        return nullptr;
    }
    if (!doc->is_object()) {
        Log::Error("Layout " + std::string(assetPath) + ".json is not a JSON object");
        return nullptr;
    }
    return doc;
}

void LayoutLoader::BuildInto(const nlohmann::json& node, Widget& target, LayoutContext& cx) {
    // This plan borrows the node and lives for this call only, so the caller's JSON must stay
    // unchanged until the build returns.
    const LayoutPlan plan(node);
    BuildInto(plan.Root(), target, cx);
}

Widget* LayoutLoader::BuildWidget(const nlohmann::json& node, Widget& parent, LayoutContext& cx) {
    const LayoutPlan plan(node);
    return BuildWidget(plan.Root(), parent, cx);
}

void LayoutLoader::BuildInto(const LayoutPlan::Node& node, Widget& target, LayoutContext& cx) {
    cx.ReadingPlanned(&node);
    target.LoadLayout(*node.json, cx);
    // Cleared before the children are built, since each sets its own node, and so that the context
    // keeps no pointer into a plan that may end with this call.
    cx.ReadingPlanned(nullptr);
    if (node.childrenShape == LayoutPlan::Node::Children::Invalid) cx.Error("'children' must be a list of widgets");
    for (size_t i = 0; i < node.children.size(); ++i) {
        // The index matches the JSON list because the plan keeps an entry even for elements that
        // cannot be built, so paths in messages stay right.
        cx.EnterChild(i);
        BuildWidget(node.children[i], target, cx);
        cx.LeaveChild();
    }
    // Runs once the children are complete, so a child's OnLayoutBuilt comes before its parent's.
    // It runs for an invalid 'children' too.
    target.OnLayoutBuilt();
}

Widget* LayoutLoader::BuildWidget(const LayoutPlan::Node& node, Widget& parent, LayoutContext& cx) {
    if (!node.hasKind) {
        cx.Error("a widget needs an object with a \"kind\"; left out");
        return nullptr;
    }
    const Factory* factory = PlannedKind(node);
    if (!factory) {
        cx.Error("unknown widget kind '" + std::string(node.kind) + "'; the widget and its children are left out");
        return nullptr;
    }
    std::unique_ptr<Widget> widget = (*factory)();
    const LayoutPlan::Property* name = node.Find("name");
    // A missing name falls back to the kind silently; one that is not a string also does, but goes
    // through cx.String so that the error is logged.
    if (name && name->isString) widget->SetName(std::string(name->text));
    else widget->SetName(cx.String(*node.json, "name", std::string(node.kind)));
    // Taken before the move: the parent owns the widget from here on, and the caller gets a plain
    // pointer. The widget is named and in the tree before its own properties are read.
    Widget* raw = widget.get();
    parent.AdoptChild(std::move(widget));
    BuildInto(node, *raw, cx);
    return raw;
}

const nlohmann::json* LayoutLoader::FindNode(const nlohmann::json& document, std::string_view name) {
    // The node itself is tested before its children, and the result points into the document, so
    // it is valid only as long as that is.
    if (!document.is_object()) return nullptr;
    // Compared in place: a window's templates are looked for through its whole document.
    if (auto n = document.find("name"); n != document.end() && n->is_string() && n->get_ref<const std::string&>() == name)
        return &document;
    auto children = document.find("children");
    if (children == document.end() || !children->is_array()) return nullptr;
    for (const nlohmann::json& child : *children)
        if (const nlohmann::json* found = FindNode(child, name)) return found;
    return nullptr;
}

bool LayoutLoader::LoadInto(std::string_view assetPath, Widget& target) {
    std::shared_ptr<const LayoutPlan> plan = LoadPlan(assetPath);
    if (!plan) return false;
    LayoutContext cx{std::string(assetPath)};
    BuildInto(plan->Root(), target, cx);
    // True means that a document was found and built from; errors logged on the way do not change
    // it.
    return true;
}

} // namespace Engine
