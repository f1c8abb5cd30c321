// The play loop: drags and swaps, turns, removals with merged or reserved power, combos, trails.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/DataManager.h"
#include "data/SoundNames.h"
#include "data/TempAssets.h"
#include "engine/AudioClipLibrary.h"
#include "engine/SilentAudioOutput.h"
#include "framework/audio/SoundManager.h"
#include "BoardFixture.h"
#include "puzzle/CurseBlockManager.h"
#include "puzzle/PuzzleComboHud.h"
#include "puzzle/PuzzleMatchGroup.h"

using Korvane::PuzzleMatch;

namespace {

// Fixture for the play loop. A test either drags a block, which leads through swap, match, turn
// and cascade, or starts a removal directly with RemoveLineAt and skips the swap. Handlers are
// subscribed before the action, and time is then advanced with Run, Frame or Settle, so that
// states between two steps, such as a paused removal, can be checked as well as the end result.
class PlayTest : public BoardFixture {
protected:
    // A swap of (3,0) to the left makes a line of three shields; the line of attacks above it
    // lands in row 0 afterwards and cascades.
    void MakeCascadeBoard() { Make({"GPGPG", "PGPAP", "AAAGS", "SSGSB"}); }

    // Starts a removal without a drag: the match is searched from the given cell with no swap
    // direction and then played. The record still belongs to the board, which takes it back once
    // removal and trail are done, so a caller may read it until then but must not return it.
    PuzzleMatch* RemoveLineAt(int h, int v) {
        PuzzleMatch* record = board->TakeMatch();
        record->ProcessMatch(At(h, v), h, v, Dir::None, false);
        board->PlayBlockDespawnFreeMatch(record, false);
        return record;
    }
};

TEST_F(PlayTest, ShortDragsWaitAndRefusedDragsNudge) {
    Make({"GPGPG", "PGPGP", "ABAGS", "SSGSB"});
    Block* last = At(4, 0);
    Drag(last, 19.0f, 0.0f);
    EXPECT_FALSE(last->IsSwapping) << "19 units is not yet a drag";
    // Continues the same drag with one unit more. There is no column to the right of (4, 0), so
    // the block can only nudge and come back.
    last->OnDrag(last->Position() + Engine::Vector2{20.0f, 0.0f});
    EXPECT_TRUE(last->IsSwapping) << "20 units right of the last column nudges";
    Block* sameKind = At(0, 0);
    Drag(sameKind, 25.0f, 0.0f); // onto another shield
    EXPECT_TRUE(sameKind->IsSwapping);
    EXPECT_FALSE(At(1, 0)->IsSwapping) << "a refused swap never marks the neighbour";
    Run(0.3f);
    EXPECT_FALSE(last->IsSwapping);
    EXPECT_FALSE(sameKind->IsSwapping);
    EXPECT_EQ(At(4, 0), last);
    EXPECT_EQ(At(0, 0), sameKind);
    EXPECT_EQ(board->TurnCount, 0);
}

TEST_F(PlayTest, SwapWithoutMatchComesBackAndCostsNoTurn) {
    // Swapping (0, 0) and (1, 0) puts B under A and S under B, which lines up nothing. Unlike a
    // refused drag, this swap really starts, so both blocks are marked until they are back.
    Make({"GPGPG", "PGPGP", "ABAGS", "SBGPB"});
    Block* origin = At(0, 0);
    Block* target = At(1, 0);
    Drag(origin, 30.0f, 0.0f);
    EXPECT_TRUE(origin->IsSwapping);
    EXPECT_TRUE(target->IsSwapping);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(At(0, 0), origin);
    EXPECT_EQ(At(1, 0), target);
    EXPECT_EQ(origin->Position(), board->GetBlockPosition(0, 0));
    EXPECT_FALSE(origin->IsSwapping || target->IsSwapping);
    EXPECT_EQ(board->TurnCount, 0);
}

TEST_F(PlayTest, MatchingSwapIsOneTurnAndItsCascadeNone) {
    MakeCascadeBoard();
    int turns = 0, matches = 0;
    size_t queuedAtTurn = 0;
    bool breakingAtTurn = false;
    // The state is captured inside the handler, because by the time the board has settled the
    // queue and the breaking flags no longer show what a listener saw.
    board->OnTurnUpdated.Subscribe([&] {
        ++turns;
        queuedAtTurn = board->SpawnQueue().size();
        breakingAtTurn = At(0, 0)->IsBreaking;
    });
    board->OnMatch.Subscribe([&](PuzzleMatch*) { ++matches; });
    Drag(At(3, 0), -30.0f, 0.0f);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(board->TurnCount, 1);
    // A lower bound, because the blocks that fall in afterwards may happen to match as well.
    EXPECT_GE(matches, 2) << "the attacks landing in row 0 cascade";
    EXPECT_EQ(queuedAtTurn, 3u) << "the replacements exist when the turn event fires";
    EXPECT_TRUE(breakingAtTurn) << "and the matched blocks have begun to break";
    for (const auto& row : Picture()) EXPECT_EQ(row.find('.'), std::string::npos) << "the grid is full again";
}

// One removal of the line that starts at (0, 0), with the power it should leave. A merge ends in
// one of two places, on the first block or on a replacement, so at most one of keptPower and
// reservedPower is set.
struct MergeCase {
    const char* name;
    std::vector<std::string> picture;
    std::vector<int> powers; // of row 0 from the left
    bool usePowerBlockSpawn;
    int keptPower;      // power left on (0,0); 0 when it is removed too
    size_t removed;     // blocks broken
    int reservedPower;  // power of a replacement; 0 when none carries power
};

// Shows a case by its name in test listings and failures.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeTest : public PlayTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(MergeTest, PowerLandsWhereItShould) {
    const MergeCase& c = GetParam();
    Make(c.picture);
    // Set after Make, because the board takes this flag from the common values when it is made.
    board->usePowerBlockSpawn = c.usePowerBlockSpawn;
    for (size_t h = 0; h < c.powers.size(); ++h) At(static_cast<int>(h), 0)->SetPower(c.powers[h], false);
    Block* first = At(0, 0);
    PuzzleMatch* record = RemoveLineAt(0, 0);
    // A block that keeps the merged power is not in the despawn list: a line of five lists four
    // blocks and queues four replacements.
    EXPECT_EQ(record->despawnList.size(), c.removed);
    EXPECT_EQ(board->SpawnQueue().size(), c.removed);
    if (c.keptPower > 0) {
        EXPECT_FALSE(first->IsBreaking);
        EXPECT_FALSE(first->IsMatching);
        EXPECT_EQ(first->Power, c.keptPower);
    } else {
        EXPECT_TRUE(first->IsBreaking);
    }
    int carried = 0;
    // Replacements are queued with their power already set. One that carries power must also have
    // the kind of the removed line, or the merged power would change its kind.
    for (const Block* queued : board->SpawnQueue())
        if (queued->Power > 1) {
            carried = queued->Power;
            EXPECT_EQ(queued->BlockType, Type::Attack1);
        }
    EXPECT_EQ(carried, c.reservedPower);
}

