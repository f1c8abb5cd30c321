// The ending's pages over their sceneries, and the game tip's draw.
#include <gtest/gtest.h>

#include <set>

#include "ShellFixture.h"
#include "engine/Random.h"
#include "expedition/EndingSequence.h"
#include "expedition/EndingUI.h"
#include "expedition/GameTip.h"

using namespace Korvane;

namespace {

// The page wraps around the scenery count, so page 7 over 3 sceneries gives 7 mod 3 = 1. Two edges
// go beyond plain `%`: page -1 of 3 must give 2, not a negative index, and zero sceneries give -1
// instead of a division by zero.
TEST(EndingSequence, ThePageIndexWrapsOverTheSceneriesForAnyNumberOfPages) {
    struct Case {
        int page, sceneries, expected;
    };
    for (const Case& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{3, 3, 0}, Case{4, 3, 1}, Case{7, 3, 1}, Case{9, 2, 1},
                          Case{5, 1, 0}, Case{2, 0, -1}, Case{-1, 3, 2}})
        EXPECT_EQ(EndingSequence::SceneryIndex(c.page, c.sceneries), c.expected) << c.page << " of " << c.sceneries;
}

class EndingTest : public ShellFixture {};

TEST_F(EndingTest, ShowsEveryPageOverItsSceneryThenTheFinalPanel) {
    Boot();
    auto* ending = Nuvio::UIManager::Instance->ShowUI<EndingUI>();
    ASSERT_NE(ending, nullptr);
    ASSERT_EQ(ending->steps.size(), 4u);
    ASSERT_EQ(ending->rooms.size(), 3u);
    // Each pass of the loop below spends this many frames, ten more than the page duration, so the
    // page has turned before the next pass looks.
    const int framesPerPage = static_cast<int>(EndingSequence::PageDuration() / Engine::Time::fixedStep) + 10;
    std::vector<int> sceneries;
    for (int page = 0; page < 4; ++page) {
        Frames(2);
        EXPECT_EQ(ending->CurrentPage(), page);
        sceneries.push_back(ending->_currentRoom);
        EXPECT_FALSE(ending->endObject->IsVisible());
        Frames(framesPerPage - 2);
    }
    // Four pages share three rooms, so the fourth page is back over room 0.
    EXPECT_EQ(sceneries, (std::vector<int>{0, 1, 2, 0}));
    Frames(30);
    EXPECT_EQ(ending->CurrentPage(), -1);
    EXPECT_TRUE(ending->endObject->IsVisible());
    Click("ReturnButton");
    EXPECT_EQ(Window<EndingUI>(), nullptr);
}

TEST_F(EndingTest, AGameTipDrawsFromTheCosmeticStreamOnly) {
    Boot();
    auto* holder = Nuvio::UIManager::Instance->ShowUI<EndingUI>();
    ASSERT_NE(holder, nullptr);
    auto* tip = holder->AddChild<GameTip>();
    // Taken after the window opened, so only the draws below could move the rules stream away from
    // this state.
    const auto rules = Engine::Random::Rules().State();
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        // Hiding first makes each pass a fresh showing, which is what draws a tip.
        tip->Show(false);
        tip->Show(true);
        ASSERT_GE(tip->CurrentTip(), 0);
        ASSERT_LT(tip->CurrentTip(), GameTip::TipCount);
        EXPECT_EQ(tip->GetText(), Engine::Localization::Get("UI/GameTip/" + std::to_string(tip->CurrentTip())));
        seen.insert(tip->CurrentTip());
    }
    EXPECT_GT(seen.size(), 5u);
    EXPECT_EQ(Engine::Random::Rules().State(), rules);
}

} // namespace
