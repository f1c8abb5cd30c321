// Reduced motion and fast screens are presentation only: a fight played with both on is the same,
// frame by frame, as with both off (board, party, enemy and state at every frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/EnemyBase.h"
#include "battle/BattleStage.h"
#include "engine/GameLoop.h"
#include "engine/Motion.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "framework/PoolManager.h"
#include "framework/StaticInstance.h"
#include "framework/TimerManager.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace {

// Writes down, every frame, what the rules hold.
class FightTrace : public Engine::SceneObject {
public:
    FightTrace() : Engine::SceneObject("FightTrace") {}
    std::vector<std::string>* frames = nullptr;
    // Frames before a controller exists, or before frames is set, add no line, so the two runs are
    // compared only over frames in which there is a battle to read.
    void Update() override {
        const Korvane::BattleController* battle = Korvane::BattleController::Instance;
        if (!battle || !frames) return;
        std::string line = std::to_string(static_cast<int>(battle->CurBattleState));
        // Enemy, party and board may each be missing; the part is then left out of the line, so a
        // run in which one appears a frame later also differs.
        if (const auto* enemy = battle->enemyInfo.EnemyAvatar) line += " e" + std::to_string(enemy->damageTaken);
        if (const auto* party = battle->expeditionInfo.get())
            line += " p" + std::to_string(party->CurHp) + "/" + std::to_string(party->CurShield);
        if (const Korvane::PuzzleBoard* board = battle->board) {
            line += ' ';
            // A cell without a block adds nothing. A block whose type casts to 3 with Power 2 adds
            // "3:2,", so a changed type or power shows in the text.
            for (int h = 0; h < board->horizonCount; ++h)
                for (int v = 0; v < board->verticalCount; ++v)
                    if (const Korvane::PuzzleBlock* block = board->GetBlock(h, v))
                        line += std::to_string(static_cast<int>(block->BlockType)) + ":" + std::to_string(block->Power) + ",";
        }
        frames->push_back(std::move(line));
    }
};

class MotionFightTest : public FrameworkFixture {
protected:
    // The options outlive a Play call and the second run leaves both on, so they are reset here
    // before the next test.
    void TearDown() override {
        Engine::Motion::Reset();
        FrameworkFixture::TearDown();
    }
    std::vector<std::string> Play(bool motionOptionsOn) {
        // Both runs have to start from the same empty state: instances or objects left by the
        // first could make the second differ for reasons other than the options.
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        Engine::Motion::SetReducedMotion(motionOptionsOn);
        Engine::Motion::SetFastScreens(motionOptionsOn);
        Nuvio::PoolManager::CreateInstance();
        Nuvio::TimerManager::CreateInstance();
        Engine::Time::Reset();
        std::vector<std::string> frames;
        // The trace writes through a pointer to this local list, so no frame may run once Play has
        // returned while the trace is still alive.
        Engine::World::Instance().Create<FightTrace>()->frames = &frames;
        Engine::World::Instance().Create<Korvane::BattleStage>(); // the figures' view, as on screen
        {
            // The inner block ends the life of spot before the instances are destroyed below.
            Korvane::BattleAutoRun spot;
            EXPECT_TRUE(spot.Enter(1, 23));
            // Battles and the elite: hits, shields, cancels, fevers and the board's flashes and cycles.
            for (auto kind : {Korvane::RoomType::Battle, Korvane::RoomType::Battle, Korvane::RoomType::Elite})
                EXPECT_EQ(spot.PlayRoom(kind).result, "Clear");
            spot.Leave();
        }
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        return frames;
    }
};

TEST_F(MotionFightTest, AFightIsTheSameFrameByFrameWithReducedMotionAndFastScreens) {
    const std::vector<std::string> plain = Play(false);
    const std::vector<std::string> options = Play(true);
    // Two empty or very short traces would compare equal and prove nothing. The equal sizes
    // checked next also keep options[i] in range in the loop.
    ASSERT_GT(plain.size(), 600u) << "the rooms were played";
    ASSERT_EQ(options.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i)
        ASSERT_EQ(options[i], plain[i]) << "first difference at frame " << i;
}

} // namespace