// Plain blocks merge into their number less two: five give 3 and four give 2, while three would
// give just 1 and so merge nothing. With powers 1, 4 and 2, the 4 and the 2 make up the 6 on the
// first block. With usePowerBlockSpawn the first block breaks too, and a replacement carries the
// power instead.
const std::vector<MergeCase> MergeCases = {
    {"LineOfFiveKeepsPowerThree", {"GSPBG", "AAAAA"}, {}, false, 3, 4, 0},
    {"PowerBlocksAddUp", {"GSPBG", "AAASG"}, {1, 4, 2}, false, 6, 2, 0},
    {"LineOfThreeMergesNothing", {"GSPBG", "AAASG"}, {}, false, 0, 3, 0},
    {"ReservedForAReplacement", {"GSPBG", "AAAAG"}, {}, true, 0, 4, 2},
};

INSTANTIATE_TEST_SUITE_P(Merges, MergeTest, ::testing::ValuesIn(MergeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, CombosFollowTheClock) {
    Make({"GSPBG", "AAASG"});
    board->comboHud = Korvane::PuzzleComboHud::CreateDefault(board);
    struct Step {
        float wait;
        bool chaining;
        int combo;
    };
    // Each wait counts from the combo before. After 1.4 s the count goes on and after 1.6 s it
    // starts again at 1, so the limit lies between them. A chained combo ignores the clock and
    // continues even after 3 s.
    const Step steps[] = {{0.0f, false, 1}, {1.4f, false, 2}, {1.6f, false, 1}, {3.0f, true, 2}, {1.0f, false, 3}};
    for (const Step& s : steps) {
        Run(s.wait);
        ASSERT_NE(board->GetCombo(s.chaining), nullptr);
        EXPECT_EQ(board->ComboCount(), s.combo) << "after " << s.wait << " s";
    }
    // A pause holds the clock: 1 s before and 0.4 s after a long pause still continue the count.
    Run(1.0f);
    // If the 5 s of the pause counted, 6.4 s would have passed and the count would be back at 1
    // instead of going on to 4.
    board->SetPause(true);
    Run(5.0f);
    board->SetPause(false);
    Run(0.4f);
    board->GetCombo(false);
    EXPECT_EQ(board->ComboCount(), 4);
}

TEST_F(PlayTest, WithoutAHudNoComboIsCounted) {
    Make({"GSPBG", "AAASG"});
    // Without a HUD there is no label to return, so callers have to expect null.
    EXPECT_EQ(board->GetCombo(false), nullptr);
    EXPECT_EQ(board->ComboCount(), 1);
}

TEST_F(PlayTest, FourthComboInPlayStartsFeverAndPicksItsSound) {
    Make({"GSPBG", "AAASG"});
    board->comboHud = Korvane::PuzzleComboHud::CreateDefault(board);
    board->blockBreakSound = {"break1", "break2", "break3", "break4"};
    int fevers = 0;
    board->startFever = [&] { ++fevers; };
    const char* sounds[] = {"break1", "break2", "break3", "break4", "break4"};
    // The first combo starts the count and the others chain, so no time needs to pass. The fifth
    // has no sound of its own and repeats the last. Fever is started by the fourth combo and again
    // by the fifth, which makes i - 2 calls: 1 at i = 3 and 2 at i = 4.
    for (int i = 0; i < 5; ++i) {
        board->GetCombo(i > 0);
        EXPECT_EQ(board->PlayBlockBreakSound(), sounds[i]);
        EXPECT_EQ(fevers, i >= 3 ? i - 2 : 0) << "combo " << i + 1;
    }
    // The log gives the real count, not the position of the sound that was played.
    EXPECT_TRUE(log.Contains("블럭 파괴 사운드 콤보 : 5"));
    board->ResetCombo();
    EXPECT_EQ(board->PlayBlockBreakSound(), "") << "no sound at combo 0";
}

TEST_F(PlayTest, ComboLabelsByCount) {
    Make({"GSPBG", "AAASG"});
    auto* hud = Korvane::PuzzleComboHud::CreateDefault(board);
    // Counts from 1 to 9 have a label each, at count - 1. From 10 on labels cover ranges that are
    // not all ten wide: 45 uses index 3, but 99 only index 5.
    const std::pair<int, Korvane::PuzzleCombo*> cases[] = {
        {1, hud->unitLabels[0]},   {9, hud->unitLabels[8]},   {10, hud->rangeLabels[0]}, {19, hud->rangeLabels[0]},
        {45, hud->rangeLabels[3]}, {99, hud->rangeLabels[5]}, {250, hud->rangeLabels[6]}};
    for (auto [count, expected] : cases) EXPECT_EQ(hud->TemplateFor(count), expected) << count;
    hud->unitLabels.resize(3);
    EXPECT_EQ(hud->TemplateFor(5), hud->unitLabels[2]) << "fewer unit labels: the last one";
    auto* label = hud->Spawn(12);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "12 Combo");
}

