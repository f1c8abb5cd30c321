// The stored form of every saved record: keys in order, round trips, the before-writing and
// after-reading steps at every depth, and what a reader does with short or damaged records.
#include <gtest/gtest.h>

#include <limits>

#include "SaveFixture.h"
#include "save/GameSave.h"

using namespace Korvane;
using Engine::Json;

namespace {

// Keys come in the order the object is walked. The order checks below depend on Json keeping keys
// as they were added and not sorting them.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

// A text that does not read marks the test as failed and gives a default record, so the test goes
// on and later checks may fail as a result of the first.
template <typename T>
T ReadBack(const std::string& text) {
    std::string error;
    auto record = GameSave::LoadFromJson<T>(text, error);
    EXPECT_TRUE(record.has_value()) << error << " in " << text;
    return record ? std::move(*record) : T{};
}

// A play data with something in every sub-store.
UserPlayData FilledPlayData() {
    UserPlayData d;
    d.playDate = 42u;
    d.spotProgress = 3;
    d.obscuredMaxHpLevel = 7;
    d.obscuredMaxShieldLevel = 8;
    d.cannonBlockLevel = 4;
    d.grapeBlockLevel = 9;
    // Items go in as 200, 1, 100, out of id order on purpose: the stored lists must come out
    // ascending.
    d.IncreaseItem(200, 5, true);
    d.IncreaseItem(1, 20000, true);
    d.IncreaseItem(100, 600, true);
    d.mastery.SetMasteryLevel(MasteryType::IncreaseCoin, 3);
    d.mastery.SetMasteryLevel(MasteryType::ItemSlot, 1);
    d.villageShop.receiptDate = 5u;
    d.villageShop.nextReceiptDate = 9u;
    d.villageShop.rareItem = VillageShopStockItem(1000, 2, VillageShopItemState::InStock);
    d.villageShop.normalOre = VillageShopStockItem(101, 7, VillageShopItemState::NoMoreSell);
    d.tutorial.SetCompleted(Tutorial::TutorialType::Intro);
    d.tutorial.SetCompleted(Tutorial::TutorialType::WorldMap);
    auto& record = d.monsterBook.GetOrCreateRecord(12);
    record.kill = 3u;
    record.meet = 4u;
    record.minSize = 0.75f;
    record.maxSize = 1.25f;
    d.monsterBook.GetOrCreateRecord(30); // a first meeting: sizes still at their extremes
    // The middle of three slots is filled, so the written list also shows what an untouched slot
    // looks like on either side.
    d.mission.progress[1].id = 501;
    d.mission.progress[1].value1 = 17u;
    // Area 0 is a real saved area, distinct from the -1 given for a spot without one.
    d.spotArea.SaveArea(2, 1);
    d.spotArea.SaveArea(1, 0);
    return d;
}

using SaveFormat = SaveFixture;

} // namespace

// The stored names differ from the members in places: obscuredMaxHpLevel is kept as maxHpLevel,
// cannonBlockLevel as cannonLevel and nextReceiptDate as nrd. A reader skips unknown keys and
// keeps defaults for missing ones, so a changed name would lose the value of earlier saves without
// an error.
TEST_F(SaveFormat, PlayDataKeysFollowTheDeclarationOrderAtEveryDepth) {
    UserPlayData d = FilledPlayData();
    const Json j = Engine::SaveRecordToJson(d);
    EXPECT_EQ(KeysOf(j), (std::vector<std::string>{"playDate", "spotProgress", "maxHpLevel", "maxShieldLevel",
                                                  "boomerangLevel", "cannonLevel", "shieldLevel", "pickaxLevel",
                                                  "grapeLevel", "inventory", "mastery", "villageShop", "tutorial",
                                                  "monsterBook", "mission", "spotArea", "battleCountMark"}));
    EXPECT_EQ(KeysOf(j["villageShop"]), (std::vector<std::string>{"rd", "nrd", "normalFood", "normalOre",
                                                                 "highRankFood", "highRankOre", "rareItem"}));
    EXPECT_EQ(KeysOf(j["villageShop"]["rareItem"]), (std::vector<std::string>{"i", "c", "state"}));
    EXPECT_EQ(KeysOf(j["inventory"]), std::vector<std::string>{"itemSave"});
    EXPECT_EQ(KeysOf(j["inventory"]["itemSave"]), (std::vector<std::string>{"keyData", "valueData"}));
    // Index 0 is there because the filled data holds two monster records; with an empty book there
    // would be no record whose keys could be listed.
    EXPECT_EQ(KeysOf(j["monsterBook"]["recordSave"]["valueData"][0]),
              (std::vector<std::string>{"kill", "perfectKill", "meet", "minSize", "maxSize"}));
    EXPECT_EQ(KeysOf(j["mission"]), std::vector<std::string>{"_progressSave"});
    EXPECT_EQ(KeysOf(j["mission"]["_progressSave"][0]), (std::vector<std::string>{"id", "value1"}));
}

