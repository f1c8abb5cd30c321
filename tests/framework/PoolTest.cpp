#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "harness/FrameworkFixture.h"
#include "framework/BaseObject.h"

namespace {

struct Spark : Nuvio::Poolable<Spark> {
    explicit Spark(std::string name = "Spark") : Poolable<Spark>(std::move(name)) {}
    int spawns = 0;
    int enables = 0, disables = 0;
    void OnSpawn(Nuvio::BasePool& pool) override {
        BaseObject::OnSpawn(pool);
        ++spawns;
    }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

struct NotCopyable : Nuvio::BaseObject {
    NotCopyable() : BaseObject("NotCopyable") {}
};

class PoolTest : public FrameworkFixture {
protected:
    Spark* source = nullptr;
    void SetUp() override {
        FrameworkFixture::SetUp();
        source = Engine::World::Instance().Create<Spark>();
    }
};

} // namespace

TEST_F(PoolTest, RegisteringAKeyTwiceKeepsTheFirstPool) {
    Nuvio::BasePool* first = pools->RegistPool(7, source, 3, 2);
    Nuvio::BasePool* second = pools->RegistPool(7, source, 20, 9);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->DefaultPoolSize(), 3);
    EXPECT_EQ(second->IncreasementSize(), 2);
    EXPECT_EQ(first->PoolCount(), 3);
    EXPECT_EQ(first->Name(), "Spark 풀");
    EXPECT_EQ(first->Parent(), pools);
}

TEST_F(PoolTest, PoolsGrowByTheirIncrement) {
    Nuvio::BasePool* pool = pools->RegistPool(source, 0, 5);
    EXPECT_EQ(pool->PoolCount(), 0);
    auto* s = pool->Spawn<Spark>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(pool->PoolCount(), 5);
    EXPECT_TRUE(s->IsSpawned);
    EXPECT_TRUE(s->ActiveSelf());
    EXPECT_EQ(s->Parent(), nullptr);
    EXPECT_EQ(s->spawns, 1);
    EXPECT_NE(s, source);
}

