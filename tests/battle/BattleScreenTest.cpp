// The fight's screen: entering an expedition opens the board, the HUD and the stage over the scene
// it was entered from; leaving closes them and brings that scene back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BattleExpeditionInfo.h"
#include "battle/BattleHudUI.h"
#include "battle/BattlePauseUI.h"
#include "battle/BattleTutorials.h"
#include "battle/EnemyBase.h"
#include "battle/GuanacoSystem.h"
#include "battle/StateCondition.h"
#include "battle/KeyHelpUI.h"
#include "battle/BattleScreen.h"
#include "battle/BattleStage.h"
#include "battle/FriendAvatar.h"
#include "battle/PlayerManager.h"
#include "puzzle/CurseBlock.h"
#include "puzzle/CurseBlockManager.h"
#include "puzzle/PuzzleBoard.h"
#include "data/DataManager.h"
#include "data/RoomTypeUtil.h"
#include "data/SpotListData.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/TextFormat.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/World.h"
#include "framework/localization/KorvaneLocalization.h"
#include "framework/scene/BaseScene.h"
#include "framework/ui/MenuFocus.h"
#include "framework/ui/UIManager.h"
#include "harness/FrameworkFixture.h"
#include "puzzle/PuzzleUI.h"
#include "framework/ui/UIProbe.h"
#include "save/OptionSettings.h"

