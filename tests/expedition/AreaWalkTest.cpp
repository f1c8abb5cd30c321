/*
 * Walks whole spots with AreaWalk, from a seed to the boss, and checks that the same seed gives
 * the same path. When KORVANE_PROGRAM is defined, it also runs the built program and compares what
 * it prints.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "battle/BattleController.h"
#include "expedition/AreaWalk.h"
#include "harness/FrameworkFixture.h"

using namespace Korvane;

namespace {

class AreaWalkTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        BattleController::CreateInstance();
    }
};

TEST_F(AreaWalkTest, TheSameSeedGivesTheSamePathAndEveryPathEndsAtTheBoss) {
    std::set<std::string> paths;
    for (int spot = 1; spot <= 5; ++spot) {
        for (std::uint64_t seed : {0u, 1u, 2u, 3u, 4u, 5u}) {
            const auto first = AreaWalk::Walk(spot, seed);
            const auto second = AreaWalk::Walk(spot, seed);
            ASSERT_TRUE(first.ok) << first.error;
            EXPECT_EQ(first.ToString(), second.ToString());
            ASSERT_FALSE(first.steps.empty());
            EXPECT_EQ(first.steps.back().resolved, RoomType::Boss);
            for (size_t i = 0; i < first.steps.size(); ++i) {
                // Room numbers start at 1 and rise by one a step. A step must also hold the kind a
                // random node turned into, not Random itself.
                EXPECT_EQ(first.steps[i].roomNumber, static_cast<int>(i) + 1);
                EXPECT_NE(first.steps[i].resolved, RoomType::Random);
            }
            paths.insert(first.ToString());
        }
    }
    EXPECT_GT(paths.size(), 10u); // seeds do choose different graphs and branches
}

#ifdef KORVANE_PROGRAM
// Returns what the program prints, errors included through 2>&1, or an empty string if it cannot
// be started.
std::string RunProgram(const std::string& args) {
    std::string out;
    FILE* pipe = ::popen((std::string(KORVANE_PROGRAM) + " " + args + " 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
    return out;
}

TEST(AreaWalkProgram, PrintsTheSamePathForTheSameSeed) {
    const std::string args = "--headless --spot 2 --walk --seed 5";
    const std::string first = RunProgram(args);
    EXPECT_EQ(first, RunProgram(args));
    // rfind with position 0 can match only at the start, so this checks the prefix. It also
    // catches two empty outputs, which would pass the comparison above.
    EXPECT_EQ(first.rfind("spot 2, seed 5\ngraph ", 0), 0u) << first;
    EXPECT_NE(first.find(": node "), std::string::npos) << first;
    EXPECT_NE(first.find("Boss\n"), std::string::npos) << first;
}
#endif

} // namespace