TEST_F(SaveFormat, WritingRunsEveryBeforeWritingStep) {
    UserPlayData d = FilledPlayData();
    // Brings the stored forms in line with the live data before the fields are turned into JSON.
    d.OnPrevSave();
    const Json j = Engine::SaveRecordToJson(d);
    // Date and progress are stored as an object with a single v, while the levels below are plain
    // numbers. The two forms are not interchangeable: a bare number for playDate is refused on
    // reading.
    EXPECT_EQ(j["playDate"], Json::parse(R"({"v":42})"));
    EXPECT_EQ(j["spotProgress"], Json::parse(R"({"v":3})"));
    EXPECT_EQ(j["maxHpLevel"], 7);
    EXPECT_EQ(j["cannonLevel"], 4);
    // Ascending ids, whatever the order they came in.
    EXPECT_EQ(j["inventory"]["itemSave"], Json::parse(R"({"keyData":[1,100,200],"valueData":[20000,600,5]})"));
    // Unlike the inventory, mastery levels keep the order in which they were set: key 7 with level
    // 3 came first, then key 0 with level 1. Sorting them would change the stored text.
    EXPECT_EQ(j["mastery"]["levelSave"], Json::parse(R"({"keyData":[7,0],"valueData":[3,1]})"));
    EXPECT_EQ(j["villageShop"]["rd"], 5);
    EXPECT_EQ(j["villageShop"]["nrd"], 9);
    EXPECT_EQ(j["villageShop"]["rareItem"], Json::parse(R"({"i":1000,"c":2,"state":1})"));
    // A shop slot that was never stocked is written out in full with zeros, not left out.
    EXPECT_EQ(j["villageShop"]["normalFood"], Json::parse(R"({"i":0,"c":0,"state":0})"));
    EXPECT_EQ(j["tutorial"]["tutorialSave"], Json::parse(R"({"keyData":[15,9],"valueData":[1,1]})"));
    EXPECT_EQ(j["monsterBook"]["recordSave"]["keyData"], Json::parse("[12,30]"));
    // All three slots are written, and an empty one has id -1. The position in the list is the
    // slot index, so dropping empty slots would move 501 from slot 1 to slot 0.
    EXPECT_EQ(j["mission"]["_progressSave"], Json::parse(R"([{"id":-1,"value1":0},{"id":501,"value1":17},{"id":-1,"value1":0}])"));
    // Spot 2 was saved first and stays first; its area is 1, and spot 1 has area 0.
    EXPECT_EQ(j["spotArea"]["areaSave"], Json::parse(R"({"keyData":[2,1],"valueData":[1,0]})"));
}

