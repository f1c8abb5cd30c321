// Which stage graph each spot is using (the play data's `spotArea`), and the kind each `Random`
// node of that graph became: both are written as soon as the map is built, so a restart finds the
// same map and the same rooms, and both go when the expedition is left.
#pragma once
#include <vector>

#include "data/RoomType.h"
#include "engine/Obscured.h"
#include "save/SaveDictionaryCodec.h"

namespace Korvane {

using SpotAreaDictionary = Nuvio::SerializedDictionary<int, int>;

// One resolved `Random` node: spot id, node id within the spot's graph, the kind it plays as.
struct SpotAreaRoomKind {
    int spot = 0;
    int node = 0;
    RoomType roomType = RoomType::Battle;

    static const Engine::FieldList<SpotAreaRoomKind>& Fields() {
        static const auto list = Engine::FieldList<SpotAreaRoomKind>()
                                     .Add("spot", &SpotAreaRoomKind::spot)
                                     .Add("node", &SpotAreaRoomKind::node)
                                     .Add("roomType", &SpotAreaRoomKind::roomType);
        return list;
    }
};

class SpotAreaSave {
public:
    SpotAreaDictionary areaSave;                                   // written
    Nuvio::SerializedDictionary<int, Engine::Obscured<int>> areas; // spot id -> graph index; not written

    void SaveArea(int spot, int areaIndex) { areas[spot] = areaIndex; }
    // -1 when the spot has none.
    int GetAreaIndex(int spot) const {
        const auto* index = areas.Find(spot);
        return index ? static_cast<int>(*index) : -1;
    }
    // Removes the graph index and the resolved kinds of the spot.
    void RemoveArea(int spot) {
        areas.Remove(spot);
        std::erase_if(roomKinds, [spot](const SpotAreaRoomKind& k) { return k.spot == spot; });
    }

    std::vector<SpotAreaRoomKind> roomKinds; // written as is
    void SaveRoomKind(int spot, int node, RoomType kind) {
        for (auto& k : roomKinds)
            if (k.spot == spot && k.node == node) {
                k.roomType = kind;
                return;
            }
        roomKinds.push_back({spot, node, kind});
    }
    // The kept kind of a node, or nullptr.
    const RoomType* FindRoomKind(int spot, int node) const {
        for (const auto& k : roomKinds)
            if (k.spot == spot && k.node == node) return &k.roomType;
        return nullptr;
    }

    void OnBeforeSerialize() {
        areaSave.Clear();
        for (const auto& [spot, index] : areas) areaSave[spot] = index;
    }
    void OnAfterDeserialize() {
        areas.Clear();
        for (const auto& [spot, index] : areaSave) areas[spot] = index;
    }

    static const Engine::FieldList<SpotAreaSave>& Fields() {
        static const auto list = Engine::FieldList<SpotAreaSave>().Add("areaSave", &SpotAreaSave::areaSave)
                                     .Add("roomKindSave", &SpotAreaSave::roomKinds);
        return list;
    }
};

} // namespace Korvane
