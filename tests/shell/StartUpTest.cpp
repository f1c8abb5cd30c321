// The start-up: the singletons in their order under the game manager, and the services' answers,
// good or bad, only logged.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "battle/BattleController.h"
#include "data/DataManager.h"
#include "framework/PoolManager.h"
#include "framework/TimerManager.h"
#include "framework/audio/SoundManager.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/scene/SceneController.h"
#include "shell/TitleUI.h"

using StartUpTest = ShellFixture;

TEST_F(StartUpTest, TheSingletonsComeInTheirOrderUnderTheGameManager) {
    Boot();
    auto* manager = Korvane::GameManager::Instance;
    ASSERT_NE(manager, nullptr);
    // The array's order is the expected creation order, and each entry is compared by address with
    // the child at the same index. A singleton added between these must be added here in the same
    // place.
    const Engine::SceneObject* expected[] = {
        Korvane::DataManager::Instance,      Nuvio::PoolManager::Instance, Nuvio::SceneController::Instance,
        Nuvio::KorvaneLocalization::Instance, Nuvio::UIManager::Instance,   Nuvio::SoundManager::Instance,
        Korvane::BattleController::Instance, Nuvio::TimerManager::Instance,
    };
    // Stops before the loop could ask for a child that does not exist. More children after these
    // eight are allowed.
    ASSERT_GE(manager->ChildCount(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(manager->Child(i), expected[i]) << i;
    EXPECT_TRUE(Engine::World::Instance().IsPersistent(manager));
    // Boot steps ten frames, so by now the first scene has already given way to the village, with
    // "Main" kept as the previous one.
    EXPECT_EQ(Nuvio::SceneController::Instance->CurrentSceneName(), "Village");
    EXPECT_EQ(Nuvio::SceneController::Instance->prevScene, "Main");
    EXPECT_NE(Window<Korvane::TitleUI>(), nullptr);
}

TEST_F(StartUpTest, ServiceFailuresAreLoggedAndTheTitleStillOpens) {
    struct Case {
        const char* what;
        bool available, signInSucceeds, alreadySignedIn;
        Engine::DependencyStatus crash;
        const char* expected;
    };
    // The three flags are, in order, available, signInSucceeds and alreadySignedIn. Each row turns
    // one service away from its normal answer and leaves the others alone.
    const Case cases[] = {
        {"no game services", false, true, false, Engine::DependencyStatus::Available, "GameService 사용 못함."},
        {"sign-in refused", true, false, false, Engine::DependencyStatus::Available,
         "GameService 로그인 실패. error sign-in cancelled"},
        {"already signed in", true, true, true, Engine::DependencyStatus::Available,
         "이미 GameService에 로그인 되어 있음."},
        {"crash reporter missing", true, true, false, Engine::DependencyStatus::UnavailableMissing,
         "UnavailableMissing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& services = Engine::GameServices::Instance();
        // Resets first, so a flag set by the previous row does not reach this one.
        services.Reset();
        services.available = c.available;
        services.signInSucceeds = c.signInSucceeds;
        services.SetSignedIn(c.alreadySignedIn);
        Engine::CrashReporter::Instance().scriptedStatus = c.crash;
        // Without clearing, a line logged by an earlier case could satisfy this one.
        log.Clear();
        // The answers are set before the restart because start-up is what asks for them.
        Restart();
        EXPECT_TRUE(log.Contains(c.expected));
        EXPECT_NE(Window<Korvane::TitleUI>(), nullptr);
        // No case creates a profile, so the title has to open on the create group each time.
        EXPECT_TRUE(Visible("objectCreateNewProfileUI"));
    }
}