namespace {

class BattleScreenTest : public FrameworkFixture {
protected:
    // A fight entered from the village, its screen open; `play` runs it into its first room.
    Korvane::BattleController* EnterFight(bool play) {
        Engine::Preferences::SetBackend(nullptr);
        Nuvio::KorvaneLocalization::CreateInstance();
        Nuvio::UIManager::Load();
        Engine::World::Instance().Create<Nuvio::BaseScene>("Village");
        auto* battle = Korvane::BattleController::CreateInstance();
        Korvane::BattleScreen::Install(*battle);
        const Korvane::SpotData* spot = Korvane::DataManager::CreateInstance()->GetSpotListData()->GetSpotData(1);
        if (!spot) return nullptr;
        battle->EnterBattle(std::make_shared<Korvane::BattleInfo>(*spot, Korvane::RoomTypeRewardList{}), nullptr, 3);
        if (play) {
            battle->StartRoom(Korvane::RoomType::Battle);
            for (int i = 0; i < 120; ++i) Frame();
        }
        return battle;
    }
    static Korvane::BattlePauseUI* PauseWindow() {
        auto* pause = Nuvio::UIManager::Instance->GetUI<Korvane::BattlePauseUI>();
        return pause && pause->ActiveInHierarchy() ? pause : nullptr;
    }
    void LoseFocus() {
        Engine::Input::Instance().PushFocusLost();
        Frame();
    }
};

TEST_F(BattleScreenTest, EnteringCoversTheVillageWithTheFightAndLeavingBringsItBack) {
    Nuvio::KorvaneLocalization::CreateInstance();
    Nuvio::UIManager::Load();
    auto* village = Engine::World::Instance().Create<Nuvio::BaseScene>("Village");
    auto* battle = Korvane::BattleController::CreateInstance();
    Korvane::BattleScreen::Install(*battle);
    const Korvane::SpotData* spot = Korvane::DataManager::CreateInstance()->GetSpotListData()->GetSpotData(1);
    ASSERT_NE(spot, nullptr);
    battle->EnterBattle(std::make_shared<Korvane::BattleInfo>(*spot, Korvane::RoomTypeRewardList{}), nullptr, 3);
    ASSERT_NE(battle->board, nullptr);
    EXPECT_FALSE(village->ActiveSelf());
    EXPECT_NE(Nuvio::UIManager::Instance->GetUI<Korvane::PuzzleUI>(), nullptr);
    EXPECT_NE(Nuvio::UIManager::Instance->GetUI<Korvane::BattleHudUI>(), nullptr);
    battle->StartRoom(Korvane::RoomType::Battle);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(battle->CurBattleState, Korvane::BattleState::PlayRoom);
    battle->LeaveBattle();
    Frame();
    EXPECT_TRUE(village->ActiveSelf());
    EXPECT_EQ(battle->board, nullptr);
    EXPECT_EQ(Nuvio::UIManager::Instance->GetUI<Korvane::BattleHudUI>(), nullptr);
}

// Leaving the window (focus elsewhere, minimised) during a room is the pause button pressed: the
// pause window opens and the fight stops. The option turns it off; between rooms nothing pauses.
TEST_F(BattleScreenTest, LosingFocusDuringARoomOpensThePauseWindowUnlessTurnedOff) {
    struct Case {
        const char* name;
        bool play;
        bool optionOn;
        bool pauses;
    } cases[] = {
        {"in a room", true, true, true},
        {"option off", true, false, false},
        {"before the first room", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* battle = EnterFight(c.play);
        ASSERT_NE(battle, nullptr);
        Korvane::Save::OptionSettings::SaveFocusPause(c.optionOn);
        EXPECT_EQ(battle->CurBattleState == Korvane::BattleState::PlayRoom, c.play);
        LoseFocus();
        EXPECT_EQ(PauseWindow() != nullptr, c.pauses);
        EXPECT_EQ(battle->NowPause, c.pauses);
        if (c.pauses) {
            LoseFocus(); // a second absence keeps the one window
            PauseWindow()->Resume();
            for (int i = 0; i < 30; ++i) Frame();
            EXPECT_FALSE(battle->NowPause) << "resuming lets the fight go on";
        }
        battle->LeaveBattle();
        Frame();
        TearDown();
        SetUp();
    }
}

// Keys 1-5 are the HUD's slots: a held item goes off as a tap on its slot would, and not while
// the fight is paused.
TEST_F(BattleScreenTest, SlotKeysUseTheHeldItemOnlyWhileTheRoomRuns) {
    auto* battle = EnterFight(true);
    ASSERT_NE(battle, nullptr);
    auto& slot = battle->items.itemSlot.slots[1];
    slot.IsLock = false;
    slot.ItemType = Korvane::ItemBlockType::HP_Restore;
    battle->Pause(true);
    Engine::Input::Instance().PushKey(Engine::Key::Slot2);
    Frame();
    EXPECT_FALSE(slot.IsEmpty()) << "paused";
    battle->Pause(false);
    Engine::Input::Instance().PushKey(Engine::Key::Slot1); // an empty slot: nothing
    Engine::Input::Instance().PushKey(Engine::Key::Slot2);
    Frame();
    EXPECT_TRUE(slot.IsEmpty());
    Engine::Input::Instance().PushKey(Engine::Key::Down);
    Frame();
    EXPECT_EQ(Nuvio::UIManager::Instance->menuFocus->Focused(), nullptr) << "over the board the keys are the board's";
}

// F1 in a room shows the keys over the pause window: the fight stays stopped behind the list.
TEST_F(BattleScreenTest, TheHelpKeyPausesTheRoomAndShowsTheKeyList) {
    auto* battle = EnterFight(true);
    ASSERT_NE(battle, nullptr);
    Engine::Input::Instance().PushKey(Engine::Key::Help);
    Frame();
    auto* help = Nuvio::UIManager::Instance->GetUI<Korvane::KeyHelpUI>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->ActiveInHierarchy());
    EXPECT_NE(PauseWindow(), nullptr);
    EXPECT_TRUE(battle->NowPause);
    Engine::Input::Instance().PushKey(Engine::Key::Down);
    Frame();
    EXPECT_NE(Nuvio::UIManager::Instance->menuFocus->Focused(), nullptr) << "the list on top takes the menu keys";
}

// Each telegraph asks for the enemy-attack tutorial, also when its attack is one an earlier
// telegraph showed. The HUD used to keep the last attack's address after its telegraph was down,
// and a later attack at that address (the same one again, or a new enemy's built where a freed one
// had been) asked for nothing: whether the cancel tutorial opened, and so how long a campaign took,
// hung on the heap's layout.
TEST_F(BattleScreenTest, EveryTelegraphAsksForTheEnemyAttackTutorial) {
    auto* battle = EnterFight(false);
    ASSERT_NE(battle, nullptr);
    battle->StartRoom(Korvane::RoomType::Battle);
    Korvane::EnemyBase* enemy = battle->enemyInfo.EnemyAvatar;
    ASSERT_NE(enemy, nullptr);
    ASSERT_FALSE(enemy->attackStates.empty());
    // An enemy of one attack: each telegraph is that attack's, at the address of the last one.
    enemy->attackStates.resize(1);
    enemy->comboStates.clear();
    int asked = 0;
    Korvane::BattleTutorials::enemyAttackShown = [&asked](bool) { ++asked; };
    Engine::Widget* telegraph = Nuvio::UIProbe::Find("BattleHudUI", "Telegraph");
    ASSERT_NE(telegraph, nullptr);
    std::vector<const Korvane::StateCondition*> shown; // the attack of each telegraph, in order
    bool up = false;
    auto repeated = [&shown] {
        return shown.size() >= 2 && std::find(shown.begin(), shown.end() - 1, shown.back()) != shown.end() - 1;
    };
    for (int frame = 0; frame < 60 * 600 && !repeated(); ++frame) {
        if (auto& party = battle->expeditionInfo; party && party->CurHp < party->maxHp * 0.5f)
            party->SetCurHP(party->maxHp, false); // the party outlasts the enemy's attacks
        Frame();
        const bool now = telegraph->ActiveSelf();
        if (now && !up) shown.push_back(enemy->AttackInProgress());
        up = now;
    }
    ASSERT_TRUE(repeated()) << "the attack telegraphed twice within ten minutes; telegraphs seen: " << shown.size();
    EXPECT_EQ(battle->enemyInfo.EnemyAvatar, enemy) << "the same enemy throughout";
    EXPECT_EQ(asked, static_cast<int>(shown.size()));
    Korvane::BattleTutorials::Clear();
}

TEST_F(BattleScreenTest, FocusLossAfterLeavingTheFightOpensNothing) {
    auto* battle = EnterFight(true);
    ASSERT_NE(battle, nullptr);
    battle->LeaveBattle();
    Frame();
    LoseFocus();
    EXPECT_EQ(PauseWindow(), nullptr);
}

} // namespace