TEST_F(SaveFormat, PlayDataRoundTripsWholeThroughTheStore) {
    UserPlayData d = FilledPlayData();
    d.OnPrevSave();
    const std::string first = GameSave::ToJsonText(d);
    UserPlayData back = ReadBack<UserPlayData>(first);
    // Follows the reading step as OnPrevSave preceded the writing, before the live values are
    // asked for.
    back.OnLoad();
    EXPECT_EQ(back.playDate.Value(), 42u);
    EXPECT_EQ(back.spotProgress.Value(), 3);
    EXPECT_EQ(back.GetMaxHPLevel(), 7);
    EXPECT_EQ(back.GetMaxShieldLevel(), 8);
    // Attack2 is the block type whose level is kept as cannonBlockLevel, hence the 4.
    EXPECT_EQ(back.GetBlockLevel(PuzzleBlockType::Attack2), 4);
    EXPECT_EQ(back.GetBlockLevel(PuzzleBlockType::Grape), 9);
    EXPECT_EQ(back.GetItemCount(1), 20000);
    EXPECT_EQ(back.GetItemCount(200), 5);
    EXPECT_EQ(back.mastery.GetMasteryLevel(MasteryType::IncreaseCoin), 3);
    // A mastery that was never set reads as level 0 and needs no entry in the save.
    EXPECT_EQ(back.mastery.GetMasteryLevel(MasteryType::BlockMaxPower), 0);
    EXPECT_EQ(static_cast<std::uint32_t>(back.villageShop.nextReceiptDate), 9u);
    EXPECT_EQ(static_cast<int>(back.villageShop.rareItem.id), 1000);
    EXPECT_EQ(back.villageShop.normalOre.state, VillageShopItemState::NoMoreSell);
    EXPECT_TRUE(back.tutorial.IsCompleted(Tutorial::TutorialType::Intro));
    EXPECT_FALSE(back.tutorial.IsCompleted(Tutorial::TutorialType::Ending));
    // The record must exist before the next line dereferences it.
    ASSERT_NE(back.monsterBook.GetMonsterRecord(12), nullptr);
    EXPECT_EQ(static_cast<float>(back.monsterBook.GetMonsterRecord(12)->maxSize), 1.25f);
    // The largest float marks a smallest size not yet measured. It has to survive the text
    // exactly, or a monster without a measured size would seem to have one.
    EXPECT_EQ(static_cast<float>(back.monsterBook.GetMonsterRecord(30)->minSize), std::numeric_limits<float>::max());
    EXPECT_EQ(static_cast<int>(back.mission.progress[1].id), 501);
    EXPECT_EQ(back.spotArea.GetAreaIndex(2), 1);
    // No area was saved for spot 5, and -1 tells that apart from area 0.
    EXPECT_EQ(back.spotArea.GetAreaIndex(5), -1);
    back.OnPrevSave();
    // Saving what was read must give the same text again. This catches a field that is lost, added
    // or reordered even when none of the getters above looks at it.
    EXPECT_EQ(GameSave::ToJsonText(back), first);
}

TEST_F(SaveFormat, ANewPlayDataHasTheStartingValues) {
    UserPlayData d;
    const Json j = Engine::SaveRecordToJson(d);
    EXPECT_EQ(j["playDate"]["v"], 1);
    EXPECT_EQ(j["spotProgress"]["v"], 0); // not the wrapper's own 1: the game has not started
    // Block and maximum levels start at 1, so a save that lacks one of these keys gives the same
    // level as a new game.
    for (const char* level : {"maxHpLevel", "maxShieldLevel", "boomerangLevel", "cannonLevel", "shieldLevel",
                              "pickaxLevel", "grapeLevel"})
        EXPECT_EQ(j[level], 1) << level;
    EXPECT_EQ(d.mission.progress.size(), 3u);
    EXPECT_EQ(d.PlaySpot(), 0);
}