TEST_F(PlayTest, TrailEndReachesTheBattleOnceWithOrWithoutATrail) {
    // When the battle is not playing, the event must still come exactly once, since the board ends
    // its removal either way.
    for (bool playing : {true, false}) {
        battle->SetNowPlaying(playing);
        Make({"GSPBG", "AAASG"});
        int trailEnds = 0;
        board->OnMatchTrailEnd.Subscribe([&](PuzzleMatch*) { ++trailEnds; });
        RemoveLineAt(0, 0);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(trailEnds, 1) << (playing ? "playing" : "not playing");
        board->Destroy();
        Frame();
    }
}

TEST_F(PlayTest, MatchRecordGoesBackOnceWhenRemovalAndTrailAreDone) {
    Make({"GSPBG", "AAASG"});
    const int idle = board->MatchRecordsInUse();
    bool trailEnded = false;
    board->OnMatchTrailEnd.Subscribe([&](PuzzleMatch*) { trailEnded = true; });
    PuzzleMatch* record = RemoveLineAt(0, 0);
    Run(0.1f);
    board->SetPause(true); // the removal now waits, the trail flies on
    // The frame limit turns a trail that never arrives into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 120 && !trailEnded; ++i) Frame();
    ASSERT_TRUE(trailEnded);
    EXPECT_EQ(board->MatchRecordsInUse(), idle + 1) << "the paused removal still holds its record";
    EXPECT_EQ(record->despawnList.size(), 3u);
    // A record given back too early, at the end of the trail, could be handed out again here while
    // the paused removal still uses it.
    PuzzleMatch* other = board->TakeMatch();
    EXPECT_NE(other, record);
    board->SetPause(false);
    ASSERT_TRUE(Settle());
    // The record has two users, the removal and the trail, and goes back when the later one ends.
    // Going back twice would spoil this count.
    EXPECT_EQ(board->MatchRecordsInUse(), idle + 1) << "only the record taken above is still out";
    board->ReturnMatch(other);
    EXPECT_EQ(board->MatchRecordsInUse(), idle);
}

