/*
 * Turns a graph node into a spot that can be drawn and chosen. Init must run before AddNextSpot,
 * since it empties the links. Clearing a spot changes the states of its successors along those
 * links, while a tap only asks the map, whose SpotStart decides.
 */
#include "expedition/AreaSpot.h"

#include <algorithm>

#include "expedition/AreaMap.h"
#include "expedition/StageNode_Room.h"

namespace Korvane {

void AreaSpot::Init(StageNode_Base* node, AreaMap* areaMap) {
    _node = node;
    _areaUI = areaMap;
    _icon = -1;
    _scale = 1.0f;
    if (auto* room = dynamic_cast<StageNode_Room*>(node)) {
        const RoomType kind = room->SpotRoomType();
        _icon = static_cast<int>(kind);
        if (kind == RoomType::Boss) _scale = 2.0f;
    }
    _nextSpots.clear();
    _connectedLine.clear();
    InitPosition();
    SetState(SpotState::Normal);
}

void AreaSpot::InitPosition() {
    if (!_node) return;
    // The y axis is flipped before the offset: with scale 1 and offset 100, a node at (30, 40)
    // lands at (30, 60).
    _position = {_node->position.x * _nodeScale, -_node->position.y * _nodeScale + _nodeDefaultY};
}

void AreaSpot::AddNextSpot(AreaSpot* spot, SpotLine* line) {
    // The two lists grow together, so line i leads to next spot i.
    _nextSpots.push_back(spot);
    _connectedLine.push_back(line);
}

void AreaSpot::SetLastClearedSpot() {
    SetState(SpotState::Cleared);
    for (AreaSpot* next : _nextSpots) next->SetState(SpotState::Seletable);
}

void AreaSpot::SetNextSpotNomalize() {
    for (AreaSpot* next : _nextSpots) next->SetState(SpotState::Normal);
}

bool AreaSpot::OnSelectSpot() { return _areaUI && _areaUI->SpotStart(*this); }

void AreaSpot::StartRoom() {
    if (_node) _node->EnterNode();
}

bool AreaSpot::IsNext(const AreaSpot* spot) const {
    return std::find(_nextSpots.begin(), _nextSpots.end(), spot) != _nextSpots.end();
}

} // namespace Korvane
