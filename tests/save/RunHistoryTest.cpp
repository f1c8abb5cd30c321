// The run history and the replay record: what is kept of each finished expedition, how long,
// what a damaged history or replay becomes, and that a deleted profile takes them along.
#include <gtest/gtest.h>

#include "SaveFixture.h"
#include "engine/InputRecordText.h"
#include "save/ExpeditionReplay.h"
#include "save/RunHistory.h"

using namespace Korvane;
using Korvane::Save::RunHistory;
using Korvane::Save::RunRecord;
using Korvane::Save::RunResult;

namespace {

// Puts a new profile named Mina in charge before each test body, so that runs have a profile to be
// filed under.
class RunHistoryTest : public SaveFixture {
protected:
    // The base step comes first because it gives the clean store in which the profile is made. The
    // profile must be chosen before Key() is read, as the optional it returns is dereferenced
    // without a check.
    void SetUp() override {
        SaveFixture::SetUp();
        ASSERT_TRUE(GameSave::CreateNewProfile("Mina"));
        ASSERT_TRUE(GameSave::ChooseProfile("Mina"));
        key = *RunHistory::Key();
    }
    // Seed and spot are the same for all runs, so tests tell runs apart by result, time and loot.
    // Coins become one loot entry of item 1, and zero coins leave the loot empty instead of adding
    // an entry with count 0.
    static RunRecord Run(RunResult result, float seconds, int coins, bool resumed = false) {
        RunRecord run;
        run.seed = 7;
        run.spotID = 1;
        run.result = result;
        run.durationSeconds = seconds;
        run.resumed = resumed;
        if (coins > 0) run.loot.push_back({1, coins});
        return run;
    }
    // Mina's history key, read once at the start, so a test can still look at the store after the
    // profile is deleted.
    std::string key;
};

// A whole replay text, from the records as the game writes them.
Save::ExpeditionReplay WholeReplay() {
    Save::ExpeditionReplay replay;
    replay.seed = 7;
    replay.spotID = 1;
    UserPlayData data;
    replay.playData = GameSave::ToStoredText(data);
    replay.startFrame = 120;
    replay.startTime = 2.0;
    // The last input below falls on frame 50 and is still accepted; one on frame 51 counts as
    // after the end.
    replay.frames = 50;
    // Each line leads with its frame, in rising order, then the kind of input and its values.
    // Fractions such as 361.25 and -1.5 are exact in binary, so they can come back without
    // rounding, and one text holds a space and letters outside ASCII.
    replay.inputs = {"0 down 0 360 640", "3 move 0 361.25 640", "4 up 0 380.5 641", "10 key Confirm", "12 back",
                     "20 choice click TutorialButton", "30 text 홍 길동", "40 scroll 10 20 -1.5", "50 focuslost"};
    replay.end.spotID = 1;
    return replay;
}

} // namespace

TEST_F(RunHistoryTest, RunsAreKeptOldestFirstWithTheirTotals) {
    ASSERT_TRUE(RunHistory::Append(Run(RunResult::Cleared, 300.0f, 50), "replay one"));
    // An empty replay text still records the run, but leaves its replayKey empty.
    ASSERT_TRUE(RunHistory::Append(Run(RunResult::Failed, 100.0f, 20), ""));
    // A resumed clear counts only from its resume: it is no whole clear time.
    ASSERT_TRUE(RunHistory::Append(Run(RunResult::Cleared, 90.0f, 0, true), "replay three"));
    ASSERT_TRUE(RunHistory::Append(Run(RunResult::Cleared, 250.0f, 5), "replay four"));
    const auto history = RunHistory::Load();
    ASSERT_TRUE(history);
    ASSERT_EQ(history->runs.size(), 4u);
    EXPECT_EQ(history->runs[1].result, RunResult::Failed);
    EXPECT_TRUE(history->runs[1].replayKey.empty());
    EXPECT_EQ(*RunHistory::LoadReplay(history->runs[0].replayKey), "replay one");
    EXPECT_NE(history->runs[0].replayKey, history->runs[2].replayKey);
    // The sum covers all four runs: three are clears, the resumed one included, yet the best time
    // is 250 and not the resumed 90.
    const auto totals = history->Sum();
    EXPECT_EQ(totals.runs, 4);
    EXPECT_EQ(totals.clears, 3);
    EXPECT_FLOAT_EQ(totals.bestClearSeconds, 250.0f);
    // 50 + 20 + 0 + 5 = 75, so the failed run's loot counts as well.
    EXPECT_EQ(totals.loot, 75);
    // The stored record leads with its version.
    EXPECT_EQ(Stored(key).rfind("{\"formatVersion\":1,", 0), 0u) << Stored(key);
}