// The HUD builds its telegraph texts again only when what they show changes (a frame of a fight
// used to format them all anew). A change of the damage, of the blocks still to match or of the
// language must still reach the screen on the next frame.
TEST_F(BattleScreenTest, TheTelegraphShowsEachChangeOfItsDamageObjectiveAndLanguage) {
    auto* battle = EnterFight(false);
    ASSERT_NE(battle, nullptr);
    battle->StartRoom(Korvane::RoomType::Battle);
    Korvane::EnemyBase* enemy = battle->enemyInfo.EnemyAvatar;
    ASSERT_NE(enemy, nullptr);
    for (auto& attack : enemy->attackStates) attack->isCancelable = true;
    Korvane::BattleTutorials::enemyAttackShown = [](bool) {};
    Engine::Widget* telegraph = Nuvio::UIProbe::Find("BattleHudUI", "Telegraph");
    auto* damage = dynamic_cast<Engine::Text*>(Nuvio::UIProbe::Find("BattleHudUI", "attackDamage"));
    auto* cancel = dynamic_cast<Engine::Text*>(Nuvio::UIProbe::Find("BattleHudUI", "cancelText"));
    ASSERT_TRUE(telegraph && damage && cancel);
    for (int frame = 0; frame < 60 * 600 && !telegraph->ActiveSelf(); ++frame) {
        if (auto& party = battle->expeditionInfo; party && party->CurHp < party->maxHp * 0.5f)
            party->SetCurHP(party->maxHp, false);
        Frame();
    }
    ASSERT_TRUE(telegraph->ActiveSelf()) << "no telegraph within ten minutes";
    // What the texts must read now, from the attack and the objective as they are.
    const auto showsCurrent = [&] {
        const float shown = enemy->AttackInProgress()->ShownDamage();
        if (shown >= 1.0f) {
            EXPECT_EQ(damage->GetText(), Engine::TextFormat::Of(Engine::Localization::Get("Battle/Damage"),
                                                                Engine::TextFormat::Of("{0:N0}", std::floor(shown))));
        }
        EXPECT_EQ(cancel->GetText(), Engine::TextFormat::Of(Engine::Localization::Get("Battle/Cancelable"),
                                                            Korvane::BattleHudUI::ObjectiveText()));
    };
    Korvane::GuanacoSystem* guanaco = Korvane::GuanacoSystem::Instance;
    ASSERT_NE(guanaco, nullptr);
    guanaco->StartAnythingBlock(Korvane::TargetBlockModuleType::AttackCancel, 9, nullptr);
    enemy->attackDamage = 12345.0f;
    Frame();
    ASSERT_TRUE(telegraph->ActiveSelf());
    showsCurrent();
    const std::string damageBefore = damage->GetText(), objectiveBefore = cancel->GetText();
    guanaco->UpdateBlockRemoveInfo(Korvane::TargetBlockModuleType::AttackCancel, Korvane::PuzzleBlockType::Attack1, 1);
    enemy->attackDamage = 23456.0f;
    Frame();
    EXPECT_NE(cancel->GetText(), objectiveBefore) << "one block fewer to match";
    if (enemy->AttackInProgress()->ShownDamage() >= 1.0f) {
        EXPECT_NE(damage->GetText(), damageBefore);
    }
    showsCurrent();
    const std::string firstLanguage = cancel->GetText();
    ASSERT_TRUE(Engine::Localization::SetLanguage(Engine::Localization::CurrentLanguage() == "English" ? "Korean" : "English"));
    Frame();
    EXPECT_NE(cancel->GetText(), firstLanguage) << "the objective in the other language";
    showsCurrent();
    Korvane::BattleTutorials::Clear();
}