TEST_F(PoolTest, DryPoolWithoutGrowthLogsAndReturnsNothing) {
    Nuvio::BasePool* pool = pools->RegistPool(source, 1, 0);
    EXPECT_NE(pool->Spawn(), nullptr);
    EXPECT_EQ(pool->Spawn(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Spark 풀 Pool에 인스턴스가 부족합니다."));
}

TEST_F(PoolTest, DespawnOnlyActsOnItsOwnSpawnedObjects) {
    Nuvio::BasePool* pool = pools->RegistPool(source, 2, 1);
    auto* other = Engine::World::Instance().Create<Spark>("Other");
    Nuvio::BasePool* otherPool = pools->RegistPool(other, 1, 1);
    auto* s = pool->Spawn<Spark>();
    auto* foreign = otherPool->Spawn<Spark>();
    pool->Despawn(s);
    pool->Despawn(s);       // twice
    pool->Despawn(foreign); // from another pool
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->QueuedCount(), 2);
    EXPECT_EQ(otherPool->SpawnedCount(), 1);
    EXPECT_FALSE(s->ActiveSelf());
    EXPECT_EQ(s->Parent(), pool);
}

TEST_F(PoolTest, DespawnAllLeavesEveryCopyIdle) {
    Nuvio::BasePool* pool = pools->RegistPool(source, 3, 1);
    for (int i = 0; i < 4; ++i) pool->Spawn();
    const int count = pool->PoolCount();
    int visited = 0;
    pool->DespawnAll([&](Nuvio::IPoolObject*) { ++visited; });
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(pool->PoolCount(), count);
    EXPECT_EQ(pool->SpawnedCount(), 0);
}

TEST_F(PoolTest, GetPoolRegistersWithDefaultSizes) {
    Nuvio::BasePool* pool = pools->GetPool(source);
    EXPECT_TRUE(pools->IsRegistered(source));
    EXPECT_EQ(pool->DefaultPoolSize(), 10);
    EXPECT_EQ(pool->IncreasementSize(), 5);
    EXPECT_EQ(pools->GetPool(source), pool);
}

TEST_F(PoolTest, UnregisteredKeysLogTheirKeyAndType) {
    EXPECT_EQ(pools->Spawn<Spark>(1234), nullptr);
    Spark stray;
    pools->Despawn<Spark>(1234, &stray);
    EXPECT_EQ(log.CountContaining("Pool에 등록 안된 Object 입니다. key : 1234, name : Spark"), 2);
}

TEST_F(PoolTest, CopiesDestroyedElsewhereLeaveThePoolsBooks) {
    Nuvio::BasePool* pool = pools->RegistPool(source, 2, 1);
    auto* kept = pool->Spawn<Spark>();
    auto* destroyed = pool->Spawn<Spark>();
    Engine::SceneObject::DestroyImmediate(destroyed); // destroyed by its scene
    EXPECT_EQ(pool->SpawnedCount(), 1);
    EXPECT_EQ(pool->PoolCount(), 1);
    // Removing the pools takes every copy with them, spawned ones included.
    const int keptId = kept->InstanceId();
    pools->RemoveAll();
    EXPECT_EQ(pools->PoolTotal(), 0u);
    EXPECT_EQ(Engine::FindLiveObject(keptId), nullptr);
}

TEST_F(PoolTest, BaseObjectSpawnsThroughTheManager) {
    source->RegistPool(2, 2);
    auto* s = source->Spawn<Spark>();
    ASSERT_NE(s, nullptr);
    s->Despawn();
    EXPECT_FALSE(s->IsSpawned);
    pools->RemovePool(source);
    EXPECT_FALSE(pools->IsRegistered(source));
}

TEST_F(PoolTest, AClassWithoutACopyLogsInsteadOfCrashing) {
    auto* n = Engine::World::Instance().Create<NotCopyable>();
    Nuvio::BasePool* pool = pools->RegistPool(n, 1, 1);
    EXPECT_EQ(pool->Spawn(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "NotCopyable cannot be copied"));
}

// A preloaded pool hands its copies out in the same order as one that grows on demand, and its
// counts read the same: the copies made ahead only stand in for the ones it would make later.
TEST_F(PoolTest, PreloadedPoolBehavesLikeAGrowingOne) {
    auto* twin = Engine::World::Instance().Create<Spark>("Twin");
    Nuvio::BasePool* growing = pools->RegistPool(source, 2, 3);
    Nuvio::BasePool* preloaded = pools->RegistPool(twin, 2, 3);
    preloaded->Preload(9);
    EXPECT_EQ(preloaded->PoolCount(), 2);
    EXPECT_EQ(preloaded->StockCount(), 7);
    // Spawn five, give back the second and the fourth, spawn four more: the same slots each time.
    auto play = [](Nuvio::BasePool* pool) {
        std::vector<Nuvio::IPoolObject*> out;
        for (int i = 0; i < 5; ++i) out.push_back(pool->Spawn());
        pool->Despawn(out[1]);
        pool->Despawn(out[3]);
        for (int i = 0; i < 4; ++i) out.push_back(pool->Spawn());
        std::vector<int> slots;
        for (Nuvio::IPoolObject* o : out) slots.push_back(static_cast<int>(std::find(out.begin(), out.end(), o) - out.begin()));
        return std::pair{slots, pool->PoolCount()};
    };
    const auto grown = play(growing);
    const auto ahead = play(preloaded);
    EXPECT_EQ(ahead.first, grown.first);
    EXPECT_EQ(ahead.second, grown.second);
    EXPECT_EQ(preloaded->PoolCount() + preloaded->StockCount(), 9); // drew on the stock, made none
    preloaded->Preload(4); // already covered: nothing more
    EXPECT_EQ(preloaded->PoolCount() + preloaded->StockCount(), 9);
}

// Counts its live copies, to see which ones a pool made and which ones went with it.
struct Tally : Nuvio::Poolable<Tally> {
    static inline int alive = 0;
    Tally() : Poolable<Tally>("Tally") { ++alive; }
    Tally(const Tally& other) : Poolable<Tally>(other) { ++alive; }
    ~Tally() override { --alive; }
};

TEST_F(PoolTest, CopiesMadeAheadJoinThePoolWhenDrawnAndGoWithIt) {
    auto* tally = Engine::World::Instance().Create<Tally>();
    Nuvio::BasePool* pool = pools->RegistPool(tally, 1, 2);
    pool->Preload(4);
    EXPECT_EQ(Tally::alive, 1 + 4);
    EXPECT_EQ(pool->ChildCount(), 1u); // the stock waits out of the tree
    pool->Spawn()->OnRemove();         // the first copy, gone for good (destroyed by its scene)
    EXPECT_EQ(pool->PoolCount(), 0);
    auto* drawn = pool->Spawn<Tally>(); // the pool grows by two, both from the stock
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(pool->PoolCount(), 2);
    EXPECT_EQ(pool->StockCount(), 1);
    EXPECT_EQ(pool->ChildCount(), 1u); // the one waiting in the queue; the drawn one is out
    EXPECT_EQ(Tally::alive, 1 + 3);
    pools->RemoveAll();
    EXPECT_EQ(Tally::alive, 1); // spawned, queued and stocked copies all went with the pool
}

// A copy asked for under a parent, then moved there as every caller does, ends exactly as a
// plain spawn moved there would: in the same place, switched on or off alike, enabled and
// disabled the same number of times, whether the parent is live or switched off.
TEST_F(PoolTest, ASpawnUnderAParentEndsAsASpawnMovedThereWould) {
    Nuvio::BasePool* pool = pools->RegistPool(source, 4, 0);
    auto* holder = Engine::World::Instance().Create<Engine::SceneObject>("holder");
    holder->AddChild<Engine::SceneObject>("first");
    for (bool live : {true, false}) {
        holder->SetActive(live);
        auto* moved = pool->Spawn<Spark>();
        moved->SetParent(holder);
        auto* direct = pool->SpawnUnder<Spark>(holder);
        ASSERT_NE(direct, nullptr);
        if (live) {
            EXPECT_EQ(direct->Parent(), holder);
        }
        direct->SetParent(holder);
        EXPECT_EQ(holder->Child(holder->ChildCount() - 1), direct) << live;
        EXPECT_EQ(direct->ActiveInHierarchy(), moved->ActiveInHierarchy()) << live;
        EXPECT_EQ(direct->spawns, 1);
        EXPECT_EQ(direct->enables, moved->enables) << live;
        EXPECT_EQ(direct->disables, moved->disables) << live;
        EXPECT_EQ(pool->SpawnParent(), nullptr);
        pool->Despawn(moved);
        pool->Despawn(direct);
        EXPECT_EQ(direct->Parent(), pool);
    }
}
