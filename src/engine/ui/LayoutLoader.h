// Builds widget trees from layout assets (JSON): every node has a "kind" (Panel, Text, Button,
// ...), a "name", its properties and "children". The document's own properties apply to the
// widget it is built into (a window). Kinds are registered by name; the engine's own are built in.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/LayoutContext.h"
#include "engine/ui/LayoutPlan.h"
#include "engine/ui/Widget.h"

namespace Engine {

class LayoutLoader {
public:
    using Factory = std::function<std::unique_ptr<Widget>()>;

    static void RegisterKind(std::string kind, Factory factory);
    static bool HasKind(std::string_view kind);

    // Reads and parses a layout asset ("UI/BaseUI/PopupUI"); nullptr, with a logged error, when
    // the file is missing or is not a JSON object. A file read before and unchanged since (same
    // size and time) is not parsed again.
    static std::shared_ptr<const nlohmann::json> LoadDocument(std::string_view assetPath);
    // The same document prepared for building (read again, like the document, once the file
    // changed): every window opened from it builds from this one plan.
    static std::shared_ptr<const LayoutPlan> LoadPlan(std::string_view assetPath);
    // The document in `text`; nullptr, logged naming `assetPath`, when it is not a JSON object
    // (or nests deeper than any layout may, so building it cannot exhaust the stack).
    static std::shared_ptr<const nlohmann::json> ParseDocument(std::string_view text, std::string_view assetPath);

    // Applies the node's properties to `target` and builds its children under it. A child of
    // an unknown kind is logged and left out with its subtree; the rest is built.
    static void BuildInto(const nlohmann::json& node, Widget& target, LayoutContext& context);
    static void BuildInto(const LayoutPlan::Node& node, Widget& target, LayoutContext& context);

    // Builds one widget node (with its children) under `parent`; nullptr, logged, for a node
    // without a known kind.
    static Widget* BuildWidget(const nlohmann::json& node, Widget& parent, LayoutContext& context);
    static Widget* BuildWidget(const LayoutPlan::Node& node, Widget& parent, LayoutContext& context);
    // The first node named `name` in a document, depth first; nullptr when none is.
    static const nlohmann::json* FindNode(const nlohmann::json& document, std::string_view name);

    // LoadDocument then BuildInto; false when there was no document.
    static bool LoadInto(std::string_view assetPath, Widget& target);
};

} // namespace Engine