TEST_F(RunHistoryTest, OnlyTheLatestReplaysAreKept) {
    // Three runs more than the limit, so the three oldest replays have to give way while the runs
    // themselves stay listed.
    for (size_t i = 0; i < RunHistory::MaxReplays + 3; ++i)
        ASSERT_TRUE(RunHistory::Append(Run(RunResult::GaveUp, 1.0f, 0), "replay " + std::to_string(i)));
    const auto history = RunHistory::Load();
    ASSERT_TRUE(history);
    size_t kept = 0;
    // The comparison adds 1 for a run that still names a replay and 0 for one whose key was
    // cleared.
    for (const RunRecord& run : history->runs) kept += !run.replayKey.empty();
    EXPECT_EQ(kept, RunHistory::MaxReplays);
    // The oldest replays are gone from the store, not only from the list.
    EXPECT_EQ(Stored(Profile("Mina").GetReplayFilePrefix() + "1"), "<absent>");
    EXPECT_TRUE(history->runs.front().replayKey.empty());
    EXPECT_FALSE(history->runs.back().replayKey.empty());
}

TEST_F(RunHistoryTest, ADamagedHistoryIsKeptAsideOnceAndANewOneStarts) {
    struct Case {
        const char* name;
        const char* stored;
    };
    const Case cases[] = {
        {"not JSON", "{\"formatVersion\":1,\"runs\":[{\"seed\""},
        {"a newer version", "{\"formatVersion\":9,\"runs\":[]}"},
        {"a run out of range", "{\"formatVersion\":1,\"runs\":[{\"spotID\":1,\"result\":7}]}"},
        {"a negative figure", "{\"formatVersion\":1,\"runs\":[{\"spotID\":1,\"damageTaken\":-3}]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first copy kept aside is not overwritten, so the one from the case before must go,
        // or this case would find the wrong text there.
        Store().Delete(key + RunHistory::DamagedSuffix);
        Store().Set(key, c.stored);
        std::string error;
        // Loading reports the damage through its result and the error text; it does not pass the
        // damaged record off as an empty history.
        EXPECT_FALSE(RunHistory::Load(&error));
        EXPECT_FALSE(error.empty());
        ASSERT_TRUE(RunHistory::Append(Run(RunResult::Cleared, 10.0f, 1), ""));
        EXPECT_EQ(Stored(key + RunHistory::DamagedSuffix), c.stored);
        ASSERT_TRUE(RunHistory::Load());
        // One run means that nothing was carried over from the damaged text into the new history.
        EXPECT_EQ(RunHistory::Load()->runs.size(), 1u);
        // A later damage does not overwrite the first copy kept aside.
        Store().Set(key, "garbage");
        ASSERT_TRUE(RunHistory::Append(Run(RunResult::Cleared, 10.0f, 1), ""));
        EXPECT_EQ(Stored(key + RunHistory::DamagedSuffix), c.stored);
    }
}

TEST_F(RunHistoryTest, ADeletedProfileTakesItsHistoryAndReplaysAlong) {
    ASSERT_TRUE(RunHistory::Append(Run(RunResult::Cleared, 10.0f, 1), "a replay"));
    // The replay's key is known only from the history, so it has to be read before the deletion
    // removes both.
    const std::string replayKey = RunHistory::Load()->runs[0].replayKey;
    ASSERT_TRUE(GameSave::CreateNewProfile("Other"));
    ASSERT_TRUE(GameSave::DeleteProfile("Mina"));
    EXPECT_EQ(Stored(key), "<absent>");
    EXPECT_EQ(Stored(replayKey), "<absent>");
}

TEST(ExpeditionReplayTest, AWholeReplayReadsBackAsWritten) {
    Save::ExpeditionReplay replay = WholeReplay();
    const std::string text = replay.Write();
    std::string error;
    auto back = Save::ExpeditionReplay::Read(text, error);
    ASSERT_TRUE(back) << error;
    // Writing the read replay again and comparing the whole text covers the fields that are not
    // checked one by one.
    EXPECT_EQ(back->Write(), text);
    const auto records = back->Records();
    // Stops here on a wrong count, since the loop and the indexes below rely on both lists having
    // the same length.
    ASSERT_EQ(records.size(), replay.inputs.size());
    // Every input reads back to the very same line, positions to the very same float.
    for (size_t i = 0; i < records.size(); ++i) EXPECT_EQ(Engine::InputRecordText::Write(records[i]), replay.inputs[i]);
    EXPECT_EQ(records[1].pointer.position.x, 361.25f);
    EXPECT_EQ(records[6].text, "홍 길동");
}

TEST(ExpeditionReplayTest, ADamagedOrCutReplayIsRefusedWithItsReason) {
    const std::string whole = WholeReplay().Write();
    // A case either damages a whole replay through its function or gives the text directly; when a
    // function is set, text is ignored.
    struct Case {
        const char* name;
        std::function<void(Save::ExpeditionReplay&)> damage;
        std::string text; // used when no damage is given
        const char* reason;
    };
    // Reasons count inputs from 1, so damage to inputs[2] is reported as "input 3". The order case
    // moves inputs[3] to frame 13, while the input after it stays on frame 12.
    const Case cases[] = {
        {"empty", nullptr, "", "empty"},
        {"cut in half", nullptr, whole.substr(0, whole.size() / 2), "not valid JSON"},
        {"cut before its end", nullptr, whole.substr(0, whole.rfind("\"end\"")), "not valid JSON"},
        {"a newer version", nullptr, "{\"formatVersion\":2}", "newer"},
        {"no play data", [](auto& r) { r.playData.clear(); }, "", "no play data"},
        {"play data that does not read", [](auto& r) { r.playData = "{\"playDate\":"; }, "", "its play data"},
        {"no spot", [](auto& r) { r.spotID = 0; }, "", "no spot"},
        {"no length", [](auto& r) { r.frames = 0; }, "", "no length"},
        {"an unknown input", [](auto& r) { r.inputs[2] = "4 wiggle 0 1 2"; }, "", "input 3"},
        {"a pointer without its y", [](auto& r) { r.inputs[0] = "0 down 0 360"; }, "", "input 1"},
        {"a number that is not one", [](auto& r) { r.inputs[0] = "0 down 0 nan 640"; }, "", "input 1"},
        {"an unknown key", [](auto& r) { r.inputs[3] = "10 key Jump"; }, "", "input 4"},
        {"an empty choice", [](auto& r) { r.inputs[5] = "20 choice "; }, "", "input 6"},
        {"a negative frame", [](auto& r) { r.inputs[0] = "-1 back"; }, "", "input 1"},
        {"out of frame order", [](auto& r) { r.inputs[3] = "13 key Confirm"; }, "", "out of frame order"},
        {"an input after the end", [](auto& r) { r.inputs.push_back("51 back"); }, "", "after the end"},
        {"an end out of range", [](auto& r) { r.end.roomsPassed = -1; }, "", "its end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        if (c.damage) {
            // A new whole replay for each case keeps the damage to a single fault, so the reason
            // found must belong to it.
            Save::ExpeditionReplay replay = WholeReplay();
            c.damage(replay);
            text = replay.Write();
        }
        std::string error;
        EXPECT_FALSE(Save::ExpeditionReplay::Read(text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(RunRecordTest, TheSameEndIgnoresWhenItEndedAndWhereItsReplayIs) {
    RunRecord a;
    a.spotID = 1;
    a.loot = {{1, 5}};
    RunRecord b = a;
    b.endedAt = 99;
    b.replayKey = "Replay_1_1";
    EXPECT_TRUE(a.SameEnd(b));
    b.loot[0].count = 6;
    b.hpLeft = 1.0f;
    // The line gives this record's value first and the other's second, with loot as item id x
    // count. Both hp and loot are listed, so the comparison goes on after the first difference.
    EXPECT_EQ(a.Differences(b), "hp: 0.000 vs 1.000\nloot: 1x5  vs 1x6 \n");
}
