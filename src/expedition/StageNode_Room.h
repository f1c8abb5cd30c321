// A node that is a room: the kind the designer set and the kind this expedition plays there
// (a `Random` node is resolved to a concrete kind once, when the map is built).
#pragma once
#include "engine/Renderer.h"
#include "data/RoomType.h"
#include "expedition/StageNode_Base.h"

namespace Engine {
class Random;
}

namespace Korvane {

class StageNode_Room : public StageNode_Base {
public:
    RoomType roomType = RoomType::Battle;

    bool IsRoom() const override { return true; }
    // Starts a room of the resolved kind through the battle controller (the next room number).
    void EnterNode() override;

    void SetRoomType(RoomType type);
    // Resolves the kind for this run from `random`: `Random` draws 0..8 until it is not `Boss`.
    RoomType GetSpotRoomType(Engine::Random& random);
    // The kind already resolved (or kept from the expedition's record).
    RoomType SpotRoomType() const { return _spotRoomType; }
    void SetSpotRoomType(RoomType type) { _spotRoomType = type; }
    Engine::Color GetCustomeTint() const { return _colorTint; }
    virtual void OnRoomTypeChanged();

    // The concrete kind a `Random` node becomes for one draw sequence.
    static RoomType DrawRandomRoomType(Engine::Random& random);

private:
    Engine::Color _colorTint{255, 255, 255, 255};
    RoomType _spotRoomType = RoomType::Battle;
};

} // namespace Korvane