// The stage aims the board's trails again only when something they follow moved. Each case moves
// one of those things between two frames; the next frame's targets must be the ones worked out
// from the fight as it is then.
TEST_F(BattleScreenTest, TheTrailsFollowEachMoveOfTheBoardAndTheParty) {
    auto* battle = EnterFight(true);
    ASSERT_NE(battle, nullptr);
    Korvane::PuzzleBoard* board = battle->board;
    Korvane::PlayerManager* party = Korvane::PlayerManager::Instance;
    ASSERT_TRUE(board && party && board->Parent());
    ASSERT_NE(party->Member(Korvane::PuzzleBlockType::Shield), nullptr);
    const auto aimed = [&] {
        for (int kind = 0; kind < 5; ++kind) {
            const auto type = static_cast<Korvane::PuzzleBlockType>(kind);
            const Korvane::FriendAvatar* member = party->Member(type);
            if (!member) continue;
            Engine::Vector2 point = Korvane::BattleStage::MemberPoint(*member) - Engine::Vector2{0.0f, 50.0f};
            if (type == Korvane::PuzzleBlockType::Shield && board->IsHackedBlock(type) && battle->enemyInfo.EnemyAvatar)
                point = {570.0f, Korvane::BattleStage::GroundY - 80.0f};
            const Engine::Vector2 expected = board->CanvasToBoard(point);
            EXPECT_FLOAT_EQ(board->trailTargets[static_cast<size_t>(kind)].x, expected.x) << "kind " << kind;
            EXPECT_FLOAT_EQ(board->trailTargets[static_cast<size_t>(kind)].y, expected.y) << "kind " << kind;
        }
    };
    struct Case {
        const char* what;
        std::function<void()> move;
    };
    const std::vector<Case> cases = {
        {"the board's window moves", [&] { board->Parent()->localPosition += Engine::Vector2{13.0f, -7.0f}; }},
        {"the window is scaled", [&] { board->Parent()->localScale = {0.9f, 0.8f}; }},
        {"the board moves in its window", [&] { board->localPosition += Engine::Vector2{-5.0f, 11.0f}; }},
        {"the board turns", [&] { board->localRotation = 3.0f; }},
        {"the block root moves", [&] { board->boardRoot->localPosition += Engine::Vector2{4.0f, 4.0f}; }},
        {"a member steps aside", [&] { party->Member(Korvane::PuzzleBlockType::Attack1)->position.x += 1.0f; }},
        {"a member goes to the back row", [&] { party->Member(Korvane::PuzzleBlockType::Grape)->depth = 1.0f; }},
        {"the shield is hacked",
         [&] {
             board->CurseManager()->Item(Korvane::PuzzleBoardCurseType::Hacking)->StartCurse(Korvane::PuzzleBlockType::Shield, 5);
             EXPECT_TRUE(board->IsHackedBlock(Korvane::PuzzleBlockType::Shield));
         }},
        {"something else aimed the trails", [&] { board->trailTargets = {}; }},
    };
    Frame();
    aimed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move();
        Frame();
        aimed();
    }
}