TEST_F(SaveFormat, OtherRecordsRoundTrip) {
    UserProfile list;
    // The values are createdOrder, playDate, spotProgress, lastPlayDate and createdDate, in that
    // order. The names hold quotes, a slash, dots and letters outside ASCII, as they are keys
    // inside the text and must come back unchanged.
    list.profiles.Add("하나 \"one\"", ProfileInfo{0, 3, 2, 1234, 5678});
    list.profiles.Add("two/..", ProfileInfo{4, 1, 0, 0, 0});
    list.lastPlayedProfile = "two/..";
    const std::string text = GameSave::ToJsonText(list);
    EXPECT_EQ(KeysOf(Json::parse(text)), (std::vector<std::string>{"profiles", "lastPlayedProfile"}));
    EXPECT_EQ(KeysOf(Json::parse(text)["profiles"]["valueData"][0]),
              (std::vector<std::string>{"createdOrder", "playDate", "spotProgress", "lastPlayDate", "createdDate"}));
    UserProfile back = ReadBack<UserProfile>(text);
    ASSERT_EQ(back.profiles.Count(), 2u);
    EXPECT_EQ(back.profiles.Find("하나 \"one\"")->createdDate, 5678);
    EXPECT_EQ(back.profiles.Find("two/..")->createdOrder, 4);
    EXPECT_EQ(back.lastPlayedProfile, "two/..");
    EXPECT_EQ(GameSave::ToJsonText(back), text);

    // 4000000000 is above 2147483647, the largest 32-bit signed value, so it would come back wrong
    // if it passed through a signed int on the way.
    Save::SaveUInt big = 4000000000u;
    EXPECT_EQ(GameSave::ToJsonText(big), R"({"v":4000000000})");
    EXPECT_EQ(ReadBack<Save::SaveUInt>(R"({"v":4000000000})").Value(), 4000000000u);
    EXPECT_EQ(ReadBack<Save::SaveInt>(R"({"v":-5})").Value(), -5);
    EXPECT_EQ(ReadBack<Save::SaveInt>("{}").Value(), 1); // a missing v keeps the new wrapper's 1
}

// A createdOrder other than 0 names the files even when a date is set too: order 3 gives
// GamePlay_3 in both of the first cases. With order 0 the date is used, and with both at 0 the
// name ends in 0. Changing this choice would leave existing saves under names that are no longer
// looked up.
TEST_F(SaveFormat, ProfileFileNamesUseTheOlderOrderFirst) {
    struct Case {
        std::int32_t createdOrder;
        std::int64_t createdDate;
        const char* play;
        const char* battle;
    } cases[] = {
        {3, 0, "GamePlay_3", "BattleSave_3"},
        {3, 134116992000000000LL, "GamePlay_3", "BattleSave_3"},
        {0, 134116992000000000LL, "GamePlay_134116992000000000", "BattleSave_134116992000000000"},
        {0, 0, "GamePlay_0", "BattleSave_0"},
    };
    for (const Case& c : cases) {
        ProfileInfo info;
        info.createdOrder = c.createdOrder;
        info.createdDate = c.createdDate;
        EXPECT_EQ(info.GetPlayDataFileName(), c.play);
        EXPECT_EQ(info.GetBattleDataFileName(), c.battle);
    }
}

TEST_F(SaveFormat, ReadingToleratesShortAndUnknownContent) {
    // Missing keys keep the constructor's values; unknown keys are ignored.
    UserPlayData d = ReadBack<UserPlayData>(R"({"cannonLevel":4,"somethingNew":[1,2],"inventory":{}})");
    d.OnLoad();
    EXPECT_EQ(d.GetBlockLevel(PuzzleBlockType::Attack2), 4);
    EXPECT_EQ(d.GetBlockLevel(PuzzleBlockType::Shield), 1);
    EXPECT_EQ(d.playDate.Value(), 1u);
    // An inventory object without itemSave reads as an empty inventory, not as an error.
    EXPECT_EQ(d.inventory.ItemCount(), 0);

    // Keys and values are paired by position. With keys 1, 100, 200 and values 5, 6 the id 200 has
    // no partner and is dropped; with keys 100, 1, 100 and values 5, 6, 7 the second 100 replaces
    // 5 by 7. Without a key list there are no pairs at all.
    struct Case {
        const char* itemSave;
        std::vector<std::pair<int, int>> items;
    } cases[] = {
        {R"({"keyData":[1,100,200],"valueData":[5,6]})", {{1, 5}, {100, 6}}},      // shorter list wins
        {R"({"keyData":[1,100],"valueData":[5,6,7]})", {{1, 5}, {100, 6}}},
        {R"({"keyData":[100,1,100],"valueData":[5,6,7]})", {{1, 6}, {100, 7}}},   // later value wins
        {R"({"valueData":[5]})", {}},
    };
    for (const Case& c : cases) {
        Inventory inv = ReadBack<Inventory>(std::string(R"({"itemSave":)") + c.itemSave + "}");
        std::vector<std::pair<int, int>> items;
        // The expected pairs are in ascending id order, which is also the order the items are
        // walked in here.
        for (const auto& [id, count] : inv.items) items.emplace_back(id, count);
        EXPECT_EQ(items, c.items) << c.itemSave;
    }

    // Every slot index stays valid however many slots the record held.
    for (const char* slots : {R"([])", R"([{"id":7,"value1":1}])",
                              R"([{"id":1},{"id":2},{"id":3},{"id":4}])"}) {
        // An empty list is filled up to three slots and a list of four is cut to three, so code
        // that indexes a slot needs no check of its own.
        Mission::Mission m = ReadBack<Mission::Mission>(std::string(R"({"_progressSave":)") + slots + "}");
        EXPECT_EQ(m.progress.size(), 3u) << slots;
    }
}

