// A layout file is prepared once and every later build reads the prepared form. These pin what
// that must not change: a second build makes the same tree and logs the same complaints as the
// first (and as a build straight from the JSON), a kind registered later is found, and keys
// that share a hash are still told apart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <typeinfo>

#include "UiFixture.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutPlan.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

using namespace Engine;
using LayoutPlanTest = UiFixture;

namespace {

// Kind, name, place, activity, colours and text of every widget, depth first.
void Describe(Widget& w, std::ostringstream& out, int depth = 0) {
    const Rect r = w.LayoutRect();
    // The runtime type is part of the line, so a widget built as the wrong class shows up even
    // when its name and place match.
    out << std::string(static_cast<size_t>(depth), ' ') << typeid(w).name() << ' ' << w.Name() << ' ' << r.x << ','
        << r.y << ',' << r.w << ',' << r.h << (w.ActiveSelf() ? " on" : " off") << " a" << w.alpha;
    if (auto* p = dynamic_cast<Panel*>(&w)) out << " c" << int(p->color.r) << '.' << int(p->color.a) << " r" << p->radius;
    if (auto* t = dynamic_cast<Text*>(&w)) out << " f" << t->fontSize << " '" << t->GetText() << "' " << int(t->align);
    out << '\n';
    // Children follow in their own order, one space deeper, so a child that moved to another
    // parent or swapped places changes the string.
    for (Widget* child : w.ChildWidgets()) Describe(*child, out, depth + 1);
}

// What one build left behind: the described tree and the error texts in the order they were
// logged. Comparing two of these therefore checks order as well as content.
struct Build {
    std::string tree;
    std::vector<std::string> errors;
};

// Runs one build on a canvas of its own and takes a snapshot of it. The log is cleared first, so
// the errors gathered at the end belong to this build and two builds can be compared with plain
// equality.
Build Record(LogCapture& log, const std::function<void(Widget&)>& build) {
    log.Clear();
    auto* canvas = World::Instance().Create<Canvas>();
    build(*canvas);
    Build b;
    std::ostringstream out;
    Describe(*canvas, out);
    b.tree = out.str();
    for (const auto& line : log.Lines())
        if (line.level == LogLevel::Error) b.errors.push_back(line.text);
    return b;
}

// Mixes good nodes with ten mistakes at different depths: the root's alpha, four values of Bad,
// the unknown kind, a 'children' that is an object, the bare 7, a numeric name and a pivot that is
// a word. Inside adds none, since its parent is not built.
constexpr const char* Damaged = R"({"alpha": "opaque", "children": [
    {"kind": "Panel", "name": "Frame", "size": [600, 400], "color": "panel", "radius": 24, "children": [
      {"kind": "Text", "name": "Title", "text": "제목", "fontSize": 40, "align": "left", "stretch": [20, 20, 20, 300]},
      {"kind": "Text", "name": "Bad", "fontSize": "big", "color": "mauve", "align": "middle", "size": [1]},
      {"kind": "Sparkle", "name": "Magic", "children": [{"kind": "Text", "name": "Inside"}]},
      {"kind": "Panel", "children": {"kind": "Text"}},
      7,
      {"kind": "Panel", "name": 12, "alpha": 0.5, "active": false}
    ]},
    {"kind": "Text", "name": "Plain", "pos": [5, 6], "pivot": "middle"}
  ]})";

} // namespace