TEST_F(PlayTest, ParalysedKindBreaksWithoutBattleActionAndShortensItsCurse) {
    Make({"GSPBG", "AAASG"});
    board->CurseManager()->Item(Korvane::PuzzleBoardCurseType::Paralysis)->StartCurse(Type::Attack1, 3);
    int trailEnds = 0, perGroup = 0;
    board->OnMatchTrailEnd.Subscribe([&](PuzzleMatch*) { ++trailEnds; });
    board->OnMatchPerInfo.Subscribe([&](Korvane::PuzzleMatchGroup*) { ++perGroup; });
    RemoveLineAt(0, 0);
    // Breaking the paralysed kind takes one turn off its curse, from 3 to 2. The turn event raised
    // by hand below takes off the next.
    EXPECT_EQ(board->CurseManager()->Item(Korvane::PuzzleBoardCurseType::Paralysis)->GetCureseRemainTurn(Type::Attack1), 2);
    board->OnTurnUpdated.Raise();
    EXPECT_EQ(board->CurseManager()->Item(Korvane::PuzzleBoardCurseType::Paralysis)->GetCureseRemainTurn(Type::Attack1), 1);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(perGroup, 1);
    EXPECT_EQ(trailEnds, 0);
    EXPECT_EQ(board->MatchRecordsInUse(), 0) << "every record went back";
}

TEST_F(PlayTest, TwoTapsUseAPowerBlockWithinTheSecond) {
    Make({"GSPBG", "ABAPS"});
    Block* power = At(0, 0);
    power->SetPower(3, false);
    power->OnPointerClick();
    EXPECT_EQ(board->SelectedBlock(), power);
    EXPECT_TRUE(power->SelectFrameVisible());
    // Longer than the 1 s a selection lasts, so the next tap counts as a first one again and only
    // the tap after it uses the block.
    Run(1.2f);
    EXPECT_EQ(board->SelectedBlock(), nullptr) << "the selection lasts 1 s";
    power->OnPointerClick();
    Run(0.5f);
    power->OnPointerClick();
    EXPECT_TRUE(power->IsBreaking);
    EXPECT_EQ(board->TurnCount, 1);
    At(1, 0)->OnPointerClick();
    EXPECT_FALSE(At(1, 0)->IsBreaking) << "an ordinary block does nothing";
    ASSERT_TRUE(Settle());
    EXPECT_EQ(board->TurnCount, 1);
}

} // namespace

