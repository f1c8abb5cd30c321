// Kills a process that saves over and over at random moments (SIGKILL, 1,000 times in all, over
// both back ends); after every kill the store must open and every record must parse, with no
// progress lost that a finished save had written. Some of the kills land while a profile of the
// older naming is being migrated, which must never cost it its play data or its resume record.
#include <gtest/gtest.h>

#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "engine/FilePreferenceBackend.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/SqlitePreferenceBackend.h"
#include "save/GameSave.h"

using namespace Korvane;

namespace {

const std::vector<std::string> kNames = {"Mina", "하늘 😀", "it's \"/..\""};

std::unique_ptr<Engine::IPreferenceBackend> OpenStore(bool device, const std::filesystem::path& folder) {
    if (device) return std::make_unique<Engine::SqlitePreferenceBackend>(folder);
    return std::make_unique<Engine::FilePreferenceBackend>(folder);
}

// The child: saves progress, switches profiles and makes and deletes a profile, forever. When
// `savedFd` is open it writes one byte there after its first finished save.
[[noreturn]] void SaveForever(bool device, const std::filesystem::path& folder, int savedFd) {
    Engine::Preferences::SetBackend(OpenStore(device, folder));
    GameSave::Reset();
    GameSave::LoadProfile();
    for (unsigned i = 0;; ++i) {
        GameSave::ChooseProfile(kNames[i % kNames.size()]);
        GameSave::LoadCurrentUserPlayData();
        if (GameSave::CurrentPlayData) {
            GameSave::CurrentPlayData->IncreaseItem(Inventory::Item_Coin, 1, true);
            if (GameSave::SaveCurrentUserPlayData() && savedFd >= 0) {
                const char byte = 1;
                (void)!write(savedFd, &byte, 1);
                close(savedFd);
                savedFd = -1;
            }
        }
        if (i % 7 == 3) GameSave::CreateNewProfile("temporary");
        if (i % 7 == 5) GameSave::DeleteProfile("temporary");
    }
}

struct Coins {
    std::map<std::string, int> byName;
};

// Opens the store as the next start would and checks every record; returns the coin counts.
Coins CheckStore(bool device, const std::filesystem::path& folder, int kill) {
    Coins coins;
    Engine::Preferences::SetBackend(OpenStore(device, folder));
    GameSave::Reset();
    EXPECT_TRUE(GameSave::LoadProfile()) << "kill " << kill;
    for (const std::string& name : kNames) EXPECT_TRUE(GameSave::UserProfile.profiles.ContainsKey(name)) << name;
    for (auto& [name, info] : GameSave::UserProfile.profiles) {
        std::string error;
        auto data = GameSave::LoadUserPlayData(info.GetPlayDataFileName(), &error);
        EXPECT_TRUE(error.empty()) << "kill " << kill << ": " << name << ": " << error;
        EXPECT_NE(data, nullptr) << "kill " << kill << ": " << name << " has no play data";
        if (data) coins.byName[name] = data->GetItemCount(Inventory::Item_Coin);
    }
    Engine::Preferences::SetBackend(nullptr); // closes the store before the next child opens it
    return coins;
}

void RunKills(bool device, int kills, std::mt19937& random) {
    TempFolder temp;
    const auto folder = temp.Path() / (device ? "korvane" : "GameSave");
    Engine::Preferences::SetBackend(OpenStore(device, folder));
    GameSave::Reset();
    for (const std::string& name : kNames) ASSERT_TRUE(GameSave::CreateNewProfile(name));
    Engine::Preferences::SetBackend(nullptr);

    Coins last = CheckStore(device, folder, 0);
    std::uniform_int_distribution<int> delayMicros(0, 6000);
    for (int kill = 1; kill <= kills; ++kill) {
        // The first child is killed only after a finished save, so the run proves progress is
        // kept however slow a loaded machine starts its children; the rest die at random moments.
        int saved[2] = {-1, -1};
        if (kill == 1) {
            ASSERT_EQ(pipe(saved), 0);
        }
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(device, folder, saved[1]);
        if (kill == 1) {
            close(saved[1]);
            char byte = 0;
            ASSERT_EQ(read(saved[0], &byte, 1), 1) << "the first saver never finished a save";
            close(saved[0]);
        }
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver ended by itself";
        Coins now = CheckStore(device, folder, kill);
        // Progress that was stored is never lost: counts only grow.
        for (const std::string& name : kNames) EXPECT_GE(now.byName[name], last.byName[name]) << name << " kill " << kill;
        last = std::move(now);
        if (::testing::Test::HasFailure()) return;
    }
    // The children did save: some progress was made in all.
    int gained = 0;
    for (const std::string& name : kNames) gained += last.byName[name] - 20000;
    EXPECT_GT(gained, 0);
}

// A store as an older version left it: one profile named by createdOrder 3, with a resume record.
void WriteLegacyStore(bool device, const std::filesystem::path& folder) {
    auto store = OpenStore(device, folder);
    store->Set("GameProfile", R"({"profiles":{"keyData":["Old"],"valueData":[{"createdOrder":3,"playDate":2,)"
                              R"("spotProgress":1,"lastPlayDate":0,"createdDate":0}]},"lastPlayedProfile":"Old"})");
    store->Set("GamePlay_3", R"({"playDate":{"v":2},"spotProgress":{"v":1},"cannonLevel":4})");
    store->Set("BattleSave_3", R"({"room":5})");
}

[[noreturn]] void MigrateAndSaveForever(bool device, const std::filesystem::path& folder) {
    Engine::Preferences::SetBackend(OpenStore(device, folder));
    GameSave::Reset();
    GameSave::LoadProfile();
    GameSave::LoadCurrentUserPlayData();
    for (;;) GameSave::SaveCurrentUserPlayData();
}

void RunMigrationKills(bool device, int kills, std::mt19937& random) {
    std::uniform_int_distribution<int> delayMicros(0, 1500); // around the first save, where migration happens
    for (int kill = 1; kill <= kills; ++kill) {
        TempFolder temp;
        const auto folder = temp.Path() / "store";
        WriteLegacyStore(device, folder);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) MigrateAndSaveForever(device, folder);
        usleep(static_cast<useconds_t>(delayMicros(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        Engine::Preferences::SetBackend(OpenStore(device, folder));
        GameSave::Reset();
        ASSERT_TRUE(GameSave::LoadProfile()) << "kill " << kill;
        ASSERT_TRUE(GameSave::HasCurrentProfile()) << "kill " << kill;
        ASSERT_TRUE(GameSave::LoadCurrentUserPlayData()) << "kill " << kill;
        ASSERT_NE(GameSave::CurrentPlayData, nullptr) << "kill " << kill;
        EXPECT_EQ(GameSave::CurrentPlayData->GetBlockLevel(PuzzleBlockType::Attack2), 4) << "kill " << kill;
        const auto battle = GameSave::LoadLocalString(GameSave::CurrentUserProfile()->GetBattleDataFileName());
        EXPECT_EQ(battle.value_or(""), R"({"room":5})") << "kill " << kill;
        Engine::Preferences::SetBackend(nullptr);
        if (::testing::Test::HasFailure()) return;
    }
}

} // namespace

TEST(SaveKill, EveryKillLeavesAStoreThatOpensWithEveryRecordWhole) {
    Engine::Log::SetConsoleEnabled(false);
    std::mt19937 random(20261223); // fixed: a failure can be replayed
    RunKills(true, 450, random);
    RunKills(false, 450, random);
    RunMigrationKills(true, 50, random);
    RunMigrationKills(false, 50, random);
    GameSave::Reset();
}
