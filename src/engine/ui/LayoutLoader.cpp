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
    return [] { return std::make_unique<T>(); };
}

Kinds& Registry() {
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
    for (const auto& [name, factory] : Registry())
        if (name == kind) return &factory;
    return nullptr;
}

} // namespace

void LayoutLoader::RegisterKind(std::string kind, Factory factory) {
    for (auto& [name, f] : Registry())
        if (name == kind) {
            f = std::move(factory);
            return;
        }
    Registry().emplace_back(std::move(kind), std::move(factory));
}

bool LayoutLoader::HasKind(std::string_view kind) { return FindKind(kind) != nullptr; }

std::shared_ptr<const nlohmann::json> LayoutLoader::LoadDocument(std::string_view assetPath) {
    struct Cached {
        std::uintmax_t size;
        std::filesystem::file_time_type time;
        std::shared_ptr<const nlohmann::json> document;
    };
    static std::map<std::filesystem::path, Cached> cache;

    const auto file = Assets::Resolve(assetPath, {".json"});
    std::error_code sizeError, timeError;
    const auto size = file ? std::filesystem::file_size(*file, sizeError) : 0;
    const auto time = file ? std::filesystem::last_write_time(*file, timeError) : std::filesystem::file_time_type{};
    if (file && !sizeError && !timeError)
        if (auto it = cache.find(*file); it != cache.end() && it->second.size == size && it->second.time == time)
            return it->second.document;

    auto text = Assets::LoadText(assetPath, {".json"});
    if (!text) return nullptr;
    auto doc = ParseDocument(*text, assetPath);
    if (doc && file && !sizeError && !timeError) cache[*file] = {size, time, doc};
    return doc;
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
    cx.ReadingNode(&node);
    target.LoadLayout(node, cx);
    cx.ReadingNode(nullptr);
    auto children = node.find("children");
    if (children == node.end() || !children->is_array()) {
        if (children != node.end()) cx.Error("'children' must be a list of widgets");
        target.OnLayoutBuilt();
        return;
    }
    const std::string path = cx.nodePath;
    for (size_t i = 0; i < children->size(); ++i) {
        cx.nodePath = path + "/children/" + std::to_string(i);
        BuildWidget((*children)[i], target, cx);
    }
    cx.nodePath = path;
    target.OnLayoutBuilt();
}

Widget* LayoutLoader::BuildWidget(const nlohmann::json& node, Widget& parent, LayoutContext& cx) {
    const auto kindNode = node.is_object() ? node.find("kind") : node.end();
    if (!node.is_object() || kindNode == node.end() || !kindNode->is_string()) {
        cx.Error("a widget needs an object with a \"kind\"; left out");
        return nullptr;
    }
    const std::string& kind = kindNode->get_ref<const std::string&>();
    const Factory* factory = FindKind(kind);
    if (!factory) {
        cx.Error("unknown widget kind '" + kind + "'; the widget and its children are left out");
        return nullptr;
    }
    std::unique_ptr<Widget> widget = (*factory)();
    widget->SetName(cx.String(node, "name", kind));
    Widget* raw = widget.get();
    parent.AdoptChild(std::move(widget));
    BuildInto(node, *raw, cx);
    return raw;
}

const nlohmann::json* LayoutLoader::FindNode(const nlohmann::json& document, std::string_view name) {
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
    std::shared_ptr<const nlohmann::json> doc = LoadDocument(assetPath);
    if (!doc) return false;
    LayoutContext cx{std::string(assetPath)};
    BuildInto(*doc, target, cx);
    return true;
}

} // namespace Engine
