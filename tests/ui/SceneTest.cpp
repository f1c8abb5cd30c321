/*
 * Checks how SceneController loads scenes over several frames, and what survives when one scene
 * replaces another. Small test scenes are registered by name, requested with ChangeScene, and then
 * stepped frame by frame until the load is over. The scenes note what they saw at Start, while the
 * fixture collects the progress values and counts the load steps. The tests then compare pools,
 * timers, the UI camera and the scene names before and after a change.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "framework/BaseObject.h"
#include "framework/scene/SceneController.h"
#include "framework/ui/UIManager.h"
#include "harness/FrameworkFixture.h"

using namespace Nuvio;

namespace {

struct Visit : BaseSceneData {
    bool fromBattle = false;
};

class VillageTestScene : public BaseScene {
public:
    VillageTestScene() : BaseScene("VillageRoot") {}
    std::string SceneName() const override { return "Village"; }
    void Start() override {
        // The cast gives null both for a missing payload and for one of another type, so a change
        // without data leaves sawFromBattle false.
        auto* data = dynamic_cast<Visit*>(SceneController::Instance->sceneData.get());
        sawFromBattle = data && data->fromBattle;
        started = true;
    }
    bool started = false, sawFromBattle = false;
};

class SpotTestScene : public BaseScene {
public:
    SpotTestScene() : BaseScene("SpotRoot") {
        mainCamera = std::make_unique<Engine::ViewCamera>();
        // This is half the visible height, so the view is 6.4 world units high. Over 1280 canvas
        // units that makes 1280 / 6.4 = 200 pixels per unit, the number the camera test expects.
        mainCamera->orthographicSize = 3.2f;
    }
    std::string SceneName() const override { return "Spot"; }
};

class Pooled : public Poolable<Pooled> {};

// A scene that makes its pool when it starts, as scenes do.
class PoolingScene : public BaseScene {
public:
    PoolingScene() : BaseScene("PoolingRoot") {}
    std::string SceneName() const override { return "Pooling"; }
    // The pool is registered under the address of source, so the test can ask for it through the
    // running scene.
    void Start() override { source.RegistPool(10, 5); }
    Pooled source;
};

class SceneTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        scenes = SceneController::CreateInstance();
        SceneController::RegisterScene<VillageTestScene>("Village");
        // The three load steps capture the fixture, so they may run only while this test's fixture
        // is alive. Each adds one to loadWork, and a full Spot load therefore adds three.
        SceneController::RegisterScene<SpotTestScene>("Spot", {[this] { ++loadWork; }, [this] { ++loadWork; },
                                                               [this] { ++loadWork; }});
        scenes->OnProgressUpdate.Subscribe([this](float p) { progress.push_back(p); });
    }
    // Steps until the load is over (bounded, so a stuck load fails instead of hanging).
    void FinishLoad() {
        for (int i = 0; i < 100 && scenes->IsLoading(); ++i) Frame();
        // A fatal assertion in a helper leaves the helper only. The calling test goes on, so it
        // still has to check currentScene before using it.
        ASSERT_FALSE(scenes->IsLoading());
    }
    SceneController* scenes = nullptr;
    std::vector<float> progress;
    int loadWork = 0;
};

} // namespace

TEST_F(SceneTest, LoadsOverFramesWithProgressAndHandsOverTheData) {
    auto data = std::make_unique<Visit>();
    data->fromBattle = true;
    ASSERT_TRUE(scenes->ChangeScene("Village", std::move(data)));
    EXPECT_EQ(scenes->currentScene, nullptr); // not in the same call
    FinishLoad();
    auto* village = dynamic_cast<VillageTestScene*>(scenes->currentScene);
    ASSERT_NE(village, nullptr);
    EXPECT_TRUE(village->started);
    EXPECT_TRUE(village->sawFromBattle);
    EXPECT_EQ(scenes->CurrentSceneName(), "Village");
    // Village has no load steps, so only the start and the end are reported.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Village 씬이 로드 되었습니다."));

    // Emptied so that the second load's values are compared alone.
    progress.clear();
    scenes->ChangeScene("Spot");
    FinishLoad();
    EXPECT_EQ(loadWork, 3);
    // Three steps divide the load into four parts: 0/4, 1/4, 2/4, 3/4, 4/4. These fractions are
    // exact in a float, so comparing with == works.
    EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(scenes->CurrentSceneName(), "Spot");
    EXPECT_EQ(scenes->prevScene, "Village");
    // The old scene's root object is gone, the long-lived managers are not.
    EXPECT_EQ(Engine::World::Instance().FindObjectOfType<VillageTestScene>(), nullptr);
    EXPECT_EQ(PoolManager::Instance, pools);
    EXPECT_EQ(TimerManager::Instance, timers);
}

TEST_F(SceneTest, TheTimerPoolAndItsLiveTimersSurviveASceneChange) {
    scenes->ChangeScene("Village");
    FinishLoad();
    // The pool's source is a local of the test, not a member of the scene, so losing the pool
    // below comes from the scene change and not from the source being destroyed.
    Pooled source;
    source.RegistPool(10, 5);
    ASSERT_EQ(pools->PoolTotal(), 2u); // the timers' pool and the scene's pool
    int fired = 0;
    timers->Spawn(1.0f, [&] { ++fired; });
    // All timers are stopped on purpose before the change. Unless the load lifts the stop, the
    // timer spawned above would never reach its callback.
    timers->StopTimer(true);

    scenes->ChangeScene("Spot");
    FinishLoad();
    EXPECT_FALSE(pools->IsRegistered(&source)); // the scene's pool went with the scene
    EXPECT_EQ(pools->PoolTotal(), 1u);
    EXPECT_FALSE(timers->IsStopped());           // the global stop was cleared
    ASSERT_EQ(timers->SpawnedTimers().size(), 1u);
    // These default frames carry the timer past its one second. A count of exactly 1 also shows
    // that it does not repeat.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(fired, 1);
    EXPECT_NE(timers->Spawn(0.1f), nullptr); // and the pool still hands out timers
}

TEST_F(SceneTest, TheNewScenesPoolsAreNotSweptByTheOldScenesDestruction) {
    SceneController::RegisterScene<PoolingScene>("Pooling");
    scenes->ChangeScene("Village");
    FinishLoad();
    scenes->ChangeScene("Pooling");
    FinishLoad();
    auto* scene = dynamic_cast<PoolingScene*>(scenes->currentScene);
    ASSERT_NE(scene, nullptr);
    // If the old scene were destroyed after the new one had started, clearing its pools would also
    // take the one PoolingScene has just registered.
    EXPECT_TRUE(pools->IsRegistered(&scene->source)); // the village went first, then the new scene started
}

TEST_F(SceneTest, ASceneCameraSetsTheWindowsCameraUntilTheSceneGoes) {
    UIManager* ui = UIManager::Load();
    scenes->ChangeScene("Spot");
    FinishLoad();
    EXPECT_NE(ui->UICamera(), nullptr);
    EXPECT_NEAR(ui->PixelPerUnit, 200.0f, 1e-3f);
    scenes->ChangeScene("Village");
    FinishLoad();
    EXPECT_EQ(ui->UICamera(), nullptr); // the camera died with its scene
    EXPECT_EQ(UIManager::Instance, ui);

    // A manager made while a scene with a camera is current takes that camera.
    UIManager::DestroyInstance();
    // The manager was destroyed while no camera scene was current, so ui is stale from here on.
    // The new manager is made only by the Load call below, after Spot is already current, and so
    // it cannot have been told of the camera by the scene's start.
    scenes->ChangeScene("Spot");
    FinishLoad();
    EXPECT_NE(UIManager::Load()->UICamera(), nullptr);
}

TEST_F(SceneTest, UnknownScenesAndReplacedLoads) {
    EXPECT_FALSE(scenes->ChangeScene("Nowhere"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Nowhere"));
    EXPECT_FALSE(scenes->IsLoading());
    scenes->ChangeScene("Spot");
    // One frame puts the Spot load under way, so the next request replaces a running load and not
    // just a waiting one.
    Frame();
    scenes->ChangeScene("Village"); // the newer request wins
    FinishLoad();
    EXPECT_EQ(scenes->CurrentSceneName(), "Village");
    EXPECT_EQ(Engine::World::Instance().FindObjectOfType<SpotTestScene>(), nullptr);
}

TEST_F(SceneTest, SetCurrentSceneTwiceAndTouchLock) {
    // The scene is made and woken by hand, without ChangeScene. The second Awake must neither log
    // again nor record the scene as its own predecessor, which is why prevScene stays empty.
    auto* scene = Engine::World::Instance().Create<VillageTestScene>();
    scene->Awake();
    scene->Awake();
    EXPECT_EQ(log.CountContaining("씬이 로드 되었습니다."), 1);
    EXPECT_EQ(scenes->prevScene, "");
    scene->TouchLock(true);
    EXPECT_TRUE(scene->IsTouchLocked());
    Engine::SceneObject::DestroyImmediate(scene);
    EXPECT_EQ(scenes->currentScene, nullptr);
    EXPECT_EQ(scenes->CurrentSceneName(), std::nullopt);
}
