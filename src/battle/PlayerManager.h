// The party's five members: made once per expedition, placed for each room kind (who stands in
// front, who rests), and the party-wide animations the battle asks for (hit, death, rebirth, stop).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/FriendAvatar.h"
#include "data/ExpeditionDescription.h"
#include "data/RoomType.h"
#include "framework/StaticInstance.h"

namespace Korvane {

class PlayerManager : public Nuvio::StaticInstance<PlayerManager> {
public:
    PlayerManager();

    bool IsLoadingCompleted = false;
    std::vector<FriendAvatar*> FrontPositions;
    std::vector<FriendAvatar*> RearPositions;

    // Makes the five members in their order (Shield, Attack1, Attack2, Pickax, Grape).
    void LoadParty();
    FriendAvatar* Member(PuzzleBlockType type) const;
    const std::vector<std::unique_ptr<FriendAvatar>>& Members() const { return _expeditionMembers; }

    // Shows or hides the party; showing places it for the room (chestTargets: the Chest objective's kinds).
    void ShowExpedition(bool show, RoomType roomType = RoomType::Battle,
                        const std::vector<PuzzleBlockType>& chestTargets = {});
    void PlayExpeditionHit(PuzzleBlockType ignore);
    void PlayExpeditionDeath();
    void RebirthExpedition();
    void StopExpeditionAnimation(bool pause);

    // The party's speech bubble in a combat room: every 5 s of play a member says an idle line
    // for 3 s (waits do not run while paused); it stops and hides when play stops.
    static constexpr float SpeechWait = 5.0f;
    static constexpr float SpeechShow = 3.0f;
    bool speechVisible = false;
    PuzzleBlockType speaker = PuzzleBlockType::Shield;
    // The line being said (the table's row; its text is looked up by the view that draws it).
    const ExpeditionDescription* speechLine = nullptr;

    void Update() override;

private:
    void Place(FriendAvatar* member, float x, float z, bool front);

    void StepSpeech(float dt);

    std::vector<std::unique_ptr<FriendAvatar>> _expeditionMembers;
    float _speechClock = 0.0f;
};

} // namespace Korvane