// The faults lie at different depths: broken JSON, a list in place of the record, a value of the
// wrong type inside a nested store, and -1 where the number is unsigned. One bad field refuses the
// whole record instead of quietly giving a default for that field.
TEST_F(SaveFormat, DamagedTextIsAParseErrorNotADefault) {
    for (const char* text : {"{", "[]", "nonsense", R"({"playDate":5})", R"({"inventory":{"itemSave":{"keyData":"x"}}})",
                             R"({"cannonLevel":"four"})", R"({"playDate":{"v":-1}})", R"({"mission":{"_progressSave":[1]}})"}) {
        std::string error;
        EXPECT_FALSE(GameSave::LoadFromJson<UserPlayData>(std::string(text), error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Empty text and no text at all mean that nothing has been saved yet, so both give a new
    // record and not an error.
    EXPECT_TRUE(GameSave::LoadFromJson<UserPlayData>(std::string(), error).has_value());
    EXPECT_TRUE(GameSave::LoadFromJson<UserPlayData>(std::nullopt, error).has_value());
}

TEST_F(SaveFormat, InventoryCountsAndEvents) {
    Inventory inv;
    std::vector<std::pair<int, int>> changes;
    std::vector<int> stone;
    inv.OnItemCountChangeCallback.Subscribe([&](int id, int count) { changes.emplace_back(id, count); });
    // The returned listener is the handle needed to remove this delegate again further down.
    auto listener = inv.AddSpecificItemChangeDelegate(100, [&](int count) { stone.push_back(count); });
    inv.IncreaseItem(100, 600, true);
    // Taking the last 600 removes the item altogether, yet both kinds of listener are still told
    // the new count of 0.
    inv.DecreaseItem(100, 600);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{100, 600}, {100, 0}}));
    EXPECT_EQ(stone, (std::vector<int>{600, 0}));
    EXPECT_EQ(inv[100], 0);
    EXPECT_EQ(inv.ItemCount(), 0);
    inv.DecreaseItem(100, 1); // absent: nothing, no event
    inv.SetCount(5, 10);      // absent: stays absent
    EXPECT_EQ(inv.ItemCount(), 0);
    // Still the two events from above: the calls on absent items changed nothing and told nobody.
    EXPECT_EQ(changes.size(), 2u);
    inv.RemoveSpecificItemChangeDelegate(100, listener);
    // Removing the last listener for item 100 leaves no empty entry behind for that id.
    EXPECT_TRUE(inv.OnSpecificItemCountChangeCallback.empty());

    // The rule is static and so shared by all inventories. It is cleared right after use, or it
    // would go on applying in the tests that run later.
    Inventory::isSlotItem = [](int id) { return id == 5000; };
    inv.IncreaseItem(5000, 1, true);
    Inventory::isSlotItem = nullptr;
    // An id the rule claims as a slot item is not counted by the inventory, and no event is sent
    // for it.
    EXPECT_EQ(inv.ItemCount(), 0);
    EXPECT_EQ(changes.size(), 2u);
}

