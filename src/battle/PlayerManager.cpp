/*
 * Owns the five party avatars and arranges them for each room. LoadParty must run before
 * ShowExpedition, which sets who rests and sorts the members into a front and a rear row. The hit,
 * death, rebirth and pause calls are passed on to the avatars, while Update steps them and runs
 * the clock of the idle speech line.
 */
#include "battle/PlayerManager.h"

#include <algorithm>

#include "data/DescriptionExpeditionData.h"
#include "data/RoomTypeUtil.h"
#include "engine/Time.h"
#include "puzzle/PuzzleBoardHost.h"

namespace Korvane {

PlayerManager::PlayerManager() : Nuvio::StaticInstance<PlayerManager>("PlayerManager") {}

void PlayerManager::LoadParty() {
    _expeditionMembers.clear();
    // The order of these entries matters: in a chest room ShowExpedition hands out places in this
    // order.
    _expeditionMembers.push_back(std::make_unique<FriendAvatar>(PuzzleBlockType::Shield, "Character/Expedition/Hero", Engine::Vector2{0, 0}));
    _expeditionMembers.push_back(std::make_unique<FriendAvatar>(PuzzleBlockType::Attack1, "Character/Expedition/Boomerang", Engine::Vector2{-1, 0}));
    _expeditionMembers.push_back(std::make_unique<FriendAvatar>(PuzzleBlockType::Attack2, "Character/Expedition/Cannon", Engine::Vector2{-1.85f, 0}));
    _expeditionMembers.push_back(std::make_unique<FriendAvatar>(PuzzleBlockType::Pickax, "Character/Expedition/Miner", Engine::Vector2{-2.85f, 0}));
    _expeditionMembers.push_back(std::make_unique<FriendAvatar>(PuzzleBlockType::Grape, "Character/Expedition/Farmer", Engine::Vector2{-3.25f, 0}));
    FrontPositions.reserve(5);
    RearPositions.reserve(5);
    IsLoadingCompleted = true;
}

FriendAvatar* PlayerManager::Member(PuzzleBlockType type) const {
    for (const auto& member : _expeditionMembers)
        if (member->blockType == type) return member.get();
    return nullptr;
}

// Accepts null because Member returns it for a kind the party lacks. The rows store plain
// pointers; _expeditionMembers keeps the ownership.
void PlayerManager::Place(FriendAvatar* member, float x, float z, bool front) {
    if (!member) return;
    member->position = {x, 0.0f};
    member->depth = z;
    (front ? FrontPositions : RearPositions).push_back(member);
}

void PlayerManager::ShowExpedition(bool show, RoomType roomType, const std::vector<PuzzleBlockType>& chestTargets) {
    for (auto& member : _expeditionMembers) member->visible = show;
    // Hiding stops here, so positions, rest states and both rows stay as the last shown room left
    // them.
    if (!show) return;
    FrontPositions.clear();
    RearPositions.clear();
    if (roomType == RoomType::Chest) {
        // Targets line up leftwards from 0, the others rightwards from -2.99. With Attack1 and
        // Pickax as targets, these stand at 0 and -1.5, while Shield, Attack2 and Grape rest at
        // -2.99, -1.49 and 0.01.
        float frontX = 0.0f, rearX = -2.99f;
        for (auto& member : _expeditionMembers) {
            const bool target = std::find(chestTargets.begin(), chestTargets.end(), member->blockType) != chestTargets.end();
            member->SetRest(!target);
            if (target) {
                Place(member.get(), frontX, 0.0f, true);
                frontX -= 1.5f;
            } else {
                Place(member.get(), rearX, 8.22f, false);
                rearX += 1.5f;
            }
        }
        return;
    }
    // Only the gatherer of the room's resource works in front; the other four rest in the rear row
    // at fixed places.
    if (roomType == RoomType::Ore || roomType == RoomType::Food) {
        const PuzzleBlockType gatherer = roomType == RoomType::Ore ? PuzzleBlockType::Pickax : PuzzleBlockType::Grape;
        const PuzzleBlockType other = roomType == RoomType::Ore ? PuzzleBlockType::Grape : PuzzleBlockType::Pickax;
        for (auto& member : _expeditionMembers) member->SetRest(member->blockType != gatherer);
        Place(Member(gatherer), 0.0f, 0.0f, true);
        Place(Member(other), -2.99f, 8.22f, false);
        Place(Member(PuzzleBlockType::Attack2), -1.49f, 8.22f, false);
        Place(Member(PuzzleBlockType::Attack1), 0.0f, 8.22f, false);
        Place(Member(PuzzleBlockType::Shield), 1.51f, 8.22f, false);
        return;
    }
    // The remaining room types use the whole party, so a rest set by an earlier chest or gathering
    // room has to be lifted.
    for (auto& member : _expeditionMembers) member->SetRest(false);
    Place(Member(PuzzleBlockType::Shield), 0.0f, 0.0f, true);
    Place(Member(PuzzleBlockType::Attack1), -1.5f, 0.0f, true);
    Place(Member(PuzzleBlockType::Attack2), -3.0f, 0.0f, true);
    Place(Member(PuzzleBlockType::Pickax), -1.5f, 5.0f, false);
    Place(Member(PuzzleBlockType::Grape), -3.0f, 5.0f, false);
}

// Skips the member of the given kind; a kind that no member has, such as All, leaves nobody out.
void PlayerManager::PlayExpeditionHit(PuzzleBlockType ignore) {
    for (auto& member : _expeditionMembers)
        if (member->blockType != ignore) member->PlayHit();
}

void PlayerManager::PlayExpeditionDeath() {
    for (auto& member : _expeditionMembers) member->PlayDeath();
}

void PlayerManager::RebirthExpedition() {
    for (auto& member : _expeditionMembers) member->Rebirth();
}

void PlayerManager::StopExpeditionAnimation(bool pause) {
    for (auto& member : _expeditionMembers) member->StopAnimation(pause);
}

// One clock serves both phases: it counts up to SpeechWait while no line shows, then up to
// SpeechShow while one does, and starts from 0 at each change. Leaving play or a combat room hides
// the line and restarts the wait.
void PlayerManager::StepSpeech(float dt) {
    const PuzzleBoardHost* host = PuzzleBoardHost::Current();
    const bool talking = host && host->CurBattleState == BattleState::PlayRoom && RoomTypeUtil::IsCombatRoom(host->CurrentRoomType);
    if (!talking) {
        speechVisible = false;
        _speechClock = 0.0f;
        return;
    }
    // A pause returns before the clock moves and resets nothing, so a shown line stays up and its
    // remaining time is kept.
    if (host->NowPause) return;
    _speechClock += dt;
    if (!speechVisible && _speechClock >= SpeechWait) {
        if (!DescriptionExpeditionData::LoadedData) DescriptionExpeditionData::Load();
        const ExpeditionDescription* line = DescriptionExpeditionData::LoadedData
                                                ? DescriptionExpeditionData::LoadedData->GetExpeditionDescription(ExpeditionDescriptionType::Idle)
                                                : nullptr;
        // Reset before the null check, so when no line is found the next try comes after another
        // full wait instead of on the next frame.
        _speechClock = 0.0f;
        if (!line) return;
        speaker = line->talker;
        speechLine = line;
        speechVisible = true;
    } else if (speechVisible && _speechClock >= SpeechShow) {
        // Only the flag is cleared; speaker and speechLine keep the last line, so speechVisible
        // decides whether they count.
        speechVisible = false;
        _speechClock = 0.0f;
    }
}

// Avatars are stepped in every state; the room and pause tests in StepSpeech apply to the speech
// line alone.
void PlayerManager::Update() {
    for (auto& member : _expeditionMembers) member->Step(Engine::Time::deltaTime);
    StepSpeech(Engine::Time::deltaTime);
}

} // namespace Korvane