// The HUD draws its bars, figures, plates and item slots again only when what they show changed.
// Each case changes one thing it draws from (by less than a whole number where a figure is
// concerned, so a bar must not wait for its text); the next frame must show the fight as it is.
TEST_F(BattleScreenTest, TheHudShowsEachChangeOfWhatItDrawsFrom) {
    auto* battle = EnterFight(true);
    ASSERT_NE(battle, nullptr);
    Korvane::EnemyBase* enemy = battle->enemyInfo.EnemyAvatar;
    Korvane::BattleExpeditionInfo* party = battle->expeditionInfo.get();
    ASSERT_TRUE(enemy && party);
    const auto bar = [](const char* name) {
        return dynamic_cast<Engine::ProgressBar*>(Nuvio::UIProbe::Find("BattleHudUI", name));
    };
    Engine::ProgressBar *enemyHp = bar("enemyHp"), *enemyShield = bar("enemyShield"), *partyHp = bar("partyHp"),
                        *partyShield = bar("partyShield");
    auto* enemyHpText = dynamic_cast<Engine::Text*>(Nuvio::UIProbe::Find("BattleHudUI", "enemyHpText"));
    auto* partyHpText = dynamic_cast<Engine::Text*>(Nuvio::UIProbe::Find("BattleHudUI", "partyHpText"));
    Engine::Widget* earnedPlate = Nuvio::UIProbe::Find("BattleHudUI", "earnedPlate");
    Engine::Widget* slotView = Nuvio::UIProbe::Find("BattleHudUI", "ItemSlotView2");
    ASSERT_TRUE(enemyHp && enemyShield && partyHp && partyShield && enemyHpText && partyHpText && earnedPlate && slotView);
    Engine::SceneObject *slotIcon = slotView->FindChild("icon"), *slotLock = slotView->FindChild("lock");
    ASSERT_TRUE(slotIcon && slotLock);
    Korvane::ItemSlotButton& slot = battle->items.itemSlot.slots[1];
    const auto fraction = [](float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.0f, 1.0f) : 0.0f; };
    const auto showsTheFight = [&] {
        EXPECT_FLOAT_EQ(enemyHp->Value(), fraction(enemy->curHP, enemy->maxHP));
        EXPECT_FLOAT_EQ(enemyShield->Value(), fraction(enemy->curShield, enemy->maxShield));
        EXPECT_FLOAT_EQ(partyHp->Value(), fraction(party->CurHp, party->maxHp));
        EXPECT_FLOAT_EQ(partyShield->Value(), fraction(party->CurShield, party->MaxShield));
        const std::string hp = Engine::TextFormat::Of("{0:N0}", std::floor(std::max(enemy->curHP, 0.0f)));
        EXPECT_EQ(enemyHpText->GetText().substr(0, hp.size()), hp);
        const auto whole = [](float v) { return Engine::TextFormat::Of("{0:N0}", std::floor(std::max(v, 0.0f))); };
        EXPECT_EQ(partyHpText->GetText(), Engine::TextFormat::Of(Engine::Localization::Get("Battle/PartyHp"), whole(party->CurHp),
                                                                 whole(party->maxHp), whole(party->CurShield)));
        const auto& earned = battle->GetEarnedBlock();
        const bool anyEarned = std::any_of(earned.begin(), earned.end(), [](const auto& e) {
            return (e.first == Korvane::PuzzleBlockType::Pickax || e.first == Korvane::PuzzleBlockType::Grape) && e.second != 0;
        });
        EXPECT_EQ(earnedPlate->ActiveSelf(), anyEarned || Korvane::RoomTypeUtil::IsResourceCollectRoom(battle->CurrentRoomType));
        EXPECT_EQ(slotLock->ActiveSelf(), slot.IsLock);
        EXPECT_EQ(slotIcon->ActiveSelf(), !slot.IsLock && !slot.IsEmpty());
        const bool popping = slot.useAge >= 0.0f && slot.useAge < 0.33f;
        EXPECT_EQ(slotView->localScale.x != 1.0f, popping && slot.useAge > 0.0f);
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"the enemy loses a little HP", [&] { enemy->curHP -= 0.25f; }},
        {"the enemy's HP grows", [&] { enemy->maxHP *= 2.0f; }},
        {"the enemy raises a shield", [&] { enemy->curShield = enemy->maxShield = 40.0f; }},
        {"the enemy's shield wears a little", [&] { enemy->curShield -= 0.5f; }},
        {"the party loses a little HP", [&] { party->CurHp -= 0.25f; }},
        {"the party's shield grows", [&] { party->CurShield = party->MaxShield = 30.0f; }},
        {"the party's shield limit grows", [&] { party->MaxShield = 60.0f; }},
        {"the language changes (the figures stay)",
         [&] {
             ASSERT_TRUE(Engine::Localization::SetLanguage(Engine::Localization::CurrentLanguage() == "English" ? "Korean"
                                                                                                             : "English"));
         }},
        {"ore is earned", [&] { battle->EarnedBlock(Korvane::PuzzleBlockType::Pickax, 3); }},
        {"the earnings are cleared", [&] { battle->ClearEarnedBlock(); }},
        {"the HUD is away on the map and back",
         [&] {
             battle->CurBattleState = Korvane::BattleState::Map;
             Frame();
             battle->CurBattleState = Korvane::BattleState::PlayRoom;
         }},
        {"the slot opens", [&] { slot.IsLock = false; }},
        {"an item comes into the slot", [&] { slot.ItemType = Korvane::ItemBlockType::Fire; }},
        {"the item is used", [&] { slot.useAge = 0.1f; }},
        {"the slot is locked again", [&] { slot.IsLock = true; }},
    };
    Frame();
    showsTheFight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        Frame();
        showsTheFight();
    }
}
