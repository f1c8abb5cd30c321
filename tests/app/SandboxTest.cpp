// The board sandbox plays itself headless and sums up the same way for the same seed.
#include <gtest/gtest.h>

#include "BoardSandbox.h"
#include "engine/Random.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

namespace {

class SandboxTest : public FrameworkFixture {
protected:
    void TearDown() override {
        Korvane::PuzzleBlock::MaxPower = -1;
        FrameworkFixture::TearDown();
    }
    std::string Play(std::uint64_t seed, std::int64_t frames) {
        Nuvio::StaticInstanceRegistry::DestroyAll();
        Engine::GameLoop::Instance().Reset();
        pools = Nuvio::PoolManager::CreateInstance();
        timers = Nuvio::TimerManager::CreateInstance();
        Engine::Random::Rules().Seed(seed);
        return BoardSandbox::PlayHeadless(frames, true);
    }
};

TEST_F(SandboxTest, SameSeedSameSummary) {
    const std::string first = Play(7, 1800);
    EXPECT_EQ(Play(7, 1800), first);
    EXPECT_NE(Play(8, 1800), first);
    EXPECT_NE(first.find("turns "), std::string::npos);
    EXPECT_EQ(first.find('\n'), std::string::npos) << "one line";
}

// Draws from the cosmetic stream every frame, as flavour texts, particles and shakes will.
class CosmeticNoise : public Engine::SceneObject {
public:
    CosmeticNoise() : Engine::SceneObject("CosmeticNoise") {}
    void Update() override { Engine::Random::Cosmetic().Range(0, 100); }
};

TEST_F(SandboxTest, CosmeticDrawsInBetweenLeaveTheRuleDrawsOfASeededRunAlone) {
    const std::string quiet = Play(11, 1800);
    Nuvio::StaticInstanceRegistry::DestroyAll();
    Engine::GameLoop::Instance().Reset();
    pools = Nuvio::PoolManager::CreateInstance();
    timers = Nuvio::TimerManager::CreateInstance();
    Engine::Random::Rules().Seed(11);
    Engine::World::Instance().Create<CosmeticNoise>();
    EXPECT_EQ(BoardSandbox::PlayHeadless(1800, true), quiet);
}

TEST_F(SandboxTest, LongSelfPlayStaysConsistentAndLogsNoError) {
    Play(3, 36000); // ten minutes of play
    auto* board = Engine::World::Instance().FindObjectOfType<Korvane::PuzzleBoard>();
    ASSERT_NE(board, nullptr);
    EXPECT_GT(board->TurnCount, 500);
    for (const auto& line : log.Lines())
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
    for (int h = 0; h < board->horizonCount; ++h)
        for (int v = 0; v < board->verticalCount; ++v)
            if (const Korvane::PuzzleBlock* block = board->GetBlock(h, v)) {
                EXPECT_TRUE(block->IsSpawned);
                EXPECT_EQ(block->IndexH, h);
                EXPECT_EQ(block->IndexV, v);
            }
}

} // namespace
