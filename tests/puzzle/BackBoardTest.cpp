// The backdrop's feedback: hit and shield flashes, the cancel flash, the warning pulse with its
// clock, the colour cycles of select mode and fever, and fitting into its parent.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "RecordingRenderer.h"
#include "engine/Motion.h"
#include "puzzle/PuzzleBackBoard.h"

namespace {

using Korvane::PuzzleBackBoard;

// Checks the backdrop's effects by the look they leave behind. The board is built first and owns
// the backdrop, and the tests start an effect on it, let time pass with Run or Frame and read
// CurrentLook. Flashes, the warning and the colour cycles run on the board's time, so nothing
// changes between two reads without a step.
class BackBoardTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        Make({"GSPBG", "PGABS", "ABAPS"});
        back = board->GetBackBoard();
    }
    const PuzzleBackBoard::Look& Look() const { return back->CurrentLook(); }
    PuzzleBackBoard* back = nullptr;
};

TEST_F(BackBoardTest, FlashesLastTheirTimeAndANewOneCutsTheOldShort) {
    back->ShowHit();
    EXPECT_TRUE(Look().red);
    // 0.32 seconds is just past the length of one flash. The shield-and-hit flash needs it twice,
    // as red starts only after blue has ended.
    Run(0.32f);
    EXPECT_FALSE(Look().red);
    back->ShowShieldAndHit();
    EXPECT_TRUE(Look().blue);
    EXPECT_FALSE(Look().red);
    Run(0.32f);
    EXPECT_FALSE(Look().blue);
    EXPECT_TRUE(Look().red) << "blue, then red";
    back->ShowShieldBlock(); // stops the running flash first
    EXPECT_FALSE(Look().red);
    EXPECT_TRUE(Look().blue);
    Run(0.32f);
    EXPECT_FALSE(Look().blue || Look().red);
    back->ShowBlock();
    EXPECT_EQ(Look().stateColor, PuzzleBackBoard::BlockColor);
    Run(0.32f);
    EXPECT_EQ(Look().stateColor, (Engine::Color{255, 255, 255, 255})) << "its own colour again";
}

TEST_F(BackBoardTest, WarningSlowsItsPulseAndStopsItsClockWhilePausedOrFrozen) {
    back->StartWarning(2.0f, PuzzleBackBoard::WarningType::Cancelable);
    EXPECT_FLOAT_EQ(Look().baseColor[0], 1.0f);
    EXPECT_FLOAT_EQ(Look().intensity[0], 18.553f);
    EXPECT_FLOAT_EQ(Look().pulseSpeed, 1.0f);
    // The pulse slows from 1.0 to 0.5 over the warning's 2 seconds, so halfway through it stands
    // at 0.75.
    Run(1.0f);
    EXPECT_NEAR(Look().pulseSpeed, 0.75f, 0.01f);
    back->Pause(true);
    Run(1.0f);
    EXPECT_NEAR(back->WarningElapsed(), 1.0f, 0.02f);
    back->Pause(false);
    back->Freeze(true);
    Run(0.5f);
    EXPECT_NEAR(back->WarningElapsed(), 1.0f, 0.02f);
    back->Freeze(false);
    // Only running time counts: 1.0 before the pause plus 1.2 now makes 2.2, past the 2 seconds.
    // The paused second and the frozen half second added nothing.
    Run(1.2f);
    EXPECT_FALSE(back->WarningRunning());
    // The end of the clock does not end the pulse, which stays at its slowest until StopWarning
    // sets it to 0.
    EXPECT_NEAR(Look().pulseSpeed, 0.5f, 0.01f);
    back->StopWarning();
    EXPECT_FLOAT_EQ(Look().pulseSpeed, 0.0f);
}

TEST_F(BackBoardTest, CyclesShowTheirColoursInTurnAndRestoreTheOwnColour) {
    back->PlayEventMode(true);
    EXPECT_EQ(Look().stateColor, back->eventModeColors[0]);
    Run(0.11f);
    EXPECT_EQ(Look().stateColor, back->eventModeColors[1]);
    // A colour lasts 0.1 seconds, so one full round of the list comes back to the same colour,
    // index 1.
    Run(0.1f * static_cast<float>(back->eventModeColors.size()));
    EXPECT_EQ(Look().stateColor, back->eventModeColors[1]) << "round again from the first";
    back->PlayEventMode(false);
    EXPECT_EQ(Look().stateColor, (Engine::Color{255, 255, 255, 255}));
    back->PlayFever(true);
    EXPECT_EQ(Look().stateColor, (Engine::Color{255, 255, 255, 255})) << "fever waits one frame";
    Frame();
    EXPECT_EQ(Look().stateColor, back->feverColors[0]);
    Run(0.16f);
    EXPECT_EQ(Look().stateColor, back->feverColors[1]);
    back->PlayFever(false);
    EXPECT_FALSE(back->FeverRunning());
}

// Reduced motion: a cycle holds its first colour (and turns again once the option is off); a
// flash keeps its timing (the battle may read it) but is drawn soft.
TEST_F(BackBoardTest, ReducedMotionHoldsTheCyclesAndSoftensTheFlashes) {
    // The option is global, so the destructor resets it however the test ends and later tests are
    // not affected.
    struct Off {
        ~Off() { Engine::Motion::Reset(); }
    } off;
    Engine::Motion::SetReducedMotion(true);
    back->PlayFever(true);
    Frame();
    // Four steps of 0.16 seconds would each move a turning fever cycle to its next colour.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Look().stateColor, back->feverColors[0]);
        Run(0.16f);
    }
    Engine::Motion::SetReducedMotion(false);
    Run(0.16f);
    EXPECT_NE(Look().stateColor, back->feverColors[0]) << "turns again with the option off";
    back->PlayFever(false);

    // Finds the red flash by its colour among the recorded rectangles and returns its alpha, or -1
    // if it was not drawn.
    auto redAlpha = [this] {
        RecordingRenderer r;
        back->Draw(r);
        for (const auto& call : r.calls)
            if (call.op == "DrawRect" && call.color.r == 255 && call.color.g == 40) return static_cast<int>(call.color.a);
        return -1;
    };
    back->ShowHit();
    const int full = redAlpha();
    // No time passes between the two drawings of the same hit, so the option alone accounts for
    // the difference in alpha.
    Engine::Motion::SetReducedMotion(true);
    const int soft = redAlpha();
    EXPECT_GT(full, 0);
    EXPECT_GT(soft, 0) << "still shown: the hit is news";
    EXPECT_LT(soft, full / 2);
    Run(0.32f);
    EXPECT_FALSE(Look().red) << "the same length as without the option";
}

TEST_F(BackBoardTest, FittingShrinksUntilTheOuterCornersAreInside) {
    EXPECT_FLOAT_EQ(back->CalcPosition({1000.0f, 1000.0f}), 1.0f);
    const float scale = back->CalcPosition({600.0f, 600.0f}, 1.0f);
    EXPECT_LE(720.0f * scale, 600.0f);
    // Dividing by FitShrink takes back the last step. The board must then be too large for 600
    // again, or the search went one step too far.
    EXPECT_GT(720.0f * scale / PuzzleBackBoard::FitShrink, 600.0f) << "no more shrinking than needed";
    // No positive scale fits a parent of size 0, so the loop needs an end of its own and must
    // still return more than 0.
    EXPECT_GT(back->CalcPosition({0.0f, 0.0f}), 0.0f) << "a parent of no size ends the search";
}

} // namespace