TEST_F(LayoutPlanTest, EveryBuildOfAPreparedLayoutMakesTheSameTreeAndComplaintsAsTheJson) {
    UseTempAssets();
    WriteAsset("UI/BaseUI/Damaged.json", Damaged);
    const auto fromFile = [](Widget& w) { EXPECT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/Damaged", w)); };
    const Build first = Record(log, fromFile);
    const Build again = Record(log, fromFile);
    const nlohmann::json document = nlohmann::json::parse(Damaged);
    // Builds from the parsed JSON without going through the file. The context gets the same layout
    // name as the file, so that messages carrying it can compare equal.
    const Build direct = Record(log, [&](Widget& w) {
        LayoutContext cx{"UI/BaseUI/Damaged"};
        LayoutLoader::BuildInto(document, w, cx);
    });
    EXPECT_EQ(again.tree, first.tree);
    EXPECT_EQ(again.errors, first.errors);
    EXPECT_EQ(direct.tree, first.tree);
    EXPECT_EQ(direct.errors, first.errors);
    // The complaints name the nodes where they are, however deep.
    const auto logged = [&](const std::string& part) {
        for (const std::string& e : first.errors)
            if (e.find(part) != std::string::npos) return true;
        return false;
    };
    for (const char* part : {"at /: 'alpha' must be a number",
                             "at /children/0/children/1: 'fontSize' must be a number",
                             "at /children/0/children/1: 'align' must be left, center or right",
                             "at /children/0/children/2: unknown widget kind 'Sparkle'",
                             "at /children/0/children/3: 'children' must be a list of widgets",
                             "at /children/0/children/4: a widget needs an object",
                             "at /children/0/children/5: 'name' must be a string",
                             "at /children/1: 'pivot' must be two numbers"})
        EXPECT_TRUE(logged(part)) << part;
    // The list above names eight of the complaints; the count covers the other two, Bad's color
    // and size, and catches a complaint logged twice.
    EXPECT_EQ(first.errors.size(), 10u);
}

TEST_F(LayoutPlanTest, AKindRegisteredAfterALayoutWasPreparedIsBuiltNextTime) {
    UseTempAssets();
    WriteAsset("UI/BaseUI/Later.json", R"({"children": [{"kind": "LaterKind", "name": "Late"}]})");
    auto* canvas = World::Instance().Create<Canvas>();
    ASSERT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/Later", *canvas));
    EXPECT_EQ(canvas->FindByName("Late"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown widget kind 'LaterKind'"));
    LayoutLoader::RegisterKind("LaterKind", [] { return std::make_unique<Panel>(); });
    auto* again = World::Instance().Create<Canvas>();
    // The file has not changed since the first load, so what was prepared then may be used again.
    // The kind therefore has to be looked up at each build; a "not found" kept from the first one
    // would leave Late out.
    ASSERT_TRUE(LayoutLoader::LoadInto("UI/BaseUI/Later", *again));
    EXPECT_NE(again->FindByName<Panel>("Late"), nullptr);
}

TEST_F(LayoutPlanTest, KeysSharingAHashAreToldApart) {
    // Same length and the same first, middle and last letters.
    static_assert(LayoutKey::HashOf("axqxb") == LayoutKey::HashOf("ayqyb"));
    static_assert(LayoutKey::HashOf("axqxb") == LayoutKey::HashOf("azqzb"));
    // The third colliding key, azqzb, is left out on purpose. A lookup that trusted the hash alone
    // would return 1 or 2 for it instead of the fallback 0.
    const nlohmann::json node = {{"axqxb", 1}, {"ayqyb", 2}};
    const LayoutPlan plan(node);
    LayoutContext cx{"UI/Test"};
    // Points the context at the prepared form of the node that is passed to the reads below; the
    // two must belong together.
    cx.ReadingPlanned(&plan.Root());
    EXPECT_EQ(cx.Int(node, "axqxb", 0), 1);
    EXPECT_EQ(cx.Int(node, "ayqyb", 0), 2);
    EXPECT_EQ(cx.Int(node, "azqzb", 0), 0);
    EXPECT_FALSE(cx.Has(node, "azqzb"));
    // A key that is not there gives the fallback without counting as an error.
    EXPECT_EQ(cx.ErrorCount(), 0);
}

TEST_F(LayoutPlanTest, TheFirstNodeOfANameIsFoundDepthFirstThroughChildLists) {
    const nlohmann::json document = nlohmann::json::parse(R"({"name": "Root", "children": [
        {"kind": "Panel", "name": "A", "children": [{"kind": "Text", "name": "Row", "text": "deep"}]},
        {"kind": "Text", "name": "Row", "text": "shallow"},
        {"kind": "Panel", "name": "B", "children": {"name": "Hidden"}},
        "Row"
      ]})");
    // The plan's nodes point into this document, as the pointer comparison below shows, so the
    // document has to outlive the plan.
    const LayoutPlan plan(document);
    for (const char* name : {"Root", "A", "Row", "B", "Hidden", "Missing"}) {
        const LayoutPlan::Node* found = plan.FindNamed(name);
        const nlohmann::json* expected = LayoutLoader::FindNode(document, name);
        // Both searches must agree on the very same node, and on null when there is none. That
        // includes Hidden, which sits under a 'children' that is an object, and the last child,
        // which is a bare string and not a node named Row.
        EXPECT_EQ(found ? found->json : nullptr, expected) << name;
    }
    // Agreement alone would not fix the order. The Row inside A comes before its shallower
    // namesake, because A's subtree is searched before A's next sibling.
    EXPECT_EQ(plan.FindNamed("Row")->json->at("text"), "deep");
}

TEST_F(LayoutPlanTest, EveryKeyOfANodeWithHundredsOfKeysIsFound) {
    nlohmann::json node = nlohmann::json::object();
    // 700 entries are more than an 8-bit index or count can hold. Many of the keys are also alike
    // in length and in first, middle and last letter, such as key123 and key153.
    for (int i = 0; i < 700; ++i) node["key" + std::to_string(i)] = i;
    const LayoutPlan plan(node);
    LayoutContext cx{"UI/Test"};
    cx.ReadingPlanned(&plan.Root());
    for (int i = 0; i < 700; ++i) {
        const std::string key = "key" + std::to_string(i);
        // The key is made at run time from a string here, not from a literal. The fallback of -1
        // is outside the stored range 0 to 699, so a missed key cannot pass for a found one.
        EXPECT_EQ(cx.Int(node, LayoutKey(std::string_view(key)), -1), i) << key;
    }
    EXPECT_FALSE(cx.Has(node, "key700"));
    EXPECT_EQ(cx.ErrorCount(), 0);
}
