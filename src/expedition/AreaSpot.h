// One node on the area map: its node, the state it shows, its successors (in connection order)
// and the lines to them. A plain object; the area window draws it.
#pragma once
#include <vector>

#include "data/RoomType.h"
#include "engine/EnumNames.h"
#include "engine/Vector2.h"
#include "expedition/StageNode_Base.h"

namespace Korvane {

class AreaMap;
class SpotLine;

class AreaSpot {
public:
    enum class SpotState : int { Normal = 0, Cleared = 1, Seletable = 2 };

    static inline float _nodeScale = 1.0f;
    static inline float _nodeDefaultY = 100.0f;

    // The node's kind must be resolved before (the map keeps resolved kinds with the expedition).
    void Init(StageNode_Base* node, AreaMap* areaMap);
    void InitPosition();
    void SetState(SpotState state) { _state = state; }
    void AddNextSpot(AreaSpot* spot, SpotLine* line);
    // This spot becomes Cleared and its successors Seletable.
    void SetLastClearedSpot();
    // Its successors become Normal (this spot is unchanged).
    void SetNextSpotNomalize();
    // The tap on the spot: asks the map to enter it. False when the map refuses.
    bool OnSelectSpot();
    void StartRoom();

    StageNode_Base* Node() const { return _node; }
    int NodeId() const { return _node ? _node->nodeId : -1; }
    SpotState State() const { return _state; }
    const std::vector<AreaSpot*>& NextSpots() const { return _nextSpots; }
    const std::vector<SpotLine*>& ConnectedLines() const { return _connectedLine; }
    bool IsNext(const AreaSpot* spot) const;
    // The kind shown (the resolved one); -1 for the start spot, whose state display is hidden.
    int Icon() const { return _icon; }
    bool IsStart() const { return _node && _node->IsStart(); }
    Engine::Vector2 Position() const { return _position; }
    // A Boss spot is drawn at twice the normal scale.
    float Scale() const { return _scale; }

private:
    StageNode_Base* _node = nullptr;
    AreaMap* _areaUI = nullptr;
    std::vector<AreaSpot*> _nextSpots;
    std::vector<SpotLine*> _connectedLine;
    SpotState _state = SpotState::Normal;
    Engine::Vector2 _position;
    float _scale = 1.0f;
    int _icon = -1;
};

} // namespace Korvane

KORVANE_ENUM_NAMES(Korvane::AreaSpot::SpotState, {"Normal", Korvane::AreaSpot::SpotState::Normal},
                   {"Cleared", Korvane::AreaSpot::SpotState::Cleared},
                   {"Seletable", Korvane::AreaSpot::SpotState::Seletable})