// Spots are counted from 0. Progress 6 lies beyond the last spot, so play stays on spot 5; up to 3
// the checked values are simply the progress itself.
TEST_F(SaveFormat, PlaySpotAfterTheEndingStaysOnTheLastSpot) {
    struct Case {
        int progress, playSpot;
    } cases[] = {{0, 0}, {3, 3}, {6, 5}};
    for (const Case& c : cases) {
        UserPlayData d;
        d.spotProgress = c.progress;
        EXPECT_EQ(d.PlaySpot(), c.playSpot) << c.progress;
    }
}

namespace {
// A store derived from the inventory (as the expedition's loot is) lists its base's field too.
struct LootInventory : Inventory {
    int rareItemID = -1;
    // This list takes the place of the base's and does not add to it: without itemSave here the
    // items would be missing from the text. The order of the Add calls is the order of the stored
    // keys.
    static const Engine::FieldList<LootInventory>& Fields() {
        static const auto list = Engine::FieldList<LootInventory>()
                                     .Add("itemSave", &LootInventory::itemSave)
                                     .Add("rareItemID", &LootInventory::rareItemID);
        return list;
    }
};
} // namespace

TEST_F(SaveFormat, ADerivedRecordRunsItsBaseSteps) {
    LootInventory loot;
    loot.IncreaseItem(300, 2, true);
    loot.rareItemID = 1000;
    // The items went in through IncreaseItem and no step is called by hand, so they reach itemSave
    // only if writing runs the base's own before-writing step.
    const std::string text = GameSave::ToJsonText(loot);
    EXPECT_EQ(text, R"({"itemSave":{"keyData":[300],"valueData":[2]},"rareItemID":1000})");
    LootInventory back = ReadBack<LootInventory>(text);
    // Likewise, the count is found only if reading ran the base's after-reading step on the
    // derived record.
    EXPECT_EQ(back[300], 2);
    EXPECT_EQ(back.rareItemID, 1000);
}

// The stored text is written straight from the fields; it must be byte for byte what the records'
// JSON dumps to (the stored form every earlier save has), for every kind of record kept.
TEST_F(SaveFormat, StoredTextIsTheDumpOfTheRecordsJson) {
    // Builds the expected text the long way, through a whole Json value, to compare with the
    // direct writers.
    auto dumpOf = [](auto& record) {
        Json json = Engine::SaveRecordToJson(record);
        using T = std::remove_reference_t<decltype(record)>;
        // The version is stamped only on record types that declare one. The check is made at
        // compile time, so types without FormatVersion still build.
        if constexpr (Save::HasRecordFormat<T>) json = Save::RecordFormat::Stamp(std::move(json), T::FormatVersion);
        // Compact output without escaping letters outside ASCII. Bytes that are not valid UTF-8
        // are replaced, where the default handling would throw.
        return json.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    UserPlayData filled = FilledPlayData();
    // JSON has no infinity, and the dump writes null for it; the direct writer must do the same.
    filled.monsterBook.GetOrCreateRecord(5).minSize = std::numeric_limits<float>::infinity();
    UserPlayData fresh;
    UserProfile list;
    // The byte \xff at the end of the name is not valid UTF-8, so this entry goes through the
    // replacing of bad bytes.
    list.profiles.Add("하나 \"one\"\xff", ProfileInfo{0, 3, 2, 1234, 5678});
    list.lastPlayedProfile = "하나";
    UserProfile none;
    // The same filled data without the infinite size, used for the checked save, whose comparison
    // leaves out the record holding infinity.
    UserPlayData readable = FilledPlayData();
    for (UserPlayData* d : {&filled, &fresh, &readable}) EXPECT_EQ(GameSave::ToStoredText(*d), dumpOf(*d));
    // The checked save writes the same text through its own field by field writer.
    for (UserPlayData* d : {&fresh, &readable}) EXPECT_EQ(GameSave::CheckedStoredText(*d).value_or("refused"), dumpOf(*d));
    for (UserProfile* p : {&list, &none}) EXPECT_EQ(GameSave::ToStoredText(*p), dumpOf(*p));
    // A record kept inside another can be written by itself too. The plain dump is enough here, as
    // the monster book's values are numbers and hold no text that could be invalid.
    EXPECT_EQ(GameSave::ToJsonText(filled.monsterBook), Engine::SaveRecordToJson(filled.monsterBook).dump());
}
