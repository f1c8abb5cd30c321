// A widget's node is read through LayoutContext, which answers a key the node being read lacks
// without searching the node. Every key the node has must still be found, and any other node
// (a sub-object, or one read outside a build) is searched in full.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/ui/LayoutContext.h"

using Engine::LayoutContext;

namespace {

// The property names the widget kinds read, and a few more: together they fill many of the bits.
constexpr const char* Keys[] = {
    "anchorMin", "anchorMax", "anchor", "pivot", "pos", "size", "stretch", "scale", "alpha", "tint",
    "raycast", "active", "layer", "order", "fontSize", "color", "bold", "wrap", "lineSpacing", "align",
    "verticalAlign", "bestFit", "shadow", "shadowColor", "shadowOffset", "minFontSize", "text", "localKey",
    "image", "preserveAspect", "fill", "disabledFill", "interactable", "ease", "horizontal", "lines",
    "spacing", "padding", "itemSize", "squareCells", "wheelStep", "onlyOne", "value", "min", "max", "a",
    "ab", "abc", "x", "y", "z", "name", "kind", "children"};

TEST(LayoutContextTest, EveryKeyOfTheNodeBeingReadIsFoundAndNoOtherIs) {
    for (const char* present : Keys) {
        nlohmann::json node = nlohmann::json::object();
        node[present] = 7;
        LayoutContext cx{"UI/Test"};
        cx.ReadingNode(&node);
        for (const char* asked : Keys) {
            const bool same = std::string(asked) == present;
            EXPECT_EQ(cx.Has(node, asked), same) << present << " asked as " << asked;
            EXPECT_EQ(cx.Int(node, asked, -1), same ? 7 : -1) << present << " asked as " << asked;
        }
        EXPECT_EQ(cx.ErrorCount(), 0);
    }
}

TEST(LayoutContextTest, ANodeOtherThanTheOneBeingReadIsSearchedInFull) {
    const nlohmann::json read = {{"pos", nlohmann::json::array({1, 2})}};
    const nlohmann::json other = {{"size", nlohmann::json::array({3, 4})}, {"colors", {{"normal", "#102030"}}}};
    LayoutContext cx{"UI/Test"};
    cx.ReadingNode(&read);
    EXPECT_EQ(cx.Vec2(other, "size", {}), (Engine::Vector2{3, 4}));
    EXPECT_EQ(cx.ColorOf(other["colors"], "normal", {}), (Engine::Color{16, 32, 48, 255}));
    EXPECT_EQ(cx.Vec2(read, "pos", {}), (Engine::Vector2{1, 2}));
    cx.ReadingNode(nullptr);
    EXPECT_EQ(cx.Vec2(read, "pos", {}), (Engine::Vector2{1, 2}));
    EXPECT_FALSE(cx.Has(read, "size"));
    const nlohmann::json notAnObject = nlohmann::json::array({1});
    cx.ReadingNode(&notAnObject);
    EXPECT_FALSE(cx.Has(notAnObject, "pos"));
    EXPECT_EQ(cx.ErrorCount(), 0);
}

} // namespace
