#include "expedition/StageNode_Room.h"

#include "battle/BattleController.h"
#include "engine/Random.h"

namespace Korvane {

void StageNode_Room::EnterNode() {
    // The battle takes the next room number and that number's room row.
    if (auto* battle = BattleController::Instance) battle->StartRoom(_spotRoomType);
}

void StageNode_Room::SetRoomType(RoomType type) {
    roomType = type;
    OnRoomTypeChanged();
}

RoomType StageNode_Room::DrawRandomRoomType(Engine::Random& random) {
    int drawn = random.Range(0, 9);
    while (drawn == static_cast<int>(RoomType::Boss)) drawn = random.Range(0, 9);
    return static_cast<RoomType>(drawn);
}

RoomType StageNode_Room::GetSpotRoomType(Engine::Random& random) {
    _spotRoomType = roomType == RoomType::Random ? DrawRandomRoomType(random) : roomType;
    return _spotRoomType;
}

void StageNode_Room::OnRoomTypeChanged() {
    // The editor tint follows the kind so a designer sees bosses and randoms at a glance.
    static constexpr Engine::Color tints[] = {
        {200, 80, 70, 255},  {120, 110, 200, 255}, {230, 190, 60, 255}, {150, 150, 160, 255}, {110, 180, 80, 255},
        {150, 30, 40, 255},  {210, 110, 40, 255},  {60, 160, 170, 255}, {240, 140, 50, 255}, {190, 190, 190, 255},
    };
    const int index = static_cast<int>(roomType);
    _colorTint = index >= 0 && index < 10 ? tints[index] : Engine::Color{255, 255, 255, 255};
}

} // namespace Korvane
