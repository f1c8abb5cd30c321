/*
 * Plays through an area without any window, to show which rooms a seed leads to. Walk builds an
 * AreaMap over local play data, then repeatedly picks a selectable spot, starts it, notes the step
 * and ends the room, until no successor is left or a start is refused. ToString turns the result
 * into text.
 */
#include "expedition/AreaWalk.h"

#include "battle/BattleController.h"
#include "engine/EnumNames.h"
#include "engine/Random.h"
#include "engine/TextFormat.h"
#include "expedition/AreaMap.h"
#include "expedition/InstantRoomRunner.h"
#include "expedition/StageNode_Room.h"
#include "save/UserPlayData.h"

namespace Korvane {

std::string AreaWalk::Result::ToString() const {
    if (!ok) return "refused: " + error + "\n";
    std::string out = Engine::TextFormat::Of("graph {0}: {1}\n", areaIndex, graphFile);
    for (const Step& s : steps) {
        out += Engine::TextFormat::Of("room {0}: node {1} {2}", s.roomNumber, s.nodeId, Engine::EnumToString(s.roomType));
        if (s.roomType == RoomType::Random) out += " -> " + std::string(Engine::EnumToString(s.resolved));
        out += "\n";
    }
    return out;
}

AreaWalk::Result AreaWalk::Walk(int spotId, std::uint64_t seed) {
    Engine::Random& random = Engine::Random::Rules();
    // Seeding comes before the map is built because the map receives this same stream: one seed
    // then governs its draws and the choices below. The shared stream stays advanced after the
    // walk.
    random.Seed(seed);
    // This and the two locals below are declared before the map, which holds pointers to them, so
    // they outlive it.
    UserPlayData playData; // a fresh profile: no stored graph, no kept kinds
    std::vector<int> cleared;
    int lastSelected = -1;
    AreaMap::Context context;
    context.areaSave = &playData.spotArea;
    context.record.clearedArea = &cleared;
    context.record.lastSelectedArea = &lastSelected;
    context.random = &random;
    AreaMap map(context);

    Result result;
    auto* battle = BattleController::Instance;
    if (battle) {
        battle->CurrentRoomNumber = 0;
        battle->SetGameState(BattleController::BattleState::Map);
    }
    if (!map.LoadArea(spotId)) {
        result.error = map.LastError();
        return result;
    }
    result.ok = true;
    result.areaIndex = map.AreaIndex();
    result.graphFile = map.Graph()->file;
    map.SetSpotClear(true, true);
    int roomNumber = 0;
    while (map.HasNextSpot()) {
        const auto choices = map.SelectableSpots();
        if (choices.empty()) break;
        AreaSpot* chosen = choices[static_cast<size_t>(random.Range(0, static_cast<int>(choices.size())))];
        if (!map.SpotStart(*chosen)) break;
        ++roomNumber;
        const auto* room = dynamic_cast<const StageNode_Room*>(chosen->Node());
        // The step is noted before the room ends, while the controller's number still belongs to
        // it. Without a controller the local count gives 1, 2, 3 and so on.
        result.steps.push_back({battle ? battle->CurrentRoomNumber : roomNumber, chosen->NodeId(), room->roomType,
                                room->SpotRoomType()});
        // When the runner returns false the map is told directly that a room was played, hence
        // isInit false.
        if (!InstantRoomRunner::EndRoom(map)) map.SetSpotClear(true, false);
    }
    return result;
}

} // namespace Korvane
