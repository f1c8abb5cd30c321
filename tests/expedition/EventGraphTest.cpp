// Event scripts: the shipped ones pass the check, the check finds broken ones, and the walk of
// the node kinds (choices, the dice bet, rewards, random items, healing, the block pick) with the
// ends of a script, each reached once, on a real board and party.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleAutoRun.h"
#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/BattleSave.h"
#include "engine/Random.h"
#include "engine/ui/Localization.h"
#include "expedition/EventGraph.h"
#include "expedition/EventGraphChecker.h"
#include "expedition/EventRoomChooser.h"
#include "expedition/IEventRoom.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleBlock.h"
#include "puzzle/PuzzleBoard.h"

using namespace Korvane;

namespace {

// The room as the script sees it: what the window was told, the ends reached and the items given.
class RecordingRoom : public IEventRoom {
public:
    // These hold only what the script set last, so a test has to check them after each step,
    // before the next one overwrites them.
    std::string title, text, question;
    bool next = false;
    std::vector<std::pair<std::string, std::string>> choices;
    // Counters instead of flags, so an end or a reward that comes twice is noticed.
    int cleared = 0, fights = 0, shops = 0, rewardsGiven = 0;
    std::vector<ItemBlockType> slotItems;
    int freeSlots = 4;
    // Starts covered, so a block pick has to lift the cover itself before a test sees false.
    bool coverShown = true;
    // Board and party stay null until WithBattle sets them. Scripts that only show text, ask, or
    // fill slots run without a battle.
    PuzzleBoard* board = nullptr;
    BattleExpeditionInfo* party = nullptr;
    Engine::Random random{3};