namespace {

TEST_F(PlayTest, FourEventsComeInTheirOrder) {
    MakeCascadeBoard();
    std::vector<std::string> events;
    board->OnMatch.Subscribe([&](PuzzleMatch* m) {
        events.push_back("match");
        // The battle reads the counts here, before power is merged.
        events.push_back("count " + std::to_string(m->matchingGroups[0]->EffectiveBlockCount()));
    });
    board->OnMatchPerInfo.Subscribe([&](Korvane::PuzzleMatchGroup*) { events.push_back("group"); });
    board->OnTurnUpdated.Subscribe([&] { events.push_back("turn"); });
    board->OnMatchTrailEnd.Subscribe([&](PuzzleMatch*) { events.push_back("trail"); });
    // The line of attacks already standing in row 1 is not part of this match: only the three
    // shields are counted and only one group is reported.
    Drag(At(3, 0), -30.0f, 0.0f);
    Run(0.2f); // the swap animation and its commit, not yet the trail
    EXPECT_EQ(events, (std::vector<std::string>{"match", "count 3", "group", "turn"}));
    Run(1.0f);
    // The search starts behind the four events checked above and looks only for presence, because
    // events of the cascade may come before the trail.
    EXPECT_NE(std::find(events.begin() + 4, events.end(), "trail"), events.end()) << "the trail arrives later";
}

TEST_F(PlayTest, WithoutALockOverlayTheBoardIsNeverBusy) {
    Make({"GSPBG", "AAASG"});
    // Destroying the overlay leaves the board's pointer dangling, so it is cleared next. Lock then
    // has to accept null, and with nothing to show the lock the board does not count as busy.
    Engine::SceneObject::DestroyImmediate(board->boardLock);
    board->boardLock = nullptr;
    board->Lock(true);
    EXPECT_FALSE(board->IsBusy());
}

} // namespace

TEST_F(PlayTest, TheStandardSoundsPlayThroughTheSoundManager) {
    Engine::SilentAudioOutput device;
    // The silent device has to be in place before sounds are played, so that they reach it and can
    // be counted.
    Engine::AudioDevice::SetOutput(&device);
    Engine::AudioClipLibrary::Instance().LoadCatalogue();
    Nuvio::SoundManager::Load();
    Make({"GSPBG", "AAASG"});
    board->UseStandardSounds();
    board->comboHud = Korvane::PuzzleComboHud::CreateDefault(board);
    EXPECT_EQ(board->blockBreakSound.size(), 6u) << "the sixth combo starts fever";
    board->GetCombo(false);
    EXPECT_EQ(board->PlayBlockBreakSound(), "Sound/Puzzle/Break1");
    board->PlayBoardSound(board->blockPowerUp);
    board->PlayBoardSound(Korvane::SoundNames::BlockMoveDone);
    EXPECT_EQ(device.PlayingCount(), 3) << "every board sound has a clip and reaches the device";
    // The sound manager goes first and the output is detached after it, because the device is a
    // local object and must not be used once the test returns.
    Nuvio::StaticInstanceRegistry::DestroyAll();
    Engine::AudioDevice::SetOutput(nullptr);
}

TEST_F(PlayTest, TheBoardTakesPowerSpawningFromTheCommonValues) {
    TempAssets assets;
    // The file has to exist before the data manager is created, and the manager before Make,
    // because the board reads the value when it is made.
    assets.Write("Data/Common.json", R"({"commonValues": {"usePowerBlockSpawn": true}})");
    Korvane::DataManager::CreateInstance();
    ASSERT_TRUE(Korvane::DataManager::Instance->CommonValue().usePowerBlockSpawn);
    Make({"GSPBG", "AAASG"});
    EXPECT_TRUE(board->usePowerBlockSpawn);
}
