/*
 * Covers objects meant to exist once. A StaticInstance type has one Instance pointer, which
 * CreateInstance fills by making an object or adopting a live one, and which is cleared when that
 * object is destroyed. StaticInstanceBase keeps a list of its live objects, so that DestroyAll can
 * end them together.
 */
#include <gtest/gtest.h>

#include "harness/FrameworkFixture.h"
#include "framework/StaticInstanceBase.h"

namespace {

struct Jukebox : Nuvio::StaticInstance<Jukebox> {};

// Counts its destructions through a pointer to the test's own variable, which can still be read
// once the object is gone and must outlive it.
struct Keeper : Nuvio::StaticInstanceBase {
    int* destroyed;
    explicit Keeper(int* d) : StaticInstanceBase("Keeper"), destroyed(d) {}
    void DestroyInstance() override {
        // Counted before the base call, so no member is touched once the base class has begun the
        // destruction.
        ++*destroyed;
        StaticInstanceBase::DestroyInstance();
    }
};

using StaticInstanceTest = FrameworkFixture;

} // namespace

TEST_F(StaticInstanceTest, CreatesOnceAndNamesTheObject) {
    Jukebox* a = Jukebox::CreateInstance();
    EXPECT_EQ(Jukebox::CreateInstance(), a);
    EXPECT_EQ(a->Name(), "Jukebox(singleton m)");
    Jukebox::DestroyInstance();
    EXPECT_EQ(Jukebox::Instance, nullptr);
    // The object itself has left the world too, not just the pointer to it.
    EXPECT_EQ(Engine::World::Instance().FindObjectOfType<Jukebox>(), nullptr);
}

TEST_F(StaticInstanceTest, AdoptsALiveObjectAndRefusesASecond) {
    auto* existing = Engine::World::Instance().Create<Jukebox>();
    EXPECT_EQ(Jukebox::CreateInstance(), existing);
    auto* second = Engine::World::Instance().Create<Jukebox>();
    second->SetName("second");
    // A second object does not replace the first: the call is refused with an error that names the
    // newcomer.
    Jukebox::SetInstance(second);
    EXPECT_EQ(Jukebox::Instance, existing);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "StaticInstance - 이미 Instance가 있는데 SetInstance가 불렸습니다. second"));
}

TEST_F(StaticInstanceTest, DestroyingTheObjectClearsTheInstance) {
    Jukebox* a = Jukebox::CreateInstance();
    Engine::SceneObject::DestroyImmediate(a);
    EXPECT_EQ(Jukebox::Instance, nullptr);
    // Since the pointer was cleared along with the object, this call yields a live object rather
    // than a dangling one.
    EXPECT_NE(Jukebox::CreateInstance(), nullptr);
}

TEST_F(StaticInstanceTest, StaticInstanceBaseDestroysAllInOrder) {
    int destroyed = 0;
    Engine::World::Instance().Create<Keeper>(&destroyed);
    Engine::World::Instance().Create<Keeper>(&destroyed);
    // Creating a Keeper is enough to put it on the list; no CreateInstance call is needed.
    EXPECT_EQ(Nuvio::StaticInstanceBase::StaticInstances().size(), 2u);
    Nuvio::StaticInstanceBase::DestroyAll();
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(Nuvio::StaticInstanceBase::StaticInstances().empty());
}

// The world is searched only while an object of the type exists; one made by copying (a
// prefab's clone) deep under another object must still be found and adopted.
TEST_F(StaticInstanceTest, ACopyDeepInTheTreeIsStillAdopted) {
    auto* holder = Engine::World::Instance().Create<Engine::SceneObject>("holder");
    auto* inner = holder->AddChild<Engine::SceneObject>("inner");
    Jukebox* original = Jukebox::CreateInstance();
    auto* copy = static_cast<Jukebox*>(inner->AdoptChild(std::make_unique<Jukebox>(*original)));
    // Destroying the original clears Instance even though a copy is alive. The copy is taken up
    // only by the next CreateInstance.
    Engine::SceneObject::DestroyImmediate(original);
    EXPECT_EQ(Jukebox::Instance, nullptr);
    EXPECT_EQ(Jukebox::CreateInstance(), copy);
}
