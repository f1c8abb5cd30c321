/*
 * Builds small trees of scene objects, runs whole frames with GameLoop::Step and compares a text
 * log that the objects write from their own hooks. Since each call appends to one string, a single
 * comparison covers who ran, who did not and in what order. The world and the loop are shared by
 * the whole process, so the fixture resets the loop around each test; a check such as an empty
 * root list holds only if nothing earlier is left behind. Tests clear the log between phases, so
 * an expectation sees only the calls made since then.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/GameLoop.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

// Each hook writes the object's name, one mark and a space: u for update, + for enable, - for
// disable, x for destroy. "pu cu " therefore reads as p updated, then c. The log is borrowed and
// must outlive the probe.
struct Probe : Engine::SceneObject {
    std::string* log;
    Probe(std::string name, std::string* l) : Engine::SceneObject(std::move(name)), log(l) {}
    void Update() override { *log += Name() + "u "; }
    void OnEnable() override { *log += Name() + "+ "; }
    void OnDisable() override { *log += Name() + "- "; }
    void OnDestroy() override { *log += Name() + "x "; }
};

class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::GameLoop::Instance().Reset(); }
    // TearDown runs before the fixture's members are destroyed, so log still exists if a probe's
    // hook writes to it during this reset.
    void TearDown() override { Engine::GameLoop::Instance().Reset(); }
    std::string log;
};

} // namespace

TEST_F(SceneObjectTest, ActiveFlagPropagatesToChildrenAndStopsUpdates) {
    auto* parent = Engine::World::Instance().Create<Probe>("p", &log);
    auto* child = parent->AddChild<Probe>("c", &log);
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "pu cu ");
    log.clear();
    // The child's own flag stays true, but it is no longer active in the hierarchy, so it gets its
    // OnDisable too, after the parent's.
    parent->SetActive(false);
    EXPECT_EQ(log, "p- c- ");
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "");
    // The child is already inactive through its parent, so clearing its own flag logs nothing. It
    // then stays off when the parent returns, which leaves "p+ " alone.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, "p+ ");
}

TEST_F(SceneObjectTest, TransformsComposeThroughParents) {
    auto* parent = Engine::World::Instance().Create<Engine::SceneObject>("p");
    parent->localPosition = {100, 50};
    parent->localScale = {2, 2};
    auto* child = parent->AddChild<Engine::SceneObject>("c");
    child->localPosition = {10, 5};
    // The parent's scale applies to the child's offset before the parent's position is added: 100
    // + 2 * 10 = 120 and 50 + 2 * 5 = 60.
    EXPECT_EQ(child->WorldPosition(), (Engine::Vector2{120, 60}));
    // Detaching keeps the local position as it is rather than preserving the place in the world,
    // so the child jumps from (120, 60) to (10, 5).
    child->SetParent(nullptr);
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(child->WorldPosition(), (Engine::Vector2{10, 5}));
    child->SetParent(parent);
    EXPECT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(parent->FindChild("c"), child);
}

TEST_F(SceneObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto* parent = Engine::World::Instance().Create<Probe>("p", &log);
    auto* child = parent->AddChild<Probe>("c", &log);
    // The id is taken while the child is alive, because the pointer must not be used after the
    // step; the lookup by id can still be asked then.
    const int childId = child->InstanceId();
    child->Destroy();
    parent->Destroy(); // takes the child with it; the child's own entry must not dangle
    EXPECT_NE(Engine::FindLiveObject(childId), nullptr);
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(Engine::FindLiveObject(childId), nullptr);
    EXPECT_TRUE(Engine::World::Instance().Roots().empty());
    EXPECT_NE(log.find("cx "), std::string::npos);
    EXPECT_NE(log.find("px "), std::string::npos);
}

TEST_F(SceneObjectTest, SceneClearKeepsPersistentRoots) {
    auto* keep = Engine::World::Instance().Create<Engine::SceneObject>("keep");
    Engine::World::Instance().Create<Engine::SceneObject>("scene");
    Engine::World::Instance().MarkPersistent(keep);
    Engine::World::Instance().ClearScene();
    // An ASSERT, since the next line indexes the first root and must not run on an empty list.
    ASSERT_EQ(Engine::World::Instance().Roots().size(), 1u);
    EXPECT_EQ(Engine::World::Instance().Roots()[0].get(), keep);
    EXPECT_EQ(Engine::World::Instance().FindObjectOfType<Engine::SceneObject>(), keep);
}

namespace {

// A child that, when it updates, changes its siblings the way pools and windows do mid-frame.
struct Mover : Engine::SceneObject {
    std::string* log;
    std::function<void()> act;
    Mover(std::string name, std::string* l) : Engine::SceneObject(std::move(name)), log(l) {}
    void Update() override {
        *log += Name();
        // The action runs once: it is moved to a local first, which keeps the closure alive during
        // the call even if act is assigned again. The field is cleared by hand because a
        // moved-from std::function is left in an unspecified state.
        if (act) {
            auto once = std::move(act);
            act = nullptr;
            once();
        }
    }
};

} // namespace

// Changes made while the siblings update: nobody is skipped, nobody updates twice, an earlier
// sibling switched on waits for the next frame, a later one runs in this one.
TEST_F(SceneObjectTest, SiblingsChangedDuringTheWalkAreNeitherSkippedNorUpdatedTwice) {
    // One row of the table: arrange runs before the first frame and may switch siblings at once,
    // or give b an action that fires in the middle of the walk. The two strings are the update
    // orders of the next two frames.
    struct Case {
        const char* name;
        std::function<void(Mover* a, Mover* b, Mover* c, Mover* d)> arrange; // b acts while it updates
        const char* firstFrame;
        const char* secondFrame;
    };
    const Case cases[] = {
        {"an earlier sibling switched on", [](Mover* a, Mover* b, Mover*, Mover*) {
             // The walk has already passed a when b switches it on, so the first frame stays "bcd"
             // and a joins in the second.
             a->SetActive(false);
             b->act = [a] { a->SetActive(true); };
         }, "bcd", "abcd"},
        {"an earlier sibling switched off", [](Mover* a, Mover* b, Mover*, Mover*) { b->act = [a] { a->SetActive(false); }; },
         "abcd", "bcd"},
        {"itself switched off", [](Mover*, Mover* b, Mover*, Mover*) { b->act = [b] { b->SetActive(false); }; },
         "abcd", "acd"},
        {"a later sibling switched off", [](Mover*, Mover* b, Mover* c, Mover*) { b->act = [c] { c->SetActive(false); }; },
         "abd", "abd"},
        {"a later sibling switched on", [](Mover*, Mover* b, Mover* c, Mover*) {
             // Here c lies ahead of the walk when b switches it on, so it still updates in the
             // same frame.
             c->SetActive(false);
             b->act = [c] { c->SetActive(true); };
         }, "abcd", "abcd"},
        {"an earlier sibling moved last", [](Mover* a, Mover* b, Mover*, Mover*) { b->act = [a] { a->SetAsLastSibling(); }; },
         "abcd", "bcda"},
        {"an earlier sibling destroyed", [](Mover* a, Mover* b, Mover*, Mover*) {
             // The list shrinks while it is being walked, and c moves into the place b had. A walk
             // that simply went on to the next index would miss c, which "abcd" rules out.
             b->act = [a] { Engine::SceneObject::DestroyImmediate(a); };
         }, "abcd", "bcd"},
    };
    for (const Case& c : cases) {
        // Movers from the previous row still point to that row's string, so no frame may run
        // between the end of a row and this reset.
        Engine::GameLoop::Instance().Reset();
        std::string order;
        auto* parent = Engine::World::Instance().Create<Engine::SceneObject>("parent");
        Mover* m[4];
        for (int i = 0; i < 4; ++i) m[i] = parent->AddChild<Mover>(std::string(1, static_cast<char>('a' + i)), &order);
        c.arrange(m[0], m[1], m[2], m[3]);
        Engine::GameLoop::Instance().Step(0.1f);
        EXPECT_EQ(order, c.firstFrame) << c.name;
        order.clear();
        Engine::GameLoop::Instance().Step(0.1f);
        EXPECT_EQ(order, c.secondFrame) << c.name;
    }
}

namespace {
// A child whose Update matters only now and then: a holder while it has nothing to do.
struct Sometimes : Probe {
    using Probe::Probe;
    void Hold(bool hold) { SetHolder(hold); }
};
} // namespace

// A holder is passed by, with its update, until something under it is on or it stops being a
// holder; its place among its siblings is kept either way.
TEST_F(SceneObjectTest, HolderSwitchedOffIsWalkedAgainInItsPlace) {
    auto* parent = Engine::World::Instance().Create<Engine::SceneObject>("parent");
    auto* a = parent->AddChild<Probe>("a", &log);
    auto* s = parent->AddChild<Sometimes>("s", &log);
    parent->AddChild<Probe>("b", &log);
    // The holder's only child is switched off before the frame, so nothing under s is live and
    // neither s nor e appears in the log.
    s->Hold(true);
    auto* under = s->AddChild<Probe>("e", &log);
    under->SetActive(false);
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "au bu ");
    s->Hold(false);
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "au su bu ");
    // Still a holder, but now with a live child, so s gets its own update as well as e.
    s->Hold(true);
    under->SetActive(true);
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "au su eu bu ") << "a holder with a live child is walked";
    // With e off, s is passed by again as a holder, while a is missing simply because it is
    // inactive.
    under->SetActive(false);
    a->SetActive(false);
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "bu ");
}

// Objects whose class does no frame work are passed by once the walk has met them, but whatever
// lives under them still updates, in sibling order, when it is switched on or added later.
TEST_F(SceneObjectTest, ObjectsWithoutFrameWorkStillCarryTheLiveOnesUnderThemInOrder) {
    auto* root = Engine::World::Instance().Create<Engine::SceneObject>("root");
    root->AddChild<Probe>("a", &log);
    auto* plain = root->AddChild<Engine::SceneObject>("plain");
    auto* inner = plain->AddChild<Engine::SceneObject>("inner");
    auto* deep = inner->AddChild<Probe>("d", &log);
    root->AddChild<Probe>("b", &log);
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "au du bu ");
    // Asked only after a step, since the walk has to meet an object before it can be known to have
    // no frame work.
    EXPECT_TRUE(plain->IdleUpdate());
    EXPECT_TRUE(inner->IdleUpdate());

    deep->SetActive(false);
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "au bu ");

    // Switching d on has to be noticed through two idle ancestors, inner and plain; otherwise the
    // walk would keep passing plain by and d would never update.
    deep->SetActive(true);
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "au du bu ") << "switched on again under a chain that was passed by";

    // With d off, only the new child can bring the chain back to life. It logs between a and b
    // because plain stands between them.
    deep->SetActive(false);
    inner->AddChild<Probe>("n", &log);
    log.clear();
    Engine::GameLoop::Instance().Step(0.1f);
    EXPECT_EQ(log, "au nu bu ") << "a live child added later is walked in its place";
}