    void SetTitle(const std::string& t) override { title = t; }
    void SetTextScript(const std::string& t, bool showNext) override { text = t, next = showNext; }
    void SetSelections(const std::string& q, const std::vector<std::pair<std::string, std::string>>& c) override {
        question = q, choices = c;
    }
    void ShowBoardCover(bool show) override { coverShown = show; }
    // The ends are only counted and nothing follows from them, so a test can go on pressing Next
    // or Close afterwards and see whether the script reports again.
    void ClearRoom() override { ++cleared; }
    void StartFight() override { ++fights; }
    void OpenShop() override { ++shops; }
    PuzzleBoard* Board() override { return board; }
    BattleExpeditionInfo* Party() override { return party; }
    bool AddSlotItem(ItemBlockType t) override {
        // Refusing here is what sends a random item node to its failure text and its fail port.
        if (freeSlots <= 0) return false;
        --freeSlots;
        slotItems.push_back(t);
        return true;
    }
    std::vector<std::pair<std::string, int>> GiveRewards(int) override {
        ++rewardsGiven;
        // The same two items whatever reward is asked for, so the expected text doesn't depend on
        // the reward tables.
        return {{"Coin", 120}, {"Pearl", 1}};
    }
    void Cleanse() override {}
    Engine::Random& Random() override { return random; }
};

class EventGraphTest : public FrameworkFixture {
protected:
    void SetUp() override {
        FrameworkFixture::SetUp();
        // Some expected texts are translated ones, such as the "Got" lines of a reward. TearDown
        // sets Korean again, because the language is global and would carry over into later tests.
        Engine::Localization::SetLanguage("English");
    }
    void TearDown() override {
        // The run is destroyed while the framework beneath it is still up.
        run.reset();
        Engine::Localization::SetLanguage("Korean");
        FrameworkFixture::TearDown();
    }
    // A real spot-1 board and party for the nodes that change them.
    void WithBattle() {
        run = std::make_unique<BattleAutoRun>();
        ASSERT_TRUE(run->Enter(1, 5));
        // AutoPlay is a switch: one call after Enter turns auto mode off, and a second would turn
        // it on again. Left on, it could change the board while a script waits for a block.
        run->Board()->AutoPlay(); // off
        // Plain pointers into `run`, good only as long as it lives.
        room.board = run->Board();
        room.party = run->Battle()->expeditionInfo.get();
    }
    // Takes the node objects as JSON text, separated by commas, and wraps them into a script. The
    // nodes must parse without a problem. What is wrong with their links or contents is left for
    // EventGraphChecker to find.
    std::unique_ptr<EventGraph> Graph(const std::string& nodes) {
        std::vector<std::string> problems;
        auto g = EventGraph::Parse(R"({"nodes": [)" + nodes + "]}", "test", problems);
        // `problems.front()` is evaluated only when the expectation fails, so an empty list does
        // no harm here.
        EXPECT_TRUE(problems.empty()) << problems.front();
        return g;
    }
    // start -> node 1 -> (next) 8 end, (fail / notEnoughPower) 9 text -> 8
    std::unique_ptr<EventGraph> OneNode(const std::string& node) {
        // The node under test must have id 1 and use 8 and 9 as its ports. The start node leads
        // straight on, so StartEvent already shows node 1. Terms such as "FailWay" have no
        // translation and appear as written, which lets the tests compare them directly.
        return Graph(R"({"id":0,"type":"EventNode_Start","next":1},)" + node +
                     R"(,{"id":8,"type":"EventNode_End"},{"id":9,"type":"EventNode_Text","localTerms":"FailWay","next":8})");
    }
    RecordingRoom room;
    std::unique_ptr<BattleAutoRun> run;
};

TEST_F(EventGraphTest, EveryShippedScriptIsSoundAndEveryEventHasOne) {
    // An exact count, so a script added or lost has to be acknowledged here.
    EXPECT_EQ(EventGraphChecker::AllScriptPaths().size(), 22u);
    const auto problems = EventGraphChecker::CheckAll();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(EventGraphTest, TheCheckFindsBrokenScripts) {
    const struct {
        const char* what;
        std::string nodes;
        std::string expected;
    } cases[] = {
        {"no start", R"({"id":1,"type":"EventNode_End"})", "시작 노드는 1개만"},
        {"a port to nowhere", R"({"id":0,"type":"EventNode_Start","next":5})", "node 5, which does not exist"},
        {"an unconnected failure port",
         R"({"id":0,"type":"EventNode_Start","next":1},{"id":1,"type":"EventNode_HPRestore","next":2},{"id":2,"type":"EventNode_End"})",
         "port fail leads nowhere"},
        {"a circle", R"({"id":0,"type":"EventNode_Start","next":1},{"id":1,"type":"EventNode_Text","next":0})", "never ends"},
        {"an unreached node",
         R"({"id":0,"type":"EventNode_Start","next":1},{"id":1,"type":"EventNode_End"},{"id":2,"type":"EventNode_End"})",
         "not reached"},
        {"a reward that does not exist",
         R"({"id":0,"type":"EventNode_Start","next":1},{"id":1,"type":"EventNode_ItemReward","rewardID":424242,"next":2},{"id":2,"type":"EventNode_End"})",
         "reward 424242 does not exist"},
    };
    // Every case parses cleanly and is wrong only in its structure or its reward. The expected
    // words may appear in any of the reported problems, since one mistake can bring several
    // messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = Graph(c.nodes);
        const auto problems = EventGraphChecker::Check(*g);
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << (problems.empty() ? "no problem found" : problems.front());
    }
    // An unknown item name is already refused by the parser, so this case calls Parse directly:
    // the Graph helper would count the problem as a test failure.
    std::vector<std::string> problems;
    EventGraph::Parse(R"({"nodes":[{"id":0,"type":"EventNode_Start"},{"id":1,"type":"EventNode_Item","itemType":"Sword"}]})", "t", problems);
    EXPECT_FALSE(problems.empty()) << "an item name the game does not know";
}

TEST_F(EventGraphTest, AQuestionShowsItsChoicesInOrderAndTheSecondLeadsAlongItsPort) {
    // A and C lead to the end and only B leads to the text, so "PickedB" can appear only if the
    // answer followed B's own port.
    auto g = Graph(R"({"id":0,"type":"EventNode_Start","next":1},
        {"id":1,"type":"EventNode_Select","localTerms":"Q","selections":[{"name":"A","localTerms":"TA","next":2},{"name":"B","localTerms":"TB","next":3},{"name":"C","localTerms":"TC","next":2}]},
        {"id":2,"type":"EventNode_End"},{"id":3,"type":"EventNode_Text","localTerms":"PickedB","next":2})");
    g->StartEvent(room);
    ASSERT_EQ(room.choices.size(), 3u);
    EXPECT_EQ(room.choices[0].first, "A");
    EXPECT_EQ(room.choices[1].first, "B");
    EXPECT_EQ(room.choices[2].first, "C");
    g->Next(); // Next does nothing while a question waits
    // Still on the question: nothing but Select leads out of it.
    EXPECT_EQ(g->current->id, 1);
    g->Select("B");
    EXPECT_EQ(room.text, "PickedB");
    // The text node waits for this press, and the end node behind it then clears the room without
    // another.
    g->Next();
    EXPECT_EQ(room.cleared, 1);
}

TEST_F(EventGraphTest, TheDiceBetPicksTheResultTextBySum) {
    WithBattle();
    // min = max: both dice show that number, so the sum is twice it.
    const struct {
        // The sums tried are 16, 6, -4, -6 and -16, one for each of the five results. For example,
        // a die of -2 gives -4 and the third text, while -3 gives -6 and the fourth.
        int die;
        const char* result;
    } cases[] = {{8, "R1"}, {3, "R2"}, {-2, "R3"}, {-3, "R4"}, {-8, "R5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.die);
        const std::string d = std::to_string(c.die);
        // The same number goes in as min and max, which takes chance out of the throw.
        auto g = OneNode(R"({"id":1,"type":"EventNode_BlockBet","blockType":"Shield","min":)" + d + R"(,"max":)" + d +
                         R"(,"local1st":"D1 {0}","local2nd":"D2 {0}","localResult1":"R1","localResult2":"R2","localResult3":"R3","localResult4":"R4","localResult5":"R5","next":8})");
        // The node moves one stage per Next: first die, second die, result, and then out through
        // its port to the end.
        g->StartEvent(room);
        EXPECT_EQ(room.text, "D1 " + d);
        g->Next();
        EXPECT_EQ(room.text, "D2 " + d);
        g->Next();
        EXPECT_EQ(room.text, c.result);
        // The stage can still be read while the result is on show. Only the next press leaves the
        // node.
        EXPECT_EQ(g->Step(), EventGraph::BetStep::Result);
        g->Next();
        EXPECT_TRUE(g->Ended());
    }
}

TEST_F(EventGraphTest, ARandomItemWithAnEmptyListTakesItsFailureWay) {
    auto g = OneNode(R"({"id":1,"type":"EventNode_RandomItem","localTerms":"Found","localFail":"NoRoom","itemList":[],"next":8,"fail":9})");
    g->StartEvent(room);
    // With nothing to draw, the first Next shows the node's own failure text. The second follows
    // the fail port to node 9, and no item is given.
    g->Next();
    EXPECT_EQ(room.text, "NoRoom");
    g->Next();
    EXPECT_EQ(room.text, "FailWay");
    EXPECT_TRUE(room.slotItems.empty());
}

TEST_F(EventGraphTest, ARandomItemWithEverySlotFullShowsItsFailureThenLeadsThroughFail) {
    room.freeSlots = 0;
    auto g = OneNode(R"({"id":1,"type":"EventNode_RandomItem","localTerms":"Found","localFail":"NoRoom","itemList":[{"itemType":"Fire","ratio":1}],"next":8,"fail":9})");
    g->StartEvent(room);
    // The find is announced before a slot is tried. The item is handed over, or refused, on the
    // first Next.
    EXPECT_EQ(room.text, "Found");
    g->Next();
    EXPECT_EQ(room.text, "NoRoom");
    g->Next();
    EXPECT_EQ(room.text, "FailWay");
    // Room for exactly one item, and a second script on the same room. The first one stopped at
    // "FailWay" without reaching its end, so the single clear counted below belongs to this one.
    room.freeSlots = 1;
    auto h = OneNode(R"({"id":1,"type":"EventNode_RandomItem","localTerms":"Found","itemList":[{"itemType":"Fire","ratio":1}],"next":8,"fail":9})");
    h->StartEvent(room);
    h->Next();
    EXPECT_EQ(room.slotItems, (std::vector<ItemBlockType>{ItemBlockType::Fire})) << "the item goes into a slot";
    EXPECT_EQ(room.cleared, 1);
}

TEST_F(EventGraphTest, AnItemRewardListsAndGivesItsItemsOnTheFirstNextOnly) {
    Engine::Localization::SetLanguage("English");
    auto g = OneNode(R"({"id":1,"type":"EventNode_ItemReward","localTerms":"Loot","rewardID":901,"next":8})");
    g->StartEvent(room);
    // Showing the node gives nothing yet. The reward comes with the first Next, which also adds
    // one line per item under the node's text, in the order the room returned them.
    EXPECT_EQ(room.rewardsGiven, 0);
    g->Next();
    EXPECT_EQ(room.rewardsGiven, 1);
    EXPECT_EQ(room.text, "Loot\nGot Coin ×120\nGot Pearl ×1");
    // This press only leads on to the end, so the reward count stays at 1.
    g->Next();
    EXPECT_EQ(room.rewardsGiven, 1);
    EXPECT_EQ(room.cleared, 1);
}

TEST_F(EventGraphTest, HealingBelowZeroFailsAndTheRestLandsAtZero) {
    WithBattle();
    auto& party = *room.party;
    // The ratio is a share of maximum health, so this node costs half of it.
    const char* node = R"({"id":1,"type":"EventNode_HPRestore","localTerms":"Bled","localFail":"TooWeak","restoreHpRatio":-0.5,"next":8,"fail":9})";
    // 0.4 - 0.5 would end below zero, so the node fails and takes nothing. Its failure text is
    // there as soon as the node is entered, with no press in between.
    party.CurHp = party.maxHp * 0.4f;
    auto g = OneNode(node);
    g->StartEvent(room);
    EXPECT_EQ(room.text, "TooWeak");
    EXPECT_FLOAT_EQ(party.CurHp, party.maxHp * 0.4f);
    g->Next();
    EXPECT_EQ(room.text, "FailWay");
    // 0.5 - 0.5 is exactly zero, which still counts as success: only a result below zero fails.
    // The check allows a small margin for float rounding.
    party.CurHp = party.maxHp * 0.5f;
    auto h = OneNode(node);
    h->StartEvent(room);
    EXPECT_EQ(room.text, "Bled");
    EXPECT_NEAR(party.CurHp, 0.0f, 0.01f);
}

TEST_F(EventGraphTest, ABlockPickWithNothingChoosableShowsTheWayOn) {
    WithBattle();
    // MaxPower is static and shared by all blocks, so each test that depends on the limit sets it
    // for itself.
    PuzzleBlock::MaxPower = 10;
    // Every block is raised to the limit of 10, so none can take the 2 the node adds. The loop
    // expects a block in each cell.
    for (int h = 0; h < room.board->horizonCount; ++h)
        for (int v = 0; v < room.board->verticalCount; ++v) room.board->GetBlock(h, v)->SetPower(10, false);
    auto g = OneNode(R"({"id":1,"type":"EventNode_BlockEnhance","localTerms":"Pick +{0}","localInvalidBlock":"NoneToPick","localEnhanceCompleted":"{0}->{1}","addPower":2,"next":8})");
    g->StartEvent(room);
    EXPECT_EQ(room.text, "NoneToPick");
    // A node that kept waiting here could never be left, as no block would be accepted. It offers
    // Next instead.
    EXPECT_TRUE(room.next);
    EXPECT_FALSE(g->WaitingForBlock());
    g->Next();
    EXPECT_EQ(room.cleared, 1);
}

TEST_F(EventGraphTest, ABlockPickWaitsForABlockThenRaisesItsPower) {
    WithBattle();
    PuzzleBlock::MaxPower = 10;
    auto g = OneNode(R"({"id":1,"type":"EventNode_BlockEnhance","localTerms":"Pick +{0}","localEnhanceCompleted":"{0}->{1}","addPower":2,"next":8})");
    g->StartEvent(room);
    // {0} in the prompt is the power to be added. In the completed text {0} and {1} are the power
    // before and after.
    EXPECT_EQ(room.text, "Pick +2");
    EXPECT_FALSE(room.next);
    EXPECT_FALSE(room.coverShown) << "the board can be touched";
    g->Next();
    EXPECT_EQ(room.cleared, 0) << "Next waits for the block";
    PuzzleBlock* block = room.board->GetBlock(2, 2);
    // 3 + 2 = 5 stays under the limit of 10, so the full amount is added.
    block->SetPower(3, false);
    // The test hands over the block itself in place of a touch on the board. That ends the wait,
    // puts the cover back and leaves the result on show until Next.
    g->OnBlockSelected(block);
    EXPECT_EQ(block->Power, 5);
    EXPECT_EQ(room.text, "3->5");
    EXPECT_TRUE(room.coverShown);
    g->Next();
    EXPECT_EQ(room.cleared, 1);
}

// Choice, fight, shop or the window closed by the player: the room hears of the end once.
TEST_F(EventGraphTest, EveryWayAScriptEndsEndsItOnce) {
    const char* ends[] = {"EventNode_End", "EventNode_Battle", "EventNode_Shop"};
    for (const char* end : ends) {
        SCOPED_TRACE(end);
        // A new room for each kind of end, so its counters start at zero.
        RecordingRoom r;
        auto g = Graph(R"({"id":0,"type":"EventNode_Start","next":1},{"id":1,"type":")" + std::string(end) + R"("})");
        // The start node leads directly to the ending node, so the script is already over when
        // StartEvent returns. The Close and Next that follow must add nothing.
        g->StartEvent(r);
        g->Close(); // the window closing after the end
        g->Next();
        // The sum catches an end reported twice as well as a clear reported on top of a fight or a
        // shop.
        EXPECT_EQ(r.cleared + r.fights + r.shops, 1);
    }
    RecordingRoom r;
    auto g = Graph(R"({"id":0,"type":"EventNode_Start","next":1},{"id":1,"type":"EventNode_Text","localTerms":"T","next":2},{"id":2,"type":"EventNode_End"})");
    g->StartEvent(r);
    // Closing halfway clears the room without visiting the end node. The second Close and the Next
    // find the script ended and do nothing.
    g->Close(); // the back key mid-script
    g->Close();
    g->Next();
    EXPECT_EQ(r.cleared, 1);
}

TEST_F(EventGraphTest, TheEventIsDrawnAmongTheUnusedAndAResumedRoomRunsItsOwnAgain) {
    Engine::Random random{11};
    BattleSave save;
    // Values 0 to 19 are all marked as used, which leaves nothing to draw. The chooser then logs
    // the message checked below and falls back on one fixed event.
    for (int v = 0; v < 20; ++v) save.usedEvents.push_back(static_cast<EventRoomType>(v));
    EXPECT_EQ(EventRoomChooser::ChooseEvent(save, 1, false, random), EventRoomType::미지와의조우);
    EXPECT_TRUE(log.Contains("사용 가능한 이벤트 방 타입이 없습니다."));

    BattleSave resumed;
    resumed.usedEvents = {EventRoomType::여관};
    resumed.lastSelectedEvent = EventRoomType::여관;
    // With the resume flag set, the recorded event comes back although it is also listed as used.
    EXPECT_EQ(EventRoomChooser::ChooseEvent(resumed, 1, true, random), EventRoomType::여관);

    // Each draw starts from an empty save, so the used list cannot be what keeps the black-listed
    // event away. The generator carries on between rounds and so gives varied draws.
    for (int i = 0; i < 30; ++i) {
        BattleSave fresh;
        const EventRoomType chosen = EventRoomChooser::ChooseEvent(fresh, 1, false, random);
        EXPECT_NE(chosen, EventRoomType::칠흑의벌레) << "black-listed at spot 1";
        EXPECT_EQ(fresh.lastSelectedEvent, chosen);
        EXPECT_EQ(fresh.usedEvents, (std::vector<EventRoomType>{chosen}));
    }
    EXPECT_EQ(EventRoomChooser::ScriptPath(EventRoomType::Count), "");
    // A bonfire has a script of its own, so a save with every event used makes no difference to
    // it.
    EXPECT_EQ(EventRoomChooser::ChooseScript(RoomType::Bonfire, save, 1, false, random), "EventGraph/Room_Bonfire");
}

} // namespace
